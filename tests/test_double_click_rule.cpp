// Which presses of a double-click count, on sequences of presses and shows
// with the event times and places a test gives.

#include "rules/DoubleClickRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr DoubleClickRule::Limits kDesktop{400, 5};

// A press (time, x, y), or a window shown when time is -1.
struct Event {
    long long time;
    int x = 100;
    int y = 100;
};

const Event kShown{-1};

struct Case {
    const char* name;
    std::vector<Event> events;  // the last one is a press
    bool lastCounts;
};

const Case kCases[] = {
    {"FirstPressEver", {{1000}}, true},
    {"SecondClickAfterAClickThatOpenedAWindow", {{1000}, kShown, {1080}}, false},
    {"SecondClickAtTheEdgeOfTheDistance", {{1000}, kShown, {1080, 104, 96}}, false},
    {"TooLate", {{1000}, kShown, {1400}}, true},
    {"TooFarAcross", {{1000}, kShown, {1080, 105, 100}}, true},
    {"TooFarDown", {{1000}, kShown, {1080, 100, 95}}, true},
    {"TheFirstClickOpenedNothing", {{1000}, {1080}}, true},
    {"AWindowShownBeforeThePress", {kShown, {1000}, {1080}}, true},
    {"TheThirdClick", {{1000}, kShown, {1080}, {1160}}, true},
    {"TheClockWentBack", {{1000}, kShown, {900}}, true},
    {"AfterAHeldBackClickTheNextCounts", {{1000}, kShown, {1080}, kShown, {1100}}, true},
    {"ASecondDoubleClickLater", {{1000}, kShown, {1080}, {2000}, kShown, {2080}}, false},
};

class DoubleClickRuleTest : public testing::TestWithParam<Case> {};

TEST_P(DoubleClickRuleTest, TheLastPress)
{
    DoubleClickRule rule;
    bool counts = true;
    for (const Event& event : GetParam().events) {
        if (event.time < 0)
            rule.Shown();
        else
            counts = rule.Counts({static_cast<std::uint64_t>(event.time), event.x, event.y}, kDesktop);
    }
    EXPECT_EQ(counts, GetParam().lastCounts);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DoubleClickRuleTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
