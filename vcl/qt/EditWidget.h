#pragma once

#include <QLineEdit>

#include <string>

// A line edit that selects its whole text when the focus comes to it by the
// keyboard or with its window's first activation, as the library's edit
// fields do; a mouse click places the caret, and a window that is only
// activated again (after a message box, say) leaves the selection alone.
class EditWidget : public QLineEdit {
public:
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool leftWithItsWindow_ = false;  // the focus went when the window was deactivated
};
