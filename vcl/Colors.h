#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A colour as the designs name it: 0x00BBGGRR for a fixed colour, or a system
// colour (the high byte set) that follows the desktop's palette when drawn.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

// The colour a design names ("clRed"), if it is one of the library's.
std::optional<TColor> IdentToColor(const std::string& ident);

// How far apart two fixed colours stand to the eye: the ratio of their
// relative luminances (sRGB), each plus 0.05, from 1 (alike) to 21 (black on
// white), as the Web Content Accessibility Guidelines measure text.
double ContrastRatio(TColor a, TColor b);
