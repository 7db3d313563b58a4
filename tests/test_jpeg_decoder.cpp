// DecodeJpeg on damaged, forged and unusual data, most of it made from card 1.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "Exception.h"
#include "SourceFiles.h"
#include "pictures/JpegDecoder.h"

namespace {

// The offset of the first header segment with this marker.
std::size_t SegmentOffset(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker)
{
    // Skips the two-byte start-of-image marker, then hops from segment to segment. The big-endian
    // length counts its own two bytes but not the marker, hence the extra 2: length bytes 00 43
    // mean 67, so the next segment starts 69 bytes on.
    std::size_t at = 2;
    // All four header bytes must exist before they are read; a byte other than 0xff where a marker
    // belongs ends the walk and leads to the throw.
    while (at + 3 < jpeg.size() && jpeg[at] == 0xff) {
        if (jpeg[at + 1] == marker)
            return at;
        at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
    }
    throw std::logic_error("the picture has no segment " + std::to_string(marker));
}

std::vector<std::uint8_t> CutAt(std::size_t size)
{
    std::vector<std::uint8_t> jpeg = CardPictureFile(1);
    jpeg.resize(size);
    return jpeg;
}

// The picture up to the middle of the segment with this marker.
std::vector<std::uint8_t> CutInside(std::uint8_t marker)
{
    const std::vector<std::uint8_t> jpeg = CardPictureFile(1);
    const std::size_t at = SegmentOffset(jpeg, marker);
    // Half of the whole segment, marker included and rounded down: with a length of 17 the segment
    // takes 19 bytes and its first 9 stay.
    return CutAt(at + (2 + (jpeg[at + 2] << 8 | jpeg[at + 3])) / 2);
}

constexpr std::uint8_t kStartOfFrame = 0xc0;

// The picture with the size in its frame header replaced.
std::vector<std::uint8_t> Forged(unsigned width, unsigned height)
{
    std::vector<std::uint8_t> jpeg = CardPictureFile(1);
    const std::size_t at = SegmentOffset(jpeg, kStartOfFrame) + 5;  // after marker, length, precision
    // Height comes before width, each with its high byte first: 8193 is stored as 20 01. The scan
    // data is left as it was and still belongs to the original size.
    jpeg[at] = static_cast<std::uint8_t>(height >> 8);
    jpeg[at + 1] = static_cast<std::uint8_t>(height);
    jpeg[at + 2] = static_cast<std::uint8_t>(width >> 8);
    jpeg[at + 3] = static_cast<std::uint8_t>(width);
    return jpeg;
}

std::vector<std::uint8_t> RandomBytes()
{
    std::mt19937 random(20240101);  // fixed, so that every run tests the same bytes
    std::vector<std::uint8_t> bytes(4096);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A 16 x 16 picture of one flat value in every component, encoded by libjpeg.
std::vector<std::uint8_t> Encoded(J_COLOR_SPACE space, int components, std::uint8_t value)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // Starting from null and 0 makes jpeg_mem_dest allocate the buffer itself, and it is then the
    // caller's to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = components;
    info.in_color_space = space;
    // Chooses its defaults by in_color_space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples(16 * static_cast<std::size_t>(components), value);
    // The same row goes in 16 times; jpeg_write_scanlines advances next_scanline, which ends the
    // loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    // buffer and size are final only after this call, and jpeg_destroy_compress does not free the
    // buffer.
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

void ExpectJpegError(const std::uint8_t* data, std::size_t size, J_MESSAGE_CODE code)
{
    try {
        DecodeJpeg(data, size);
        ADD_FAILURE() << "decoded without an error";
    } catch (const EJPEG& error) {
        EXPECT_EQ(error.Code(), code);
        EXPECT_EQ(error.Message(), "JPEG error #" + std::to_string(code));
    }
}

struct Unusable {
    const char* name;
    // A plain function pointer, which the captureless lambdas convert to, so a picture is built
    // when its test runs and not when the table is set up.
    std::vector<std::uint8_t> (*data)();
    J_MESSAGE_CODE code;
};

// The forged sizes sit just past the limits: 8193 is one more than the width
// AcceptsTheLargestWidth decodes, and 4730 x 4730 x 3 is 67,118,700 bytes, a little over 64 MiB
// (67,108,864), though neither side is too long by itself.
const Unusable kUnusable[] = {
    {"OneByte", [] { return CutAt(1); }, JERR_NO_SOI},
    {"OnlyStartOfImage", [] { return CutAt(2); }, JERR_NO_IMAGE},
    {"CutInQuantTables", [] { return CutInside(0xdb); }, JERR_NO_IMAGE},
    {"CutInFrameHeader", [] { return CutInside(kStartOfFrame); }, JERR_BAD_LENGTH},
    {"CutInHuffmanTables", [] { return CutInside(0xc4); }, JERR_BAD_HUFF_TABLE},
    {"CutBeforeScan", [] { return CutAt(SegmentOffset(CardPictureFile(1), 0xda)); }, JERR_SOF_NO_SOS},
    {"CutInScanHeader", [] { return CutInside(0xda); }, JERR_BAD_COMPONENT_ID},
    {"RandomBytes", [] { return RandomBytes(); }, JERR_NO_SOI},
    {"RandomBytesAfterStartOfImage",
     [] {
         std::vector<std::uint8_t> bytes = RandomBytes();
         // A proper start-of-image marker takes the bytes past the check that plain RandomBytes
         // fails with JERR_NO_SOI.
         bytes[0] = 0xff;
         bytes[1] = 0xd8;
         return bytes;
     },
     JERR_UNKNOWN_MARKER},
    // Sizes libjpeg itself would accept (up to 65500) but we refuse to allocate.
    {"Forged65000x65000", [] { return Forged(65000, 65000); }, JERR_IMAGE_TOO_BIG},
    {"Forged8193Wide", [] { return Forged(8193, 1); }, JERR_IMAGE_TOO_BIG},
    {"Forged8193High", [] { return Forged(1, 8193); }, JERR_IMAGE_TOO_BIG},
    {"ForgedOver64MiB", [] { return Forged(4730, 4730); }, JERR_IMAGE_TOO_BIG},
    {"Cmyk", [] { return Encoded(JCS_CMYK, 4, 100); }, JERR_CONVERSION_NOTIMPL},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Unusable; without it a failure would print the struct's raw bytes.
void PrintTo(const Unusable& unusable, std::ostream* out)
{
    *out << unusable.name;
}

class UnusableJpeg : public testing::TestWithParam<Unusable> {};

TEST_P(UnusableJpeg, RaisesTheLibrarysCode)
{
    const std::vector<std::uint8_t> data = GetParam().data();
    ExpectJpegError(data.data(), data.size(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnusableJpeg, testing::ValuesIn(kUnusable),
                         [](const testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

TEST(JpegDecoder, NoDataIsAnEmptyInput)
{
    const std::uint8_t byte = 0xff;
    ExpectJpegError(&byte, 0, JERR_INPUT_EMPTY);
    ExpectJpegError(nullptr, 0, JERR_INPUT_EMPTY);
    // A null pointer counts as empty even when the size claims 100 bytes.
    ExpectJpegError(nullptr, 100, JERR_INPUT_EMPTY);
}

TEST(JpegDecoder, AcceptsTheLargestWidth)
{
    const std::vector<std::uint8_t> data = Forged(8192, 1);
    const RgbImage image = DecodeJpeg(data.data(), data.size());
    EXPECT_EQ(image.width, 8192);
    EXPECT_EQ(image.height, 1);
    // Three bytes a pixel and no row padding: 24,576 in all.
    EXPECT_EQ(image.pixels.size(), 8192u * 3);
}

// libjpeg only warns when the scan data ends early, and makes the rest grey.
TEST(JpegDecoder, ScanCutShortDecodesSilentlyWithTheRestGrey)
{
    const std::vector<std::uint8_t> whole = CardPictureFile(1);
    const std::vector<std::uint8_t> cut = CutAt(whole.size() / 2);
    // libjpeg's standard error manager prints to stderr, so the capture has to start before the
    // decoding.
    testing::internal::CaptureStderr();
    const RgbImage image = DecodeJpeg(cut.data(), cut.size());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const RgbImage intact = DecodeJpeg(whole.data(), whole.size());
    // Fatal checks, as the loop over the top row reads both images at the same coordinates.
    ASSERT_EQ(image.width, intact.width);
    ASSERT_EQ(image.height, intact.height);
    for (int x = 0; x < 16; ++x) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(image.Pixel(x, 0)[channel], intact.Pixel(x, 0)[channel]) << "top row, x " << x;
    }
    for (int x = 0; x < image.width; ++x) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(image.Pixel(x, image.height - 1)[channel], 128) << "bottom row, x " << x;
    }
}

TEST(JpegDecoder, GreyPicturesComeOutAsRgb)
{
    const std::vector<std::uint8_t> data = Encoded(JCS_GRAYSCALE, 1, 200);
    const RgbImage image = DecodeJpeg(data.data(), data.size());
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 16);
    ASSERT_EQ(image.pixels.size(), 16u * 16 * 3);
    // JPEG is lossy, so 198 to 202 passes, in all three channels alike.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        EXPECT_NEAR(image.pixels[i], 200, 2) << "byte " << i;
}

}  // namespace
