#pragma once

#include "rules/WindowModel.h"

#include <QAbstractNativeEventFilter>
#include <QPoint>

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

// Keeps a top-level window off the task bar: SkipTaskbar as it is about to be
// mapped, by the state the window manager reads as it maps it, and
// AskToSkipTaskbar just after, by asking the window manager for the state
// (EWMH's form for a mapped window). The window manager drops the state when
// the window is withdrawn, so both are needed each time the window is shown:
// one shown again before the window manager has dealt with its withdrawal
// loses the state set before the map (KWin clears it then), not the request.
void SkipTaskbar(QWidget* window);
void AskToSkipTaskbar(QWidget* window);
// Whether the window's states keep it off the task bar.
bool SkipsTaskbar(QWidget* window);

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

// Puts a hidden top-level window's X window with its client area at
// `inside` (Qt's coordinates): a window manager that let the window go left
// it where its frame was, and Qt, which then takes that place for the client
// area's or has not heard of it yet, would not move it back.
void PlaceClientAreaAt(QWidget* window, QPoint inside);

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

// Marks `window` as one of `entry`'s own (WM_TRANSIENT_FOR), so that task
// bars count it as their entry's and window managers keep it above the
// entry's window; only where the desktop keeps such windows whole
// (DesktopWatch). Qt clears the mark of a normal window whenever it maps it,
// so this is needed after each show.
void BelongTo(QWidget* window, QWidget* entry);

// Unrolls a window the window manager shaded.
void Unshade(QWidget* window);

// What the program learns of the desktop by watching its X windows. This
// base is the desktop that tells nothing: another platform, a build without
// X11, or no X server to watch.
class DesktopWatch : public QAbstractNativeEventFilter {
public:
    // How the desktop came to activate `window` just now: Switched where the window
    // switcher (Alt+Tab) took the keyboard since this was last asked, else Activated;
    // where the window manager tells its answers (WindowManagerTellsAnswers), also
    // Switched, Requested or RequestedWhileActive as it focused the window. Asked
    // once per activation. A task bar's or pager's request on X11 is told to the
    // record of the windows as it is seen, before the window manager answers it.
    virtual WindowModel::Event::Kind TakeActivation(const QWidget&) { return WindowModel::Event::Activated; }
    // Whether the desktop tells the player's activations apart from the window
    // manager's own: it does on an X server of its own, where task bars' and
    // pagers' requests and mouse presses can be watched; not through Xwayland,
    // whose compositor asks for none of them.
    virtual bool TellsChoices() const { return false; }
    // Whether the window manager tells when it has answered the program's shows
    // and hides (see WindowModel::SetDesktop): KWin and mutter through Xwayland,
    // where TellsChoices says no.
    virtual bool WindowManagerTellsAnswers() const { return false; }
    // Whether, besides, it tells how it came to focus a window after that (KWin).
    virtual bool WindowManagerTellsFocuses() const { return false; }
    // Asks the window manager to tell, once it has answered what the program
    // asked for until now, `window`'s owner (an Answered event); nothing where
    // it does not tell.
    virtual void AskForAnswer(QWidget&) {}
    // What the window manager's switcher lists of the program, by the window
    // manager's name.
    virtual WindowModel::Switcher Switcher() const { return WindowModel::Switcher::ListsTheProgram; }
    // Whether the program's windows may be marked as their entry's own (BelongTo).
    virtual bool KeepsBelongingWhole() const { return true; }
    // Activates the window of another program that was active last, where it
    // is still on the screen: where the switcher moved on from the program.
    virtual void ActivatePreviousProgram() {}

    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override { return false; }
};

// Who hears what the watch sees happen to the program's windows.
class X11WatchListener {
public:
    // Whether the watch reports on `window`, one of the program's top-level ones.
    virtual bool Reports(const QWidget& window) const = 0;
    // Shown for the program, so that a press on it is the player's choice.
    virtual bool ShownForTheProgram(const QWidget& window) const = 0;
    // Mapped late, requested (while the program was the active one or not),
    // pressed on its frame or inside it, focused as the desktop let go of the keyboard.
    virtual void On(QWidget& window, WindowModel::Event::Kind kind) = 0;
    // Told at each change of the window's states: whether it is shaded.
    virtual void Shaded(QWidget& window, bool shaded) = 0;
    virtual void DestroyedOutside(QWidget& window) = 0;

protected:
    ~X11WatchListener() = default;
};

// Watches what happens to the program's X windows behind Qt's back, and
// tells `listener`: another client destroying one, a window manager mapping
// one late or shading it, a task bar's or pager's requests, the player's
// presses on their frames; and the window switcher taking the keyboard.
// The desktop that tells nothing where there is nothing to watch.
std::unique_ptr<DesktopWatch> WatchX11Windows(X11WatchListener& listener);
