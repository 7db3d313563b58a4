#include "Exception.h"
#include "StartUp.h"
#include "TApplication.h"

#include <cstdio>
#include <exception>

int main()
{
    TApplication application;
    try {
        Application->Initialize();
    } catch (const ENoDisplay& e) {
        // Nothing can be shown, so the player reads why on the terminal.
        std::fprintf(stderr,
                     "Adivinha: %s; to play without a desktop, run scripts/play-vnc from the game's source folder.\n",
                     e.Message().c_str());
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
