// The record of the program's windows, driven by sequences of what the
// program, the desktop and the player do, on a clock of the test's own.

#include "rules/WindowModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Step = WindowModel::Step;
using Steps = WindowModel::Steps;

struct Event {
    enum Kind {
        Show,  // by the program
        Hide,
        Destroy,
        Settle,  // the events waiting have been handled
        Activate,  // by the desktop, cause unknown
        Switch,  // the desktop's window switcher
        Request,  // a task bar's or pager's request
        RequestWhileActive,  // the same while the program was the active one
        Press,  // a mouse press inside
        Minimize,  // by the desktop
        Restore,
        MapLate,
        Wait,  // milliseconds go by
    };
    Kind kind;
    int value;  // the window; for Wait, the milliseconds
};

template <Event::Kind kind>
constexpr Event Of(int value)
{
    return {kind, value};
}
constexpr auto Show = Of<Event::Show>;
constexpr auto Hide = Of<Event::Hide>;
constexpr auto Destroy = Of<Event::Destroy>;
constexpr Event Settle{Event::Settle, 0};
constexpr auto Activate = Of<Event::Activate>;
constexpr auto Switch = Of<Event::Switch>;
constexpr auto Request = Of<Event::Request>;
constexpr auto RequestWhileActive = Of<Event::RequestWhileActive>;
constexpr auto Press = Of<Event::Press>;
constexpr auto Minimize = Of<Event::Minimize>;
constexpr Event Restore{Event::Restore, 0};
constexpr auto MapLate = Of<Event::MapLate>;
constexpr auto Wait = Of<Event::Wait>;

// Windows 1 to 5 are created before anything happens, 1 first: the main window.
constexpr int kWindows = 5;

// What the desktop tells (WindowModel::SetDesktop).
struct Desktop {
    bool choicesTold = false;  // X11: otherwise the clock guesses, as through Xwayland and on Wayland
    WindowModel::Switcher switcher = WindowModel::Switcher::ListsTheProgram;  // GNOME Shell's, XFCE's
};
constexpr Desktop kTold{true};
constexpr Desktop kKWin{false, WindowModel::Switcher::ListsEveryWindow};
constexpr Desktop kToldKWin{true, WindowModel::Switcher::ListsEveryWindow};
constexpr Desktop kToldOpenbox{true, WindowModel::Switcher::ListsTheMainWindow};

