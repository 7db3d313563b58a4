#include "qt/x11/X11.h"
#include "qt/x11/X11Connection.h"

#include <QApplication>
#include <QDialog>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using std::chrono::steady_clock;

// A window switcher grabs the keyboard while the player chooses, and
// activates the window chosen while it holds it (mutter) or just after it
// let go (openbox, xfwm4, kwin). A window manager focusing a window on its
// own grabs nothing. Any other grab (a menu's) is over long before the next
// activation.
constexpr std::chrono::milliseconds kChoiceAfterGrab(500);

// EWMH's source indication of a _NET_ACTIVE_WINDOW request: the program's
// own requests (Qt's among them) say they come from an application.
constexpr std::uint32_t kFromApplication = 1;
constexpr std::uint32_t kFromPager = 2;

QDialog* DialogOf(xcb_window_t id)
{
    auto* dialog = qobject_cast<QDialog*>(QWidget::find(id));
    return dialog && dialog->internalWinId() == id ? dialog : nullptr;
}

// The child of the root that holds `window`: the window manager's frame
// around it, or the window itself where it has none.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = Root(connection);
    while (window != XCB_NONE) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return parent == root ? window : XCB_NONE;
        window = parent;
    }
    return XCB_NONE;
}

std::string WindowManagerName(xcb_connection_t* connection)
{
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t name = InternAtom(connection, "_NET_WM_NAME");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, Root(connection), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const xcb_window_t manager = reply && xcb_get_property_value_length(reply) == 4
                                     ? *static_cast<const xcb_window_t*>(xcb_get_property_value(reply))
                                     : xcb_window_t{XCB_NONE};
    std::free(reply);
    if (manager == XCB_NONE)
        return {};
    reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, manager, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::string text = reply ? std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                                           xcb_get_property_value_length(reply))
                             : std::string();
    std::free(reply);
    return text;
}

bool ServedByXwayland(xcb_connection_t* connection)
{
    constexpr std::string_view kName = "XWAYLAND";
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(connection, xcb_query_extension(connection, kName.size(), kName.data()), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

// Task bars' and pagers' requests go to the root, where any client may see
// them; and raw presses of the pointer, which arrive before the window
// manager answers them. True when both are watched; `substructure` tells
// whether Qt watched the root's children already.
bool WatchRoot(xcb_connection_t* connection, bool& substructure)
{
    const xcb_window_t root = Root(connection);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
    if (!attributes)
        return false;
    // Qt watches the root for its own ends; its mask stays.
    substructure = attributes->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const std::uint32_t mask =
        attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    const bool watched = !xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (!watched || !input || !input->present)
        return false;
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } presses{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    return !xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, root, 1, &presses.head));
}

// Qt's own client messages: the window manager's to its windows, drag and
// drop, embedding, and the managers of system trays and settings. The
// rest reach the program only because it watches the root, and Qt would
// take them for its own (a request to activate a window for focus) or warn
// of them.
constexpr const char* kQtsMessages[] = {"WM_PROTOCOLS", "MANAGER",   "_XEMBED",  "XdndEnter",   "XdndPosition",
                                        "XdndStatus",   "XdndLeave", "XdndDrop", "XdndFinished"};

class X11Watch : public QAbstractNativeEventFilter {
public:
    X11Watch(xcb_connection_t* connection, bool qtWatchesSubstructure, X11WatchListener& listener, bool choicesTold,
             WindowModel::Switcher switcher)
        : connection_(connection),
          listener_(listener),
          root_(Root(connection)),
          qtWatchesSubstructure_(qtWatchesSubstructure),
          activeWindow_(InternAtom(connection, "_NET_ACTIVE_WINDOW")),
          state_(InternAtom(connection, "_NET_WM_STATE")),
          shaded_(InternAtom(connection, "_NET_WM_STATE_SHADED")),
          input_(xcb_get_extension_data(connection, &xcb_input_id)->major_opcode),
          choicesTold_(choicesTold),
          switcher_(switcher)
    {
        for (const char* name : kQtsMessages)
            qtsMessages_.push_back(InternAtom(connection, name));
        // The program the player was in when this one started.
        NoteActiveWindow();
        current = this;
    }
    ~X11Watch() override { current = nullptr; }
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    // The watch the toolkit keeps, while it lives.
    static X11Watch* Current() { return current; }

