#pragma once

#include "qt/x11/X11.h"

#include <memory>

// What the windowing platform the program runs on needs of the library
// beyond Qt, told by what it needs rather than by its name at each use.
// X11's own calls stand behind x11/X11.h; a platform that needs nothing of
// a call finds it doing nothing.

// Called once a top-level window has been hidden and before it is
// destroyed: keeps it a moment where the platform needs that, handling
// events meanwhile but not the player's input.
void BeforeDestroyingHiddenWindow();

// Whether the keyboard moves some milliseconds after the program showed
// another window, by the compositor alone, while keys sent meanwhile to a
// window hidden would be lost: a window that holds the keyboard then stays
// on the screen until the keyboard has moved.
bool KeyboardMovesLate();

// What the desktop tells of the program's windows where the platform is
// not X11's, whose watch tells more: on Wayland, where a program can keep
// none of its windows out of the compositor's lists, so that its task bar,
// overview and switchers name every window; null on X11.
std::unique_ptr<DesktopWatch> PlatformDesktop();

// Whether Qt may tell a window's activation again while it stays the active
// one (its Wayland plugin does while the program shows and activates others),
// so that only the first tells the window was activated.
bool ActivationsRepeat();
