/*
 * Finds colours by exact, case-sensitive name and computes contrast from their channel bytes,
 * keeping no state.
 */
#include "Colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

std::optional<TColor> IdentToColor(const std::string& ident)
{
    static constexpr std::array<std::pair<const char*, TColor>, 8> names{{
        {"clScrollBar", clScrollBar},
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"clBlack", clBlack},
        {"clRed", clRed},
        {"clBlue", clBlue},
        {"clWhite", clWhite},
    }};
    for (const auto& [name, color] : names)
        if (ident == name)
            return color;
    return std::nullopt;
}

namespace {

// Takes red from the low byte and ignores the high one, so a system colour's index would count as
// red.
double RelativeLuminance(TColor color)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF) + 0.0722 * linear((color >> 16) & 0xFF);
}

}  // namespace

double ContrastRatio(TColor a, TColor b)
{
    const double first = RelativeLuminance(a) + 0.05;
    const double second = RelativeLuminance(b) + 0.05;
    // Larger over smaller makes the argument order irrelevant; black and white give 1.05 / 0.05 =
    // 21, the added 0.05 preventing division by zero.
    return std::max(first, second) / std::min(first, second);
}
