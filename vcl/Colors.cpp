/*
 * Finds a design's colour name by comparing it, case and all, with a fixed table; a name outside
 * the table gives an empty optional, and the caller decides what that means.
 */
#include "Colors.h"

#include <array>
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
