#include "QtConvert.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    const QPalette palette = QGuiApplication::palette();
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
    QFont result(ToQString(font.Name));
    result.setPixelSize(-font.Height);
    result.setBold(font.Bold);
    return result;
}
