#include "rules/WindowModel.h"

#include <algorithm>
#include <utility>

void WindowModel::SetDesktop(bool choicesTold, Switcher switcher, bool answersTold, bool focusesTold)
{
    choicesTold_ = choicesTold;
    switcher_ = switcher;
    answersTold_ = answersTold;
    focusesTold_ = focusesTold;
}

WindowModel::Steps WindowModel::On(Event event)
{
    const Window window = event.window;
    switch (event.kind) {
    case Event::Created:
        Created(window);
        return {};
    case Event::Shown:
        Shown(window);
        return {};
    case Event::Hidden:
        Hidden(window);
        // A handler that hides its own window shows the next one as a rule;
        // only when it shows none does activation pass to the topmost one.
        SettleWithin(std::chrono::milliseconds::zero());
        return {};
    case Event::Destroyed:
        Destroyed(window);
        return {};
    case Event::Activated:
    case Event::Switched:
    case Event::Requested:
    case Event::RequestedWhileActive:
    case Event::FocusedOnFrame:
        // A press inside the window, which the desktop activated it for,
        // arrives after the activation.
        SettleWithin(kPressFollowsWithin);
        return Activated(window, event.kind);
    case Event::Pressed:
        return Pressed(window);
    case Event::Minimized:
        return Minimized(window);
    case Event::Restored:
        return Restored();
    case Event::MappedLate:
        return MappedLate(window);
    case Event::Answered:
        expected_.clear();
        return {};
    case Event::GrabEnded:
        return GrabEnded(window);
    case Event::Settle:
        return Settle();
    }
    return {};
}

void WindowModel::SettleWithin(std::chrono::milliseconds after)
{
    settling_ = settling_ ? std::min(*settling_, after) : after;
}

void WindowModel::Created(Window window)
{
    stack_.insert(stack_.begin(), Record{window});
}

void WindowModel::Shown(Window window)
{
    Record* record = Find(window);
    if (!record)
        return;
    record->state = State::Shown;
    BringToTop(window);
    active_ = window;
    // The desktop answers with an activation of its own, perhaps late.
    Expect({window});
}

void WindowModel::Hidden(Window window)
{
    Record* record = Find(window);
    if (!record || record->state == State::Hidden)
        return;
    ExpectHeirOf(window);
    record->state = State::Hidden;
    record->minimized = false;
}

void WindowModel::Destroyed(Window window)
{
    std::erase_if(stack_, [window](const Record& record) { return record.window == window; });
    for (Expectation& expected : expected_)
        std::erase(expected.windows, window);
    std::erase_if(expected_, [](const Expectation& expected) { return expected.windows.empty(); });
    if (active_ == window)
        active_.reset();
    if (main_ == window)
        main_.reset();
}

WindowModel::Steps WindowModel::Settle()
{
    const bool entry = entryActivated_ && clock_() - *entryActivated_ >= kPressFollowsWithin;
    const bool minimizes = entry && std::exchange(entryMinimizes_, false);
    if (entry)
        entryActivated_.reset();
    if (minimized_)
        return {};
    if (!ActiveShown()) {
        const std::vector<Window> shown = OnTop();
        return shown.empty() ? Steps{} : Steps{{Step::Activate, shown.front()}};
    }
    if (!entry || active_ == main_)
        return {};
    if (minimizes) {
        Steps steps = Minimized(*main_);
        steps.insert(steps.begin(), {Step::Minimize, *main_});
        return steps;
    }
    return BackAsItWas();
}

