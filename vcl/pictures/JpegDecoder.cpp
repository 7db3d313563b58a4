#include "pictures/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "Exception.h"

namespace {

constexpr JDIMENSION kMaxSide = 8192;
constexpr std::uint64_t kMaxBytes = 64u << 20;

struct ErrorManager {
    jpeg_error_mgr library;  // first, so the library's pointer to it is ours too
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct info;
    ErrorManager error;
};

// libjpeg cannot unwind C++ exceptions, so a failure jumps back into the step
// that called the library; the exception is thrown from there on.
[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// The steps below are the only places that call into libjpeg. They hold no
// object with a destructor and change no local after setjmp, so the jump
// skips nothing and needs no volatile; on a jump they return false and the
// library's code is left in error.library.msg_code.

bool ReadHeader(Session& session, const std::uint8_t* data, std::size_t size)
{
    if (setjmp(session.error.jump))
        return false;
    jpeg_create_decompress(&session.info);
    jpeg_mem_src(&session.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&session.info, TRUE);
    session.info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&session.info);
    return true;
}

// The memory source never suspends, so every read returns a row.
bool ReadPixels(Session& session, std::uint8_t* out, std::size_t rowBytes)
{
    if (setjmp(session.error.jump))
        return false;
    jpeg_start_decompress(&session.info);
    while (session.info.output_scanline < session.info.output_height) {
        JSAMPROW row = out + session.info.output_scanline * rowBytes;
        jpeg_read_scanlines(&session.info, &row, 1);
    }
    jpeg_finish_decompress(&session.info);
    return true;
}

// Releases the library's memory however the decoding ends.
struct Closer {
    Session& session;
    ~Closer() { jpeg_destroy_decompress(&session.info); }
};

}  // namespace

RgbImage DecodeJpeg(const std::uint8_t* data, std::size_t size)
{
    Session session{};
    session.info.err = jpeg_std_error(&session.error.library);
    session.error.library.error_exit = JumpBack;
    session.error.library.emit_message = IgnoreMessage;
    const Closer closer{session};

    if (!ReadHeader(session, data, size))
        throw EJPEG(session.error.library.msg_code);
    const jpeg_decompress_struct& info = session.info;
    if (info.data_precision != 8)
        throw EJPEG(JERR_BAD_PRECISION);
    if (info.output_components != 3)
        throw EJPEG(JERR_CONVERSION_NOTIMPL);
    const std::size_t rowBytes = std::size_t{info.output_width} * 3;
    // Checked before allocating, so that a forged header cannot make us ask for gigabytes.
    if (info.output_width > kMaxSide || info.output_height > kMaxSide ||
        std::uint64_t{rowBytes} * info.output_height > kMaxBytes)
        throw EJPEG(JERR_IMAGE_TOO_BIG);

    RgbImage image;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(rowBytes * info.output_height);
    if (!ReadPixels(session, image.pixels.data(), rowBytes))
        throw EJPEG(session.error.library.msg_code);
    return image;
}
