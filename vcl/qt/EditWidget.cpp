#include "EditWidget.h"

#include "QtConvert.h"

#include <QFocusEvent>

void EditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

std::string EditWidget::Text() const
{
    return FromQString(text());
}

void EditWidget::SetText(const std::string& text)
{
    setText(ToQString(text));
}
