// Measures the game and its floor, a bare Qt program, as whole processes
// under an X server without a window manager, from outside: start-up to the
// first paint of the first window, Enter on the focused button to the next
// window painted, and peak memory (the kernel's maximum resident set) once
// the program has ended.
//
// Usage: xprobe RUNS GAME FLOOR
//   GAME is the game's program; FLOOR the floor program (bench/floor).
// Each run starts the floor to its first paint, bare, with one line of text
// and doing the game's start-up work (six windows from the designs, card 1's
// picture), plays one whole game by keyboard, and presses the floor's button
// as often as the game's.

#include "Child.h"
#include "Display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

constexpr std::uint32_t kReturn = 0xFF0D;
constexpr std::uint32_t kTab = 0xFF09;
constexpr int kCards = 5;
constexpr milliseconds kPatience{20000};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Samples {
    std::vector<double> startUp;  // ms
    std::vector<double> startUpWithText;
    std::vector<double> startUpWithCards;
    std::vector<double> press;  // ms
    std::vector<double> firstPress;  // card 1 to card 2
    std::vector<double> laterPress;  // card 2 to card 3, 3 to 4, 4 to 5
    std::vector<double> peak;  // MB
    std::vector<double> peakWithText;
};

// When the next window was painted. Keys are sent only once it has the
// focus, so that they go where a player's would.
Clock::time_point Painted(Display& display, const char* what, bool takesKeys = true)
{
    const auto painted = display.NextWindowPainted(kPatience);
    if (!painted)
        throw std::runtime_error(std::string("no window painted: ") + what);
    if (takesKeys && !display.FocusOnLastPainted(kPatience))
        throw std::runtime_error(std::string("the window did not take the focus: ") + what);
    return *painted;
}

double PeakMegabytes(Child& child, const char* what)
{
    const auto usage = child.Wait(kPatience);
    if (!usage)
        throw std::runtime_error(std::string("did not end: ") + what);
    return usage->ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Enter on each card's focused weight button, then on the result window's
// button and the two messages; the game ends by itself.
void PlayGame(Display& display, const std::string& game, Samples& samples)
{
    const auto start = Clock::now();
    Child child({game});
    samples.startUp.push_back(Milliseconds(Painted(display, "card 1") - start));
    for (int card = 1; card <= kCards; ++card) {
        const auto pressed = Clock::now();
        display.PressKey(kReturn);
        const double press = Milliseconds(Painted(display, "the next card") - pressed);
        samples.press.push_back(press);
        if (card == 1)
            samples.firstPress.push_back(press);
        else if (card < kCards)
            samples.laterPress.push_back(press);
    }
    display.PressKey(kTab);
    display.PressKey(kReturn);
    Painted(display, "the first message");
    display.PressKey(kReturn);
    Painted(display, "the second message");
    display.PressKey(kReturn);
    samples.peak.push_back(PeakMegabytes(child, "the game"));
}

void StartFloor(Display& display, const std::string& floor, Samples& samples)
{
    const auto start = Clock::now();
    Child child({floor});
    samples.startUp.push_back(Milliseconds(Painted(display, "the floor's window", false) - start));
    samples.peak.push_back(PeakMegabytes(child, "the floor"));
}

// The floor with one line of text: what the fonts alone add to a start-up.
void StartFloorWithText(Display& display, const std::string& floor, Samples& samples)
{
    const auto start = Clock::now();
    Child child({floor, "--text"});
    samples.startUpWithText.push_back(Milliseconds(Painted(display, "the floor's window", false) - start));
    samples.peakWithText.push_back(PeakMegabytes(child, "the floor with text"));
}

// The floor doing the game's start-up work, to card 1's picture painted.
void StartFloorWithCards(Display& display, const std::string& floor, Samples& samples)
{
    const auto start = Clock::now();
    Child child({floor, "--cards"});
    samples.startUpWithCards.push_back(Milliseconds(Painted(display, "the floor's card 1", false) - start));
    PeakMegabytes(child, "the floor with cards");
}

void PressFloor(Display& display, const std::string& floor, Samples& samples)
{
    Child child({floor, "--press"});
    Painted(display, "the floor's first window");
    for (int press = 0; press < kCards; ++press) {
        const auto pressed = Clock::now();
        display.PressKey(kReturn);
        samples.press.push_back(Milliseconds(Painted(display, "the floor's next window") - pressed));
    }
}

// A line without a goal of its own (met empty) shows no verdict.
void PrintFigure(const char* figure, double ours, double floor, const char* unit, const std::string& goal,
                 std::optional<bool> met)
{
    std::printf("%-46s %10.3f %-3s %10.3f %-3s %7.3f  %s%s\n", figure, ours, unit, floor, unit, ours / floor,
                goal.c_str(),
                !met   ? ""
                : *met ? ": met"
                       : ": MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: xprobe RUNS GAME FLOOR\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    try {
        Display display;
        Samples game;
        Samples floor;
        for (int run = 0; run < runs; ++run) {
            StartFloor(display, argv[3], floor);
            StartFloorWithText(display, argv[3], floor);
            StartFloorWithCards(display, argv[3], floor);
            PlayGame(display, argv[2], game);
            PressFloor(display, argv[3], floor);
        }
        std::printf("\n%-46s %14s %14s %7s  %s  (%d runs)\n", "figure (medians)", "game", "floor", "ratio", "goal",
                    runs);
        const double startUp = Median(game.startUp);
        const double startUpCards = Median(floor.startUpWithCards);
        PrintFigure("start-up to card 1 painted", startUp, startUpCards, "ms", "ratio <= 1.05",
                    startUp <= 1.05 * startUpCards);
        const double startUpFloor = Median(floor.startUp);
        PrintFigure("  the same, floor with one bare window", startUp, startUpFloor, "ms", "(for scale)", std::nullopt);
        const double startUpText = Median(floor.startUpWithText);
        PrintFigure("  the same, floor with one line of text", startUp, startUpText, "ms", "(for scale)", std::nullopt);
        const double firstPress = Median(game.firstPress);
        const double laterPress = Median(game.laterPress);
        PrintFigure("first press against a later one, same game", firstPress, laterPress, "ms", "ratio <= 1.2",
                    firstPress <= 1.2 * laterPress);
        const double press = Median(game.press);
        PrintFigure("Enter to the next card painted", press, Median(floor.press), "ms", "game < 8 ms", press < 8);
        const double peak = Median(game.peak);
        const double peakFloor = Median(floor.peak);
        PrintFigure("peak memory after a full game", peak, peakFloor, "MB", "at most 6 MB more", peak - peakFloor <= 6);
        const double peakText = Median(floor.peakWithText);
        PrintFigure("  the same, floor with one line of text", peak, peakText, "MB", "(how much is fonts)",
                    std::nullopt);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xprobe: %s\n", error.what());
        return 1;
    }
    return 0;
}
