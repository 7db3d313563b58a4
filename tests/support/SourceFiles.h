#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The committed files the checks read, from the source tree or, with a ":/"
// path, from the resources built into the program.

// A path in the source tree, given relative to its top.
std::string SourcePath(const std::string& relative);

// The whole file; std::runtime_error if it cannot be read.
std::vector<std::uint8_t> ReadFile(const std::string& path);

// cards/pictures/card1.jpg to card5.jpg.
std::vector<std::uint8_t> CardPictureFile(int card);
