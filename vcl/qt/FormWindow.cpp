#include "qt/FormWindow.h"

#include "qt/DesignedPalette.h"
#include "qt/Placement.h"
#include "qt/Platform.h"
#include "qt/QtConvert.h"
#include "qt/x11/X11.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// The frame the designs were made for, at 96 pixels per inch, across (left
// and right borders) and down (caption and borders). The designs do not say;
// this is the thickest frame inside which every design's controls still lie
// whole at its outer size (the result window's reach 341 of its 375 rows),
// and no thinner than the frames of openbox and xfwm4, under which the
// windows keep their designed outer size.
constexpr int kDesignedFrameAcross = 10;
constexpr int kDesignedFrameDown = 34;
// Longer than a compositor takes to give a newly shown window the keyboard.
constexpr std::chrono::milliseconds kKeyboardHandOver(500);

}  // namespace

FormWindow::FormWindow(FormWindowOwner& owner, WindowEvents& events, DesktopWatch& desktop, WindowModel::Window id)
    : owner_(owner), events_(events), desktop_(desktop), id_(id), client_(new QWidget)
{
    setWindowFlags(Qt::Window);
    setFrameShape(QFrame::NoFrame);
    // Controls, scroll bars and the focus drawn in the colours the designed
    // texts stay readable on.
    setPalette(DesignedPalette());
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    client_->setAutoFillBackground(true);
    setWidgetResizable(true);
    setWidget(client_);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (!leaving_ || focused == windowHandle())
            return;
        FinishLeaving();
        // The compositor gave the keyboard to another of the program's windows,
        // its answer to the show, and the window that leaves holds none: no
        // activation of the compositor's own is still to come for either.
        if (focused)
            Tell(WindowModel::Event::Answered);
    });
}

void FormWindow::SetCaption(const std::string& caption)
{
    setWindowTitle(ToQString(caption));
}

void FormWindow::SetFrameBounds(int left, int top, int width, int height)
{
    frameBounds_ = QRect(left, top, width, height);
    move(ReachablePlace(frameBounds_));
    FitClientToFrame();
}

void FormWindow::SetExtent(int width, int height)
{
    client_->setMinimumSize(width, height);
}

void FormWindow::CarryOut(WindowModel::Step::Kind step)
{
    switch (step) {
    case WindowModel::Step::Activate:
        return Activate();
    case WindowModel::Step::Raise:
        return raise();
    case WindowModel::Step::Minimize:
        return Minimize();
    case WindowModel::Step::Unminimize:
        return Unminimize();
    case WindowModel::Step::Withdraw:
        return Withdraw();
    case WindowModel::Step::Reappear:
        return Reappear();
    case WindowModel::Step::PassKeyboard:
        return PassKeyboard();
    case WindowModel::Step::Unmap:
        return Unmap();
    case WindowModel::Step::ToPreviousProgram:
        return ToPreviousProgram();
    case WindowModel::Step::Focus:
        return Focus();
    }
}

void FormWindow::Activate()
{
    leaving_ = false;
    // A window that is mapped anew comes up on top; one already shown is raised.
    if (isVisible())
        raise();
    MapBelongingToEntry();
    activateWindow();
    Tell(WindowModel::Event::Shown);
    desktop_.AskForAnswer(*this);
}

void FormWindow::MapBelongingToEntry()
{
    const bool mapping = !isVisible();
    show();
    if (mapping && !owner_.InTaskbar()) {
        AskToSkipTaskbar(this);
        mayAskOffTaskbar_ = true;
    }
    if (FormWindow* entry = owner_.EntryWindow(); entry && desktop_.KeepsBelongingWhole())
        BelongTo(this, entry);
}

std::vector<QWidget*> FormWindow::Heirs() const
{
    const std::vector<FormWindow*> heirs = owner_.KeyboardHeirs();
    return {heirs.begin(), heirs.end()};
}

