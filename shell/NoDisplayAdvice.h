#pragma once

#include <string>

// What a player without a display can do, as fits where the program runs
// from: run in its build folder, it points to the source folder's VNC script;
// installed, to a desktop session and its manual page.
std::string NoDisplayAdvice();
