#pragma once

#include "Colors.h"
#include "TFont.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

// The library's values as Qt's: colours resolved against the designed
// windows' palette, fonts with their pixel height, texts in UTF-8.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

// Every character after the first in lower case, the first one as it is.
std::string LowerAllButFirst(const std::string& text);

inline QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}
inline std::string FromQString(const QString& text)
{
    return text.toStdString();
}
