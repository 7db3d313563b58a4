#pragma once

#include <QLineEdit>

// A line edit that selects its whole text when the keyboard brings the focus
// to it, as the library's edit fields do; a mouse click places the caret.
class EditWidget : public QLineEdit {
protected:
    void focusInEvent(QFocusEvent* event) override;
};
