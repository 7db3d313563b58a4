#pragma once

#include "TWindowState.h"

#include <QKeyEvent>
#include <QMargins>
#include <QRect>
#include <QScrollArea>

#include <functional>
#include <string>

// The top-level window of a form. Its designed bounds are the outer frame;
// the client area is what the desktop's frame leaves inside, and scroll bars
// appear when it is smaller than the controls' extent. Closing it by its
// close box asks the form (onClose) instead of closing the window.
class FormWindow : public QScrollArea {
public:
    FormWindow();

    QWidget* Client() const { return client_; }
    void SetCaption(const std::string& caption);
    void SetFrameBounds(int left, int top, int width, int height);
    // The controls' extent, below which the client area scrolls.
    void SetExtent(int width, int height);

    // Visible, on top and active.
    void ShowOnTop();
    void Conceal() { hide(); }
    void Reveal();
    void Raise() { raise(); }
    bool IsShown() const { return isVisible(); }
    bool IsActive() const { return isActiveWindow(); }
    TWindowState State() const;
    void SetState(TWindowState state);

    std::function<void()> onClose;
    std::function<void()> onActivate;
    std::function<void(bool minimized)> onMinimizedChange;
    std::function<bool()> isMainWindow;  // only the main window stands in the task bar
    std::function<bool(char32_t)> onMnemonic;  // an upper-case letter with Alt; true when a button took it
    std::function<void()> onDestroyedOutside;  // another program destroyed the window
    std::function<void()> onPressed;  // the player pressed a mouse button in it
    std::function<void()> onMappedWhileHidden;  // the window manager mapped it after the program hid it

    // A key typed while the desktop still had another of the program's
    // windows active: to the focused control, a mnemonic to the form.
    void DeliverKey(const QKeyEvent& key);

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
