// Draws every built-in picture of the game, at 1x and whole, into the folder named on
// the command line.
// The output is the same byte for byte on every run, so the test
// pictures_match_their_drawings redraws them and compares them with the committed files.

#include "about_background.h"
#include "badges.h"
#include "cursor.h"
#include "game_pictures.h"
#include "icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

namespace {

struct Picture {
    const char* fileName;
    QImage (*draw)();
};

bool write(const QImage& image, const QString& path, const QByteArray& format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image))
        return true;
    QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_pictures <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        QTextStream(stderr) << out.path() << ": no such folder\n";
        return 2;
    }

    // The game window reads these as it starts. They are opaque, so they are
    // raw pixels (PPM), which Qt reads a row at a time: as PNGs, their row
    // filters took a fifth of the window's start-up work. The package
    // compresses them.
    const Picture rawPixels[] = {
        {"background.ppm", [] { return gameBackground(1, kBackgroundSize); }},
        {"button_red.ppm", [] { return redButton(1, kButtonPictureSize); }},
        {"button_yellow.ppm", [] { return yellowButton(1, kButtonPictureSize); }},
        {"button_green.ppm", [] { return greenButton(1, kButtonPictureSize); }},
        {"fresh_bar.ppm", [] { return freshBar(1); }},
        {"hit.ppm", [] { return hitBadge(1); }},
        {"miss.ppm", [] { return missBadge(1); }},
    };
    // With a transparent part, or also shown outside the game: PNGs, stored, not deflated.
    const Picture pngs[] = {
        {"icon.png", [] { return programIcon(1); }},
        {"cursor.png", [] { return gloveCursor(1); }},
    };
    bool ok = true;
    for (const Picture& picture : rawPixels)
        ok = write(picture.draw(), out.filePath(picture.fileName), "ppm") && ok;
    constexpr int kStored = 100;
    for (const Picture& picture : pngs)
        ok = write(picture.draw(), out.filePath(picture.fileName), "png", kStored) && ok;
    // Desktops pick the icon size that fits their menus and panels; the 32 px one is icon.png.
    for (const int size : {16, 22, 24, 48, 64, 128, 256})
        ok = write(desktopIcon(size), out.filePath(QStringLiteral("icon_%1.png").arg(size)), "png") && ok;
    // The executable and the desktop want the icon in Windows' own format too.
    ok = write(programIcon(1), out.filePath("icon.ico"), "ico") && ok;
    ok = write(aboutBackground(1), out.filePath("about_background.jpg"), "jpeg", 92) && ok;
    return ok ? 0 : 1;
}
