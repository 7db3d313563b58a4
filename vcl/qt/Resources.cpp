/*
 * Loads a whole file through Qt, bytes unchanged.
 */
#include "qt/Resources.h"

#include "qt/QtConvert.h"

#include <QFile>

std::optional<std::string> ReadResource(const std::string& path)
{
    QFile file(ToQString(path));
    // Only a failed open gives nullopt; an empty file gives "".
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}
