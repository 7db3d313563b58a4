// The committed card pictures: how they are stored and what they show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "CardData.h"
#include "CardGrid.h"
#include "SourceFiles.h"
#include "pictures/JpegDecoder.h"

namespace {

// How each card's picture is laid out.
struct Layout {
    int card;
    int width;
    int height;
    // Cell (c, r) fills from (1 + c * pitchX, 1 + r * pitchY) onwards.
    int pitchX;
    int pitchY;
};

const std::array<Layout, 5> kLayouts{{
    {1, 401, 228, 80, 38},
    {2, 547, 371, 109, 62},
    {3, 401, 228, 80, 38},
    {4, 401, 228, 80, 38},
    {5, 401, 228, 80, 38},
}};

// About three times JPEG's error near the black lines, and well under half
// the distance between any card's two colours.
constexpr int kTolerance = 24;

std::string Describe(const Rgb& colour)
{
    return "(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue) +
           ")";
}

bool Near(const Rgb& a, const Rgb& b)
{
    return std::abs(a.red - b.red) <= kTolerance && std::abs(a.green - b.green) <= kTolerance &&
           std::abs(a.blue - b.blue) <= kTolerance;
}

// The average of a 5 x 5 patch near the top left corner of the number's
// cell: inside the cell, clear of the lines and of the centred digits.
Rgb Background(const RgbImage& image, const Layout& layout, int number)
{
    const int left = 1 + (number - 1) / kGridRows * layout.pitchX + 4;
    const int top = 1 + (number - 1) % kGridRows * layout.pitchY + 4;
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
// Two rows of eight coefficients a line.
// clang-format off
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
// clang-format on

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

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << "card " << layout.card;
}

// A card's picture as committed, decoded, and its header as libjpeg reads it.
class CardPicture : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override
    {
        jpeg_ = CardPictureFile(GetParam().card);
        // Header reads with libjpeg's own error handler, which ends the program on
        // a damaged file; DecodeJpeg fails the test instead.
        ASSERT_NO_THROW(image_ = DecodeJpeg(jpeg_.data(), jpeg_.size()));
        header_.emplace(jpeg_);
    }

    const jpeg_decompress_struct& Info() const { return header_->Info(); }

    std::vector<std::uint8_t> jpeg_;
    RgbImage image_;
    std::optional<Header> header_;
};

TEST_P(CardPicture, DecodesToItsSize)
{
    EXPECT_EQ(image_.width, GetParam().width);
    EXPECT_EQ(image_.height, GetParam().height);
    EXPECT_EQ(image_.pixels.size(), static_cast<std::size_t>(image_.width) * image_.height * 3);
}

TEST_P(CardPicture, IsJfif101At300DotsPerInchWithoutThumbnail)
{
    ASSERT_TRUE(Info().saw_JFIF_marker);
    EXPECT_EQ(Info().JFIF_major_version, 1);
    EXPECT_EQ(Info().JFIF_minor_version, 1);
    EXPECT_EQ(Info().density_unit, 1);
    EXPECT_EQ(Info().X_density, 300);
    EXPECT_EQ(Info().Y_density, 300);
    // "JFIF\0", version, unit, two densities, then the thumbnail's width and height.
    const std::vector<std::uint8_t> jfif = header_->Jfif();
    ASSERT_EQ(jfif.size(), 14u);
    EXPECT_EQ(jfif[12], 0);
    EXPECT_EQ(jfif[13], 0);
}

TEST_P(CardPicture, IsYCbCrWithChromaSampledTwoByTwo)
{
    ASSERT_EQ(Info().num_components, 3);
    EXPECT_EQ(Info().jpeg_color_space, JCS_YCbCr);
    const std::array<int, 3> sampling{2, 1, 1};
    for (int component = 0; component < 3; ++component) {
        EXPECT_EQ(Info().comp_info[component].h_samp_factor, sampling[component]) << "component " << component;
        EXPECT_EQ(Info().comp_info[component].v_samp_factor, sampling[component]) << "component " << component;
    }
}

TEST_P(CardPicture, IsBaselineInOneScan)
{
    EXPECT_FALSE(Info().progressive_mode);
    EXPECT_FALSE(Info().arith_code);

    const std::vector<std::uint8_t> markers = Markers(jpeg_);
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
    EXPECT_EQ(header_->QuantTable(0), Scaled(kLuminanceTable, 75));
    EXPECT_EQ(header_->QuantTable(1), Scaled(kChrominanceTable, 75));
    EXPECT_EQ(header_->QuantTable(2), Scaled(kChrominanceTable, 75));
}

TEST_P(CardPicture, EveryCellShowsTheColourOfItsNumbersWeightBit)
{
    const CardData& card = CardOf(GetParam().card);
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            const int number = GridNumber(column, row);
            const Rgb expected = OnWeightColour(number, card.weight) ? card.weightColour : card.otherColour;
            const Rgb seen = Background(image_, GetParam(), number);
            EXPECT_TRUE(Near(seen, expected))
                << "number " << number << ": " << Describe(seen) << " instead of " << Describe(expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPicture, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                             return "card" + std::to_string(info.param.card);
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
    for (const Layout& layout : kLayouts) {
        const std::vector<std::uint8_t> jpeg = CardPictureFile(layout.card);
        const RgbImage image = DecodeJpeg(jpeg.data(), jpeg.size());
        for (const Sighting& sighting : kSightings) {
            const Rgb seen = Background(image, layout, sighting.number);
            const Rgb& expected = sighting.background[static_cast<std::size_t>(layout.card - 1)];
            EXPECT_TRUE(Near(seen, expected)) << sighting.number << " on card " << layout.card << ": " << Describe(seen)
                                              << " instead of " << Describe(expected);
        }
    }
}

}  // namespace
