#include "qt/EditWidget.h"

#include "qt/FocusMark.h"
#include "qt/QtConvert.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace {

// The application's font, another one while it lasts.
class ApplicationFontFor {
public:
    explicit ApplicationFontFor(const QFont& font) : saved_(QGuiApplication::font()) { QGuiApplication::setFont(font); }
    ~ApplicationFontFor() { QGuiApplication::setFont(saved_); }
    ApplicationFontFor(const ApplicationFontFor&) = delete;
    ApplicationFontFor& operator=(const ApplicationFontFor&) = delete;

private:
    QFont saved_;
};

}  // namespace

// Qt's line control lays its empty text out as the field is made, in the
// application's font, the desktop's: where that font has not been used yet,
// finding it costs a sort of every installed face. Made while the
// application's font is the field's own, it loads no font it will not draw
// in. The application's font is only swapped, not set for widgets (that is
// QApplication::setFont), so no other widget is told of it.
EditWidget* EditWidget::Make(const TFont& font)
{
    const ApplicationFontFor designed(ToQFont(font));
    return new EditWidget;
}

EditWidget::EditWidget()
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &EditWidget::KeepFirstLine);
}

EditWidget::~EditWidget()
{
    delete focusMark_;
}

bool EditWidget::TooNarrowForCaret() const
{
    return width() <= 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

// Whatever the player's edit inserted (typed, pasted, dropped, an undo) lies
// between what it left unchanged at both ends; a line break cuts it short.
void EditWidget::KeepFirstLine(const QString& edited)
{
    const qsizetype shorter = std::min(text_.size(), edited.size());
    qsizetype head = 0;
    while (head < shorter && text_[head] == edited[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && text_[text_.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    const QString inserted = edited.mid(head, edited.size() - head - tail);
    const qsizetype lineBreak = inserted.indexOf(QRegularExpression("[\r\n]"));
    if (lineBreak < 0) {
        text_ = edited;
        return;
    }
    text_ = edited.left(head) + inserted.left(lineBreak) + edited.right(tail);
    setText(text_);
    setCursorPosition(static_cast<int>(head + lineBreak));
}

void EditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool backWithItsWindow = leftWithItsWindow_ && event->reason() == Qt::ActiveWindowFocusReason;
    if (event->reason() != Qt::MouseFocusReason && !backWithItsWindow)
        selectAll();
    if (TooNarrowForCaret()) {
        if (!focusMark_)
            focusMark_ = new FocusMark;
        focusMark_->setWidget(this);
    }
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    leftWithItsWindow_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (focusMark_)
        focusMark_->setWidget(nullptr);
    if (!leftWithItsWindow_)
        DeselectQuietly();
    QLineEdit::focusOutEvent(event);
}

// Qt's line control, the field's child, tells screen readers of every change
// to the selection through its signals.
QObject* EditWidget::LineControl() const
{
    for (QObject* child : children())
        if (child->inherits("QWidgetLineControl"))
            return child;
    return nullptr;
}

// The selection goes as Qt would drop it, but without the notice to screen
// readers, which would say "text unselected" of a field the player has just
// left.
void EditWidget::DeselectQuietly()
{
    if (!hasSelectedText())
        return;
    {
        const QSignalBlocker quiet(LineControl());
        deselect();
    }
    update();
}

std::string EditWidget::Text() const
{
    return FromQString(text());
}

void EditWidget::SetText(const std::string& text)
{
    DeselectQuietly();
    text_ = ToQString(text);
    setText(text_);
    // Written by the program, even unchanged, the text is what it has found.
    SayText();
}

void EditWidget::KeepTextUnsaid()
{
    if (textUnsaid_)
        return;
    textUnsaid_ = true;
    connect(this, &QLineEdit::textEdited, this, &EditWidget::SayText);
    ForgetAccessible();
}

void EditWidget::SayText()
{
    if (!textUnsaid_)
        return;
    textUnsaid_ = false;
    disconnect(this, &QLineEdit::textEdited, this, &EditWidget::SayText);
    ForgetAccessible();
}

// Screen readers are told of the field by an interface made on their first
// question and kept: dropped, the next question makes the one that fits now.
void EditWidget::ForgetAccessible()
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}