// Where the keyboard moves late, a window that holds it stays on the screen
// until it has moved (kKeyboardHandOver at the most), keys reaching it
// going on to the program's active window as ever.
void FormWindow::LeaveKeepingKeyboard()
{
    const std::vector<QWidget*> heirs = Heirs();
    if (KeyboardMovesLate() && QGuiApplication::focusWindow() == windowHandle() && !heirs.empty()) {
        leaving_ = true;
        QTimer::singleShot(kKeyboardHandOver, this, [this] { FinishLeaving(); });
        return;
    }
    HideHandingOnKeyboard(this, heirs, [this] { hide(); });
}

void FormWindow::HideKeepingKeyboard()
{
    LeaveKeepingKeyboard();
    Tell(WindowModel::Event::Hidden);
    desktop_.AskForAnswer(*this);
}

void FormWindow::FinishLeaving()
{
    if (!leaving_)
        return;
    leaving_ = false;
    hide();
}

void FormWindow::Unmap()
{
    HideHandingOnKeyboard(this, Heirs(), [this] { ::Unmap(this); });
}

void FormWindow::PassKeyboard()
{
    HandOnKeyboard(this, Heirs());
}

// A window manager that lets a window go puts it where its frame was, which
// Qt then takes for the place inside the frame (mutter, openbox): the window
// would come back a frame's height too high.
void FormWindow::Withdraw()
{
    leaving_ = false;
    concealedAt_ = pos();
    concealedInside_ = geometry().topLeft();
    hide();
    desktop_.AskForAnswer(*this);
}

// A window that the window manager minimised along with the main window
// (its own, as the desktop counts it) before the program withdrew it would
// come back minimised: it comes back as a normal one. Qt's own place for it
// may be the one the window manager left it at, or one it has not heard of.
// The window manager may focus it as it comes back, as after a show.
void FormWindow::Reappear()
{
    leaving_ = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    move(concealedAt_);
    PlaceClientAreaAt(this, concealedInside_);
    MapBelongingToEntry();
    raise();
    desktop_.AskForAnswer(*this);
}

void FormWindow::ToPreviousProgram()
{
    desktop_.ActivatePreviousProgram();
}

// The window manager answers the program's minimise and withdrawals as it
// answers a hide, by activating a window of its choice, perhaps one the
// program is still withdrawing: that activation is its own, not the player's.
void FormWindow::Minimize()
{
    setWindowState(windowState() | Qt::WindowMinimized);
    desktop_.AskForAnswer(*this);
}

// Unrolled before Qt maps it again: a window manager that focuses a window
// mapped while it is shaded focuses its frame, and may not move the focus
// into the window as it unrolls it nor when asked to activate it, which it
// takes for done (xfwm4): keys would go nowhere. The window manager may
// focus a window it brings back, as after a show.
void FormWindow::Unminimize()
{
    if (shaded_)
        Unshade(this);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    desktop_.AskForAnswer(*this);
}

void FormWindow::SetShaded(bool shaded)
{
    if (shaded == shaded_)
        return;
    shaded_ = shaded;
    Tell(shaded ? WindowModel::Event::Minimized : WindowModel::Event::Restored);
}

// Mutter through Xwayland may drop the mark of a window shown again before
// it had let the window go, the request after the map included, and writes
// the states without it; asked again then, it keeps it. Once each time the
// mark was seen, so that a window manager that refuses it is not asked on.
void FormWindow::KeepOffTaskbar()
{
    if (!IsShown() || owner_.InTaskbar())
        return;
    if (SkipsTaskbar(this))
        mayAskOffTaskbar_ = true;
    else if (std::exchange(mayAskOffTaskbar_, false))
        AskToSkipTaskbar(this);
}

namespace {

char32_t LetterOf(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z ? U'A' + (key - Qt::Key_A) : 0;
}

}  // namespace

