#pragma once

#include "qt/EditedLine.h"
#include "qt/LineLayout.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPointer>
#include <QWidget>

#include <string>

class FocusMark;
class QMenu;
class QStyleOptionFrame;
struct TFont;

// A single-line edit field, drawn and edited as Qt's line edit is (its
// frame, keys, mouse, clipboard, context menu, input methods and screen
// readers' interface), that holds its text once, lays out only the part it
// shows and keeps its undo steps as ranges: a text of millions of
// characters costs about its own size.
// It selects its whole text when the focus comes to it by the keyboard or
// with its window's first activation, as the library's edit fields do; a
// mouse click places the caret, and a window that is only activated again
// (after a message box, say) leaves the selection alone. Like the library's
// single-line fields, it has no length limit, and of text pasted, dropped or
// otherwise put into it keeps what comes before the first line break.
// A field too narrow to show its caret is ringed while it has the focus.
class EditWidget : public QWidget {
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

    // What the player's keys, mouse and menu do, and screen readers ask for.
    const EditedLine& Line() const { return line_; }
    QString SelectedText() const;
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll();
    void Copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void Cut();
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void EraseSelection();
    void Undo();
    void Redo();
    // Replaces [from, to) as the player would, keeping the first line.
    void Replace(std::size_t from, std::size_t to, const QString& text);
    // The menu Qt's line edit offers, in Qt's own (translated) words.
    QMenu* ContextMenu();
    // A character's place and the position nearest a point, in the field's
    // own coordinates.
    QRect CharacterRect(std::size_t position);
    std::size_t PositionAt(QPoint point);

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    EditWidget();

    void Edit(std::size_t from, std::size_t to, const QString& text, EditedLine::Kind kind);
    void Changed(EditedLine::Change change, const QString& removed, std::size_t anchor, std::size_t caret);
    QString Removed(EditedLine::Change change) const;
    void Moved(std::size_t anchor, std::size_t caret, bool quietly = false);
    void MoveCaret(std::size_t caret, bool keepAnchor);
    void Erase(std::size_t from, std::size_t to);
    void TakeStep(bool back);
    std::size_t Stop(bool forward, bool words) const;
    bool HandleKey(const QKeyEvent& event);
    void InitStyleOption(QStyleOptionFrame* option) const;
    QRect LineRect() const;
    void LayOut(bool scroll = false);
    void RestartBlinking();
    void DeselectQuietly();
    bool TooNarrowForCaret() const;

    void SayText();
    void ForgetAccessible();

    EditedLine line_;
    LineLayout layout_;
    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
    int preeditCursor_ = 0;
    bool caretShown_ = false;  // while it has the focus, and the input method does not hide it
    bool blinkOn_ = true;
    QBasicTimer blink_;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
    std::size_t dropCaret_ = 0;  // where a drag over the field would drop
    bool dropping_ = false;

    bool textUnsaid_ = false;
    bool leftWithItsWindow_ = false;  // the focus went when the window was deactivated
    QPointer<FocusMark> focusMark_;  // made on the first focus; its parent, the form, may go first
};
