#include "qt/QtConvert.h"

#include "qt/DesignedPalette.h"

QColor ToQColor(TColor color)
{
    const QPalette palette = DesignedPalette();
    switch (color) {
    case clScrollBar:
        return palette.color(QPalette::Active, QPalette::Midlight);
    case clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    default:
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}

QFont ToQFont(const TFont& font)
{
    // The family that stands for the name (the built-in one for the designs'
    // "MS Sans Serif"), asked for by its own name: a name the font database
    // does not hold costs a sort of every installed face for fallbacks first.
    QFont result(QFont::substitute(ToQString(font.Name)));
    result.setPixelSize(-font.Height);
    result.setBold(font.Bold);
    // Named here rather than left to the desktop's font settings, which an
    // empty or unusual font configuration would change: the hinting of a
    // standard Debian desktop.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

std::string LowerAllButFirst(const std::string& text)
{
    const QString characters = ToQString(text);
    // A character outside the basic plane takes two UTF-16 units.
    const qsizetype first = characters.isEmpty() ? 0 : characters.front().isHighSurrogate() ? 2 : 1;
    return FromQString(characters.left(first) + characters.mid(first).toLower());
}
