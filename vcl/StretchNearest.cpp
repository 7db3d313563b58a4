/*
 * Maps each target pixel back to a source pixel by integer division that rounds down. The column
 * numbers are worked out once and reused for every row. An empty source or target size gives an
 * empty picture.
 */
#include "StretchNearest.h"

#include <algorithm>
#include <vector>

RgbImage StretchNearest(const RgbImage& source, int width, int height)
{
    RgbImage result;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<std::size_t>(width) * height * 3);

    std::vector<int> columns(width);
    // From 4 columns to 6, the target takes columns 0, 0, 1, 2, 2, 3. The product is 64 bits wide
    // so that it cannot overflow, and x < width keeps the result below source.width.
    for (int x = 0; x < width; ++x)
        columns[x] = static_cast<int>(static_cast<long long>(x) * source.width / width);
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; ++y) {
        const int row = static_cast<int>(static_cast<long long>(y) * source.height / height);
        for (int x = 0; x < width; ++x, out += 3)
            std::copy_n(source.Pixel(columns[x], row), 3, out);
    }
    return result;
}
