#pragma once

#include "Colors.h"

#include <string>

// A control's font. A negative height is the character height in pixels
// without internal leading.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;

    bool operator==(const TFont&) const = default;
};
