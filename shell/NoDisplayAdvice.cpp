#include "NoDisplayAdvice.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The build writes its source folder beside the program it builds (and the
// install leaves that file out), wherever the build folder lies.
std::filesystem::path SourceFolderOfBuild(const std::filesystem::path& program)
{
    std::ifstream file(program.parent_path() / "adivinha-source-folder");
    std::string folder;
    std::getline(file, folder);
    return folder;
}

}  // namespace

std::string NoDisplayAdvice()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path source = SourceFolderOfBuild(program);
        const std::filesystem::path script = source / "scripts/play-vnc";
        if (!source.empty() && std::filesystem::is_regular_file(script, error))
            return "to play without a desktop, run " + script.string();
    }
    return "start it from a desktop session, or on a virtual screen as its manual page tells (man 6 Adivinha)";
}
