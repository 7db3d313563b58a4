#pragma once

#include <QLabel>

#include <string>

// A label's text, shown as plain text, and its size when it fits its text.
class LabelWidget : public QLabel {
public:
    LabelWidget();

    void SetCaption(const std::string& caption);
    void FitToText(int left, int top);
    void SetBuddy(QWidget* buddy) { setBuddy(buddy); }
};
