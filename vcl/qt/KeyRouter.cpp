#include "KeyRouter.h"

#include "FormWindow.h"

#include <QApplication>
#include <QKeyEvent>

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType() || QApplication::activeModalWidget())
        return false;
    auto* arrived = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    auto* target = dynamic_cast<FormWindow*>(target_());
    if (!arrived || !target || target == arrived || !target->isVisible())
        return false;
    // Taken here, the key is not matched against the old window's mnemonics
    // and comes back as a plain key press.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    target->DeliverKey(*static_cast<QKeyEvent*>(event));
    return true;
}
