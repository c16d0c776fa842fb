#pragma once

#include <QImage>

// The game window's backdrop: the violet bowl glowing behind the play field.
QImage gameBackground();

// The three lane buttons' pictures: the same bowl, glowing in the lane's colour.
QImage redButton();
QImage yellowButton();
QImage greenButton();

// A bar that has not been judged yet.
QImage freshBar();
