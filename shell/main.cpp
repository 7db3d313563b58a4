#include "CommandLine.h"
#include "Exception.h"
#include "NoDisplayAdvice.h"
#include "StartUp.h"
#include "TApplication.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Answered before anything of Qt starts, so with or without a display.
    if (const auto status = AnswerCommandLine(argc, argv))
        return *status;
    TApplication application;
    try {
        Application->Initialize();
    } catch (const ENoDisplay& e) {
        // Nothing can be shown, so the player reads why on the terminal.
        std::fprintf(stderr, "Adivinha: %s; %s.\n", e.Message().c_str(), NoDisplayAdvice().c_str());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "Adivinha: %s\n", MessageOf(std::current_exception()).c_str());
        return 1;
    }
    try {
        // The installed desktop entry, whatever the program's file is called.
        Application->SetDesktopEntry(DESKTOP_ENTRY);
        CreateWindows();
    } catch (...) {
        // A window that cannot be built leaves no game to play.
        Application->HandleException(std::current_exception());
        return 1;
    }
    Application->Run();
    return 0;
}
