#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The program's record of its top-level windows: told each event, it answers the steps to carry out.
// The rules it keeps are written in docs/DESIGN.md ("The window rules").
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

    // What happened to a window: the program's doing, the desktop's or the player's.
    struct Event {
        enum Kind {
            Created,  // by the program, bottom of the stack and hidden
            Shown,  // by the program: on top and active
            Hidden,  // by the program
            Destroyed,
            Activated,  // by the window manager's own doing; where the desktop tells nothing, perhaps the player's
            Switched,  // the player chose it in the desktop's window switcher (Alt+Tab), taken from the program
            Requested,  // a task bar's or pager's request naming the window, as it is made
            // The same while the program was the active one: for the main window,
            // the task bar's entry of the active program, which minimises it.
            RequestedWhileActive,
            // A mouse press inside the window or on its frame. Where the desktop
            // tells it before the window manager answers, the program asks for the
            // window too: not every window manager focuses the window whose frame
            // was clicked.
            Pressed,
            // The window manager focused the window with the pointer on its
            // frame, outside the window, and no press reached the program: a
            // press on the frame that the window manager took for itself
            // (mutter through Xwayland). Otherwise told as an activation.
            FocusedOnFrame,
            // The desktop minimised the window: the program goes to its task-bar
            // entry as a whole, whichever window it was, which stays as the
            // desktop left it.
            Minimized,
            Restored,  // by the desktop, any of the program's windows
            MappedLate,  // by the desktop, after the program hid the window
            // Where the window manager says so (SetDesktop's `answersTold`):
            // it has answered every show and hide told so far, so that any
            // activation after this is not its own.
            Answered,
            // The desktop let go of the keyboard it held (a shell's overview,
            // switcher or dash) while the window had the focus: a window
            // manager drops what the program asked for meanwhile.
            GrabEnded,
            Settle,  // the time TakeSettling named has come
        };
        Kind kind;
        Window window = 0;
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
        // Every window (KWin's; on Wayland, every list of the compositor's):
        // the window chosen is the player's choice, the main window too.
        ListsEveryWindow,
    };

    // What the desktop tells. `choicesTold`: every activation the player
    // asks for comes as the switcher's or a request, or after a press on
    // the window, so the rest are the window manager's own and no clock
    // decides. `answersTold`: the window manager's own activations come
    // before an Answered event, so that they are expected until then, not
    // for kExpectedFor. `focusesTold`: besides, every activation after it is
    // told as the switcher's or a request; an activation of the main window
    // told as a request still waits kPressFollowsWithin for a press inside it.
    void SetDesktop(bool choicesTold, Switcher switcher, bool answersTold = false, bool focusesTold = false);

    // The window that stands for the program wherever the desktop lists
    // programs; none until it is named, and none once it is destroyed.
    void SetMain(Window window) { main_ = window; }
    std::optional<Window> Main() const { return main_; }

    Steps On(Event event);
    // When the events told so far next need a Settle, once asked: after this
    // long, zero for once the events waiting have been handled.
    std::optional<std::chrono::milliseconds> TakeSettling() { return std::exchange(settling_, std::nullopt); }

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

    void Created(Window window);
    void Shown(Window window);
    void Hidden(Window window);
    void Destroyed(Window window);
    Steps Settle();
    Steps Activated(Window window, Event::Kind kind);
    Steps Pressed(Window window);
    Steps Minimized(Window by);
    Steps Restored();
    Steps MappedLate(Window window);
    Steps GrabEnded(Window window) const;
    void SettleWithin(std::chrono::milliseconds after);
    Record* Find(Window window);
    const Record* Find(Window window) const;
    void BringToTop(Window window);
    void Expect(std::vector<Window> windows);
    void ExpectHeirOf(Window window);
    bool TakeExpectation(Window window);
    void Choose(Window window);
    bool ActiveShown() const;
    bool StandsForTheProgram(Window window, Event::Kind kind) const;
    Steps BackAsItWas() const;

    Clock clock_;
    std::vector<Record> stack_;  // bottom to top
    std::optional<Window> main_;
    std::optional<Window> active_;
    std::vector<Expectation> expected_;
    bool minimized_ = false;
    bool choicesTold_ = false;
    bool answersTold_ = false;
    bool focusesTold_ = false;
    bool restoring_ = false;  // until the next activation, which may be the restoring request's
    Switcher switcher_ = Switcher::ListsTheProgram;
    // When the main window was activated unexpectedly, while no press
    // inside it has told that the player chose it.
    std::optional<std::chrono::steady_clock::time_point> entryActivated_;
    bool entryMinimizes_ = false;  // that activation came while the program was the active one
    std::optional<std::chrono::milliseconds> settling_;
};
