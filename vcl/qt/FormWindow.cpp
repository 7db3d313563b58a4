#include "qt/FormWindow.h"

#include "qt/Placement.h"
#include "qt/QtConvert.h"
#include "qt/x11/X11.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// The frame the designs were made for, at 96 pixels per inch, across (left
// and right borders) and down (caption and borders). The designs do not say;
// this is the thickest frame inside which every design's controls still lie
// whole at its outer size (the result window's reach 341 of its 375 rows),
// and no thinner than the frames of openbox and xfwm4, under which the
// windows keep their designed outer size.
constexpr int kDesignedFrameAcross = 10;
constexpr int kDesignedFrameDown = 34;

}  // namespace

FormWindow::FormWindow(FormWindowOwner& owner) : owner_(owner), client_(new QWidget)
{
    setWindowFlags(Qt::Window);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    client_->setAutoFillBackground(true);
    setWidgetResizable(true);
    setWidget(client_);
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

void FormWindow::ShowOnTop()
{
    // A window that is mapped anew comes up on top; one already shown is raised.
    if (isVisible())
        raise();
    show();
    activateWindow();
}

std::vector<QWidget*> FormWindow::Heirs() const
{
    const std::vector<FormWindow*> heirs = owner_.KeyboardHeirs();
    return {heirs.begin(), heirs.end()};
}

void FormWindow::HideKeepingKeyboard()
{
    HideHandingOnKeyboard(this, Heirs(), [this] { hide(); });
}

void FormWindow::UnmapKeepingKeyboard()
{
    HideHandingOnKeyboard(this, Heirs(), [this] { Unmap(this); });
}

void FormWindow::PassKeyboard()
{
    HandOnKeyboard(this, Heirs());
}

// A window manager that lets a window go puts it where its frame was, which
// Qt then takes for the place inside the frame (mutter): the window would
// come back a frame's height too high.
void FormWindow::Conceal()
{
    concealedAt_ = pos();
    hide();
}

void FormWindow::Reveal()
{
    move(concealedAt_);
    show();
    raise();
}

void FormWindow::Minimize()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void FormWindow::Unminimize()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void FormWindow::DeliverKey(const QKeyEvent& key)
{
    // Qt's shortcuts answer only in the window it takes for the active one.
    const bool alt = (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    if (key.type() == QEvent::KeyPress && alt && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z &&
        owner_.MnemonicPressed(U'A' + (key.key() - Qt::Key_A)))
        return;
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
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
    resize(frameBounds_.width() - across, frameBounds_.height() - down);
}

// The window is fitted once, to the first frame the desktop gives it: later
// frames come with what the player or the desktop made of the window (a
// maximised window has a thinner frame, and the desktop tells of it before
// it tells of the state), and that stands.
void FormWindow::FitToFirstFrame()
{
    if (framed_ || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    framed_ = true;
    FitClientToFrame();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    owner_.CloseRequested();
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        owner_.Activated(TakeSwitcherChoice() ? WindowModel::Cause::Switcher : WindowModel::Cause::Desktop);
    if (event->type() == QEvent::WindowStateChange) {
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (was != isMinimized())
            owner_.MinimizedChanged(isMinimized());
    }
    QScrollArea::changeEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    FitToFirstFrame();
    QScrollArea::moveEvent(event);
}

void FormWindow::showEvent(QShowEvent* event)
{
    if (!owner_.InTaskbar())
        SkipTaskbar(this);
    FitToFirstFrame();
    QScrollArea::showEvent(event);
}
