#pragma once

#include <QMargins>
#include <QRect>
#include <QScrollArea>

#include <functional>

// The top-level window of a form. Its designed bounds are the outer frame;
// the client area is what the desktop's frame leaves inside, and scroll bars
// appear when it is smaller than the controls' extent. Closing it by its
// close box asks the form (onClose) instead of closing the window.
class FormWindow : public QScrollArea {
public:
    FormWindow();

    QWidget* Client() const { return client_; }
    void SetFrameBounds(const QRect& bounds);
    void SetExtent(const QSize& extent);

    std::function<void()> onClose;
    std::function<void()> onActivate;
    std::function<void(bool minimized)> onMinimizedChange;
    std::function<bool()> isMainWindow;  // only the main window stands in the task bar

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitClientToFrame();
    void RefitIfFrameChanged();

    QWidget* client_;
    QRect frameBounds_;
    QMargins fittedMargins_;
};
