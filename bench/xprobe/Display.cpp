/*
 * Watches an X server for new top-level windows and sends it key presses. The constructor asks for
 * the root window's child events; from then on WaitForEvents reads what arrives and Handle follows
 * each window from created to mapped to painted. First paints queue up in painted_, from which
 * NextWindowPainted takes them in order. It also sets lastPainted_, which FocusOnLastPainted
 * compares with the server's focus, so that call belongs after it.
 */
#include "Display.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// xcb hands over replies and events as malloc'd memory for the caller to free; a null reply stays
// null and can be tested.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply)
{
    return {reply, &std::free};
}

}  // namespace

Display::Display() : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot open the display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the display lacks the DAMAGE or XTEST extension");
    // The server assigns an extension's event numbers at run time, so this one is counted from the
    // first.
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE requires the client to announce its version before it uses other requests; the reply
    // itself is not needed.
    Owned(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

    // On the root window this mask reports its direct children being created, mapped and
    // destroyed.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

Display::~Display()
{
    xcb_disconnect(connection_);
}

std::optional<Clock::time_point> Display::NextWindowPainted(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // A wake-up may bring only other events, hence the loop. A window painted before this call is
    // already queued and is returned at once, with the time its event was handled.
    while (painted_.empty() && Clock::now() < deadline)
        WaitForEvents(deadline);
    if (painted_.empty())
        return std::nullopt;
    const auto [window, when] = painted_.front();
    painted_.pop_front();
    lastPainted_ = window;
    return when;
}

bool Display::FocusOnLastPainted(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const auto focus = Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        if (focus && focus->focus == lastPainted_)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void Display::PressKey(std::uint32_t keysym)
{
    const std::uint8_t keycode = Keycode(keysym);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

std::uint8_t Display::Keycode(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Both ends of the keycode range are valid, hence the one added.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping)
        throw std::runtime_error("no keyboard mapping");
    // The table is flat, one row per keycode. With a smallest keycode of 8 and 7 columns, a match
    // at index 196 is row 28, so keycode 36.
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < mapping->keysyms_per_keycode; ++column)
            if (keysyms[code * mapping->keysyms_per_keycode + column] == keysym)
                return static_cast<std::uint8_t>(setup->min_keycode + code);
    throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
}

void Display::WaitForEvents(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // A negative timeout would make poll wait for ever, so a deadline already past becomes zero.
    poll(&descriptor, 1, static_cast<int>(left > 0 ? left : 0));
    // Empties xcb's queue, since one read of the socket can bring several events and those left
    // over would not wake the next poll.
    while (const auto event = Owned(xcb_poll_for_event(connection_)))
        Handle(*event);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("the display went away");
}

void Display::Handle(const xcb_generic_event_t& event)
{
    const auto now = Clock::now();
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent != root_)
            return;
        Window& window = windows_[created.window];
        window.damage = xcb_generate_id(connection_);
        // At this level the server reports when the damaged area stops being empty, not at each
        // drawing.
        xcb_damage_create(connection_, window.damage, created.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // Sent at once, because the damage object must exist before the window is first drawn
        // into.
        xcb_flush(connection_);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto found = windows_.find(reinterpret_cast<const xcb_map_notify_event_t&>(event).window);
        if (found != windows_.end())
            found->second.mapped = true;
    } else if (type == XCB_DESTROY_NOTIFY) {
        windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == damageNotify_) {
        const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        const auto found = windows_.find(damaged.drawable);
        // Only the first damage after mapping counts; the painted flag keeps a window from being
        // queued twice.
        if (found == windows_.end() || !found->second.mapped || found->second.painted)
            return;
        found->second.painted = true;
        painted_.emplace_back(damaged.drawable, now);
    }
}
