// Which presses of a double-click count, on sequences of presses and shows
// with the event times and places a test gives.

#include "DoubleClickRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr DoubleClickRule::Limits kDesktop{400, 5};

// A press (window, time, x, y), or a show of `window` when time is -1.
struct Event {
    int window;
    long long time;
    int x = 100;
    int y = 100;
};

Event Shown(int window)
{
    return {window, -1};
}

struct Case {
    const char* name;
    std::vector<Event> events;  // the last one is a press
    bool lastCounts;
};

const Case kCases[] = {
    {"FirstPressEver", {{1, 1000}}, true},
    {"SecondClickOnTheOpenedWindow", {{1, 1000}, Shown(2), {2, 1080}}, false},
    {"SecondClickAtTheEdgeOfTheDistance", {{1, 1000}, Shown(2), {2, 1080, 104, 96}}, false},
    {"TooLate", {{1, 1000}, Shown(2), {2, 1400}}, true},
    {"TooFarAcross", {{1, 1000}, Shown(2), {2, 1080, 105, 100}}, true},
    {"TooFarDown", {{1, 1000}, Shown(2), {2, 1080, 100, 95}}, true},
    {"OnTheWindowPressedFirst", {{1, 1000}, Shown(2), {1, 1080}}, true},
    {"TheFirstClickOpenedNothing", {{1, 1000}, {1, 1080}}, true},
    {"OnAWindowShownSecond", {{1, 1000}, Shown(2), Shown(3), {3, 1080}}, true},
    {"OnAWindowShownBeforeThePress", {Shown(2), {1, 1000}, {2, 1080}}, true},
    {"TheThirdClick", {{1, 1000}, Shown(2), {2, 1080}, {2, 1160}}, true},
    {"TheClockWentBack", {{1, 1000}, Shown(2), {2, 900}}, true},
    {"AfterAHeldBackClickTheNextWindowCounts", {{1, 1000}, Shown(2), {2, 1080}, Shown(3), {3, 1100}}, true},
    {"ASecondDoubleClickLater", {{1, 1000}, Shown(2), {2, 1080}, {2, 2000}, Shown(3), {3, 2080}}, false},
};

class DoubleClickRuleTest : public testing::TestWithParam<Case> {};

TEST_P(DoubleClickRuleTest, TheLastPress)
{
    DoubleClickRule rule;
    bool counts = true;
    for (const Event& event : GetParam().events) {
        if (event.time < 0)
            rule.Shown(event.window);
        else
            counts = rule.Counts(event.window, {static_cast<std::uint64_t>(event.time), event.x, event.y}, kDesktop);
    }
    EXPECT_EQ(counts, GetParam().lastCounts);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DoubleClickRuleTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
