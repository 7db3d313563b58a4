#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The program's record of its top-level windows: which are shown, in which
// order, which one is active and so receives what is typed, what the
// desktop did and what the player asked for. It knows no toolkit: the
// drivers tell it what happened and carry out the steps it answers. The
// rules it keeps are written in docs/DESIGN.md ("The window rules").
class WindowModel {
public:
    using Window = int;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long an activation the program caused may take to arrive; after
    // that the desktop's activations of that window are the player's.
    static constexpr std::chrono::milliseconds kExpectedFor{1500};
    // How long after the desktop activated a window the press that made it
    // do so may arrive: the window manager focuses the window, then passes
    // the press on.
    static constexpr std::chrono::milliseconds kPressFollowsWithin{250};

    // How the desktop came to activate a window.
    enum class Cause {
        Desktop,  // the window manager's own doing; where the desktop tells nothing, perhaps the player's
        Switcher,  // the player chose it in the desktop's window switcher (Alt+Tab), taken from the program
        Request,  // a task bar's or pager's request naming the window, as it is made
        // The same while the program was the active one: for the main window, the
        // task bar's entry of the active program, which minimises it.
        RequestWhileActive,
    };

    struct Step {
        enum Kind {
            Activate,  // show it on top and active, as the program shows a window
            Raise,  // on top, not activated
            Minimize,  // to the task bar
            Unminimize,
            Withdraw,  // off the screen while the program is minimised
            Reappear,  // back from that, on top
            PassKeyboard,  // where it holds the keyboard, its heirs take it
            Unmap,  // shown by the desktop behind the program's back: hidden again, keyboard passed on
            ToPreviousProgram,  // the desktop activates the program used before this one, if any
            Focus,  // on top and active, as the player chose it
        };
        Kind kind;
        Window window;
        bool operator==(const Step&) const = default;
    };
    using Steps = std::vector<Step>;

    explicit WindowModel(Clock clock) : clock_(std::move(clock)) {}

    // What the desktop's window switcher lists of the program.
    enum class Switcher {
        // The program as one entry, the current one while a later window is
        // active (GNOME Shell's, XFCE's): the main window chosen is the program.
        ListsTheProgram,
        // The main window alone, not current while a later window is
        // active, so that the first step from the program lands on it
        // (openbox's, mutter's): chosen from the program, it stands for the
        // program that comes next.
        ListsTheMainWindow,
        // Every window (KWin's): the window chosen is the player's choice.
        ListsEveryWindow,
    };

    // What the desktop tells. `choicesTold`: every activation the player
    // asks for comes as the switcher's or a request, or after a press on
    // the window, so the rest are the window manager's own and no clock
    // decides.
    void SetDesktop(bool choicesTold, Switcher switcher);

    // The program's own doing. The first window created is the main one.
    void Created(Window window);
    void Shown(Window window);  // on top and active
    void Hidden(Window window);
    void Destroyed(Window window);
    // Once the events that were waiting have been handled, after a hide, and
    // kPressFollowsWithin after an activation: if the handler that hid the
    // active window showed no other, the topmost one is activated; if the
    // main window's activation was the task bar's, not a press's, the
    // program comes back as it was.
    Steps Settle();

    // The desktop's and the player's.
    Steps Activated(Window window, Cause cause);
    // A mouse press inside the window or on its frame. Where the desktop
    // tells it before the window manager answers, the program asks for the
    // window too: not every window manager focuses the window whose frame
    // was clicked.
    Steps Pressed(Window window);
    // The desktop minimised `by`: the program goes to its task-bar entry
    // as a whole, whichever window it was. `by` stays as the desktop left it.
    Steps Minimized(Window by);
    Steps Restored();
    Steps MappedLate(Window window);

    std::optional<Window> Active() const { return active_; }
    // Where a key typed now belongs: the active window, while it is shown.
    std::optional<Window> KeyTarget() const;
    // The shown windows but `besides`, topmost first: the heirs of its keyboard.
    std::vector<Window> OnTop(std::optional<Window> besides = std::nullopt) const;
    bool Visible(Window window) const;
    bool IsMinimized() const { return minimized_; }

private:
    enum class State { Hidden, Shown, Withdrawn };
    struct Record {
        Window window;
        State state = State::Hidden;
        bool minimized = false;  // by the desktop, or by the program with the others
    };
    // One activation of any of `windows`.
    struct Expectation {
        std::vector<Window> windows;
        std::chrono::steady_clock::time_point until;
    };

    Record* Find(Window window);
    const Record* Find(Window window) const;
    void BringToTop(Window window);
    void Expect(std::vector<Window> windows);
    void ExpectHeirOf(Window window);
    bool TakeExpectation(Window window);
    void Choose(Window window);
    bool ActiveShown() const;
    bool StandsForTheProgram(Window window, Cause cause) const;
    Steps BackAsItWas() const;

    Clock clock_;
    std::vector<Record> stack_;  // bottom to top
    std::optional<Window> main_;
    std::optional<Window> active_;
    std::vector<Expectation> expected_;
    bool minimized_ = false;
    bool choicesTold_ = false;
    bool restoring_ = false;  // until the next activation, which may be the restoring request's
    Switcher switcher_ = Switcher::ListsTheProgram;
    // When the main window was activated unexpectedly, while no press
    // inside it has told that the player chose it.
    std::optional<std::chrono::steady_clock::time_point> entryActivated_;
};
