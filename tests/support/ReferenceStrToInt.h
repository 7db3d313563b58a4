#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What StrToInt should make of a text, worked out separately from it with
// std::from_chars: the number, or nothing when the text must be refused.
std::optional<std::int32_t> ReferenceStrToInt(std::string_view text);
