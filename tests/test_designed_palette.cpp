// The contrast of two colours, and which desktop palettes the designed
// windows are drawn with: the desktop's where the designed blue and red
// texts and the buttons' outlines stay readable on it, the light face the
// designs were made with where not.

#include "Colors.h"
#include "qt/DesignedPalette.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// The ratio is the same whichever colour comes first, as the two black and white rows show, and a
// colour against itself gives 1.
struct Pair {
    TColor a;
    TColor b;
    double ratio;
};

// Colours as 0x00BBGGRR.
constexpr TColor kLightFace = 0xEFEFEF;

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo)
{
    // Blue on black follows from the luminance of pure blue, 0.0722: (0.0722 + 0.05) / (0 + 0.05)
    // = 2.44. 0x3B3631 is the Breeze Dark button face of the table below, with its bytes in TColor
    // order.
    for (const Pair& pair : {Pair{clBlack, clWhite, 21.0}, Pair{clWhite, clBlack, 21.0}, Pair{clRed, clRed, 1.0},
                             Pair{clBlue, kLightFace, 7.47}, Pair{clRed, kLightFace, 3.48},
                             Pair{clBlue, 0x3B3631, 1.42}, Pair{clBlue, clBlack, 2.44}}) {
        SCOPED_TRACE(std::to_string(pair.a) + " on " + std::to_string(pair.b));
        EXPECT_NEAR(ContrastRatio(pair.a, pair.b), pair.ratio, 0.01);
    }
}

// These colours are in Qt's order, 0xRRGGBB, the reverse of TColor, and carry no alpha. `kept`
// tells whether the desktop's palette is used as it is.
struct Desktop {
    const char* name;
    QRgb window;
    QRgb button;
    QRgb base;
    bool kept;
};

// The faces as Qt takes them from each desktop's settings.
constexpr Desktop kDesktops[] = {
    {"light face", 0xefefef, 0xefefef, 0xffffff, true},
    {"KDE Breeze", 0xeff0f1, 0xfcfcfc, 0xffffff, true},
    {"white high contrast", 0xffffff, 0xffffff, 0xffffff, true},
    {"KDE Breeze Dark", 0x2a2e32, 0x31363b, 0x1b1e20, false},
    {"GNOME Adwaita-dark", 0x323232, 0x323232, 0x242424, false},
    {"black high contrast", 0x000000, 0x000000, 0x000000, false},
    {"qt6ct darker", 0x222020, 0x424245, 0x3d3d3d, false},
    {"grey face, blue on it at 3.3:1", 0xa0a0a0, 0xa0a0a0, 0xffffff, false},
    {"light face, dark fields", 0xefefef, 0xefefef, 0x202020, false},
    {"outline faint: white window, light grey buttons", 0xffffff, 0xefefef, 0xffffff, false},
};

class DesignedPaletteTest : public testing::TestWithParam<Desktop> {};

TEST_P(DesignedPaletteTest, TakesTheDesktopsWhereTheDesignsStayReadable)
{
    // Only three active colours differ from the light face, so the verdict depends on window,
    // button and field background alone.
    const Desktop& desktop = GetParam();
    QPalette palette = LightFace();
    palette.setColor(QPalette::Active, QPalette::Window, desktop.window);
    palette.setColor(QPalette::Active, QPalette::Button, desktop.button);
    palette.setColor(QPalette::Active, QPalette::Base, desktop.base);
    EXPECT_EQ(KeepsDesignsReadable(palette, LightFace()), desktop.kept);

    // The palette belongs to the whole application, so it is put back before the check; otherwise
    // later tests would run with this desktop's colours.
    const QPalette before = QGuiApplication::palette();
    QApplication::setPalette(palette);
    const QColor face = DesignedPalette().color(QPalette::Active, QPalette::Button);
    QApplication::setPalette(before);
    // rgb() reports an opaque colour, hence the added alpha. Where the desktop's button is itself
    // 0xefefef both outcomes look alike, and only the check of KeepsDesignsReadable above tells
    // them apart.
    EXPECT_EQ(face.rgb(), (desktop.kept ? desktop.button : 0xffefefef) | 0xff000000);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesignedPaletteTest, testing::ValuesIn(kDesktops),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             // Test names may hold only letters, digits and underscores, so "KDE
                             // Breeze" becomes KDE_Breeze. The cast keeps isalnum defined for
                             // characters that are negative as a plain char.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
