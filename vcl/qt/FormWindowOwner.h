#pragma once

#include "rules/DoubleClickRule.h"
#include "rules/WindowModel.h"

#include <vector>

class FormWindow;

// Who keeps the record of the windows: told what happened to each, it has
// the steps the record answers carried out.
class WindowEvents {
public:
    virtual void On(WindowModel::Event event) = 0;
    // A mouse press inside `window`, the player's choice, told to the record.
    // False when it is the second click of a double-click that opened the
    // window (DoubleClickRule): it is then to reach none of its controls.
    virtual bool Pressed(WindowModel::Window window, DoubleClickRule::Press press, DoubleClickRule::Limits limits) = 0;

protected:
    ~WindowEvents() = default;
};

// What a form's window asks of the form. Every window has exactly one
// owner, which answers each of these.
class FormWindowOwner {
public:
    // The close box, or the desktop's close request.
    virtual void CloseRequested() = 0;
    // The mnemonic of an upper-case letter, pressed on the window; true when a control took it.
    virtual bool PressMnemonic(char32_t letter) = 0;
    // Another program destroyed the window.
    virtual void DestroyedOutside() = 0;
    // Only the main window stands in the task bar.
    virtual bool InTaskbar() const = 0;
    // The main window's, whose task-bar entry counts every other window as its own; null for the main window.
    virtual FormWindow* EntryWindow() const = 0;
    // The windows that take the keyboard when this one leaves the screen, first choice first.
    virtual std::vector<FormWindow*> KeyboardHeirs() const = 0;

protected:
    ~FormWindowOwner() = default;
};
