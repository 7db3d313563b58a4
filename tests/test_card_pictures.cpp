// The committed card pictures: how they are stored and what they show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "cards/CardGrid.h"
#include "vcl/JpegDecoder.h"

namespace {

struct Rgb {
    int r, g, b;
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

struct Card {
    int number;
    int weight;
    Rgb weightColour;
    Rgb otherColour;
    int width;
    int height;
    // Cell (c, r) fills from (1 + c * pitchX, 1 + r * pitchY) onwards.
    int pitchX;
    int pitchY;
};

const std::array<Card, 5> kCards{{
    {1, 16, kRed, kYellow, 401, 228, 80, 38},
    {2, 1, kNavy, kWhite, 547, 371, 109, 62},
    {3, 2, kBlack, kBrightGreen, 401, 228, 80, 38},
    {4, 8, kPink, kBrown, 401, 228, 80, 38},
    {5, 4, kGreen, kGrey, 401, 228, 80, 38},
}};

// About three times JPEG's error near the black lines, and well under half
// the distance between any card's two colours.
constexpr int kTolerance = 24;

std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Picture(const Card& card)
{
    return ReadFile(SOURCE_DIR "/cards/pictures/card" + std::to_string(card.number) + ".jpg");
}

std::string Describe(const Rgb& colour)
{
    return "(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b) + ")";
}

bool Near(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

// The average of a 5 x 5 patch near the top left corner of the number's
// cell: inside the cell, clear of the lines and of the centred digits.
Rgb Background(const RgbImage& image, const Card& card, int number)
{
    const int left = 1 + (number - 1) / 6 * card.pitchX + 4;
    const int top = 1 + (number - 1) % 6 * card.pitchY + 4;
    std::array<int, 3> sum{};
    for (int y = top; y < top + 5; ++y) {
        for (int x = left; x < left + 5; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += image.Pixel(x, y)[channel];
        }
    }
    return {sum[0] / 25, sum[1] / 25, sum[2] / 25};
}

// The markers of a JPEG stream in order, stepping over segment contents and
// entropy-coded data (with its stuffed bytes and restart markers).
std::vector<std::uint8_t> Markers(const std::vector<std::uint8_t>& jpeg)
{
    std::vector<std::uint8_t> markers;
    std::size_t at = 0;
    while (at + 1 < jpeg.size()) {
        const std::uint8_t marker = jpeg[at + 1];
        if (jpeg[at] != 0xff || marker == 0xff) {
            ++at;
        } else if (marker == 0x00 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
        } else {
            markers.push_back(marker);
            const bool standalone = marker == 0xd8 || marker == 0xd9;
            at += standalone || at + 3 >= jpeg.size() ? 2 : 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
        }
    }
    return markers;
}

// The example tables of the JPEG standard, in natural (row by row) order.
constexpr std::array<int, 64> kLuminanceTable{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};
constexpr std::array<int, 64> kChrominanceTable{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

// The IJG scaling of an example table to a quality of 50 or more, limited to
// baseline's 8 bits.
std::array<int, 64> Scaled(const std::array<int, 64>& table, int quality)
{
    const int percent = 200 - 2 * quality;
    std::array<int, 64> scaled{};
    std::transform(table.begin(), table.end(), scaled.begin(),
                   [percent](int value) { return std::clamp((value * percent + 50) / 100, 1, 255); });
    return scaled;
}

// The picture's header as libjpeg reads it, with its APP0 markers kept.
class Header {
public:
    explicit Header(const std::vector<std::uint8_t>& jpeg)
    {
        info_.err = jpeg_std_error(&error_);
        jpeg_create_decompress(&info_);
        jpeg_save_markers(&info_, JPEG_APP0, 0xffff);
        jpeg_mem_src(&info_, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&info_, TRUE);
    }
    ~Header() { jpeg_destroy_decompress(&info_); }
    Header(const Header&) = delete;
    Header& operator=(const Header&) = delete;

    const jpeg_decompress_struct& Info() const { return info_; }

    std::vector<std::uint8_t> Jfif() const
    {
        for (jpeg_saved_marker_ptr marker = info_.marker_list; marker != nullptr; marker = marker->next) {
            if (marker->data_length >= 5 && std::memcmp(marker->data, "JFIF", 5) == 0)
                return {marker->data, marker->data + marker->data_length};
        }
        return {};
    }

    std::array<int, 64> QuantTable(int component) const
    {
        const JQUANT_TBL* table = info_.quant_tbl_ptrs[info_.comp_info[component].quant_tbl_no];
        std::array<int, 64> values{};
        std::copy(table->quantval, table->quantval + 64, values.begin());
        return values;
    }

private:
    jpeg_decompress_struct info_{};
    jpeg_error_mgr error_{};
};

void PrintTo(const Card& card, std::ostream* out)
{
    *out << "card " << card.number;
}

class CardPicture : public testing::TestWithParam<Card> {};

TEST_P(CardPicture, DecodesToItsSize)
{
    const std::vector<std::uint8_t> jpeg = Picture(GetParam());
    const RgbImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 3);
}

TEST_P(CardPicture, IsJfif101At300DotsPerInchWithoutThumbnail)
{
    const std::vector<std::uint8_t> jpeg = Picture(GetParam());
    // Header reads with libjpeg's own error handler, which ends the program on
    // a damaged file; DecodeJpeg fails the test instead.
    ASSERT_NO_THROW(DecodeJpeg(jpeg.data(), jpeg.size()));
    const Header header(jpeg);
    const jpeg_decompress_struct& info = header.Info();
    ASSERT_TRUE(info.saw_JFIF_marker);
    EXPECT_EQ(info.JFIF_major_version, 1);
    EXPECT_EQ(info.JFIF_minor_version, 1);
    EXPECT_EQ(info.density_unit, 1);
    EXPECT_EQ(info.X_density, 300);
    EXPECT_EQ(info.Y_density, 300);
    // "JFIF\0", version, unit, two densities, then the thumbnail's width and height.
    const std::vector<std::uint8_t> jfif = header.Jfif();
    ASSERT_EQ(jfif.size(), 14u);
    EXPECT_EQ(jfif[12], 0);
    EXPECT_EQ(jfif[13], 0);
}

TEST_P(CardPicture, IsYCbCrWithChromaSampledTwoByTwo)
{
    const std::vector<std::uint8_t> jpeg = Picture(GetParam());
    ASSERT_NO_THROW(DecodeJpeg(jpeg.data(), jpeg.size()));
    const Header header(jpeg);
    const jpeg_decompress_struct& info = header.Info();
    ASSERT_EQ(info.num_components, 3);
    EXPECT_EQ(info.jpeg_color_space, JCS_YCbCr);
    const std::array<int, 3> sampling{2, 1, 1};
    for (int component = 0; component < 3; ++component) {
        EXPECT_EQ(info.comp_info[component].h_samp_factor, sampling[component]) << "component " << component;
        EXPECT_EQ(info.comp_info[component].v_samp_factor, sampling[component]) << "component " << component;
    }
}

TEST_P(CardPicture, IsBaselineInOneScan)
{
    const std::vector<std::uint8_t> jpeg = Picture(GetParam());
    ASSERT_NO_THROW(DecodeJpeg(jpeg.data(), jpeg.size()));
    const Header header(jpeg);
    EXPECT_FALSE(header.Info().progressive_mode);
    EXPECT_FALSE(header.Info().arith_code);

    const std::vector<std::uint8_t> markers = Markers(jpeg);
    ASSERT_GE(markers.size(), 2u);
    EXPECT_EQ(markers.front(), 0xd8);
    EXPECT_EQ(markers.back(), 0xd9);
    EXPECT_EQ(std::count(markers.begin(), markers.end(), 0xda), 1);
    const auto isFrame = [](std::uint8_t m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; };
    ASSERT_EQ(std::count_if(markers.begin(), markers.end(), isFrame), 1);
    EXPECT_EQ(*std::find_if(markers.begin(), markers.end(), isFrame), 0xc0);  // baseline DCT
}

TEST_P(CardPicture, HasTheExampleQuantTablesAtQuality75)
{
    const std::vector<std::uint8_t> jpeg = Picture(GetParam());
    ASSERT_NO_THROW(DecodeJpeg(jpeg.data(), jpeg.size()));
    const Header header(jpeg);
    EXPECT_EQ(header.QuantTable(0), Scaled(kLuminanceTable, 75));
    EXPECT_EQ(header.QuantTable(1), Scaled(kChrominanceTable, 75));
    EXPECT_EQ(header.QuantTable(2), Scaled(kChrominanceTable, 75));
}

TEST_P(CardPicture, EveryCellShowsTheColourOfItsNumbersWeightBit)
{
    const Card& card = GetParam();
    const std::vector<std::uint8_t> jpeg = Picture(card);
    const RgbImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            const int number = GridNumber(column, row);
            const Rgb expected = OnWeightColour(number, card.weight) ? card.weightColour : card.otherColour;
            const Rgb seen = Background(image, card, number);
            EXPECT_TRUE(Near(seen, expected)) << "number " << number << ": " << Describe(seen) << " instead of "
                                              << Describe(expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPicture, testing::ValuesIn(kCards),
                         [](const testing::TestParamInfo<Card>& info) {
                             return "card" + std::to_string(info.param.number);
                         });

// What the player sees behind a number on each card, read from the pictures.
struct Sighting {
    int number;
    std::array<Rgb, 5> background;  // cards 1 to 5
};

const std::array<Sighting, 3> kSightings{{
    {13, {kYellow, kNavy, kBrightGreen, kPink, kGreen}},
    {30, {kRed, kWhite, kBlack, kPink, kGreen}},
    {1, {kYellow, kNavy, kBrightGreen, kBrown, kGrey}},
}};

TEST(CardPictures, NumbersStandOnTheirColours)
{
    for (const Card& card : kCards) {
        const std::vector<std::uint8_t> jpeg = Picture(card);
        const RgbImage image = DecodeJpeg(jpeg.data(), jpeg.size());
        for (const Sighting& sighting : kSightings) {
            const Rgb seen = Background(image, card, sighting.number);
            const Rgb& expected = sighting.background[static_cast<std::size_t>(card.number - 1)];
            EXPECT_TRUE(Near(seen, expected)) << sighting.number << " on card " << card.number << ": "
                                              << Describe(seen) << " instead of " << Describe(expected);
        }
    }
}

}  // namespace
