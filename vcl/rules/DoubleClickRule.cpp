#include "rules/DoubleClickRule.h"

#include <cstdlib>

bool DoubleClickRule::Counts(Press press, Limits limits)
{
    const bool second = last_ && last_->opened && press.time >= last_->press.time &&
                        press.time - last_->press.time < static_cast<std::uint64_t>(limits.interval) &&
                        std::abs(press.x - last_->press.x) < limits.distance &&
                        std::abs(press.y - last_->press.y) < limits.distance;
    // A press held back opens nothing, so it starts no double-click of its own.
    if (second)
        last_.reset();
    else
        last_ = Last{press, false};
    return !second;
}

void DoubleClickRule::Shown()
{
    if (last_)
        last_->opened = true;
}
