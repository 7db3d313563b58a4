#pragma once

#include <string>

class QWidget;

enum class MessageIcon { None, Stop };

// A modal box for the whole program, centred on the screen unless it would
// cover the widget its owner keeps in sight (moved off it then), its text wrapped
// at half the screen's width, with one OK button; never larger than the
// screen's free area, its text shortened with "…" beyond that. It belongs to `owner`, the
// window it was raised from (transient for it), so that the desktop keeps it
// above that window and never minimises or lists it alone. OK, Enter, Escape
// or the close box dismiss it; the owner is active again.
void RunMessageDialog(QWidget* owner, const std::string& title, const std::string& text, MessageIcon icon);
