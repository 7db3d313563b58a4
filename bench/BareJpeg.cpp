/*
 * Runs libjpeg's decompression calls in the order the library demands, from a JPEG held in memory
 * to an RGB buffer without row padding that the returned picture owns.
 */
#include "BareJpeg.h"

#include <cstdio>  // jpeglib.h wants FILE declared first

#include <jpeglib.h>

BarePicture DecodeBare(const std::vector<std::uint8_t>& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which fills in the defaults, and before decompression starts,
    // which fixes the output format; the three bytes per pixel below depend on it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    BarePicture picture{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    const std::size_t rowBytes = std::size_t{info.output_width} * 3;
    picture.pixels.reset(new std::uint8_t[rowBytes * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.pixels.get() + info.output_scanline * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}
