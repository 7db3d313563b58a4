// DecodeJpeg on arbitrary bytes: a whole picture within the size limits, or
// EJPEG carrying one of the JPEG library's message codes.

#include "Exception.h"
#include "FuzzCheck.h"
#include "pictures/JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>  // jpeglib.h wants FILE declared first

#include <jerror.h>
#include <jpeglib.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const RgbImage image = DecodeJpeg(data, size);
        if (image.width < 1 || image.height < 1 || image.width > 8192 || image.height > 8192 ||
            std::size_t{3} * image.width * image.height > std::size_t{64} << 20)
            FuzzFailure("decoded a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height));
        if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3)
            FuzzFailure("decoded " + std::to_string(image.pixels.size()) + " bytes for " + std::to_string(image.width) +
                        " x " + std::to_string(image.height));
    } catch (const EJPEG& error) {
        if (error.Code() <= JMSG_NOMESSAGE || error.Code() >= JMSG_LASTMSGCODE)
            FuzzFailure("no such JPEG message code: " + std::to_string(error.Code()));
        if (error.Message() != "JPEG error #" + std::to_string(error.Code()))
            FuzzFailure("the message is '" + error.Message() + "'");
    }
    return 0;
}
