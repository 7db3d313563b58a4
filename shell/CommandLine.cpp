/*
 * Decides from the arguments whether the game starts. A lone known option is answered with status
 * 0, anything else is refused with status 2, and no argument returns nothing, on which the caller
 * goes on to open the windows.
 */
#include "CommandLine.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* usage = "Usage: Adivinha [--help | --version]\n";

void PrintHelp()
{
    std::printf("%s"
                "Think of a number from 1 to 30: five cards tell which one it was.\n"
                "Without an option the game starts on the desktop's display.\n"
                "\n"
                "  --help     show this help and end\n"
                "  --version  show the version and end\n"
                "\n"
                "How to play, and how to play without a desktop: man 6 Adivinha\n",
                usage);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv)
{
    // Also covers an argc of 0, so argv[1] is read only when it exists.
    if (argc <= 1)
        return std::nullopt;
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        PrintHelp();
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::printf("Adivinha %s\n", ADIVINHA_VERSION);
        return 0;
    }
    // The first argument that is not understood; the game takes no other.
    const std::string_view wrong = (first == "--help" || first == "--version") ? std::string_view(argv[2]) : first;
    // A known option gets here only with something after it, so argv[2] exists: "--help extra"
    // reports "extra" as an unexpected argument, while "-x" alone is an unknown option.
    if (wrong.starts_with("-"))
        std::fprintf(stderr, "Adivinha: unknown option '%.*s'\n", static_cast<int>(wrong.size()), wrong.data());
    else
        std::fprintf(stderr, "Adivinha: unexpected argument '%.*s'\n", static_cast<int>(wrong.size()), wrong.data());
    std::fprintf(stderr, "%sTry 'Adivinha --help' for more information.\n", usage);
    return 2;
}
