// The program's own icon decoder, against Qt's ICO reader on the committed
// icon and on made icons of every depth it takes, and on broken data.

#include "IconDecoder.h"
#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<ArgbImage> Decode(const QByteArray& file)
{
    return DecodeIco(reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size()));
}

// Images come out in file order, and a failed jump ends the list early. They are converted to
// plain, not premultiplied, ARGB so that each pixel compares directly with the decoder's 32-bit
// value.
std::vector<QImage> QtImages(const QByteArray& file)
{
    QBuffer buffer;
    // The buffer is declared before the reader, so it outlives the reader that holds a pointer to
    // it.
    buffer.setData(file);
    QImageReader reader(&buffer, "ico");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

// Alpha alike everywhere, colour alike wherever a pixel shows.
void ExpectSameAsQt(const QByteArray& file)
{
    const std::vector<QImage> expected = QtImages(file);
    const std::vector<ArgbImage> decoded = Decode(file);
    // Without this, a file that neither reader could read would pass as two equal empty lists.
    ASSERT_FALSE(expected.empty());
    // The sizes are fatal checks because the loops below index both lists and both pictures by the
    // decoder's counts. A failure returns only from this helper, so a caller looping over depths
    // goes on to the next.
    ASSERT_EQ(decoded.size(), expected.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        ASSERT_EQ(decoded[i].width, expected[i].width()) << "image " << i;
        ASSERT_EQ(decoded[i].height, expected[i].height()) << "image " << i;
        for (int y = 0; y < decoded[i].height; ++y) {
            for (int x = 0; x < decoded[i].width; ++x) {
                const QRgb want = expected[i].pixel(x, y);
                const QRgb got = decoded[i].pixels[static_cast<std::size_t>(y) * decoded[i].width + x];
                ASSERT_EQ(qAlpha(got), qAlpha(want)) << "image " << i << " at " << x << "," << y;
                // Where Qt's pixel is fully transparent its colour bits are not compared, since
                // the two readers may leave different colours there.
                if (qAlpha(want) != 0) {
                    ASSERT_EQ(got, want) << "image " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(IconDecoder, ReadsTheProgramsIconAsQtDoes)
{
    QFile file(QString::fromStdString(SourcePath("shell/icons/MAINICON.ico")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectSameAsQt(file.readAll());
}

// Low byte first, as ICO files store their numbers. Bits above the sixteenth are dropped.
void Put16(QByteArray& bytes, unsigned value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8 & 0xFF));
}

void Put32(QByteArray& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// A one-image icon of `bits` per pixel, 5 by 3 so that every row is padded:
// each pixel a different palette entry or colour, every third one masked
// out, and at 32 bits with `alpha` a ramp of the pixels' own alpha instead.
// With it, the pixels it should read as.
constexpr int kWidth = 5;
constexpr int kHeight = 3;

struct MadeIcon {
    QByteArray file;
    std::vector<std::uint32_t> pixels;  // rows top to bottom
};

MadeIcon MakeIcon(unsigned bits, bool alpha = false)
{
    // 2, 16 or 256 entries. At 24 and 32 bits there is no palette, and the pixels carry their
    // colours themselves.
    const unsigned paletteSize = bits <= 8 ? 1u << bits : 0;
    // The AND keeps the top byte clear, so the stored entry's fourth byte is 0 and the expected
    // pixel can have its alpha ORed in. Entry 0 is 0x102030, entry 1 is 0x204060.
    const auto paletteColour = [](unsigned entry) { return 0x102030u * (entry + 1) & 0xFFFFFFu; };
    const auto ownColour = [](unsigned n) { return 0x0A0B0Cu * (n + 1) & 0xFFFFFFu; };
    const auto masked = [](unsigned n) { return n % 3 == 0; };
    MadeIcon made{{}, std::vector<std::uint32_t>(kWidth * kHeight)};
    QByteArray image;
    Put32(image, 40);
    Put32(image, kWidth);
    // The header's height counts the colour rows and the mask rows together, so 3 rows are stored
    // as 6.
    Put32(image, 2 * kHeight);
    Put16(image, 1);
    Put16(image, bits);
    for (int field = 0; field < 6; ++field)
        Put32(image, 0);
    for (unsigned entry = 0; entry < paletteSize; ++entry)
        Put32(image, paletteColour(entry));
    // Padding goes by the whole image's size, not the row's. That works because the 40-byte header
    // and the 4-byte palette entries leave each row starting on a multiple of 4. A 24-bit row of
    // 15 bytes grows to 16.
    const auto pad = [&image] {
        while (image.size() % 4 != 0)
            image.append('\0');
    };
    for (int row = 0; row < kHeight; ++row) {  // bottom up, as stored
        std::uint32_t bitBuffer = 0;
        unsigned bitCount = 0;
        for (int x = 0; x < kWidth; ++x) {
            const unsigned n = static_cast<unsigned>(row * kWidth + x);
            // `n` counts pixels in stored order, bottom row first, while `pixels` runs from the
            // top. So stored row 0 fills indexes 10 to 14, and n = 0 lands at index 10.
            std::uint32_t& pixel = made.pixels[static_cast<std::size_t>(kHeight - 1 - row) * kWidth + x];
            if (bits == 32) {
                // With 15 pixels the ramp runs from 0 to 14 * 17 = 238, so it fits the top byte.
                const std::uint32_t pixelAlpha = alpha ? n * 17 << 24 : 0;
                Put32(image, pixelAlpha | ownColour(n));
                // With alpha of its own a pixel is expected to ignore the mask: n = 3 is masked
                // out below, yet should read with alpha 51. With every stored alpha 0, the mask
                // decides instead.
                pixel = ownColour(n) | (alpha ? pixelAlpha : masked(n) ? 0 : 0xFF000000);
            } else if (bits == 24) {
                image.append(static_cast<char>(ownColour(n) & 0xFF));
                image.append(static_cast<char>(ownColour(n) >> 8 & 0xFF));
                image.append(static_cast<char>(ownColour(n) >> 16));
                pixel = ownColour(n) | (masked(n) ? 0 : 0xFF000000);
            } else {
                // Pixels are packed from the high bits down. The depths 1, 4 and 8 divide 8, so
                // the count meets 8 exactly and no pixel straddles two bytes.
                bitBuffer = bitBuffer << bits | n % paletteSize;
                bitCount += bits;
                if (bitCount == 8) {
                    image.append(static_cast<char>(bitBuffer));
                    bitBuffer = bitCount = 0;
                }
                pixel = paletteColour(n % paletteSize) | (masked(n) ? 0 : 0xFF000000);
            }
        }
        // A part-filled last byte is shifted up so that its pixels sit in the high bits. At 1 bit
        // the bottom row 0,1,0,1,0 gives 01010, stored as 0x50.
        if (bitCount != 0)
            image.append(static_cast<char>(bitBuffer << (8 - bitCount)));
        pad();
    }
    // The mask has one bit a pixel, leftmost highest, in the same bottom-up order. Five pixels fit
    // one byte, padded to 4. The bottom row masks n = 0 and 3, giving 0x90.
    for (int row = 0; row < kHeight; ++row) {
        unsigned maskBits = 0;
        for (int x = 0; x < kWidth; ++x)
            maskBits |= (masked(static_cast<unsigned>(row * kWidth + x)) ? 1u : 0u) << (7 - x);
        image.append(static_cast<char>(maskBits));
        pad();
    }
    // The directory is written after the image because its entry needs the image's length.
    Put16(made.file, 0);
    Put16(made.file, 1);
    Put16(made.file, 1);
    made.file.append(static_cast<char>(kWidth));
    made.file.append(static_cast<char>(kHeight));
    // The field is one byte and cannot hold 256, which is written as 0.
    made.file.append(static_cast<char>(paletteSize == 256 ? 0 : paletteSize));
    made.file.append('\0');
    Put16(made.file, 1);
    Put16(made.file, bits);
    Put32(made.file, static_cast<std::uint32_t>(image.size()));
    // The image starts right after the 6-byte header and one 16-byte entry.
    Put32(made.file, 22);
    made.file += image;
    return made;
}

// `alpha` matters at 32 bits alone; MakeIcon ignores it at the other depths.
struct Depth {
    const char* name;
    unsigned bits;
    bool alpha;
};

class IconDepth : public testing::TestWithParam<Depth> {};

// Without alpha of their own, pixels show where the AND mask is clear, as on
// Windows, and their colour stays where they do not.
TEST_P(IconDepth, ReadsEveryPixel)
{
    const MadeIcon made = MakeIcon(GetParam().bits, GetParam().alpha);
    const std::vector<ArgbImage> decoded = Decode(made.file);
    ASSERT_EQ(decoded.size(), 1u);
    ASSERT_EQ(decoded[0].width, kWidth);
    ASSERT_EQ(decoded[0].height, kHeight);
    // Whole values are compared, so the colour under a transparent pixel counts here, unlike in
    // ExpectSameAsQt.
    for (std::size_t i = 0; i < made.pixels.size(); ++i)
        EXPECT_EQ(decoded[0].pixels[i], made.pixels[i]) << "pixel " << i % kWidth << "," << i / kWidth;
}

INSTANTIATE_TEST_SUITE_P(Depths, IconDepth,
                         testing::Values(Depth{"bits1", 1, false}, Depth{"bits4", 4, false}, Depth{"bits8", 8, false},
                                         Depth{"bits24", 24, false}, Depth{"bits32mask", 32, false},
                                         Depth{"bits32alpha", 32, true}),
                         [](const testing::TestParamInfo<Depth>& info) { return std::string(info.param.name); });

// Qt's reader agrees where it reads the mask: at 8 bits or fewer.
TEST(IconDecoder, ReadsPaletteIconsAsQtDoes)
{
    for (unsigned bits : {1u, 4u, 8u})
        ExpectSameAsQt(MakeIcon(bits).file);
}

// Data that is no icon, or an icon broken anywhere, gives no image and reads
// nothing past its end (the sanitizers' run sees to that).
struct Broken {
    const char* name;
    // A function rather than the bytes, so each file is built when its case runs.
    std::function<QByteArray()> make;
};

class BrokenIcon : public testing::TestWithParam<Broken> {};

TEST_P(BrokenIcon, GivesNoImage)
{
    const QByteArray file = GetParam().make();
    // QByteArray keeps a zero byte after its data, where an overrun by one could go unnoticed. The
    // vector's copy has no such spare byte.
    const std::vector<std::uint8_t> exact(file.begin(), file.end());  // nothing past the end to read into
    EXPECT_TRUE(DecodeIco(exact.data(), exact.size()).empty());
}

// Overwrites `width` bytes at `at`, low byte first, in a copy of the file. The place must lie
// inside the file, and two-byte fields need a width of 2 or their neighbour changes too.
QByteArray Patched(QByteArray file, int at, std::uint32_t value, int width = 4)
{
    for (int i = 0; i < width; ++i)
        file[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return file;
}

// Offsets of the directory entry and of the image's header. Within the entry, 8 is the length and
// 12 the offset. Within the header, 4 is the width, 8 the doubled height, 14 the depth, 16 the
// compression and 32 the palette's entry count.
constexpr int kEntry = 6;
constexpr int kImage = 22;

// Some values are picked to wrap in 32-bit sums. The 4-bit image is 128 bytes, so the offset
// 0xFFFFFFF0 plus its length wraps to 112, inside the 150-byte file. The length 0xFFFFFFFF plus
// the offset 22 wraps to 21. The height 0xFFFFFFFA is -6 when read as signed. The 16-bit case
// still has bytes enough for its rows, so the depth itself must be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenIcon,
    testing::Values(Broken{"empty", [] { return QByteArray(); }},
                    Broken{"headerOnly", [] { return MakeIcon(4).file.left(6); }},
                    Broken{"cursorFile", [] { return Patched(MakeIcon(4).file, 2, 2, 2); }},
                    Broken{"moreEntriesThanData", [] { return Patched(MakeIcon(4).file, 4, 0xFFFF, 2); }},
                    Broken{"imagePastTheEnd", [] { return Patched(MakeIcon(4).file, kEntry + 12, 0xFFFFFFF0); }},
                    Broken{"lengthPastTheEnd", [] { return Patched(MakeIcon(4).file, kEntry + 8, 0xFFFFFFFF); }},
                    Broken{"cutInTheMask", [] { return MakeIcon(24).file.chopped(8); }},
                    Broken{"zeroWidth", [] { return Patched(MakeIcon(4).file, kImage + 4, 0); }},
                    Broken{"negativeHeight", [] { return Patched(MakeIcon(4).file, kImage + 8, 0xFFFFFFFA); }},
                    Broken{"hugeWidth", [] { return Patched(MakeIcon(4).file, kImage + 4, 0x7FFFFFFF); }},
                    Broken{"sixteenBits", [] { return Patched(MakeIcon(24).file, kImage + 14, 16, 2); }},
                    Broken{"compressed", [] { return Patched(MakeIcon(8).file, kImage + 16, 1); }},
                    Broken{"paletteTooLong", [] { return Patched(MakeIcon(8).file, kImage + 32, 100000); }},
                    Broken{"png",
                           [] {
                               QByteArray file = MakeIcon(4).file;
                               // Eight bytes replace eight, so the length and offset in the
                               // directory still hold, and only the start of the image's header
                               // changes.
                               return file.replace(kImage, 8, QByteArray("\x89PNG\r\n\x1a\n", 8));
                           }}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
