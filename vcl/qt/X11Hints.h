#pragma once

#include <vector>

class QWidget;
struct xcb_connection_t;

// Keeps a top-level window that is about to be mapped off the task bar, on
// X11 only. The window manager drops the state when the window is hidden, so
// this is needed each time the window is shown.
void SkipTaskbar(QWidget* window);

// Where the X keyboard focus is on `window`, or on no window at all, gives
// it to the first of `heirs` that is mapped, on X11 only. Unmapping the
// focused window sends keys nowhere until the window manager focuses another.
void PassKeyboardFocus(const QWidget* window, const std::vector<QWidget*>& heirs);

// Holds the X server while it lives, on X11 only: no other client's request
// (a window manager focusing a window) comes between the program's own
// meanwhile. Nothing inside may wait for another client.
class XServerHold {
public:
    XServerHold();
    ~XServerHold();
    XServerHold(const XServerHold&) = delete;
    XServerHold& operator=(const XServerHold&) = delete;

private:
    xcb_connection_t* connection_;
};

// Unmaps a top-level window and tells the window manager it is withdrawn,
// as hiding it does, on X11 only.
void Withdraw(QWidget* window);

// Qt names a window without a title after the program; this clears the name
// of such a window that has been created, so that it shows no title, on X11 only.
void KeepTitleEmpty(QWidget* window);
