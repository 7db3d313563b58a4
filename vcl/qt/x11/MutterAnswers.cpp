#include "qt/x11/MutterAnswers.h"

#include "qt/x11/X11Connection.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <utility>

MutterAnswers::MutterAnswers(xcb_connection_t* connection, xcb_window_t root,
                             std::function<bool(const QWidget&)> reports,
                             std::function<void(xcb_window_t asking)> answered)
    : connection_(connection),
      root_(root),
      reports_(std::move(reports)),
      answered_(std::move(answered)),
      frameExtents_(InternAtom(connection, "_NET_FRAME_EXTENTS")),
      requestFrameExtents_(InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS")),
      wmState_(InternAtom(connection, "WM_STATE"))
{}

void MutterAnswers::Ask(xcb_window_t asking)
{
    waiting_ = asking;
    CarriedOutMaybe();
}

// Asks for the answer that is waiting once the window manager has carried
// out the program's shows and minimises, after Qt has handled the event at
// hand (a form's map, on which it asks for the form's activation).
void MutterAnswers::CarriedOutMaybe()
{
    if (!waiting_ || askQueued_ || !CarriedOut())
        return;
    askQueued_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            askQueued_ = false;
            if (waiting_ && CarriedOut())
                AskMutter(*std::exchange(waiting_, std::nullopt));
        },
        Qt::QueuedConnection);
}

bool MutterAnswers::Answer(const xcb_property_notify_event_t& notice)
{
    if (asked_ == XCB_NONE || notice.window != asked_ || notice.atom != frameExtents_)
        return false;
    if (unanswered_ > 0 && --unanswered_ == 0 && !waiting_)
        answered_(lastAsking_);
    return true;
}

// Mutter's answers come one for each request, in their order.
void MutterAnswers::AskMutter(xcb_window_t asking)
{
    if (asked_ == XCB_NONE)
        asked_ = MakeAnsweredWindow(connection_, root_);
    SendToRoot(connection_, asked_, requestFrameExtents_, {});
    ++unanswered_;
    lastAsking_ = asking;
}

// Every form the program shows is mapped, and each it minimised is iconic.
bool MutterAnswers::CarriedOut() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!reports_(*window) || !window->isVisible() || !window->internalWinId())
            continue;
        const xcb_window_t id = window->internalWinId();
        if (window->windowState() & Qt::WindowMinimized ? !Iconic(id) : !Mapped(id))
            return false;
    }
    return true;
}

bool MutterAnswers::Mapped(xcb_window_t window) const
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped;
}

// ICCCM's WM_STATE: its first field, IconicState.
bool MutterAnswers::Iconic(xcb_window_t window) const
{
    constexpr std::uint32_t kIconicState = 3;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, wmState_, wmState_, 0, 1), nullptr);
    const bool iconic = reply && xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == kIconicState;
    std::free(reply);
    return iconic;
}
