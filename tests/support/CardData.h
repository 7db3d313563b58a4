#pragma once

#include <array>

// The five cards as the player meets them, in the order they are shown: the
// weight each stands for, the two colours of its picture, and the design's
// names of its window, buttons and value fields.

// A picture's colour: red, green and blue, 0 to 255.
struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBrightGreen{0, 255, 0};
constexpr Rgb kPink{255, 0, 255};
constexpr Rgb kBrown{96, 48, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kGrey{145, 147, 144};

struct CardData {
    int weight;
    Rgb weightColour;  // behind the numbers whose binary form holds the weight
    Rgb otherColour;
    const char* window;
    const char* weightButton;
    const char* otherButton;
    const char* weightEdit;  // the weight button's field
    const char* zeroEdit;  // the other button's, which it sets to 0
};

inline constexpr std::array<CardData, 5> kCards{{
    {16, kRed, kYellow, "FRMJ1", "vermelho", "Button2", "edvermelho", "edbranco"},
    {1, kNavy, kWhite, "FRMJ2", "Button1", "Button2", "edazul", "edbrancoa"},
    {2, kBlack, kBrightGreen, "FRMJ3", "Button1", "Button2", "EdPreto", "EdBrancop"},
    {8, kPink, kBrown, "FRMJ4", "Button1", "Button2", "EdRosa", "EdBrancor"},
    {4, kGreen, kGrey, "FRMJ5", "Button1", "Button2", "EdVerde", "EdBrancov"},
}};

// Card 1 to 5.
constexpr const CardData& CardOf(int card)
{
    return kCards[static_cast<std::size_t>(card - 1)];
}
