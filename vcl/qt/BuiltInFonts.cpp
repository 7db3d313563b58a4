#include "qt/BuiltInFonts.h"

#include <QDirIterator>
#include <QFontDatabase>

void RegisterBuiltInFonts()
{
    QDirIterator fonts(":/fonts", QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}
