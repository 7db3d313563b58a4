#pragma once

#include <QLineEdit>
#include <QPointer>

#include <string>

class FocusMark;
struct TFont;

// A line edit that selects its whole text when the focus comes to it by the
// keyboard or with its window's first activation, as the library's edit
// fields do; a mouse click places the caret, and a window that is only
// activated again (after a message box, say) leaves the selection alone.
// Like the library's single-line fields, it has no length limit, and of
// text pasted or dropped into it keeps what comes before the first line break.
// A field too narrow to show its caret is ringed while it has the focus.
class EditWidget : public QLineEdit {
public:
    // A field made in the font given, which it is then drawn in until told
    // otherwise.
    static EditWidget* Make(const TFont& font);
    ~EditWidget() override;

    std::string Text() const;
    // Written by the program, the text replaces any selection without a
    // notice to screen readers that the selection went.
    void SetText(const std::string& text);

    // Screen readers find the field empty until the player edits it or the
    // program writes it: its designed text stands for no value.
    void KeepTextUnsaid();
    bool TextUnsaid() const { return textUnsaid_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EditWidget();

    void KeepFirstLine(const QString& edited);
    QObject* LineControl() const;
    void DeselectQuietly();
    bool TooNarrowForCaret() const;

    void SayText();
    void ForgetAccessible();

    bool textUnsaid_ = false;
    bool leftWithItsWindow_ = false;  // the focus went when the window was deactivated
    QString text_;  // as it was before the player's latest edit
    QPointer<FocusMark> focusMark_;  // made on the first focus; its parent, the form, may go first
};
