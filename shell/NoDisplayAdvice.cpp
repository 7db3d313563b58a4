/*
 * Chooses between two hints for starting the game, by whether the play-vnc script is found from
 * the running program's own path.
 */
#include "NoDisplayAdvice.h"

#include <filesystem>
#include <system_error>

std::string NoDisplayAdvice()
{
    // With an error code passed in, a failed lookup does not throw but leads to the general advice
    // at the end.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Every preset builds in a folder of the source folder: <source>/<build>/shell/Adivinha.
        const std::filesystem::path script = program.parent_path().parent_path().parent_path() / "scripts/play-vnc";
        // A program at /src/build/shell/Adivinha leads to /src/scripts/play-vnc; an installed copy
        // without that file falls through.
        if (std::filesystem::is_regular_file(script, error))
            return "to play without a desktop, run " + script.string();
    }
    return "start it from a desktop session, or on a virtual screen as its manual page tells (man 6 Adivinha)";
}
