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
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return SpaceKey(*static_cast<QKeyEvent*>(event));
    return QPushButton::event(event);
}

namespace {

// No desktop repeats a held key sooner than this after it went down.
constexpr quint64 kRepeatDelayFloor = 100;  // milliseconds

}  // namespace

// Qt on X takes a release followed by a press of the same key at the same
// time for the key's auto-repeat, and buttons ignore auto-repeated Space.
// Taps typed at machine speed come so, and each must press the button as
// Enter does. A release counts as a held key's repeat only once the key has
// been down longer than any desktop waits before repeating it, and a press
// as a repeat only while the key is down.
bool ButtonWidget::SpaceKey(QKeyEvent& key)
{
    const bool press = key.type() == QEvent::KeyPress;
    if (key.isAutoRepeat() && (press ? spaceDown_ : key.timestamp() - spaceDownAt_ >= kRepeatDelayFloor))
        return true;
    spaceDown_ = press;
    if (press)
        spaceDownAt_ = key.timestamp();
    QKeyEvent tap(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                  key.nativeModifiers(), key.text(), false, key.count());
    tap.setTimestamp(key.timestamp());
    const bool taken = QPushButton::event(&tap);
    key.setAccepted(tap.isAccepted());
    return taken;
}