struct Case {
    std::string name;
    std::vector<Event> events;
    Steps steps;  // what the last event answers
    std::vector<int> onTop;  // the shown windows, topmost first
    std::optional<int> active;
    std::optional<int> keyTarget;
    Desktop desktop = {};
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

std::string Describe(const Steps& steps)
{
    static const char* const kNames[] = {"Activate", "Raise",        "Minimize", "Unminimize",        "Withdraw",
                                         "Reappear", "PassKeyboard", "Unmap",    "ToPreviousProgram", "Focus"};
    std::string text;
    for (const Step& step : steps)
        text += std::string(kNames[step.kind]) + " " + std::to_string(step.window) + "; ";
    return text.empty() ? "nothing" : text;
}

// Card 1 up and activated, then card 2 shown and activated: the start of most cases.
const std::vector<Event> kTwoUp = {Show(1), Activate(1), Show(2), Activate(2)};

std::vector<Event> After(const std::vector<Event>& start, const std::vector<Event>& more)
{
    std::vector<Event> events = start;
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

const Case kCases[] = {
    {"OnlyTheMainWindowAfterStart", {Show(1)}, {}, {1}, 1, 1},
    {"AWindowShownIsActiveAtOnce", {Show(1), Activate(1), Show(2)}, {}, {2, 1}, 2, 2},
    {"TheDesktopAnsweringTheShowChangesNothing", kTwoUp, {}, {2, 1}, 2, 2},
    // Keys typed before the desktop activates the new window belong to it.
    {"AnEarlierShowAnsweredLateAsksForTheNewestAgain",
     {Show(1), Activate(1), Show(2), Show(3), Activate(2)},
     {{Step::Activate, 3}},
     {3, 2, 1},
     3,
     3},
    {"TheKeyboardHeirsActivationIsExpected",
     After(kTwoUp, {Hide(2), Show(3), Activate(1)}),
     {{Step::Activate, 3}},
     {3, 1},
     3,
     3},
    {"AnExpectationIsUsedOnce",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Activate(3), Hide(3), Show(4), Activate(2), Activate(2)},
     {},
     {2, 4, 1},
     2,
     2},
    // Card 4 hides card 3 and shows card 5: the desktop had focused card 3, so
    // the keyboard goes to card 4, whose show the desktop answers too.
    {"AWindowShownAndHandedTheKeyboardIsExpectedTwice",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Hide(2), Show(4), Activate(3), Activate(3)},
     {{Step::Activate, 4}},
     {4, 3, 1},
     4,
     4},
    {"AHiddenWindowsKeyboardHandOverIsExpected",
     After(kTwoUp, {Hide(2), Show(3), Activate(2), Activate(1), Activate(1)}),
     {{Step::Activate, 3}},
     {3, 1},
     3,
     3},
    // The keyboard goes to the topmost window the desktop has mapped by then.
    {"AnyHeirMayTakeTheKeyboard",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Activate(3), Hide(3), Show(4), Activate(1)},
     {{Step::Activate, 4}},
     {4, 2, 1},
     4,
     4},
    {"TheSwitcherAnswersNothingTheProgramCaused",
     After(kTwoUp, {Hide(2), Show(3), Switch(1), Show(3), Activate(1)}),
     {{Step::Activate, 3}},
     {3, 1},
     3,
     3},
    {"AnExpectedActivationStillCountsJustBeforeItsTime",
     {Show(1), Activate(1), Show(2), Show(3), Wait(1499), Activate(2)},
     {{Step::Activate, 3}},
     {3, 2, 1},
     3,
     3},
    {"AnExpectedActivationTooLateIsThePlayers",
     {Show(1), Activate(1), Show(2), Show(3), Wait(1500), Activate(2)},
     {},
     {2, 3, 1},
     2,
     2},
    // The player's choices stand at once, however soon after a show.
    {"TheSwitcherChoosesAnOlderWindowAtOnce", After(kTwoUp, {Wait(10), Switch(1)}), {}, {1, 2}, 1, 1, kKWin},
    {"TheSwitcherChoosesEvenAWindowWhoseActivationWasExpected",
     {Show(1), Activate(1), Show(2), Show(3), Switch(2)},
     {},
     {2, 3, 1},
     2,
     2},
    {"AnUnexpectedActivationOfALaterWindowIsThePlayers",
     After(kTwoUp, {Show(3), Activate(3), Activate(2)}),
     {},
     {2, 3, 1},
     2,
     2},
    {"APressChoosesItsWindowAtOnce", {Show(1), Activate(1), Show(2), Press(1)}, {}, {1, 2}, 1, 1},
    {"APressInAHiddenWindowChangesNothing",
     After(kTwoUp, {Hide(2), Press(2), Settle}),
     {{Step::Activate, 1}},
     {1},
     2,
     std::nullopt},
    // The main window is the program's entry in the task bar.
    {"TheTaskBarEntryWaitsForThePressThatMayFollow", After(kTwoUp, {Activate(1), Wait(249), Settle}), {}, {2, 1}, 2, 2},
    {"TheTaskBarEntryBringsTheProgramBackAsItWas",
     After(kTwoUp, {Show(3), Activate(3), Activate(1), Wait(250), Settle}),
     {{Step::Raise, 1}, {Step::Raise, 2}, {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3},
    {"APressAfterTheMainWindowsActivationChoosesIt",
     After(kTwoUp, {Activate(1), Wait(200), Press(1), Wait(50), Settle}),
     {},
     {1, 2},
     1,
     1},
    {"APressOnAnotherWindowEndsTheEntry",
     After(kTwoUp, {Show(3), Activate(3), Activate(1), Press(2), Wait(250), Settle}),
     {},
     {2, 3, 1},
     2,
     2},
    {"TheSwitcherAfterTheEntryEndsIt",
     After(kTwoUp, {Show(3), Activate(3), Activate(1), Switch(2), Wait(250), Settle}),
     {},
     {2, 3, 1},
     2,
     2},
    {"TheTaskBarEntryIsAnsweredOnce", After(kTwoUp, {Activate(1), Wait(250), Settle, Settle}), {}, {2, 1}, 2, 2},
    {"AnEarlySettleKeepsTheEntryForLater",
     After(kTwoUp, {Activate(1), Wait(100), Settle, Wait(150), Settle}),
     {{Step::Raise, 1}, {Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"TheTaskBarEntryIsDecidedOnce",
     After(kTwoUp, {Activate(1), Wait(250), Settle, Press(1), Settle}),
     {},
     {1, 2},
     1,
     1},
    {"TheSwitcherChoosesTheMainWindowToo", After(kTwoUp, {Switch(1), Wait(250), Settle}), {}, {1, 2}, 1, 1, kKWin},
    // A switcher that lists only the main window names the program by it.
    {"TheSwitchersMainWindowBringsTheProgramBackAsItWas",
     After(kTwoUp, {Show(3), Activate(3), Switch(1)}),
     {{Step::Raise, 1}, {Step::Raise, 2}, {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3},
    {"TheSwitchersMainWindowAloneIsTheMainWindow", {Show(1), Activate(1), Switch(1)}, {}, {1}, 1, 1},
    {"TheMainWindowActiveAloneIsNoEntry", {Show(1), Activate(1), Activate(1), Settle}, {}, {1}, 1, 1},
    // Hiding.
    {"HidingTheActiveWindowWithoutShowingAnotherActivatesTheTopmost",
     After(kTwoUp, {Hide(2), Settle}),
     {{Step::Activate, 1}},
     {1},
     2,
     std::nullopt},
    {"HidingTheActiveWindowActivatesTheTopmostOfTheOthers",
     After(kTwoUp, {Show(3), Activate(3), Hide(3), Settle}),
     {{Step::Activate, 2}},
     {2, 1},
     3,
     std::nullopt},
    {"TheHeirsActivationAsksForNothingWhileTheActiveWindowIsHidden",
     After(kTwoUp, {Hide(2), Activate(1)}),
     {},
     {1},
     2,
     std::nullopt},
    {"CardOnesActivationAfterTheActiveWindowHidIsThePlayers",
     After(kTwoUp, {Hide(2), Wait(1500), Activate(1)}),
     {},
     {1},
     1,
     1},
    {"HidingTheActiveWindowAndShowingAnotherSettlesOnThatOne",
     After(kTwoUp, {Hide(2), Show(3), Settle}),
     {},
     {3, 1},
     3,
     3},
    {"HidingAnotherWindowKeepsTheActiveOne", After(kTwoUp, {Show(3), Activate(3), Hide(2), Settle}), {}, {3, 1}, 3, 3},
    {"AHiddenWindowFocusedByTheDesktopPassesTheKeyboardOn",
     After(kTwoUp, {Hide(2), Show(3), Activate(2)}),
     {{Step::PassKeyboard, 2}},
     {3, 1},
     3,
     3},
    {"AHiddenWindowMappedLateIsUnmappedAgain",
     After(kTwoUp, {Hide(2), Show(3), MapLate(2)}),
     {{Step::Unmap, 2}},
     {3, 1},
     3,
     3},
    {"AShownWindowMappedIsLeftAlone", After(kTwoUp, {MapLate(2)}), {}, {2, 1}, 2, 2},
    {"TheHeirOfAWindowMappedLateIsExpected",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Activate(3), Hide(2), Activate(3), MapLate(2), Switch(1),
      Show(4), Activate(3)},
     {{Step::Activate, 4}},
     {4, 1, 3},
     4,
     4,
     kKWin},
    // Minimised as a whole, whichever window the desktop minimised.
    {"MinimisingALaterWindowTakesTheProgramToTheTaskBar",
     After(kTwoUp, {Show(3), Minimize(3)}),
     {{Step::Minimize, 1}, {Step::Withdraw, 2}},
     {3, 1},
     3,
     std::nullopt},
    {"MinimisingTheMainWindowWithdrawsTheOthers",
     After(kTwoUp, {Show(3), Minimize(1)}),
     {{Step::Withdraw, 2}, {Step::Withdraw, 3}},
     {1},
     3,
     std::nullopt},
    {"MinimisingTwiceDoesNothingMore", After(kTwoUp, {Minimize(2), Minimize(1)}), {}, {2, 1}, 2, std::nullopt},
    {"TheDesktopsActivationsWhileMinimisedDoNotCount",
     After(kTwoUp, {Show(3), Minimize(3), Activate(1)}),
     {},
     {3, 1},
     3,
     std::nullopt},
    {"RestoringBringsEveryWindowBackInItsOrder",
     After(kTwoUp, {Show(3), Minimize(3), Activate(1), Restore}),
     {{Step::Unminimize, 1},
      {Step::Raise, 1},
      {Step::Reappear, 2},
      {Step::Unminimize, 3},
      {Step::Raise, 3},
      {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3},
    {"RestoringAfterTheMainWindowWasMinimised",
     After(kTwoUp, {Minimize(1), Restore}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"NothingSettlesWhileMinimised", After(kTwoUp, {Minimize(1), Settle}), {}, {1}, 2, std::nullopt},
    {"TheMainWindowsActivationWhileMinimisedDoesNotCount",
     After(kTwoUp, {Minimize(1), Activate(1), Restore}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"RestoringWithoutTheActiveWindowActivatesTheTopmost",
     After(kTwoUp, {Show(3), Minimize(1), Destroy(3), Restore}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Activate, 2}},
     {2, 1},
     std::nullopt,
     std::nullopt},
    {"RestoringWhenNotMinimisedDoesNothing", After(kTwoUp, {Restore}), {}, {2, 1}, 2, 2},
    {"TheDesktopsActivationsAfterRestoringAreExpected",
     After(kTwoUp, {Minimize(2), Restore, Show(2), Activate(1)}),
     {{Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"ADestroyedWindowLeavesTheRecord", After(kTwoUp, {Destroy(2)}), {}, {1}, std::nullopt, std::nullopt},
    // Where the desktop tells the player's activations apart, no clock
    // decides: the rest are the window manager's own, however late.
    {"AnOlderWindowsActivationIsTheWindowManagersOwnWhenTold",
     After(kTwoUp, {Show(3), Activate(3), Wait(5000), Activate(2)}),
     {{Step::Activate, 3}},
     {3, 2, 1},
     3,
     3,
     kTold},
    {"TheMainWindowsActivationIsTheWindowManagersOwnWhenTold",
     After(kTwoUp, {Wait(5000), Activate(1), Wait(250), Settle}),
     {},
     {2, 1},
     2,
     2,
     kTold},
    {"APagersRequestStandsAtOnceAfterANewWindow",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Request(2)},
     {{Step::Focus, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"APagersRequestStandsAfterFiftyMilliseconds",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Wait(50), Request(2)},
     {{Step::Focus, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"APagersRequestStandsWhenTheShowWasAnswered",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Wait(300), Activate(3), Request(2)},
     {{Step::Focus, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"TheWindowManagersLateAnswerToAShowYieldsToTheRequest",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Request(2), Activate(3)},
     {{Step::Activate, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"TheTaskBarEntryBringsTheProgramBackAtOnce",
     After(kTwoUp, {Show(3), Activate(3), Request(1)}),
     {{Step::Raise, 1}, {Step::Raise, 2}, {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3,
     kTold},
    {"TheTaskBarEntryOfTheActiveProgramMinimisesIt",
     After(kTwoUp, {Show(3), Activate(3), RequestWhileActive(1)}),
     {{Step::Minimize, 1}, {Step::Withdraw, 2}, {Step::Withdraw, 3}},
     {1},
     3,
     std::nullopt,
     kTold},
    {"TheTaskBarEntryBringsBackWhatItMinimised",
     After(kTwoUp, {Show(3), Activate(3), RequestWhileActive(1), Restore}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Reappear, 3}, {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3,
     kTold},
    {"APagersRequestForALaterWindowOfTheActiveProgramStands",
     After(kTwoUp, {Show(3), Activate(3), RequestWhileActive(2)}),
     {{Step::Focus, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"TheTaskBarEntryOfTheMainWindowAloneIsNothing", {Show(1), Activate(1), Request(1)}, {}, {1}, 1, 1, kTold},
    // KWin's switcher lists every window, and a pager can name any: the main window too.
    {"KWinsSwitcherChoosesTheMainWindowWhenTold", After(kTwoUp, {Switch(1)}), {}, {1, 2}, 1, 1, kToldKWin},
    {"TheSwitchersMainWindowIsTheProgramWhenTold",
     After(kTwoUp, {Switch(1)}),
     {{Step::Raise, 1}, {Step::Activate, 2}},
     {2, 1},
     2,
     2,
     kTold},
    {"OpenboxsSwitcherFromALaterWindowMovesOnToTheNextProgram",
     After(kTwoUp, {Show(3), Activate(3), Switch(1)}),
     {{Step::Raise, 1}, {Step::Raise, 2}, {Step::Activate, 3}, {Step::ToPreviousProgram, 1}},
     {3, 2, 1},
     3,
     3,
     kToldOpenbox},
    {"OpenboxsSwitcherFromTheMainWindowChoosesIt", {Show(1), Activate(1), Switch(1)}, {}, {1}, 1, 1, kToldOpenbox},
    // A press on a frame arrives before the window manager answers it.
    {"AClickOnTheMainWindowsFrameChoosesIt",
     After(kTwoUp, {Show(3), Activate(3), Press(1), Activate(1)}),
     {},
     {1, 3, 2},
     1,
     1,
     kTold},
    {"AClickOnAnotherWindowsFrameAsksForIt", After(kTwoUp, {Press(1)}), {{Step::Focus, 1}}, {1, 2}, 1, 1, kTold},
    {"AClickOnTheActiveWindowAsksForNothing", After(kTwoUp, {Press(2)}), {}, {2, 1}, 2, 2, kTold},
    {"AClickOnAnOlderWindowJustAfterANewOneStands",
     {Show(1), Activate(1), Show(2), Activate(2), Show(3), Press(2), Activate(2), Activate(3)},
     {{Step::Activate, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"TheHeirsActivationAfterAHideWithoutAShowIsTaken",
     After(kTwoUp, {Hide(2), Activate(1), Settle}),
     {{Step::Activate, 1}},
     {1},
     2,
     std::nullopt,
     kTold},
    {"ARequestForAWithdrawnWindowRestoresTheProgram",
     After(kTwoUp, {Show(3), Activate(3), Minimize(1), Request(3)}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Reappear, 3}, {Step::Activate, 3}},
     {3, 2, 1},
     3,
     3,
     kTold},
    {"TheSwitcherChoosingAWindowOfTheMinimisedProgramRestoresIt",
     After(kTwoUp, {Minimize(2), Switch(1)}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Unminimize, 2}, {Step::Raise, 2}, {Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"AWithdrawnWindowMappedByAnotherProgramRestoresTheProgram",
     After(kTwoUp, {Minimize(1), MapLate(2)}),
     {{Step::Unminimize, 1}, {Step::Raise, 1}, {Step::Reappear, 2}, {Step::Activate, 2}},
     {2, 1},
     2,
     2},
    {"TheRequestThatRestoredTheProgramChoosesNothing",
     After(kTwoUp, {Show(3), Activate(3), Minimize(2), Restore, Request(2)}),
     {{Step::Activate, 3}},
     {3, 2, 1},
     3,
     3,
     kTold},
    {"ARequestAfterTheRestoringActivationStands",
     After(kTwoUp, {Show(3), Activate(3), Minimize(2), Restore, Activate(3), Request(2)}),
     {{Step::Focus, 2}},
     {2, 3, 1},
     2,
     2,
     kTold},
    {"ARequestForAHiddenWindowPassesTheKeyboardOn",
     After(kTwoUp, {Hide(2), Show(3), Request(2)}),
     {{Step::PassKeyboard, 2}},
     {3, 1},
     3,
     3,
     kTold},
};

class WindowModelTest : public testing::TestWithParam<Case> {};

TEST_P(WindowModelTest, EndsAsTheRulesSay)
{
    const Case& c = GetParam();
    std::chrono::steady_clock::time_point now{};
    WindowModel model([&now] { return now; });
    model.SetDesktop(c.desktop.choicesTold, c.desktop.switcher);
    for (int window = 1; window <= kWindows; ++window)
        model.Created(window);
    Steps steps;
    for (const Event& event : c.events) {
        steps.clear();
        switch (event.kind) {
        case Event::Show:
            model.Shown(event.value);
            break;
        case Event::Hide:
            model.Hidden(event.value);
            break;
        case Event::Destroy:
            model.Destroyed(event.value);
            break;
        case Event::Settle:
            steps = model.Settle();
            break;
        case Event::Activate:
            steps = model.Activated(event.value, WindowModel::Cause::Desktop);
            break;
        case Event::Switch:
            steps = model.Activated(event.value, WindowModel::Cause::Switcher);
            break;
        case Event::Request:
            steps = model.Activated(event.value, WindowModel::Cause::Request);
            break;
        case Event::RequestWhileActive:
            steps = model.Activated(event.value, WindowModel::Cause::RequestWhileActive);
            break;
        case Event::Press:
            steps = model.Pressed(event.value);
            break;
        case Event::Minimize:
            steps = model.Minimized(event.value);
            break;
        case Event::Restore:
            steps = model.Restored();
            break;
        case Event::MapLate:
            steps = model.MappedLate(event.value);
            break;
        case Event::Wait:
            now += std::chrono::milliseconds(event.value);
            break;
        }
    }
    EXPECT_EQ(Describe(steps), Describe(c.steps));
    EXPECT_EQ(model.OnTop(), c.onTop);
    EXPECT_EQ(model.Active(), c.active);
    EXPECT_EQ(model.KeyTarget(), c.keyTarget);
}

INSTANTIATE_TEST_SUITE_P(Sequences, WindowModelTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
