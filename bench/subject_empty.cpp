// The yardstick: an empty main window, built with the same flags and libraries.
#include "subject.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Nolu"));
    return runSubject(window, nullptr, argc, argv);
}
