#include "ButtonWidget.h"

#include <QKeyEvent>

ButtonWidget::ButtonWidget()
{
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

bool ButtonWidget::event(QEvent* event)
{
    // Qt animates a mnemonic's click and presses it 100 ms later; the
    // library's buttons answer their mnemonic at once.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    const QString text = event->text();
    if (modifiers == Qt::NoModifier && text.size() == 1 && text[0].isLetter() && onLetter && onLetter(text[0]))
        return;
    QPushButton::keyPressEvent(event);
}
