// The yardstick for the game's start-up: a main window with the game's menus
// and the game's texts in the game's faces, sizes and places, built the way
// any Qt program would build it. What the game adds beyond it (pictures, the
// rules, the sound, the controllers) is what its start-up ratio weighs.
#include "fonts.h"
#include "layout.h"
#include "subject.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Text {
    const char* text;
    const fonts::Face& face;
    qreal points;
    layout::Box box;
};

void addTexts(QWidget* parent, std::initializer_list<Text> texts)
{
    for (const Text& each : texts) {
        auto* label = new QLabel(QString::fromLatin1(each.text), parent);
        label->setFont(fonts::sized(each.face, each.points));
        label->setGeometry(pixelRect(each.box));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Nolu"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("GAME(&G)"));
    game->addAction(QStringLiteral("START"))->setShortcut(Qt::Key_F2);
    game->addAction(QStringLiteral("END"))->setShortcut(Qt::Key_F3);
    window.menuBar()->addMenu(QStringLiteral("HELP(&H)"))->addAction(QStringLiteral("VERSION"));

    auto* surface = new QWidget;
    surface->setFixedSize(pixelRect(layout::clientArea).size());
    window.setCentralWidget(surface);
    addTexts(surface,
             {
                 {"0", fonts::reisho, 15.75, layout::pointsCounter},
                 {"0", fonts::reisho, 15.75, layout::missCounter},
                 {"MISS", fonts::reisho, 14.25, layout::missCaption},
                 {"POINTS", fonts::reishoProportional, 14.25, layout::pointsCaption},
                 {" F", fonts::reisho, 21.75, layout::fTarget},
                 {"A", fonts::reisho, 21.75, layout::buttonA},
                 {"D", fonts::reisho, 21.75, layout::buttonD},
                 {"S", fonts::reisho, 21.75, layout::buttonS},
             });
    auto* field = new QWidget(surface);
    field->setGeometry(pixelRect(layout::playField));
    addTexts(field,
             {
                 {"Nolu", fonts::reisho, 48, layout::title},
                 {"(C) 2026 Nolu", fonts::reisho, 12, layout::credit},
             });
    return runSubject(window, nullptr, argc, argv);
}
