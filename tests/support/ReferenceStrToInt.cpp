#include "ReferenceStrToInt.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars alone would take a "-" or stop early; the digit checks come first.
template <class Number>
std::optional<Number> ReadDigits(std::string_view digits, int base, bool (*isDigit)(char))
{
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// Up to 32 bits, any number of leading zeros, taken as a signed pattern.
std::optional<std::int32_t> Hexadecimal(std::string_view digits)
{
    const std::optional<std::uint32_t> pattern = ReadDigits<std::uint32_t>(digits, 16, IsHexDigit);
    if (!pattern)
        return std::nullopt;
    return static_cast<std::int32_t>(*pattern);
}

// An optional sign, then digits whose value lies within the signed 32-bit range.
std::optional<std::int32_t> Decimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<std::uint64_t> magnitude = ReadDigits<std::uint64_t>(text, 10, IsDecimalDigit);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ReferenceStrToInt(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // "0x" before "x": the longer prefix wins.
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return Hexadecimal(text.substr(prefix.size()));
    }
    return Decimal(text);
}
