#include "Exception.h"
#include "StartUp.h"
#include "TApplication.h"

#include <cstdio>

int main()
{
    TApplication application;
    try {
        Application->Initialize();
    } catch (const ENoDisplay& e) {
        // Nothing can be shown, so the player reads why on the terminal.
        std::fprintf(stderr, "Adivinha: %s; to play without a desktop, run scripts/play-vnc from the game's source folder.\n",
                     e.Message().c_str());
        return 1;
    }
    try {
        CreateWindows();
    } catch (const Exception& e) {
        // A window that cannot be built leaves no game to play.
        Application->ShowException(e.Message());
        return 1;
    }
    Application->Run();
    return 0;
}
