#include "FormWindow.h"

#include "X11Hints.h"

#include <QCloseEvent>
#include <QWindowStateChangeEvent>
#include <QScrollBar>
#include <QWindow>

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

void FormWindow::SetFrameBounds(const QRect& bounds)
{
    frameBounds_ = bounds;
    move(bounds.topLeft());
    FitClientToFrame();
}

void FormWindow::SetExtent(const QSize& extent)
{
    client_->setMinimumSize(extent);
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
