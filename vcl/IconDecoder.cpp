/*
 * Turns the bytes of an icon file into ARGB images. DecodeIco walks the directory at the front
 * and, for each entry, hands the byte range it names to DecodeImage, which takes the size and
 * format from the image's own header, not from the directory. Offsets and lengths come from the
 * data, so ranges are tested against the size before they are read. An image that fails a test is
 * dropped by itself and the rest are still decoded.
 */
#include "IconDecoder.h"

#include <optional>

namespace {

constexpr std::size_t kDirectoryHeader = 6;
constexpr std::size_t kDirectoryEntry = 16;
constexpr std::size_t kBitmapHeader = 40;  // BITMAPINFOHEADER, the least an image begins with
constexpr int kLargest = 256;  // the most an icon entry can say it is wide or tall

// Little-endian fields of a byte range; every read is checked by the caller
// with Holds first.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Subtracts instead of adding the two, because offset + length could wrap round where
    // std::size_t has 32 bits. With a size of 100, offset 90 holds a length of 10 but not 11.
    bool Holds(std::size_t offset, std::size_t length) const { return offset <= size_ && length <= size_ - offset; }
    Bytes Part(std::size_t offset, std::size_t length) const { return {data_ + offset, length}; }
    std::uint8_t Byte(std::size_t at) const { return data_[at]; }
    std::uint32_t Word(std::size_t at) const { return data_[at] | data_[at + 1] << 8; }
    std::uint32_t DoubleWord(std::size_t at) const { return Word(at) | Word(at + 2) << 16; }
    std::int32_t Signed(std::size_t at) const { return static_cast<std::int32_t>(DoubleWord(at)); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int width, unsigned bits)
{
    // A row of 5 pixels at 24 bits has 120 bits: (120 + 31) / 32 gives 4 words, so 16 bytes.
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// The palette index or colour of pixel x in a row of `bits` per pixel.
std::uint32_t Sample(const Bytes& row, int x, unsigned bits)
{
    switch (bits) {
    case 32:
        return row.DoubleWord(static_cast<std::size_t>(x) * 4);
    case 24:
        return row.Word(static_cast<std::size_t>(x) * 3) | row.Byte(static_cast<std::size_t>(x) * 3 + 2) << 16;
    default: {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 0 shifts by 4 and
        // x = 1 by 0, both in byte 0.
        return row.Byte(bit / 8) >> (8 - bits - bit % 8) & ((1u << bits) - 1);
    }
    }
}

// One image: a BITMAPINFOHEADER of twice the image's height, the palette
// where there is one, then the colour rows and the 1-bit AND mask rows, both
// bottom up.
std::optional<ArgbImage> DecodeImage(const Bytes& image, std::size_t length)
{
    // The fixed header fields are read below without further checks, so 40 bytes must be there.
    if (length < kBitmapHeader)
        return std::nullopt;
    const std::uint32_t headerSize = image.DoubleWord(0);
    const std::int32_t width = image.Signed(4);
    const std::int32_t doubleHeight = image.Signed(8);
    const unsigned bits = image.Word(14);
    const std::uint32_t compression = image.DoubleWord(16);
    const std::uint32_t coloursUsed = image.DoubleWord(32);
    if (headerSize < kBitmapHeader || headerSize > length || compression != 0 || width <= 0 || width > kLargest ||
        doubleHeight <= 0 || doubleHeight % 2 != 0 || doubleHeight / 2 > kLargest)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    // A zero colour count stands for the full palette, 16 entries at 4 bits. Above 8 bits the
    // pixels hold colours themselves and the count is ignored.
    const std::size_t paletteSize = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : std::size_t{1} << bits;
    if (paletteSize > 256)
        return std::nullopt;
    const int height = doubleHeight / 2;
    const std::size_t colourRow = RowBytes(width, bits);
    const std::size_t maskRow = RowBytes(width, 1);
    const std::size_t colours = headerSize + paletteSize * 4;
    const std::size_t mask = colours + colourRow * static_cast<std::size_t>(height);
    // The mask comes last, so this one test also covers the header, palette and colour rows before
    // it. An image without mask rows is refused even when it has alpha of its own.
    if (!image.Holds(mask, maskRow * static_cast<std::size_t>(height)))
        return std::nullopt;

    ArgbImage result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    bool ownAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::size_t stored = static_cast<std::size_t>(height - 1 - y);
        const Bytes row = image.Part(colours + stored * colourRow, colourRow);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t sample = Sample(row, x, bits);
            std::uint32_t pixel = 0xFF000000;  // black where a palette is too short
            if (bits > 8)
                pixel = bits == 32 ? sample : sample | 0xFF000000;
            else if (sample < paletteSize)
                pixel = (image.DoubleWord(headerSize + sample * 4) & 0x00FFFFFF) | 0xFF000000;
            // One pixel with non-zero alpha is enough to keep the alpha of the whole image and
            // leave the mask unused.
            ownAlpha = ownAlpha || (bits == 32 && pixel >> 24 != 0);
            result.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    if (ownAlpha)
        return result;
    for (int y = 0; y < height; ++y) {
        const Bytes row = image.Part(mask + static_cast<std::size_t>(height - 1 - y) * maskRow, maskRow);
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = result.pixels[static_cast<std::size_t>(y) * width + x];
            // A set mask bit clears the alpha and a clear one makes the pixel opaque, which also
            // gives alpha to 32-bit images that came with none.
            pixel = Sample(row, x, 1) ? pixel & 0x00FFFFFF : pixel | 0xFF000000;
        }
    }
    return result;
}

}  // namespace

std::vector<ArgbImage> DecodeIco(const std::uint8_t* data, std::size_t size)
{
    const Bytes file(data, size);
    std::vector<ArgbImage> images;
    if (!file.Holds(0, kDirectoryHeader) || file.Word(0) != 0 || file.Word(2) != 1)
        return images;
    const std::size_t count = file.Word(4);
    // The count has 16 bits, so the product stays near a megabyte at most and cannot overflow.
    if (!file.Holds(kDirectoryHeader, count * kDirectoryEntry))
        return images;
    for (std::size_t entry = 0; entry < count; ++entry) {
        const std::size_t at = kDirectoryHeader + entry * kDirectoryEntry;
        const std::size_t length = file.DoubleWord(at + 8);
        const std::size_t offset = file.DoubleWord(at + 12);
        if (!file.Holds(offset, length))
            continue;
        if (std::optional<ArgbImage> image = DecodeImage(file.Part(offset, length), length))
            images.push_back(std::move(*image));
    }
    return images;
}
