#pragma once

#include <optional>
#include <string>

// A file built into the program, by its resource path (":/designs/TFRMJ1.dfm").
std::optional<std::string> ReadResource(const std::string& path);
