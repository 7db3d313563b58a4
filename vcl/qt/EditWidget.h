#pragma once

#include <QLineEdit>

#include <string>

// A line edit that selects its whole text when the keyboard brings the focus
// to it, as the library's edit fields do; a mouse click places the caret.
class EditWidget : public QLineEdit {
public:
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
