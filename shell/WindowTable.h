#pragma once

#include <vector>

class TComponent;
class TForm;

// A window of the game as the build declares it (adivinha_window in
// cmake/Windows.cmake), with the means to make one and to find the instance
// its registry reference designates.
struct DeclaredWindow {
    const char* className;  // its design is built in under the same name
    const char* reference;  // its registry reference, and its design's name for the window
    bool madeAtStart;
    void (*createAtStart)();  // as the start-up makes it: owned by the application
    TForm* (*create)(TComponent* owner);  // as another window makes it: stored in the reference
    TForm* (*registered)();
};

// Every declared window: those made at start-up first, in the order they are
// made, then the others. Written by the build from the declarations.
const std::vector<DeclaredWindow>& DeclaredWindows();
