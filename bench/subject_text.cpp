// The second yardstick: a main window with a menu and a line of text, which
// is what makes any window read the desktop's font configuration.
#include "subject.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Nolu"));
    window.menuBar()->addMenu(QStringLiteral("GAME"));
    window.setCentralWidget(new QLabel(QStringLiteral("Nolu")));
    return runSubject(window, nullptr, argc, argv);
}
