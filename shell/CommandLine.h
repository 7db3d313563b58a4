#pragma once

#include <optional>

// The command-line conventions of a desktop program: --help and --version
// answer on standard output, anything else gets the usage on standard error.
// Returns the exit status when the command line was answered and the program
// ends there; nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);
