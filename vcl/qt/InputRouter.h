#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Watches the input that reaches the program's windows. Keys that arrive at
// one of them go on to the window the program takes for the active one
// (`target`), when that is another: the desktop activates a newly shown
// window some milliseconds late, and keys typed meanwhile still arrive at
// the window before it. A key that stands for a mnemonic goes to that
// window's FormWindow::PressMnemonic, however it came: Qt's shortcut from a
// button's "&" (Qt matches it in the window it takes for the active one, in
// every layout, and takes the key before screen readers echo it), or a key press. A mouse press goes where it arrives,
// and tells its window that the player chose it; a press the window turns down reaches none of its widgets, nor do the
// double-click and release that follow it. The keys of a modal box are left alone.
class InputRouter : public QObject {
public:
    explicit InputRouter(std::function<QWidget*()> target) : target_(std::move(target)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Mouse(QWidget& widget, QEvent& event);

    std::function<QWidget*()> target_;
    Qt::MouseButtons heldBack_;  // pressed, and turned down by the window
    quint64 pressTime_ = 0;  // of the last press seen
};
