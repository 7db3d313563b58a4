#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// Everything the library asks of X11 beyond Qt. On another platform, and
// in a build without xcb, each call does nothing and each question says no.

// Whether an X server answers at `display`, authorisation included.
bool XServerAnswers(const std::string& display);

// Keeps a top-level window that is about to be mapped off the task bar. The
// window manager drops the state when the window is hidden, so this is
// needed each time the window is shown.
void SkipTaskbar(QWidget* window);

// Where the X keyboard focus is on `window`, or on no window at all, gives
// it to the first of `heirs` that is mapped, then runs `hide`, all with the
// X server held. Unmapping the focused window sends keys nowhere until the
// window manager focuses another; held, no window manager's focus request
// comes between, and keys typed meanwhile wait in the server for the heir.
void HideHandingOnKeyboard(QWidget* window, const std::vector<QWidget*>& heirs, const std::function<void()>& hide);

// The same hand-over alone, for a window that the window manager focused
// just as the program hid it.
void HandOnKeyboard(QWidget* window, const std::vector<QWidget*>& heirs);

// Unmaps a top-level window behind Qt's back and tells the window manager
// it is withdrawn: for a window the window manager mapped after Qt hid it.
void Unmap(QWidget* window);

// Shows a modal box by `show` without the modal state that Qt gives it on
// X11: a window manager that attaches modal dialogs to their owner (mutter,
// as GNOME sets it) centres them over it whatever place they are given.
// The state is taken off with the server held, before the window manager
// learns of the window; the box stays transient for its owner, and the
// program itself keeps its other windows from input meanwhile.
void ShowUnattached(QWidget* window, const std::function<void()>& show);

// Qt names a window without a title after the program; this clears the name
// of such a window that has been created, so that it shows no title.
void KeepTitleEmpty(QWidget* window);

// The Latin letter, A to Z, that the key of X key code `keycode` types in one
// of the keyboard's layouts, or 0: what a mnemonic key means where the
// active layout types other letters (Cyrillic, Greek).
char32_t LatinLetterOfKey(std::uint32_t keycode);

// Whether the desktop's window switcher (Alt+Tab) took the keyboard since
// this was last asked: the activation that follows is the player's choice.
bool TakeSwitcherChoice();

// Watches what happens to the forms' X windows behind Qt's back: another
// client destroying one, a window manager mapping one late, the window
// switcher taking the keyboard. Null where there is nothing to watch.
std::unique_ptr<QAbstractNativeEventFilter> WatchX11Windows();
