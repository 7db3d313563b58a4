/*
 * Exposes an edit field to assistive technology through Qt's text and editable text interfaces.
 * Offsets coming in for reading, selecting or editing pass through Range, which turns them into an
 * ordered pair inside the text. Selections and edits are then handed to the EditWidget, while the
 * state is read from its EditedLine. Queries for words and other boundaries go through Around,
 * which lets Qt search a StretchText, a limited copy of the text, and shifts the result back to
 * the field's offsets.
 */
#include "qt/AccessibleEditText.h"

#include "qt/AccessibleField.h"
#include "qt/AccessibleTextWithoutCaret.h"
#include "qt/EditWidget.h"
#include "qt/TextStops.h"

#include <algorithm>

namespace {

// Word and sentence boundaries are looked for this far around an offset.
constexpr int kStretch = 4096;

// A stretch of the field's text as a text of its own, whose boundaries Qt's
// default text interface finds.
class StretchText : public AccessibleTextWithoutCaret {
public:
    explicit StretchText(QString text) : text_(std::move(text)) {}

    QString text(int startOffset, int endOffset) const override
    {
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    // A copied stretch has no place on the screen, so the geometry queries answer with a null
    // rectangle and -1.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }

private:
    QString text_;
};

class AccessibleEdit : public AccessibleField,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEdit(EditWidget* field) : AccessibleField(field) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts matter because the result is a void pointer: each interface is a separate base
        // at its own address, and returning plain "this" would hand Qt the wrong one.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return AccessibleField::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value is the whole content of the field; the other kinds of text come from Qt's
        // widget implementation.
        return kind == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(kind);
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override
    {
        const auto [from, to] = Range(startOffset, endOffset);
        return Stretch(Line().Text(), from, to);
    }
    int characterCount() const override { return static_cast<int>(Line().Size()); }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Without a selection, or for an index other than 0, both offsets stay 0.
        if (index == 0 && Line().HasSelection()) {
            *startOffset = static_cast<int>(Line().SelectionStart());
            *endOffset = static_cast<int>(Line().SelectionEnd());
        }
    }
    int selectionCount() const override { return Line().HasSelection() ? 1 : 0; }
    // The field has a single selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        // Selecting an empty range at the caret drops the selection.
        if (index == 0)
            Field()->Select(Line().Caret(), Line().Caret());
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        const auto [from, to] = Range(startOffset, endOffset);
        Field()->Select(from, to);
    }
    int cursorPosition() const override { return static_cast<int>(Line().Caret()); }
    void setCursorPosition(int position) override
    {
        // Only the lower bound is used: in a text of 10 characters, position 50 becomes 10 and -1
        // becomes 0.
        const auto [at, unused] = Range(position, position);
        Field()->Select(at, at);
    }
    QRect characterRect(int offset) const override
    {
        const QRect place = Field()->CharacterRect(static_cast<std::size_t>(std::max(0, offset)));
        // A null rectangle is passed on as it is, since mapping it would give it a position on the
        // screen.
        return place.isNull() ? place : QRect(Field()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Field()->mapFromGlobal(point);
        if (!Field()->rect().contains(local))
            return -1;
        return static_cast<int>(Field()->PositionAt(local));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The order leaves the caret at startIndex. Any selection is lost, because
        // setCursorPosition selects an empty range.
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return Around(offset, boundary, startOffset, endOffset, &QAccessibleTextInterface::textBeforeOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return Around(offset, boundary, startOffset, endOffset, &QAccessibleTextInterface::textAfterOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return Around(offset, boundary, startOffset, endOffset, &QAccessibleTextInterface::textAtOffset);
    }

    // The editable text interface: edits as the player's.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Insertions and deletions arrive here too, an insertion as an empty range and a deletion
        // as an empty text.
        const auto [from, to] = Range(startOffset, endOffset);
        Field()->Replace(from, to, text);
    }

private:
    using Boundaries = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;

    // The cast holds because the constructor accepts nothing but an EditWidget.
    EditWidget* Field() const { return static_cast<EditWidget*>(widget()); }
    const EditedLine& Line() const { return Field()->Line(); }

    // Clamps both offsets to the text and puts them in order; a negative end means the end of the
    // text, a negative start its beginning. In a text of 10 characters, (2, -1) gives 2 to 10, (7,
    // 3) gives 3 to 7 and (-5, 4) gives 0 to 4.
    std::pair<std::size_t, std::size_t> Range(int startOffset, int endOffset) const
    {
        // Kept signed, so that a negative offset is compared as negative and not as a huge
        // unsigned number.
        const auto size = static_cast<qint64>(Line().Size());
        const auto from = static_cast<std::size_t>(std::clamp<qint64>(startOffset, 0, size));
        const auto to = static_cast<std::size_t>(std::clamp<qint64>(endOffset < 0 ? size : endOffset, 0, size));
        return {std::min(from, to), std::max(from, to)};
    }

    // Qt's own boundaries, found in a stretch of the text around offset;
    // the line is one line, so a line or paragraph is all of it. The caret
    // stands for offset -2, the end for -1.
    QString Around(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset,
                   Boundaries find) const
    {
        const int size = characterCount();
        // The special offsets are resolved against the whole field first, because the stretch has
        // an end of its own that need not be the field's.
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1)
            offset = size;
        const bool whole = boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
                           boundary == QAccessible::NoBoundary;
        // At offset 10000 in a text of 20000 the stretch runs from about 5904 to 14096, before
        // GraphemeEdge settles the exact edges. This bounds the work in a long text, but a word or
        // sentence reaching past an edge is cut there.
        const std::size_t from =
            whole ? 0 : GraphemeEdge(Line().Text(), static_cast<std::size_t>(std::max(0, offset - kStretch)));
        const std::size_t to =
            whole ? Line().Size()
                  : GraphemeEdge(Line().Text(), static_cast<std::size_t>(std::clamp(offset + kStretch, 0, size)));
        const StretchText stretch(Stretch(Line().Text(), from, to));
        const int shift = static_cast<int>(from);
        // Called on the stretch, not on this object, where the virtual call would lead back to the
        // overrides above and recurse without end. If the stretch starts at 5904, offset 10000 is
        // asked for as 4096, and a word found at 4090 to 4100 is reported as 9994 to 10004.
        const QString found = (stretch.*find)(offset - shift, boundary, startOffset, endOffset);
        // A negative offset is Qt's sign that nothing was found, so it is passed on without the
        // shift.
        if (*startOffset >= 0)
            *startOffset += shift;
        if (*endOffset >= 0)
            *endOffset += shift;
        return found;
    }
};

}  // namespace

QAccessibleInterface* AccessibleEditText(EditWidget* field)
{
    // No pointer to the new object is kept here; it belongs to the caller.
    return new AccessibleEdit(field);
}