WindowModel::Steps WindowModel::Activated(Window window, Event::Kind kind)
{
    const Record* record = Find(window);
    if (!record)
        return {};
    // The player's click on the frame, unless the window manager's own answer
    // is expected: an activation in every other way.
    const bool onFrame = kind == Event::FocusedOnFrame;
    if (onFrame)
        kind = Event::Activated;
    // The player asks for a window of the minimised program, perhaps one
    // withdrawn, which the window manager no longer knows: all come back.
    if (minimized_)
        return kind == Event::Activated ? Steps{} : Restored();
    if (record->state != State::Shown) {
        ExpectHeirOf(window);
        return {{Step::PassKeyboard, window}};
    }
    entryActivated_.reset();
    // The request that restored the program brings it back as it was.
    const bool restoring = std::exchange(restoring_, false);
    if (restoring)
        kind = Event::Activated;
    const bool entry = window == main_ && ActiveShown() && active_ != main_;
    // Told only after the window manager activated it: a press inside it may
    // still come.
    if (focusesTold_ && entry && (kind == Event::Requested || kind == Event::RequestedWhileActive)) {
        entryActivated_ = clock_();
        entryMinimizes_ = kind == Event::RequestedWhileActive;
        return {};
    }
    // Panels that count no transient window as their entry's (XFCE's) ask
    // to activate the main window where they would minimise the program.
    if (kind == Event::RequestedWhileActive && entry) {
        Steps steps = Minimized(window);
        steps.insert(steps.begin(), {Step::Minimize, window});
        return steps;
    }
    if (StandsForTheProgram(window, kind)) {
        Steps steps = BackAsItWas();
        // The switcher moved on from the program: to the next one, which it
        // would have reached had it counted the program as one.
        if (kind == Event::Switched && switcher_ == Switcher::ListsTheMainWindow)
            steps.push_back({Step::ToPreviousProgram, window});
        return steps;
    }
    // The player's choice answers nothing the program caused. A request is
    // seen before the window manager answers it, and perhaps never is.
    if (kind != Event::Activated) {
        const bool changed = active_ != window;
        Choose(window);
        const bool request = kind == Event::Requested || kind == Event::RequestedWhileActive;
        return request && changed ? Steps{{Step::Focus, window}} : Steps{};
    }
    const bool expected = TakeExpectation(window);
    if (window == active_)
        return {};
    if (expected || choicesTold_ || focusesTold_)
        return ActiveShown() ? Steps{{Step::Activate, *active_}} : Steps{};
    // Where every list of the desktop names each window (a Wayland
    // compositor's), the main window is chosen there as any other is.
    if (window == main_ && ActiveShown() && !onFrame && switcher_ != Switcher::ListsEveryWindow) {
        // The task bar's entry, unless a press inside the window follows
        // within kPressFollowsWithin.
        entryActivated_ = clock_();
        entryMinimizes_ = false;
        return {};
    }
    Choose(window);
    return {};
}

WindowModel::Steps WindowModel::Pressed(Window window)
{
    const Record* record = Find(window);
    if (minimized_ || !record || record->state != State::Shown)
        return {};
    entryActivated_.reset();
    const bool changed = active_ != window;
    Choose(window);
    return choicesTold_ && changed ? Steps{{Step::Focus, window}} : Steps{};
}

WindowModel::Steps WindowModel::Minimized(Window by)
{
    if (minimized_ || !Find(by))
        return {};
    minimized_ = true;
    entryActivated_.reset();
    Steps steps;
    for (Record& record : stack_) {
        if (record.window == by) {
            record.minimized = true;
        } else if (record.state == State::Shown) {
            // A window off the task bar could not be found again once
            // minimised, so only the main window goes to the task bar.
            if (record.window == main_) {
                record.minimized = true;
                steps.push_back({Step::Minimize, record.window});
            } else {
                record.state = State::Withdrawn;
                steps.push_back({Step::Withdraw, record.window});
            }
        }
    }
    return steps;
}

WindowModel::Steps WindowModel::Restored()
{
    if (!minimized_)
        return {};
    minimized_ = false;
    restoring_ = true;
    Steps steps;
    for (Record& record : stack_) {
        if (record.state == State::Withdrawn) {
            record.state = State::Shown;
            steps.push_back({Step::Reappear, record.window});
        } else if (record.state == State::Shown) {
            if (record.minimized)
                steps.push_back({Step::Unminimize, record.window});
            steps.push_back({Step::Raise, record.window});
        }
        record.minimized = false;
        // The desktop activates windows of its choice while it restores them.
        if (record.state == State::Shown)
            Expect({record.window});
    }
    const std::vector<Window> shown = OnTop();
    if (ActiveShown())
        steps.push_back({Step::Activate, *active_});
    else if (!shown.empty())
        steps.push_back({Step::Activate, shown.front()});
    return steps;
}

