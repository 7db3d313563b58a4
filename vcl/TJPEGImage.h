#pragma once

#include "RgbImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A JPEG picture, decoded once, on its first drawing, into a bitmap that it
// keeps. Pictures loaded from the same resource share their data and bitmap.
class TJPEGImage {
public:
    // A picture built into the program, e.g. "card1.jpg".
    void LoadFromResource(const std::string& name);
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    bool Empty() const { return !state_; }

    // The bitmap to draw: decodes it on the first call and raises EJPEG if
    // that fails; null for an empty picture or one that failed before.
    std::shared_ptr<const RgbImage> Bitmap();

    // How many pictures this process has decoded.
    static int Decodes();

private:
    struct State;
    std::shared_ptr<State> state_;
};
