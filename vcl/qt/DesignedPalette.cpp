#include "qt/DesignedPalette.h"

#include "Colors.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kOutlineContrast = 3.0;

TColor FromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

TColor Role(const QPalette& palette, QPalette::ColorRole role)
{
    return FromQColor(palette.color(QPalette::Active, role));
}

// What Fusion draws an unfocused button's frame with.
TColor Outline(const QPalette& palette)
{
    return FromQColor(palette.color(QPalette::Active, QPalette::Window).darker(140));
}

// Whether a pair of colours contrasts on the desktop as on the light face,
// up to the guideline; 0.01 for the rounding of colours a theme gives in
// whole steps.
bool AsDistinct(double onDesktop, double onLight, double guideline)
{
    return onDesktop + 0.01 >= std::min(onLight, guideline);
}

}  // namespace

QPalette LightFace()
{
    struct Shade {
        QPalette::ColorRole role;
        QRgb enabled;
        QRgb disabled;
    };
    static constexpr std::array<Shade, 20> shades{{
        {QPalette::WindowText, 0xff000000, 0xffbebebe},    {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},         {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},          {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},          {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},    {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},     {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},          {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},   {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    }};
    QPalette palette;
    for (const Shade& shade : shades) {
        palette.setColor(QPalette::Active, shade.role, QColor::fromRgba(shade.enabled));
        palette.setColor(QPalette::Inactive, shade.role, QColor::fromRgba(shade.enabled));
        palette.setColor(QPalette::Disabled, shade.role, QColor::fromRgba(shade.disabled));
    }
    return palette;
}

bool KeepsDesignsReadable(const QPalette& palette, const QPalette& light)
{
    // The faces that designs name (clBtnFace, which buttons and windows are
    // drawn with, and clWindow, the fields') and the fixed colours they set
    // on them; a fixed colour unreadable on the light face (white on a
    // near-invisible field) is no text to keep.
    constexpr std::array faces{QPalette::Button, QPalette::Base};
    constexpr std::array texts{clBlack, clRed, clBlue, clWhite};
    for (const QPalette::ColorRole face : faces)
        for (const TColor text : texts) {
            const double onLight = ContrastRatio(text, Role(light, face));
            if (onLight >= 3.0 && !AsDistinct(ContrastRatio(text, Role(palette, face)), onLight, kTextContrast))
                return false;
        }
    return AsDistinct(ContrastRatio(Outline(palette), Role(palette, QPalette::Button)),
                      ContrastRatio(Outline(light), Role(light, QPalette::Button)), kOutlineContrast);
}

QPalette DesignedPalette()
{
    const QPalette light = LightFace();
    const QPalette desktop = QGuiApplication::palette();
    return KeepsDesignsReadable(desktop, light) ? desktop : light;
}
