#pragma once

#include <QFocusFrame>

// A ring in the highlight colour around a widget too narrow to show its own
// focus, drawn just outside it while it has the focus and gone again with
// the focus, so that the window keeps every designed pixel otherwise.
class FocusMark : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};
