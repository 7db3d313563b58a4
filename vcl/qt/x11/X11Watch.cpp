#include "qt/x11/MutterAnswers.h"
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
#include <string>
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

// Xwayland names the input devices it makes for the compositor's seat
// "xwayland-pointer:13", "xwayland-keyboard:13" …
bool XwaylandDevices(xcb_connection_t* connection)
{
    xcb_input_xi_query_device_reply_t* reply = xcb_input_xi_query_device_reply(
        connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL), nullptr);
    if (!reply)
        return false;
    bool found = false;
    for (auto device = xcb_input_xi_query_device_infos_iterator(reply); device.rem && !found;
         xcb_input_xi_device_info_next(&device)) {
        const std::string_view name(xcb_input_xi_device_info_name(device.data), device.data->name_len);
        found = name.starts_with("xwayland-");
    }
    std::free(reply);
    return found;
}

// Xwayland has the extension of its name from version 23.1 on (Debian 12
// has 22.1); its input devices tell it in every version.
bool ServedByXwayland(xcb_connection_t* connection)
{
    constexpr std::string_view kName = "XWAYLAND";
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(connection, xcb_query_extension(connection, kName.size(), kName.data()), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present || XwaylandDevices(connection);
}

// The keys that type Alt or Meta, as the keyboard maps them now.
std::vector<xcb_keycode_t> AltKeys(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    std::vector<xcb_keycode_t> keys;
    if (!reply)
        return keys;
    constexpr xcb_keysym_t kMetaL = 0xffe7, kAltR = 0xffea;  // Meta_L, Meta_R, Alt_L, Alt_R
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKey = reply->keysyms_per_keycode;
    for (int key = 0; key < count; ++key)
        for (int i = 0; i < perKey; ++i)
            if (symbols[key * perKey + i] >= kMetaL && symbols[key * perKey + i] <= kAltR) {
                keys.push_back(static_cast<xcb_keycode_t>(first + key));
                break;
            }
    std::free(reply);
    return keys;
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

// How the window manager tells that it has answered the program's shows and hides.
enum class Answers {
    Untold,
    // KWin answers every new top-level window with its creation time, after
    // it has dealt with what the program asked for before.
    ByCreationTime,
    // Mutter answers a request for an unmapped window's frame extents (see MutterAnswers).
    ByFrameExtents,
};

class X11Watch final : public DesktopWatch {
public:
    X11Watch(xcb_connection_t* connection, bool qtWatchesSubstructure, X11WatchListener& listener, bool choicesTold,
             WindowModel::Switcher switcher, Answers answers, bool framesTakePresses)
        : connection_(connection),
          listener_(listener),
          root_(Root(connection)),
          qtWatchesSubstructure_(qtWatchesSubstructure),
          activeWindow_(InternAtom(connection, "_NET_ACTIVE_WINDOW")),
          state_(InternAtom(connection, "_NET_WM_STATE")),
          shaded_(InternAtom(connection, "_NET_WM_STATE_SHADED")),
          creationTime_(InternAtom(connection, "_KDE_NET_WM_USER_CREATION_TIME")),
          input_(xcb_get_extension_data(connection, &xcb_input_id)->major_opcode),
          choicesTold_(choicesTold),
          answers_(answers),
          framesTakePresses_(framesTakePresses),
          switcher_(switcher),
          altKeys_(AltKeys(connection)),
          mutter_(
              connection, root_, [this](const QWidget& window) { return listener_.Reports(window); },
              [this](xcb_window_t asking) {
                  if (QWidget* form = FormOf(asking))
                      listener_.On(*form, WindowModel::Event::Answered);
              })
    {
        for (const char* name : kQtsMessages)
            qtsMessages_.push_back(InternAtom(connection, name));
        // The program the player was in when this one started.
        NoteActiveWindow();
    }
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    WindowModel::Event::Kind TakeActivation(const QWidget& window) override
    {
        const bool switcher = keyboardGrabbed_ && (!grabEnded_ || steady_clock::now() - *grabEnded_ < kChoiceAfterGrab);
        keyboardGrabbed_ = false;
        grabEnded_.reset();
        const std::optional<WindowModel::Event::Kind> focused = TakeFocused(window.internalWinId());
        if (switcher)
            return WindowModel::Event::Switched;
        return focused.value_or(WindowModel::Event::Activated);
    }

    // A window of the watch's own is answered once the window manager has
    // answered the program's shows and hides until now (see Answers). KWin's
    // own answer to a show of a window, or a request for it, focuses that
    // window; to a window let go (hidden, withdrawn, minimised), any of its
    // choice.
    void AskForAnswer(QWidget& asking) override
    {
        if (answers_ == Answers::Untold)
            return;
        if (answers_ == Answers::ByCreationTime)
            return MakeFence(asking.internalWinId(), !asking.isVisible() || asking.isMinimized());
        mutter_.Ask(asking.internalWinId());
    }
    bool TellsChoices() const override { return choicesTold_; }
    bool WindowManagerTellsAnswers() const override { return answers_ != Answers::Untold; }
    bool WindowManagerTellsFocuses() const override { return answers_ == Answers::ByCreationTime; }
    WindowModel::Switcher Switcher() const override { return switcher_; }
    // KWin brings a transient window that the program withdrew while minimised
    // back at another size, once an earlier game moved one: there the cards
    // keep no mark, and the task-bar entry of a later card restores the game
    // rather than minimising it.
    bool KeepsBelongingWhole() const override { return switcher_ != WindowModel::Switcher::ListsEveryWindow; }
    void ActivatePreviousProgram() override;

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
            else if (window)
                mutter_.CarriedOutMaybe();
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
            } else if (MovesTheKeyboard(*focus) && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                       focus->event == keyboardOn_) {
                keyboardOn_ = XCB_NONE;
            }
            return false;
        case XCB_FOCUS_IN:
            if (const auto* focus = static_cast<const xcb_focus_in_event_t*>(message); MovesTheKeyboard(*focus))
                keyboardOn_ = FormOf(focus->event) ? focus->event : xcb_window_t{XCB_NONE};
            if (const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
                focus->mode == XCB_NOTIFY_MODE_UNGRAB) {
                if (keyboardGrabbed_ && !grabEnded_)
                    grabEnded_ = steady_clock::now();
                // GNOME Shell drops the program's activation requests while its
                // overview, dash or switcher holds the keyboard.
                if (QWidget* window = FormOf(focus->event); window && focus->detail != XCB_NOTIFY_DETAIL_POINTER)
                    listener_.On(*window, WindowModel::Event::GrabEnded);
            } else if (focus->mode == XCB_NOTIFY_MODE_NORMAL && focus->detail != XCB_NOTIFY_DETAIL_POINTER &&
                       FormOf(focus->event)) {
                // Qt reports no activation for a focus that follows the pointer.
                if (answers_ == Answers::ByCreationTime)
                    NoteFocused({focus->event, HowFocused(focus->event)});
                else if (framesTakePresses_)
                    NoteFocused({focus->event, ClickedOnFrame(focus->event) ? WindowModel::Event::FocusedOnFrame
                                                                            : WindowModel::Event::Activated});
            }
            return false;
        case XCB_KEY_PRESS:
            if (const auto* key = static_cast<const xcb_key_press_event_t*>(message); FormOf(key->event))
                altAlone_ = std::find(altKeys_.begin(), altKeys_.end(), key->detail) != altKeys_.end();
            return false;
        case XCB_CLIENT_MESSAGE: {
            const auto* request = static_cast<const xcb_client_message_event_t*>(message);
            if (QWidget* window = request->type == activeWindow_ ? FormOf(request->window) : nullptr) {
                if (request->data.data32[0] != kFromApplication)
                    // Told at once: the window manager's answer may be no activation at all.
                    listener_.On(*window, HoldsTheKeyboard() ? WindowModel::Event::RequestedWhileActive
                                                             : WindowModel::Event::Requested);
                else
                    // The program's own request, which Qt makes for a window it
                    // shows only once the window is mapped, perhaps after the
                    // program asked for the window manager's answer to the
                    // show: the answer to the request is its own too.
                    AskForAnswer(*window);
            }
            return std::find(qtsMessages_.begin(), qtsMessages_.end(), request->type) == qtsMessages_.end();
        }
        case XCB_PROPERTY_NOTIFY:
            if (const auto* notice = static_cast<const xcb_property_notify_event_t*>(message); notice->atom == state_) {
                if (QWidget* window = FormOf(notice->window))
                    listener_.Shaded(*window, HasAtom(connection_, notice->window, state_, shaded_));
            } else if (notice->atom == activeWindow_ && notice->window == root_) {
                NoteActiveWindow();
            } else if (notice->atom == creationTime_) {
                return Answered(notice->window);
            } else if (mutter_.Answer(*notice)) {
                return true;
            } else if (notice->atom == mutter_.WmState() && FormOf(notice->window)) {
                mutter_.CarriedOutMaybe();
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

    // The child of `parent` that the pointer is on, as the X server last saw it.
    xcb_window_t ChildUnderPointer(xcb_window_t parent) const
    {
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, parent), nullptr);
        const xcb_window_t under = pointer ? pointer->child : xcb_window_t{XCB_NONE};
        std::free(pointer);
        return under;
    }

    // The shown form whose frame or inside the pointer is on.
    QWidget* FormUnderPointer() const
    {
        const xcb_window_t under = ChildUnderPointer(root_);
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

    // Mutter through Xwayland handles a press on a frame it draws itself, and
    // Xwayland hands none on; but it does follow the pointer onto the frame
    // (onto nothing of Xwayland's in the shell's overview). The form focused
    // with the pointer there, not inside the form, and not after Alt (the
    // shell's switchers), was the player's click on its frame.
    bool ClickedOnFrame(xcb_window_t form)
    {
        const bool afterAlt = std::exchange(altAlone_, false);
        const xcb_window_t frame = TopLevelOf(connection_, form);
        return !afterAlt && frame != form && frame != XCB_NONE && ChildUnderPointer(root_) == frame &&
               ChildUnderPointer(frame) != form;
    }

    // Whether the program was the active one as the events read so far tell,
    // not as the server has it now: the window manager may have answered the
    // request being read already (xfwm4 on two busy cores), naming the window
    // asked for. Between one window's hiding and the next one's focus the
    // window manager names none (xfwm4 for a tenth of a second on two busy
    // cores), and the X keyboard focus, which the program hands on as it
    // hides a window, stands for it.
    bool HoldsTheKeyboard() const { return FormOf(namedActive_ != XCB_NONE ? namedActive_ : keyboardOn_) != nullptr; }

    // A focus event that moves the keyboard, not one of a grab's beginning
    // or end, nor one about the window under the pointer.
    static bool MovesTheKeyboard(const xcb_focus_in_event_t& focus)
    {
        return (focus.mode == XCB_NOTIFY_MODE_NORMAL || focus.mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
               focus.detail != XCB_NOTIFY_DETAIL_POINTER;
    }

    void NoteActiveWindow()
    {
        const xcb_window_t active = ActiveWindow();
        namedActive_ = active;
        if (active != XCB_NONE && !QWidget::find(active))
            previousProgram_ = active;
        activeIsOurs_ = FormOf(active) != nullptr;
        // The switcher took the player to another program, or a window of the compositor's own.
        if (!activeIsOurs_)
            altAlone_ = false;
    }

    // How KWin came to focus `form` just now, told as it is seen, before Qt
    // reports the activation: while it has not yet answered a show of the
    // form or a request for it, or a window let go, by its own doing; else
    // at the player's choice, in the switcher where Alt went down and KWin
    // took the next key, or else by a request (a pager's or the task
    // manager's, a click on the frame). KWin names the window on the root
    // only after this.
    WindowModel::Event::Kind HowFocused(xcb_window_t form)
    {
        if (std::any_of(fences_.begin(), fences_.end(),
                        [form](const Fence& fence) { return fence.letGo || fence.asking == form; }))
            return WindowModel::Event::Activated;
        if (std::exchange(altAlone_, false))
            return WindowModel::Event::Switched;
        return activeIsOurs_ ? WindowModel::Event::RequestedWhileActive : WindowModel::Event::Requested;
    }

    struct Focused {
        xcb_window_t window;
        WindowModel::Event::Kind kind;
    };

    // Qt reports each change of the focus after it has read the focus
    // events that came meanwhile: KWin may focus the new form and the one a
    // pager chose within a millisecond. Focused twice in a row, a form is
    // reported once, as it was focused last.
    void NoteFocused(Focused focused)
    {
        if (!focused_.empty() && focused_.back().window == focused.window)
            focused_.back() = focused;
        else
            focused_.push_back(focused);
    }

    // How the form being reported active was focused, where that was told;
    // the focus changes before it are reported no more.
    std::optional<WindowModel::Event::Kind> TakeFocused(xcb_window_t window)
    {
        const auto found = std::find_if(focused_.begin(), focused_.end(),
                                        [window](const Focused& focused) { return focused.window == window; });
        if (found == focused_.end())
            return std::nullopt;
        const WindowModel::Event::Kind kind = found->kind;
        focused_.erase(focused_.begin(), found + 1);
        return kind;
    }

    // True where `window` was made to be answered: the answer to the last one
    // made tells the form that asked.
    bool Answered(xcb_window_t window)
    {
        const auto found = std::find_if(fences_.begin(), fences_.end(),
                                        [window](const Fence& fence) { return fence.window == window; });
        if (found == fences_.end())
            return false;
        const bool last = found + 1 == fences_.end();
        const xcb_window_t asking = found->asking;
        for (auto fence = fences_.begin(); fence <= found; ++fence)
            xcb_destroy_window(connection_, fence->window);
        fences_.erase(fences_.begin(), found + 1);
        if (QWidget* form = FormOf(asking); last && form)
            listener_.On(*form, WindowModel::Event::Answered);
        return true;
    }

    void MakeFence(xcb_window_t asking, bool letGo)
    {
        fences_.push_back({MakeAnsweredWindow(connection_, root_), asking, letGo});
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
    xcb_atom_t creationTime_;
    std::uint8_t input_;
    std::vector<xcb_atom_t> qtsMessages_;
    bool choicesTold_;
    Answers answers_;
    bool framesTakePresses_;
    WindowModel::Switcher switcher_;
    std::vector<xcb_keycode_t> altKeys_;
    // The windows made for KWin to answer, oldest first, each with the form
    // that asked and whether it asked as it was let go.
    struct Fence {
        xcb_window_t window;
        xcb_window_t asking;
        bool letGo;
    };
    std::vector<Fence> fences_;
    MutterAnswers mutter_;
    // The last key pressed in one of the forms was Alt, and no activation has
    // been taken since.
    bool altAlone_ = false;
    // Whether the root names one of the forms active, as last told.
    bool activeIsOurs_ = false;
    // The window the root named active, as last told.
    xcb_window_t namedActive_ = XCB_NONE;
    // The form that the focus events read so far leave the X keyboard focus on.
    xcb_window_t keyboardOn_ = XCB_NONE;
    // The forms the window manager focused, oldest first, and how, where the
    // desktop tells (KWin's answers, mutter's frames), until their
    // activations are reported.
    std::vector<Focused> focused_;
    // The switcher's keyboard grab since the last activation, and when it ended.
    bool keyboardGrabbed_ = false;
    std::optional<steady_clock::time_point> grabEnded_;
    // The window of another program that was active last.
    std::optional<xcb_window_t> previousProgram_;
};

void X11Watch::ActivatePreviousProgram()
{
    if (!previousProgram_)
        return;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, *previousProgram_), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!shown)
        return;
    // As the switcher would have asked, on the player's behalf.
    SendToRoot(connection_, *previousProgram_, activeWindow_, {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
}

}  // namespace

std::unique_ptr<DesktopWatch> WatchX11Windows(X11WatchListener& listener)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::make_unique<DesktopWatch>();
    bool qtWatchesSubstructure = false;
    const bool watched = WatchRoot(connection, qtWatchesSubstructure);
    const bool xwayland = ServedByXwayland(connection);
    const std::string manager = WindowManagerName(connection);
    WindowModel::Switcher switcher = WindowModel::Switcher::ListsTheProgram;
    if (manager == "KWin")
        switcher = WindowModel::Switcher::ListsEveryWindow;
    else if (manager == "Openbox" || manager == "Mutter")
        switcher = WindowModel::Switcher::ListsTheMainWindow;
    // Through Xwayland KWin and mutter still tell when they have answered (see
    // AskForAnswer); on an X server of its own the program tells the player's
    // activations apart without it.
    const bool mutter = manager == "GNOME Shell" || manager == "Mutter";
    Answers answers = Answers::Untold;
    if (watched && xwayland && manager == "KWin")
        answers = Answers::ByCreationTime;
    else if (watched && xwayland && mutter)
        answers = Answers::ByFrameExtents;
    const bool framesTakePresses = watched && xwayland && mutter;
    return std::make_unique<X11Watch>(connection, qtWatchesSubstructure, listener, watched && !xwayland, switcher,
                                      answers, framesTakePresses);
}