    WindowModel::Event::Kind TakeActivation()
    {
        const bool switcher = keyboardGrabbed_ && (!grabEnded_ || steady_clock::now() - *grabEnded_ < kChoiceAfterGrab);
        keyboardGrabbed_ = false;
        grabEnded_.reset();
        return switcher ? WindowModel::Event::Switched : WindowModel::Event::Activated;
    }
    bool ChoicesTold() const { return choicesTold_; }
    WindowModel::Switcher Switcher() const { return switcher_; }
    std::optional<xcb_window_t> PreviousProgram() const { return previousProgram_; }

    // True for what only the watch asked for, which Qt is not to see.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY: {
            const auto* notice = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (notice->event != notice->window)
                return OfTheRootsChildren(notice->event);
            if (QWidget* window = FormOf(notice->window))
                listener_.DestroyedOutside(*window);
            else if (QDialog* box = DialogOf(notice->window))
                // A message box another client destroyed counts as dismissed
                // by OK; its modal loop would otherwise wait for ever.
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            return false;
        }
        case XCB_MAP_NOTIFY: {
            const auto* notice = static_cast<const xcb_map_notify_event_t*>(message);
            if (notice->event != notice->window)
                return OfTheRootsChildren(notice->event);
            if (QWidget* window = FormOf(notice->window); window && !window->isVisible())
                listener_.On(*window, WindowModel::Event::MappedLate);
            return false;
        }
        case XCB_CREATE_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_GRAVITY_NOTIFY:
        case XCB_CIRCULATE_NOTIFY: {
            // Each of these has the window it was sent for where a map notice has it.
            const auto* notice = static_cast<const xcb_map_notify_event_t*>(message);
            return notice->event != notice->window && OfTheRootsChildren(notice->event);
        }
        case XCB_FOCUS_OUT:
            if (const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
                focus->mode == XCB_NOTIFY_MODE_GRAB && FormOf(focus->event)) {
                keyboardGrabbed_ = true;
                grabEnded_.reset();
            }
            return false;
        case XCB_FOCUS_IN:
            if (const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
                focus->mode == XCB_NOTIFY_MODE_UNGRAB) {
                if (keyboardGrabbed_ && !grabEnded_)
                    grabEnded_ = steady_clock::now();
                // GNOME Shell drops the program's activation requests while its
                // overview, dash or switcher holds the keyboard.
                if (QWidget* window = FormOf(focus->event); window && focus->detail != XCB_NOTIFY_DETAIL_POINTER)
                    listener_.On(*window, WindowModel::Event::GrabEnded);
            }
            return false;
        case XCB_CLIENT_MESSAGE: {
            const auto* request = static_cast<const xcb_client_message_event_t*>(message);
            if (request->type == activeWindow_ && request->data.data32[0] != kFromApplication)
                if (QWidget* window = FormOf(request->window))
                    // Told at once: the window manager's answer may be no activation at all.
                    listener_.On(*window, HoldsTheKeyboard() ? WindowModel::Event::RequestedWhileActive
                                                             : WindowModel::Event::Requested);
            return std::find(qtsMessages_.begin(), qtsMessages_.end(), request->type) == qtsMessages_.end();
        }
        case XCB_PROPERTY_NOTIFY:
            if (const auto* notice = static_cast<const xcb_property_notify_event_t*>(message); notice->atom == state_) {
                if (QWidget* window = FormOf(notice->window))
                    listener_.Shaded(*window, HasAtom(connection_, notice->window, state_, shaded_));
            } else if (notice->atom == activeWindow_ && notice->window == root_) {
                NoteActiveWindow();
            }
            return false;
        case XCB_GE_GENERIC:
            if (const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
                generic->extension == input_ && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                if (QWidget* window = FormUnderPointer())
                    listener_.On(*window, WindowModel::Event::Pressed);
                return true;
            }
            return false;
        }
        return false;
    }

