#include "qt/InputRouter.h"

#include "qt/FormWindow.h"

#include <QApplication>
#include <QKeyEvent>

bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if ((!key && type != QEvent::MouseButtonPress) || !watched->isWidgetType() || QApplication::activeModalWidget())
        return false;
    auto* arrived = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    if (!arrived)
        return false;
    if (!key) {
        arrived->Owner().Pressed();
        return false;
    }
    auto* target = dynamic_cast<FormWindow*>(target_());
    if (!target || target == arrived || !target->isVisible())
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