WindowModel::Steps WindowModel::MappedLate(Window window)
{
    const Record* record = Find(window);
    if (!record || record->state == State::Shown)
        return {};
    // No window manager maps a window the program withdrew while minimised
    // unless another program asked it to (wmctrl -a does): the player wants it.
    if (minimized_ && record->state == State::Withdrawn)
        return Restored();
    // Hiding it again hands the keyboard on, as hiding does.
    ExpectHeirOf(window);
    return {{Step::Unmap, window}};
}

// The active window, asked for while the desktop held the keyboard, is
// asked for again where the desktop left another of the program's focused.
WindowModel::Steps WindowModel::GrabEnded(Window window) const
{
    if (minimized_ || !Visible(window) || !ActiveShown() || window == active_)
        return {};
    return {{Step::Focus, *active_}};
}

std::optional<WindowModel::Window> WindowModel::KeyTarget() const
{
    return ActiveShown() && !minimized_ ? active_ : std::nullopt;
}

std::vector<WindowModel::Window> WindowModel::OnTop(std::optional<Window> besides) const
{
    std::vector<Window> windows;
    for (auto record = stack_.rbegin(); record != stack_.rend(); ++record)
        if (record->state == State::Shown && record->window != besides)
            windows.push_back(record->window);
    return windows;
}

bool WindowModel::Visible(Window window) const
{
    const Record* record = Find(window);
    return record && record->state == State::Shown;
}

WindowModel::Record* WindowModel::Find(Window window)
{
    const auto found =
        std::find_if(stack_.begin(), stack_.end(), [window](const Record& record) { return record.window == window; });
    return found == stack_.end() ? nullptr : &*found;
}

const WindowModel::Record* WindowModel::Find(Window window) const
{
    return const_cast<WindowModel*>(this)->Find(window);
}

void WindowModel::BringToTop(Window window)
{
    const auto found =
        std::find_if(stack_.begin(), stack_.end(), [window](const Record& record) { return record.window == window; });
    if (found != stack_.end())
        std::rotate(found, found + 1, stack_.end());
}

// Each cause is answered by one activation of one of its windows: a window
// the program showed and then handed the keyboard to is activated twice.
void WindowModel::Expect(std::vector<Window> windows)
{
    // Where the window manager tells when it has answered, that decides, not a clock.
    const auto until = answersTold_ ? std::chrono::steady_clock::time_point::max() : clock_() + kExpectedFor;
    if (!windows.empty())
        expected_.push_back({std::move(windows), until});
}

// Where the desktop had focused the window, active or not, the keyboard
// passes on to the topmost of the others that the desktop has mapped by then,
// and the desktop tells of it.
void WindowModel::ExpectHeirOf(Window window)
{
    Expect(OnTop(window));
}

bool WindowModel::TakeExpectation(Window window)
{
    const auto now = clock_();
    std::erase_if(expected_, [now](const Expectation& expected) { return expected.until <= now; });
    const auto found = std::find_if(expected_.begin(), expected_.end(), [window](const Expectation& expected) {
        return std::find(expected.windows.begin(), expected.windows.end(), window) != expected.windows.end();
    });
    if (found == expected_.end())
        return false;
    expected_.erase(found);
    return true;
}

void WindowModel::Choose(Window window)
{
    BringToTop(window);
    active_ = window;
}

bool WindowModel::ActiveShown() const
{
    return active_ && Visible(*active_);
}

// The main window named by a list of programs, while a later window is the
// one played: the program as a whole.
bool WindowModel::StandsForTheProgram(Window window, Event::Kind kind) const
{
    const bool fromList =
        kind == Event::Requested || (kind == Event::Switched && switcher_ != Switcher::ListsEveryWindow);
    return fromList && window == main_ && ActiveShown() && active_ != main_;
}

// The program's windows in their order, the active one on top.
WindowModel::Steps WindowModel::BackAsItWas() const
{
    Steps steps;
    for (const Record& record : stack_)
        if (record.state == State::Shown && record.window != active_)
            steps.push_back({Step::Raise, record.window});
    steps.push_back({Step::Activate, *active_});
    return steps;
}
