#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One image of an icon file: 32-bit ARGB pixels, not premultiplied, rows top
// to bottom.
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Decodes every image of a Windows icon (.ico) held in memory, in the file's
// order: uncompressed bitmaps of 1, 4, 8, 24 or 32 bits per pixel, with the
// AND mask making pixels transparent (or, at 32 bits, the pixels' own alpha
// where any is set). Images of any other kind, PNG-compressed ones among them,
// and images that run past the data are left out; data that is no icon file
// gives none.
std::vector<ArgbImage> DecodeIco(const std::uint8_t* data, std::size_t size);
