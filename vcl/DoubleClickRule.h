#pragma once

#include <cstdint>
#include <optional>

// A card opens where the one before it stood, so the second click of a
// double-click on a card's button lands on the new card's button, unseen.
// That second press is no answer: a press within the desktop's double-click
// time and distance of a press whose click opened the window it lands on.
// Any later press counts, and keys are never held back.
class DoubleClickRule {
public:
    using Window = int;

    struct Press {
        std::uint64_t time;  // milliseconds, on the clock of the input events
        int x;  // on the screen
        int y;
    };
    // The desktop's double-click settings.
    struct Limits {
        int interval;  // milliseconds
        int distance;  // pixels, across and down alike
    };

    // A press on `window`; false when it is the second click to hold back.
    bool Counts(Window window, Press press, Limits limits);
    // The program showed `window`: the first one after a press is what that press opened.
    void Shown(Window window);

private:
    struct Last {
        Press press;
        std::optional<Window> opened;
    };
    std::optional<Last> last_;
};
