#pragma once

#include <cstddef>
#include <cstdint>

#include "pictures/RgbImage.h"

// Decodes a JPEG picture held in memory. Throws EJPEG with the JPEG library's
// message code when the data is not a picture we can show: damaged, not
// convertible to RGB, or larger than 8192 x 8192 pixels or 64 MiB decoded.
// Damage the library can live with (such as data cut short inside the scan)
// decodes with the missing part grey, silently.
RgbImage DecodeJpeg(const std::uint8_t* data, std::size_t size);
