/*
 * Builds the scaled picture row by row, using a table of source column offsets worked out once for
 * all rows. Output rows that fall on the same source row are copied from the row above instead of
 * being sampled again.
 */
#include "pictures/StretchNearest.h"

#include <algorithm>
#include <cstring>
#include <vector>

RgbImage StretchNearest(const RgbImage& source, int width, int height)
{
    RgbImage result;
    // An empty source or target size gives an empty picture, which also keeps the divisions below
    // from dividing by zero.
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return result;
    result.width = width;
    result.height = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    result.pixels.resize(rowBytes * height);

    // Where each output column's pixel starts in a source row.
    std::vector<std::size_t> columns(width);
    // Widening 3 pixels to 6 takes source columns 0, 0, 1, 1, 2, 2, stored as byte offsets 0, 0,
    // 3, 3, 6, 6. The product is formed in long long so that it cannot overflow an int.
    for (int x = 0; x < width; ++x)
        columns[x] = static_cast<std::size_t>(static_cast<long long>(x) * source.width / width) * 3;
    std::uint8_t* out = result.pixels.data();
    int previousRow = -1;
    for (int y = 0; y < height; ++y, out += rowBytes) {
        const int row = static_cast<int>(static_cast<long long>(y) * source.height / height);
        // Stretching 2 rows to 5 takes rows 0, 0, 0, 1, 1, so outputs 1, 2 and 4 are copies.
        // Starting previousRow at -1 means the first row is never one.
        if (row == previousRow) {  // a repeated row: the one just made again
            std::memcpy(out, out - rowBytes, rowBytes);
            continue;
        }
        previousRow = row;
        const std::uint8_t* in = source.Pixel(0, row);
        std::uint8_t* pixel = out;
        for (const std::size_t column : columns) {
            pixel[0] = in[column];
            pixel[1] = in[column + 1];
            pixel[2] = in[column + 2];
            pixel += 3;
        }
    }
    return result;
}
