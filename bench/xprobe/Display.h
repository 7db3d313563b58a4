#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

using Clock = std::chrono::steady_clock;

// The X display of $DISPLAY as the probe watches it: every top-level window
// that appears is tracked with a damage object, so that the probe learns when
// it is first drawn into after being mapped.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // When the next new top-level window was first painted; nothing after the timeout.
    std::optional<Clock::time_point> NextWindowPainted(std::chrono::milliseconds timeout);
    // Waits until the window painted last has the keyboard focus.
    bool FocusOnLastPainted(std::chrono::milliseconds timeout);
    // Presses and releases the key, as the keyboard would.
    void PressKey(std::uint32_t keysym);

private:
    struct Window {
        xcb_damage_damage_t damage;
        bool mapped = false;
        bool painted = false;
    };

    void WaitForEvents(Clock::time_point deadline);
    void Handle(const xcb_generic_event_t& event);
    std::uint8_t Keycode(std::uint32_t keysym);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t damageNotify_;
    std::map<xcb_window_t, Window> windows_;
    std::deque<std::pair<xcb_window_t, Clock::time_point>> painted_;
    xcb_window_t lastPainted_ = XCB_NONE;
};
