#pragma once

#include <string>

// Which of Qt's window-system platforms can show the program's windows here.
// Qt aborts when its platform cannot connect, so this is asked before Qt starts.
struct PlatformChoice {
    std::string platform;  // "xcb" or "wayland"; empty when no display answers
    std::string tried;  // the displays tried, as the report names them
};

// An X server wherever one answers, XWayland included: the windows' designed
// places, their covering one another and the one task-bar entry need X11.
// A Wayland compositor only where no X server answers.
PlatformChoice ChoosePlatform();
