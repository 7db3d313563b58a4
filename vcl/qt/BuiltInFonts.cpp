#include "qt/BuiltInFonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

void RegisterBuiltInFonts()
{
    QDirIterator fonts(":/fonts", QDir::Files);
    while (fonts.hasNext()) {
        // Handed over where the program holds it, stored uncompressed: Qt keeps
        // and reads it there, where a font named by its path is read into a
        // copy when registered and again for each face drawn, 1 MB each.
        QFontDatabase::addApplicationFontFromData(QResource(fonts.next()).uncompressedData());
    }
}
