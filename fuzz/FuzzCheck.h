#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// The text with every byte outside printable ASCII written as \xNN.
inline std::string Printable(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}

// Stops the fuzzer with the reason; libFuzzer then saves the input that did it.
[[noreturn]] inline void FuzzFailure(const std::string& reason)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", Printable(reason).c_str());
    std::abort();
}
