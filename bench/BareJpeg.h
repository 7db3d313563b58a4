#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// What any program showing a JPEG picture must do: libjpeg, row by row into
// an RGB buffer, with libjpeg's own error handling. The floor of decoding.
struct BarePicture {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[]> pixels;  // RGB, row by row, left as libjpeg wrote it
};
BarePicture DecodeBare(const std::vector<std::uint8_t>& bytes);
