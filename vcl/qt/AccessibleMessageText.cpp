/*
 * Answers a screen reader's questions about a message box's text from the whole text, even while
 * the widget shows it shortened. Offsets count in the whole text on both sides; where a place on
 * the screen is involved, MessageText translates them to or from positions in the document shown.
 * Nothing is kept here, so each answer follows the widget's present text.
 */
#include "qt/AccessibleMessageText.h"

#include "qt/AccessibleTextWithoutCaret.h"
#include "qt/MessageText.h"

#include <QAccessibleWidget>
#include <QTextCursor>

#include <algorithm>

namespace {

// Read-only, with no caret or selection; places exist for the characters
// that show. A screen reader may ask for the interface as soon as the text
// exists, before its text is set: whether it offers the text is decided at
// each question, by whether the text shows shortened.
class AccessibleMessageText : public QAccessibleWidget, public AccessibleTextWithoutCaret {
public:
    explicit AccessibleMessageText(MessageText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return Text()->Shortened() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // Before the text is shortened, the value is whatever Qt's widget interface gives.
        return kind == QAccessible::Value && Text()->Shortened() ? Whole() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }

    QRect characterRect(int offset) const override
    {
        const MessageText* text = Text();
        // A negative position means that the character is not among those shown, and so has no
        // place.
        const int position = text->ShownPosition(offset);
        if (position < 0)
            return {};
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        const QRect caret = text->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const int right = std::max(text->cursorRect(cursor).left(), caret.left() + 1);
        return QRect(text->viewport()->mapToGlobal(caret.topLeft()), QPoint(0, 0))
            .adjusted(0, 0, right - caret.left() - 1, caret.height() - 1);
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const MessageText* text = Text();
        const QPoint local = text->viewport()->mapFromGlobal(point);
        // cursorForPosition() gives the nearest position for any point, so without this check a
        // point outside the text would be answered with a character at its edge.
        if (!text->viewport()->rect().contains(local))
            return -1;
        return static_cast<int>(text->WholeOffset(text->cursorForPosition(local).position()));
    }

private:
    // The constructor takes nothing but a MessageText, which is what makes the cast hold.
    MessageText* Text() const { return static_cast<MessageText*>(widget()); }
    const QString& Whole() const { return Text()->WholeText(); }
};

}  // namespace

QAccessibleInterface* AccessibleMessageTextOf(MessageText* text)
{
    return new AccessibleMessageText(text);
}
