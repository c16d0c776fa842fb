#include "carried_faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// The Windows game carries the stand-in faces in the folder "fonts" beside
// it, with their licences; they are the game's own for as long as it runs,
// and nothing is installed into the system.
void addCarriedFaces()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}
