// The record of the program's windows, driven by sequences of what the
// program, the desktop and the player do, on a clock of the test's own.

#include "rules/WindowModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using Event = WindowModel::Event;
using Step = WindowModel::Step;
using Steps = WindowModel::Steps;

// For gtest, beside the step it prints.
void PrintTo(const Step& step, std::ostream* out)
{
    *out << "step " << step.kind << " of " << step.window;
}

namespace {

using enum Step::Kind;

// One event told to the model, or the test's clock moving on.
struct Act {
    std::optional<Event> event;
    std::chrono::milliseconds wait{};
};

template <Event::Kind kind>
constexpr Act Of(int window)
{
    return {Event{kind, window}};
}
constexpr auto Shown = Of<Event::Shown>;
constexpr auto Hidden = Of<Event::Hidden>;
constexpr auto Destroyed = Of<Event::Destroyed>;
constexpr auto Activated = Of<Event::Activated>;
constexpr auto Switched = Of<Event::Switched>;
constexpr auto Requested = Of<Event::Requested>;
constexpr auto RequestedWhileActive = Of<Event::RequestedWhileActive>;
constexpr auto Pressed = Of<Event::Pressed>;
constexpr auto Minimized = Of<Event::Minimized>;
constexpr auto MappedLate = Of<Event::MappedLate>;
constexpr auto GrabEnded = Of<Event::GrabEnded>;
constexpr auto FocusedOnFrame = Of<Event::FocusedOnFrame>;
constexpr Act Restored{Event{Event::Restored}};
constexpr Act Answered{Event{Event::Answered}};
constexpr Act Settle{Event{Event::Settle}};
constexpr Act Wait(int milliseconds)
{
    return {std::nullopt, std::chrono::milliseconds(milliseconds)};
}
constexpr auto none = std::nullopt;

// What the desktop tells (WindowModel::SetDesktop).
struct Desktop {
    bool choicesTold = false;  // X11: otherwise the clock guesses, as through Xwayland and on Wayland
    WindowModel::Switcher switcher = WindowModel::Switcher::ListsTheProgram;  // GNOME Shell's, XFCE's
    bool answersTold = false;  // KWin and mutter through Xwayland: they tell when they have answered
    bool focusesTold = false;  // KWin through Xwayland: how it focused a window after that
};
constexpr Desktop kTold{true};
constexpr Desktop kKWin{false, WindowModel::Switcher::ListsEveryWindow};
constexpr Desktop kToldKWin{true, WindowModel::Switcher::ListsEveryWindow};
constexpr Desktop kToldOpenbox{true, WindowModel::Switcher::ListsTheMainWindow};
constexpr Desktop kKWinWayland{false, WindowModel::Switcher::ListsEveryWindow, true, true};
constexpr Desktop kGnomeWayland{false, WindowModel::Switcher::ListsTheProgram, true};
// A native Wayland client: told nothing, and every window has its entry everywhere.
constexpr Desktop kWayland{false, WindowModel::Switcher::ListsEveryWindow};

// Windows 1 to 5 are created before anything happens; 1 is the main window.
class Record {
public:
    explicit Record(Desktop desktop = {}) : model_([this] { return now_; })
    {
        model_.SetDesktop(desktop.choicesTold, desktop.switcher, desktop.answersTold, desktop.focusesTold);
        for (int window = 1; window <= 5; ++window)
            model_.On({Event::Created, window});
        model_.SetMain(1);
    }
    // What the act answers.
    Steps Do(const Act& act)
    {
        now_ += act.wait;
        return act.event ? model_.On(*act.event) : Steps{};
    }
    WindowModel& Model() { return model_; }

private:
    std::chrono::steady_clock::time_point now_{};
    WindowModel model_;
};

struct Case {
    std::string name;
    std::vector<Act> events;
    Steps steps;  // what the last event answers
    std::vector<int> onTop;  // the shown windows, topmost first
    std::optional<int> active;
    std::optional<int> keyTarget;
    Desktop desktop = {};
};

// Lets GoogleTest print a case by its name.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Card 1 up and activated, then card 2 shown and activated: the start of most cases.
const std::vector<Act> kTwoUp = {Shown(1), Activated(1), Shown(2), Activated(2)};

std::vector<Act> After(const std::vector<Act>& start, const std::vector<Act>& more)
{
    std::vector<Act> events = start;
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

// Each row: name, events, what the last answers, the shown windows topmost
// first, the active window, the key target, the desktop.
// clang-format off
const Case kCases[] = {
    {"OnlyTheMainWindowAfterStart", {Shown(1)}, {}, {1}, 1, 1},
    {"AWindowShownIsActiveAtOnce", {Shown(1), Activated(1), Shown(2)}, {}, {2, 1}, 2, 2},
    {"TheDesktopAnsweringTheShowChangesNothing", kTwoUp, {}, {2, 1}, 2, 2},
    // Keys typed before the desktop activates the new window belong to it.
    {"AnEarlierShowAnsweredLateAsksForTheNewestAgain", {Shown(1), Activated(1), Shown(2), Shown(3), Activated(2)}, {{Activate, 3}}, {3, 2, 1}, 3, 3},
    {"TheKeyboardHeirsActivationIsExpected", After(kTwoUp, {Hidden(2), Shown(3), Activated(1)}), {{Activate, 3}}, {3, 1}, 3, 3},
    {"AnExpectationIsUsedOnce", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Activated(3), Hidden(3), Shown(4), Activated(2), Activated(2)}, {}, {2, 4, 1}, 2, 2},
    // Card 4 hides card 3 and shows card 5: the desktop had focused card 3, so
    // the keyboard goes to card 4, whose show the desktop answers too.
    {"AWindowShownAndHandedTheKeyboardIsExpectedTwice", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Hidden(2), Shown(4), Activated(3), Activated(3)}, {{Activate, 4}}, {4, 3, 1}, 4, 4},
    {"AHiddenWindowsKeyboardHandOverIsExpected", After(kTwoUp, {Hidden(2), Shown(3), Activated(2), Activated(1), Activated(1)}), {{Activate, 3}}, {3, 1}, 3, 3},
    // The keyboard goes to the topmost window the desktop has mapped by then.
    {"AnyHeirMayTakeTheKeyboard", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Activated(3), Hidden(3), Shown(4), Activated(1)}, {{Activate, 4}}, {4, 2, 1}, 4, 4},
    {"TheSwitcherAnswersNothingTheProgramCaused", After(kTwoUp, {Hidden(2), Shown(3), Switched(1), Shown(3), Activated(1)}), {{Activate, 3}}, {3, 1}, 3, 3},
    {"AnExpectedActivationStillCountsJustBeforeItsTime", {Shown(1), Activated(1), Shown(2), Shown(3), Wait(1499), Activated(2)}, {{Activate, 3}}, {3, 2, 1}, 3, 3},
    {"AnExpectedActivationTooLateIsThePlayers", {Shown(1), Activated(1), Shown(2), Shown(3), Wait(1500), Activated(2)}, {}, {2, 3, 1}, 2, 2},
    // The player's choices stand at once, however soon after a show.
    {"TheSwitcherChoosesAnOlderWindowAtOnce", After(kTwoUp, {Wait(10), Switched(1)}), {}, {1, 2}, 1, 1, kKWin},
    {"TheSwitcherChoosesEvenAWindowWhoseActivationWasExpected", {Shown(1), Activated(1), Shown(2), Shown(3), Switched(2)}, {}, {2, 3, 1}, 2, 2},
    {"AnUnexpectedActivationOfALaterWindowIsThePlayers", After(kTwoUp, {Shown(3), Activated(3), Activated(2)}), {}, {2, 3, 1}, 2, 2},
    {"APressChoosesItsWindowAtOnce", {Shown(1), Activated(1), Shown(2), Pressed(1)}, {}, {1, 2}, 1, 1},
    {"APressInAHiddenWindowChangesNothing", After(kTwoUp, {Hidden(2), Pressed(2), Settle}), {{Activate, 1}}, {1}, 2, none},
    // The main window is the program's entry in the task bar.
    {"TheTaskBarEntryWaitsForThePressThatMayFollow", After(kTwoUp, {Activated(1), Wait(249), Settle}), {}, {2, 1}, 2, 2},
    {"TheTaskBarEntryBringsTheProgramBackAsItWas", After(kTwoUp, {Shown(3), Activated(3), Activated(1), Wait(250), Settle}), {{Raise, 1}, {Raise, 2}, {Activate, 3}}, {3, 2, 1}, 3, 3},
    {"APressAfterTheMainWindowsActivationChoosesIt", After(kTwoUp, {Activated(1), Wait(200), Pressed(1), Wait(50), Settle}), {}, {1, 2}, 1, 1},
    {"APressOnAnotherWindowEndsTheEntry", After(kTwoUp, {Shown(3), Activated(3), Activated(1), Pressed(2), Wait(250), Settle}), {}, {2, 3, 1}, 2, 2},
    {"TheSwitcherAfterTheEntryEndsIt", After(kTwoUp, {Shown(3), Activated(3), Activated(1), Switched(2), Wait(250), Settle}), {}, {2, 3, 1}, 2, 2},
    {"TheTaskBarEntryIsAnsweredOnce", After(kTwoUp, {Activated(1), Wait(250), Settle, Settle}), {}, {2, 1}, 2, 2},
    {"AnEarlySettleKeepsTheEntryForLater", After(kTwoUp, {Activated(1), Wait(100), Settle, Wait(150), Settle}), {{Raise, 1}, {Activate, 2}}, {2, 1}, 2, 2},
    {"TheTaskBarEntryIsDecidedOnce", After(kTwoUp, {Activated(1), Wait(250), Settle, Pressed(1), Settle}), {}, {1, 2}, 1, 1},
    {"TheSwitcherChoosesTheMainWindowToo", After(kTwoUp, {Switched(1), Wait(250), Settle}), {}, {1, 2}, 1, 1, kKWin},
    // A switcher that lists only the main window names the program by it.
    {"TheSwitchersMainWindowBringsTheProgramBackAsItWas", After(kTwoUp, {Shown(3), Activated(3), Switched(1)}), {{Raise, 1}, {Raise, 2}, {Activate, 3}}, {3, 2, 1}, 3, 3},
    {"TheSwitchersMainWindowAloneIsTheMainWindow", {Shown(1), Activated(1), Switched(1)}, {}, {1}, 1, 1},
    {"TheMainWindowActiveAloneIsNoEntry", {Shown(1), Activated(1), Activated(1), Settle}, {}, {1}, 1, 1},
    // Hiding.
    {"HidingTheActiveWindowWithoutShowingAnotherActivatesTheTopmost", After(kTwoUp, {Hidden(2), Settle}), {{Activate, 1}}, {1}, 2, none},
    {"HidingTheActiveWindowActivatesTheTopmostOfTheOthers", After(kTwoUp, {Shown(3), Activated(3), Hidden(3), Settle}), {{Activate, 2}}, {2, 1}, 3, none},
    {"TheHeirsActivationAsksForNothingWhileTheActiveWindowIsHidden", After(kTwoUp, {Hidden(2), Activated(1)}), {}, {1}, 2, none},
    {"CardOnesActivationAfterTheActiveWindowHidIsThePlayers", After(kTwoUp, {Hidden(2), Wait(1500), Activated(1)}), {}, {1}, 1, 1},
    {"HidingTheActiveWindowAndShowingAnotherSettlesOnThatOne", After(kTwoUp, {Hidden(2), Shown(3), Settle}), {}, {3, 1}, 3, 3},
    {"HidingAnotherWindowKeepsTheActiveOne", After(kTwoUp, {Shown(3), Activated(3), Hidden(2), Settle}), {}, {3, 1}, 3, 3},
    {"AHiddenWindowFocusedByTheDesktopPassesTheKeyboardOn", After(kTwoUp, {Hidden(2), Shown(3), Activated(2)}), {{PassKeyboard, 2}}, {3, 1}, 3, 3},
    {"AHiddenWindowMappedLateIsUnmappedAgain", After(kTwoUp, {Hidden(2), Shown(3), MappedLate(2)}), {{Unmap, 2}}, {3, 1}, 3, 3},
    {"AShownWindowMappedIsLeftAlone", After(kTwoUp, {MappedLate(2)}), {}, {2, 1}, 2, 2},
    {"TheHeirOfAWindowMappedLateIsExpected", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Activated(3), Hidden(2), Activated(3), MappedLate(2), Switched(1), Shown(4), Activated(3)}, {{Activate, 4}}, {4, 1, 3}, 4, 4, kKWin},
    // Minimised as a whole, whichever window the desktop minimised.
    {"MinimisingALaterWindowTakesTheProgramToTheTaskBar", After(kTwoUp, {Shown(3), Minimized(3)}), {{Minimize, 1}, {Withdraw, 2}}, {3, 1}, 3, none},
    {"MinimisingTheMainWindowWithdrawsTheOthers", After(kTwoUp, {Shown(3), Minimized(1)}), {{Withdraw, 2}, {Withdraw, 3}}, {1}, 3, none},
    {"MinimisingTwiceDoesNothingMore", After(kTwoUp, {Minimized(2), Minimized(1)}), {}, {2, 1}, 2, none},
    {"TheDesktopsActivationsWhileMinimisedDoNotCount", After(kTwoUp, {Shown(3), Minimized(3), Activated(1)}), {}, {3, 1}, 3, none},
    {"RestoringBringsEveryWindowBackInItsOrder", After(kTwoUp, {Shown(3), Minimized(3), Activated(1), Restored}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Unminimize, 3}, {Raise, 3}, {Activate, 3}}, {3, 2, 1}, 3, 3},
    {"RestoringAfterTheMainWindowWasMinimised", After(kTwoUp, {Minimized(1), Restored}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Activate, 2}}, {2, 1}, 2, 2},
    {"NothingSettlesWhileMinimised", After(kTwoUp, {Minimized(1), Settle}), {}, {1}, 2, none},
    {"TheMainWindowsActivationWhileMinimisedDoesNotCount", After(kTwoUp, {Minimized(1), Activated(1), Restored}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Activate, 2}}, {2, 1}, 2, 2},
    {"RestoringWithoutTheActiveWindowActivatesTheTopmost", After(kTwoUp, {Shown(3), Minimized(1), Destroyed(3), Restored}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Activate, 2}}, {2, 1}, none, none},
    {"RestoringWhenNotMinimisedDoesNothing", After(kTwoUp, {Restored}), {}, {2, 1}, 2, 2},
    {"TheDesktopsActivationsAfterRestoringAreExpected", After(kTwoUp, {Minimized(2), Restored, Shown(2), Activated(1)}), {{Activate, 2}}, {2, 1}, 2, 2},
    {"ADestroyedWindowLeavesTheRecord", After(kTwoUp, {Destroyed(2)}), {}, {1}, none, none},
    // Where the desktop tells the player's activations apart, no clock
    // decides: the rest are the window manager's own, however late.
    {"AnOlderWindowsActivationIsTheWindowManagersOwnWhenTold", After(kTwoUp, {Shown(3), Activated(3), Wait(5000), Activated(2)}), {{Activate, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"TheMainWindowsActivationIsTheWindowManagersOwnWhenTold", After(kTwoUp, {Wait(5000), Activated(1), Wait(250), Settle}), {}, {2, 1}, 2, 2, kTold},
    {"APagersRequestStandsAtOnceAfterANewWindow", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Requested(2)}, {{Focus, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"APagersRequestStandsAfterFiftyMilliseconds", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Wait(50), Requested(2)}, {{Focus, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"APagersRequestStandsWhenTheShowWasAnswered", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Wait(300), Activated(3), Requested(2)}, {{Focus, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"TheWindowManagersLateAnswerToAShowYieldsToTheRequest", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Requested(2), Activated(3)}, {{Activate, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"TheTaskBarEntryBringsTheProgramBackAtOnce", After(kTwoUp, {Shown(3), Activated(3), Requested(1)}), {{Raise, 1}, {Raise, 2}, {Activate, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"TheTaskBarEntryOfTheActiveProgramMinimisesIt", After(kTwoUp, {Shown(3), Activated(3), RequestedWhileActive(1)}), {{Minimize, 1}, {Withdraw, 2}, {Withdraw, 3}}, {1}, 3, none, kTold},
    {"TheTaskBarEntryBringsBackWhatItMinimised", After(kTwoUp, {Shown(3), Activated(3), RequestedWhileActive(1), Restored}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Reappear, 3}, {Activate, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"APagersRequestForALaterWindowOfTheActiveProgramStands", After(kTwoUp, {Shown(3), Activated(3), RequestedWhileActive(2)}), {{Focus, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"TheTaskBarEntryOfTheMainWindowAloneIsNothing", {Shown(1), Activated(1), Requested(1)}, {}, {1}, 1, 1, kTold},
    // KWin's switcher lists every window, and a pager can name any: the main window too.
    {"KWinsSwitcherChoosesTheMainWindowWhenTold", After(kTwoUp, {Switched(1)}), {}, {1, 2}, 1, 1, kToldKWin},
    {"TheSwitchersMainWindowIsTheProgramWhenTold", After(kTwoUp, {Switched(1)}), {{Raise, 1}, {Activate, 2}}, {2, 1}, 2, 2, kTold},
    {"OpenboxsSwitcherFromALaterWindowMovesOnToTheNextProgram", After(kTwoUp, {Shown(3), Activated(3), Switched(1)}), {{Raise, 1}, {Raise, 2}, {Activate, 3}, {ToPreviousProgram, 1}}, {3, 2, 1}, 3, 3, kToldOpenbox},
    {"OpenboxsSwitcherFromTheMainWindowChoosesIt", {Shown(1), Activated(1), Switched(1)}, {}, {1}, 1, 1, kToldOpenbox},
    // A press on a frame arrives before the window manager answers it.
    {"AClickOnTheMainWindowsFrameChoosesIt", After(kTwoUp, {Shown(3), Activated(3), Pressed(1), Activated(1)}), {}, {1, 3, 2}, 1, 1, kTold},
    {"AClickOnAnotherWindowsFrameAsksForIt", After(kTwoUp, {Pressed(1)}), {{Focus, 1}}, {1, 2}, 1, 1, kTold},
    {"AClickOnTheActiveWindowAsksForNothing", After(kTwoUp, {Pressed(2)}), {}, {2, 1}, 2, 2, kTold},
    {"AClickOnAnOlderWindowJustAfterANewOneStands", {Shown(1), Activated(1), Shown(2), Activated(2), Shown(3), Pressed(2), Activated(2), Activated(3)}, {{Activate, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"TheHeirsActivationAfterAHideWithoutAShowIsTaken", After(kTwoUp, {Hidden(2), Activated(1), Settle}), {{Activate, 1}}, {1}, 2, none, kTold},
    {"ARequestForAWithdrawnWindowRestoresTheProgram", After(kTwoUp, {Shown(3), Activated(3), Minimized(1), Requested(3)}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Reappear, 3}, {Activate, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"TheSwitcherChoosingAWindowOfTheMinimisedProgramRestoresIt", After(kTwoUp, {Minimized(2), Switched(1)}), {{Unminimize, 1}, {Raise, 1}, {Unminimize, 2}, {Raise, 2}, {Activate, 2}}, {2, 1}, 2, 2},
    {"AWithdrawnWindowMappedByAnotherProgramRestoresTheProgram", After(kTwoUp, {Minimized(1), MappedLate(2)}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Activate, 2}}, {2, 1}, 2, 2},
    {"TheRequestThatRestoredTheProgramChoosesNothing", After(kTwoUp, {Shown(3), Activated(3), Minimized(2), Restored, Requested(2)}), {{Activate, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"ARequestAfterTheRestoringActivationStands", After(kTwoUp, {Shown(3), Activated(3), Minimized(2), Restored, Activated(3), Requested(2)}), {{Focus, 2}}, {2, 3, 1}, 2, 2, kTold},
    {"ARequestForAHiddenWindowPassesTheKeyboardOn", After(kTwoUp, {Hidden(2), Shown(3), Requested(2)}), {{PassKeyboard, 2}}, {3, 1}, 3, 3, kTold},
    // KWin through Xwayland tells when it has answered the shows and hides; until then every
    // activation is its own, however late, and after it none is.
    {"UntilKWinHasAnsweredAnActivationIsItsOwnHoweverLate", After(kTwoUp, {Hidden(2), Shown(3), Activated(3), Wait(3000), Activated(1)}), {{Activate, 3}}, {3, 1}, 3, 3, kKWinWayland},
    {"UntilKWinHasAnsweredAnUnexpectedActivationIsItsOwnToo", After(kTwoUp, {Shown(3), Activated(3), Activated(1)}), {{Activate, 3}}, {3, 2, 1}, 3, 3, kKWinWayland},
    {"OnceKWinHasAnsweredTheSwitchersChoiceStandsAtOnce", After(kTwoUp, {Shown(3), Answered, Activated(3), Switched(2)}), {}, {2, 3, 1}, 2, 2, kKWinWayland},
    {"TheEntryOfTheActiveProgramMinimisesItOnceNoPressCame", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(1), Wait(250), Settle}), {{Minimize, 1}, {Withdraw, 2}, {Withdraw, 3}}, {1}, 3, none, kKWinWayland},
    {"APressInsideTheMainWindowAfterItsActivationStands", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(1), Pressed(1), Wait(250), Settle}), {}, {1, 3, 2}, 1, 1, kKWinWayland},
    {"TheEntryFromAnotherProgramBringsTheGameBackAsItWas", After(kTwoUp, {Shown(3), Answered, Requested(1), Wait(250), Settle}), {{Raise, 1}, {Raise, 2}, {Activate, 3}}, {3, 2, 1}, 3, 3, kKWinWayland},
    // KWin answers the program's minimise by activating a card that is still being withdrawn.
    {"KWinsActivationBeforeItAnswersTheMinimiseChangesNothing", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(1), Wait(250), Settle, Minimized(1), Activated(3)}), {}, {1}, 3, none, kKWinWayland},
    {"AfterKWinsAnswerTheEntryBringsTheGameBack", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(1), Wait(250), Settle, Minimized(1), Activated(3), Answered, Requested(1)}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Reappear, 3}, {Activate, 3}}, {3, 2, 1}, 3, 3, kKWinWayland},
    {"TheEntryBringsBackTheGameItMinimised", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(1), Wait(250), Settle, Requested(1)}), {{Unminimize, 1}, {Raise, 1}, {Reappear, 2}, {Reappear, 3}, {Activate, 3}}, {3, 2, 1}, 3, 3, kKWinWayland},
    {"ARequestForALaterWindowStandsAtOnce", After(kTwoUp, {Shown(3), Answered, RequestedWhileActive(2)}), {{Focus, 2}}, {2, 3, 1}, 2, 2, kKWinWayland},
    // A shell's overview or dash activates the main window while it holds the
    // keyboard, and drops the program's own request meanwhile: asked again.
    {"TheActiveWindowIsAskedForAgainWhenTheDesktopLetsGoOfTheKeyboard", After(kTwoUp, {Shown(3), Activated(3), Activated(1), GrabEnded(1)}), {{Focus, 3}}, {3, 2, 1}, 3, 3, kTold},
    {"TheEndOfAGrabOnTheActiveWindowAsksForNothing", After(kTwoUp, {Shown(3), Activated(3), GrabEnded(3)}), {}, {3, 2, 1}, 3, 3, kTold},
    {"TheEndOfAGrabOnAHiddenWindowAsksForNothing", After(kTwoUp, {Hidden(2), Shown(3), GrabEnded(2)}), {}, {3, 1}, 3, 3, kTold},
    {"TheEndOfAGrabWhileMinimisedAsksForNothing", After(kTwoUp, {Shown(3), Activated(3), Minimized(1), GrabEnded(1)}), {}, {1}, 3, none, kTold},
    // Mutter through Xwayland takes a press on a frame for itself: the main
    // window focused with the pointer on its frame is the player's click there.
    {"AFocusWithThePointerOnTheMainWindowsFrameStands", After(kTwoUp, {Shown(3), Activated(3), FocusedOnFrame(1), Wait(250), Settle}), {}, {1, 3, 2}, 1, 1},
    {"AFocusOnTheFrameRightAfterANewWindowStands", After(kTwoUp, {FocusedOnFrame(1), Wait(250), Settle}), {}, {1, 2}, 1, 1},
    {"TheWindowManagersOwnFocusWithThePointerOnTheFrameChangesNothing", After(kTwoUp, {Hidden(2), Shown(3), FocusedOnFrame(1)}), {{Activate, 3}}, {3, 1}, 3, 3},
    {"AFocusOnTheFrameWhileMinimisedRestoresNothing", After(kTwoUp, {Minimized(1), FocusedOnFrame(1)}), {}, {1}, 2, none},
    // Mutter through Xwayland tells when it has answered too: its own answers
    // are expected until then, however late, and none after it; the other
    // activations are told as where the desktop tells nothing. Card 4 takes
    // card 3 away, whose heirs are card 4 and card 1, and shows card 5.
    {"UntilMutterHasAnsweredAFocusOnTheHeirsFrameIsItsOwn", {Shown(1), Activated(1), Shown(3), Activated(3), Shown(4), Activated(4), Hidden(3), Shown(5), Activated(5), Wait(3000), FocusedOnFrame(1)}, {{Activate, 5}}, {5, 4, 1}, 5, 5, kGnomeWayland},
    {"OnceMutterHasAnsweredAFocusOnTheHeirsFrameStandsAtOnce", {Shown(1), Activated(1), Shown(3), Activated(3), Shown(4), Activated(4), Hidden(3), Shown(5), Activated(5), Answered, FocusedOnFrame(1), Wait(250), Settle}, {}, {1, 5, 4}, 1, 1, kGnomeWayland},
    {"OnceMutterHasAnsweredALaterWindowsActivationIsThePlayers", After(kTwoUp, {Shown(3), Answered, Activated(2)}), {}, {2, 3, 1}, 2, 2, kGnomeWayland},
    {"OnceMutterHasAnsweredTheMainWindowsActivationIsTheEntry", After(kTwoUp, {Shown(3), Answered, Activated(1), Wait(250), Settle}), {{Raise, 1}, {Raise, 2}, {Activate, 3}}, {3, 2, 1}, 3, 3, kGnomeWayland},
    {"MutterAnsweringAnEarlierShowLateAsksForTheNewestAgain", {Shown(1), Activated(1), Shown(2), Shown(3), Wait(3000), Activated(2)}, {{Activate, 3}}, {3, 2, 1}, 3, 3, kGnomeWayland},
    // On Wayland every list names card 1 beside the others: chosen there, it is the player's choice.
    {"OnWaylandTheMainWindowsActivationStands", After(kTwoUp, {Shown(3), Activated(3), Activated(1), Wait(250), Settle}), {}, {1, 3, 2}, 1, 1, kWayland},
    {"OnWaylandTheMainWindowChosenRightAfterANewWindowStands", After(kTwoUp, {Shown(3), Activated(1), Wait(250), Settle}), {}, {1, 3, 2}, 1, 1, kWayland},
    {"OnWaylandTheMainWindowAsTheKeyboardsHeirChangesNothing", After(kTwoUp, {Hidden(2), Shown(3), Activated(1), Wait(250), Settle}), {}, {3, 1}, 3, 3, kWayland},
};
// clang-format on

class WindowModelTest : public testing::TestWithParam<Case> {};

TEST_P(WindowModelTest, EndsAsTheRulesSay)
{
    const Case& c = GetParam();
    Record record(c.desktop);
    Steps steps;
    for (const Act& act : c.events)
        steps = record.Do(act);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(record.Model().OnTop(), c.onTop);
    EXPECT_EQ(record.Model().Active(), c.active);
    EXPECT_EQ(record.Model().KeyTarget(), c.keyTarget);
}

// The case's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, WindowModelTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// When the model next needs a Settle, as asked right after the last event.
struct SettleCase {
    std::string name;
    std::vector<Act> events;
    std::optional<int> after;  // milliseconds
};

std::ostream& operator<<(std::ostream& out, const SettleCase& c)
{
    return out << c.name;
}

// clang-format off
const SettleCase kSettleCases[] = {
    {"AHideSettlesOnceTheEventsWaitingAreHandled", {Shown(1), Shown(2), Hidden(2)}, 0},
    {"AnActivationSettlesOnceItsPressWouldHaveCome", {Shown(1), Activated(1)}, 250},
    {"TheSwitchersChoiceSettlesThen", {Shown(1), Shown(2), Switched(1)}, 250},
    {"ARequestSettlesThen", {Shown(1), Shown(2), Requested(1)}, 250},
    {"TheActiveProgramsRequestSettlesThen", {Shown(1), Shown(2), RequestedWhileActive(1)}, 250},
    {"AShowNeedsNoSettling", {Shown(1), Shown(2)}, none},
    {"APressNeedsNoSettling", {Shown(1), Shown(2), Pressed(1)}, none},
    {"AFocusOnTheFrameSettlesThen", {Shown(1), Shown(2), FocusedOnFrame(1)}, 250},
    {"ASettlingIsAskedForOnce", {Shown(1), Shown(2), Hidden(2), Shown(3)}, none},
    {"AMinimisingNeedsNoSettling", {Shown(1), Shown(2), Minimized(2)}, none},
};
// clang-format on

class SettlingTest : public testing::TestWithParam<SettleCase> {};

TEST_P(SettlingTest, IsAskedForAsTheRulesSay)
{
    const SettleCase& c = GetParam();
    Record record;
    std::optional<std::chrono::milliseconds> settling;
    for (const Act& act : c.events) {
        record.Do(act);
        settling = record.Model().TakeSettling();
    }
    const std::optional<std::chrono::milliseconds> expected =
        c.after ? std::optional(std::chrono::milliseconds(*c.after)) : std::nullopt;
    EXPECT_EQ(settling, expected);
}

INSTANTIATE_TEST_SUITE_P(AfterEvents, SettlingTest, testing::ValuesIn(kSettleCases),
                         [](const testing::TestParamInfo<SettleCase>& info) { return info.param.name; });

}  // namespace