// A key press of another layout's letter (a Russian one's) stands for the
// Latin letter on its key, as it does in Qt's shortcuts; a plain letter is
// the one it types.
bool FormWindow::PressMnemonic(const QEvent& input, const QWidget* focused)
{
    char32_t letter = 0;
    if (input.type() == QEvent::Shortcut) {
        letter = LetterOf(static_cast<const QShortcutEvent&>(input).key()[0].key());
    } else if (input.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(input);
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
        if (modifiers == Qt::AltModifier)
            letter = LetterOf(key.key()) ? LetterOf(key.key()) : LatinLetterOfKey(key.nativeScanCode());
        else if (modifiers == Qt::NoModifier && qobject_cast<const QAbstractButton*>(focused) &&
                 key.text().size() == 1 && key.text()[0].isLetter())
            letter = key.text()[0].toUpper().unicode();
    }
    return letter && owner_.PressMnemonic(letter);
}

void FormWindow::DeliverKey(const QKeyEvent& key)
{
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    copy.setTimestamp(key.timestamp());
    QWidget* focused = focusWidget();
    QCoreApplication::sendEvent(focused ? focused : this, &copy);
}

TWindowState FormWindow::State() const
{
    if (isMinimized())
        return TWindowState::wsMinimized;
    return isMaximized() ? TWindowState::wsMaximized : TWindowState::wsNormal;
}

void FormWindow::SetState(TWindowState state)
{
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == TWindowState::wsMinimized)
        states |= Qt::WindowMinimized;
    else if (state == TWindowState::wsMaximized)
        states |= Qt::WindowMaximized;
    setWindowState(states);
}

// The desktop's frame is known only once it has framed the window. Where it
// is no thicker than the designed one, the window keeps its designed outer
// size; where it is thicker, the client area the design implies.
void FormWindow::FitClientToFrame()
{
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int across = std::min(margins.left() + margins.right(), kDesignedFrameAcross);
    const int down = std::min(margins.top() + margins.bottom(), kDesignedFrameDown);
    fittedMargins_ = margins;
    fittedSize_ = QSize(frameBounds_.width() - across, frameBounds_.height() - down);
    resize(fittedSize_);
}

// Qt learns the frame in steps while the desktop frames a window (the first
// margins may be read off a frame not yet finished), so the window is fitted
// again whenever they change, but only while it still has the size the
// program gave it: a window the player resized or the desktop maximised has
// another, and a maximised window's frame changes before its state does.
// A window being mapped has no frame for a moment; the fit stays.
void FormWindow::RefitIfFrameChanged()
{
    if (!windowHandle() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        size() != fittedSize_)
        return;
    const QMargins margins = windowHandle()->frameMargins();
    if (!margins.isNull() && margins != fittedMargins_)
        FitClientToFrame();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    owner_.CloseRequested();
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        if (active && !(toldActive_ && ActivationsRepeat()))
            Tell(desktop_.TakeActivation(*this));
        toldActive_ = active;
    }
    if (event->type() == QEvent::WindowStateChange) {
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        // Only the desktop minimises a window on the screen; the program changes hidden ones.
        if (was != isMinimized() && isVisible())
            Tell(isMinimized() ? WindowModel::Event::Minimized : WindowModel::Event::Restored);
    }
    QScrollArea::changeEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    RefitIfFrameChanged();
    QScrollArea::moveEvent(event);
}

void FormWindow::showEvent(QShowEvent* event)
{
    if (!owner_.InTaskbar())
        SkipTaskbar(this);
    RefitIfFrameChanged();
    QScrollArea::showEvent(event);
}

bool FormWindowReports::Reports(const QWidget& window) const
{
    return dynamic_cast<const FormWindow*>(&window) != nullptr;
}

bool FormWindowReports::ShownForTheProgram(const QWidget& window) const
{
    return static_cast<const FormWindow&>(window).IsShown();
}

void FormWindowReports::On(QWidget& window, WindowModel::Event::Kind kind)
{
    static_cast<FormWindow&>(window).Tell(kind);
}

void FormWindowReports::Shaded(QWidget& window, bool shaded)
{
    auto& form = static_cast<FormWindow&>(window);
    form.SetShaded(shaded);
    form.KeepOffTaskbar();
}

void FormWindowReports::DestroyedOutside(QWidget& window)
{
    static_cast<FormWindow&>(window).Owner().DestroyedOutside();
}
