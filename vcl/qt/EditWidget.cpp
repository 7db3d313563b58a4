#include "EditWidget.h"

#include "QtConvert.h"

#include <QFocusEvent>

void EditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool backWithItsWindow = leftWithItsWindow_ && event->reason() == Qt::ActiveWindowFocusReason;
    if (event->reason() != Qt::MouseFocusReason && !backWithItsWindow)
        selectAll();
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    leftWithItsWindow_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

std::string EditWidget::Text() const
{
    return FromQString(text());
}

void EditWidget::SetText(const std::string& text)
{
    setText(ToQString(text));
}
