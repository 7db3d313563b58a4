#pragma once

class QWidget;

// Keeps a top-level window that is about to be mapped off the task bar, on
// X11 only. The window manager drops the state when the window is hidden, so
// this is needed each time the window is shown.
void SkipTaskbar(QWidget* window);
