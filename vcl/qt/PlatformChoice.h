#pragma once

#include <string>

// Which of Qt's window-system platforms can show the program's windows here.
// Qt aborts when its platform cannot connect, so this is asked before Qt starts.
struct PlatformChoice {
    std::string platform;  // for Qt's -platform; empty when none can start
    std::string tried;  // the displays tried, as the report names them
};

// An X server wherever one answers, XWayland included: the windows' designed
// places, their covering one another and the one task-bar entry need X11.
// A Wayland compositor only where no X server answers. A QT_QPA_PLATFORM the
// user set wins: of its list, those that can start, in its order.
PlatformChoice ChoosePlatform();
