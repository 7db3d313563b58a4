#include "IntConversion.h"

#include "Exception.h"

namespace {

// The field's text stands in the message as typed, marked as quoted, so that
// a right-to-left one is drawn without reordering the sentence around it.
[[noreturn]] void Invalid(const std::string& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value", Exception::Part{1, text.size()});
}

int DigitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Hexadecimal follows "$", "x", "X", "0x" or "0X"; returns where its digits start.
std::size_t HexDigitsStart(const std::string& s, std::size_t i)
{
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X'))
        return i + 1;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        return i + 2;
    return std::string::npos;
}

}  // namespace

std::int32_t StrToInt(const std::string& S)
{
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ')
        ++i;

    bool negative = false;
    int base = 10;
    std::uint64_t limit = 2147483647;  // the largest magnitude the text may reach
    if (const std::size_t hex = HexDigitsStart(S, i); hex != std::string::npos) {
        i = hex;
        base = 16;
        limit = 0xFFFFFFFF;
    } else if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        limit += negative ? 1 : 0;
        ++i;
    }

    if (i == S.size())
        Invalid(S);
    std::uint64_t magnitude = 0;
    for (; i < S.size(); ++i) {
        const int digit = DigitValue(S[i], base);
        if (digit < 0)
            Invalid(S);
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            Invalid(S);
    }

    if (base == 16)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

std::string IntToStr(std::int64_t Value)
{
    return std::to_string(Value);
}
