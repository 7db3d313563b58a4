#pragma once

#include "rules/DoubleClickRule.h"
#include "rules/WindowModel.h"

#include <vector>

class FormWindow;

// What a form's window tells the form, and asks of it. Every window has
// exactly one owner, which answers each of these.
class FormWindowOwner {
public:
    // The close box, or the desktop's close request.
    virtual void CloseRequested() = 0;
    virtual void Activated(WindowModel::Event::Kind how) = 0;
    // A task bar or pager asked the window manager to activate the window;
    // `whileActive`: while the program was the active one.
    virtual void Requested(bool whileActive) = 0;
    virtual void MinimizedChanged(bool minimized) = 0;
    // A mouse press inside the window: the player chose it. False when the
    // press is to reach none of the window's controls.
    virtual bool Pressed(DoubleClickRule::Press press, DoubleClickRule::Limits limits) = 0;
    // A mouse press on the window's frame or inside it, seen by the desktop: the player chose it.
    virtual void Chosen() = 0;
    // Alt and an upper-case letter; true when a button took it.
    virtual bool MnemonicPressed(char32_t letter) = 0;
    // Another program destroyed the window.
    virtual void DestroyedOutside() = 0;
    // The desktop mapped the window after the program had hidden it.
    virtual void MappedWhileHidden() = 0;
    // Only the main window stands in the task bar.
    virtual bool InTaskbar() const = 0;
    // The main window's, whose task-bar entry counts every other window as its own; null for the main window.
    virtual FormWindow* EntryWindow() const = 0;
    // The windows that take the keyboard when this one leaves the screen, first choice first.
    virtual std::vector<FormWindow*> KeyboardHeirs() const = 0;

protected:
    ~FormWindowOwner() = default;
};
