#pragma once

#include <cstdint>
#include <string>

// Reads a whole text as a 32-bit integer: leading blanks, then an optional sign
// and decimal digits, or (unsigned) a hexadecimal pattern after "$", "x" or "0x".
// Anything else raises EConvertError.
std::int32_t StrToInt(const std::string& S);

std::string IntToStr(std::int64_t Value);
