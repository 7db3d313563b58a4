#pragma once

#include <cstdint>
#include <optional>

// A card opens where the one before it stood, so the second click of a
// double-click on a card's button lands on the new card's button, unseen,
// or, where the new card is not on the screen yet, on the same button again.
// That second press is no answer: a press within the desktop's double-click
// time and distance of a press whose click opened a window. Any later press
// counts, and keys are never held back.
class DoubleClickRule {
public:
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

    // A press; false when it is the second click to hold back.
    bool Counts(Press press, Limits limits);
    // The program showed a window: the press before it opened it.
    void Shown();

private:
    struct Last {
        Press press;
        bool opened;
    };
    std::optional<Last> last_;
};
