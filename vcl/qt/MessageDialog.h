#pragma once

#include <string>

enum class MessageIcon { None, Stop };

// A modal box for the whole program, centred on the screen, its text wrapped
// at half the screen's width, with one OK button. OK, Enter, Escape or the
// close box dismiss it; the window that was active before is active again.
void RunMessageDialog(const std::string& title, const std::string& text, MessageIcon icon);
