#pragma once

#include <string>

// What a player without a display can do, as fits where the program runs
// from: its build folder points to the source folder's VNC script, an
// installed program to a desktop session and its manual page.
std::string NoDisplayAdvice();
