#pragma once

#include <QObject>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

class QWidget;

// When mutter has answered the program's shows and hides. Mutter answers a
// request for an unmapped window's frame extents as it handles it, in order
// with the program's other requests; but it maps and focuses a window the
// program showed, and hides one it minimised, in a step of its own after
// that, before it next draws. So it is asked only once every form the
// program shows is mapped (and Qt, which asks for a form's activation once
// it is mapped, has asked) and every form it minimised is iconic: its focus
// of a form it maps, or of the next one where it hides a form, comes before
// its answer then. One window is asked about each time: windows made and
// destroyed under the root as often as the program shows one would trouble
// other clients that walk the root's children (xdotool's search fails while
// one goes).
class MutterAnswers {
public:
    // `reports` names the program's forms; `answered` is told the form that
    // asked last, once mutter has answered every request.
    MutterAnswers(xcb_connection_t* connection, xcb_window_t root, std::function<bool(const QWidget&)> reports,
                  std::function<void(xcb_window_t asking)> answered);
    MutterAnswers(const MutterAnswers&) = delete;
    MutterAnswers& operator=(const MutterAnswers&) = delete;

    // `asking` wants mutter's answer to what the program asked until now.
    void Ask(xcb_window_t asking);
    // A form was mapped, or its WM_STATE changed: an answer waiting may be asked for.
    void CarriedOutMaybe();
    // True for mutter's answer, which only this asked for.
    bool Answer(const xcb_property_notify_event_t& notice);
    xcb_atom_t WmState() const { return wmState_; }

private:
    void AskMutter(xcb_window_t asking);
    bool CarriedOut() const;
    bool Mapped(xcb_window_t window) const;
    bool Iconic(xcb_window_t window) const;

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::function<bool(const QWidget&)> reports_;
    std::function<void(xcb_window_t)> answered_;
    xcb_atom_t frameExtents_;
    xcb_atom_t requestFrameExtents_;
    xcb_atom_t wmState_;
    // The form that asked for an answer not yet asked of mutter, the window
    // asked about, how many of the requests mutter has still to answer, and
    // the form that asked last.
    std::optional<xcb_window_t> waiting_;
    bool askQueued_ = false;
    QObject context_;  // of the queued ask, which goes with this
    xcb_window_t asked_ = XCB_NONE;
    int unanswered_ = 0;
    xcb_window_t lastAsking_ = XCB_NONE;
};
