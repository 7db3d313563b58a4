#include "qt/ButtonWidget.h"

#include "qt/QtConvert.h"

#include <QKeyEvent>

ButtonWidget::ButtonWidget()
{
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void ButtonWidget::SetCaption(const std::string& caption)
{
    setText(ToQString(caption));
}

char32_t ButtonWidget::Mnemonic() const
{
    const QString caption = text();
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper().unicode();
        ++i;
    }
    return 0;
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
    if (modifiers == Qt::NoModifier && text.size() == 1 && text[0].isLetter() && onLetter &&
        onLetter(text[0].toUpper().unicode()))
        return;
    QPushButton::keyPressEvent(event);
}