private:
    // Qt destroys its own windows only along with their widgets, which are
    // gone from the lookup by the time the notice arrives.
    QWidget* FormOf(xcb_window_t id) const
    {
        QWidget* window = QWidget::find(id);
        return window && window->internalWinId() == id && listener_.Reports(*window) ? window : nullptr;
    }

    // The shown form whose frame or inside the pointer is on.
    QWidget* FormUnderPointer() const
    {
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
        const xcb_window_t under = pointer ? pointer->child : xcb_window_t{XCB_NONE};
        std::free(pointer);
        if (under == XCB_NONE)
            return nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (listener_.Reports(*window) && listener_.ShownForTheProgram(*window) &&
                TopLevelOf(connection_, window->internalWinId()) == under)
                return window;
        return nullptr;
    }

    // The active window as the window manager tells task bars (the X
    // keyboard focus may stay behind on a window of a program that takes no keys).
    xcb_window_t ActiveWindow() const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, activeWindow_, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const xcb_window_t active = reply && xcb_get_property_value_length(reply) == 4
                                        ? *static_cast<const xcb_window_t*>(xcb_get_property_value(reply))
                                        : xcb_window_t{XCB_NONE};
        std::free(reply);
        return active;
    }

    bool HoldsTheKeyboard() const { return FormOf(ActiveWindow()) != nullptr; }

    void NoteActiveWindow()
    {
        if (const xcb_window_t active = ActiveWindow(); active != XCB_NONE && !QWidget::find(active))
            previousProgram_ = active;
    }

    // A notice about one of the root's children, which reaches Qt only
    // because the watch asked for them.
    bool OfTheRootsChildren(xcb_window_t parent) const { return parent == root_ && !qtWatchesSubstructure_; }

    xcb_connection_t* connection_;
    X11WatchListener& listener_;
    xcb_window_t root_;
    bool qtWatchesSubstructure_;
    xcb_atom_t activeWindow_;
    xcb_atom_t state_;
    xcb_atom_t shaded_;
    std::uint8_t input_;
    std::vector<xcb_atom_t> qtsMessages_;
    bool choicesTold_;
    WindowModel::Switcher switcher_;
    // The switcher's keyboard grab since the last activation, and when it ended.
    bool keyboardGrabbed_ = false;
    std::optional<steady_clock::time_point> grabEnded_;
    // The window of another program that was active last.
    std::optional<xcb_window_t> previousProgram_;

    static inline X11Watch* current = nullptr;
};

}  // namespace

WindowModel::Event::Kind TakeActivation()
{
    return X11Watch::Current() ? X11Watch::Current()->TakeActivation() : WindowModel::Event::Activated;
}

bool DesktopTellsChoices()
{
    return X11Watch::Current() && X11Watch::Current()->ChoicesTold();
}

WindowModel::Switcher WindowSwitcher()
{
    return X11Watch::Current() ? X11Watch::Current()->Switcher() : WindowModel::Switcher::ListsTheProgram;
}

bool ManagedByKWin()
{
    return WindowSwitcher() == WindowModel::Switcher::ListsEveryWindow;
}

void ActivatePreviousProgram()
{
    xcb_connection_t* connection = X11Connection();
    const std::optional<xcb_window_t> previousProgram =
        X11Watch::Current() ? X11Watch::Current()->PreviousProgram() : std::nullopt;
    if (!connection || !previousProgram)
        return;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, *previousProgram), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!shown)
        return;
    // As the switcher would have asked, on the player's behalf.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = *previousProgram;
    request.type = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = kFromPager;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

std::unique_ptr<QAbstractNativeEventFilter> WatchX11Windows(X11WatchListener& listener)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return nullptr;
    bool qtWatchesSubstructure = false;
    const bool choicesTold = WatchRoot(connection, qtWatchesSubstructure) && !ServedByXwayland(connection);
    const std::string manager = WindowManagerName(connection);
    WindowModel::Switcher switcher = WindowModel::Switcher::ListsTheProgram;
    if (manager == "KWin")
        switcher = WindowModel::Switcher::ListsEveryWindow;
    else if (manager == "Openbox" || manager == "Mutter")
        switcher = WindowModel::Switcher::ListsTheMainWindow;
    return std::make_unique<X11Watch>(connection, qtWatchesSubstructure, listener, choicesTold, switcher);
}
