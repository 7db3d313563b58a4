#include "qt/FormWindow.h"

#include "qt/Placement.h"
#include "qt/QtConvert.h"
#include "qt/X11Hints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWindow>
#include <QWindowStateChangeEvent>

FormWindow::FormWindow() : client_(new QWidget)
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

void FormWindow::DeliverKey(const QKeyEvent& key)
{
    // Qt's shortcuts answer only in the window it takes for the active one.
    const bool alt = (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    if (key.type() == QEvent::KeyPress && alt && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z && onMnemonic &&
        onMnemonic(U'A' + (key.key() - Qt::Key_A)))
        return;
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    QWidget* focused = focusWidget();
    QCoreApplication::sendEvent(focused ? focused : this, &copy);
}

void FormWindow::Reveal()
{
    show();
    raise();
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

// The frame's size is known only once the desktop has framed the window, so
// the client area is fitted again whenever the frame margins change.
void FormWindow::FitClientToFrame()
{
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedMargins_ = margins;
    resize(frameBounds_.width() - margins.left() - margins.right(),
           frameBounds_.height() - margins.top() - margins.bottom());
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (onClose)
        onClose();
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivate)
        onActivate();
    if (event->type() == QEvent::WindowStateChange && onMinimizedChange) {
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (was != isMinimized())
            onMinimizedChange(isMinimized());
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
    if (!isMainWindow || !isMainWindow())
        SkipTaskbar(this);
    RefitIfFrameChanged();
    QScrollArea::showEvent(event);
}

void FormWindow::RefitIfFrameChanged()
{
    if (windowHandle() && windowHandle()->frameMargins() != fittedMargins_)
        FitClientToFrame();
}
