#include "qt/InputRouter.h"

#include "qt/FormWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
                     type == QEvent::Shortcut;
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease;
    if ((!key && !mouse) || !watched->isWidgetType() || QApplication::activeModalWidget())
        return false;
    if (mouse)
        return Mouse(*static_cast<QWidget*>(watched), *event);
    auto* arrived = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    if (!arrived)
        return false;
    auto* target = dynamic_cast<FormWindow*>(target_());
    FormWindow* window = target && target != arrived && target->isVisible() ? target : arrived;
    // Taken here, a key typed ahead is not matched against the old window's
    // shortcuts and comes back as a plain key press.
    if (type == QEvent::ShortcutOverride && window != arrived) {
        event->accept();
        return true;
    }
    // A shortcut is the form's to press: Qt's own click of it, 100 ms late, never comes.
    const QWidget* focused = window == arrived ? static_cast<QWidget*>(watched) : window->focusWidget();
    if (window->PressMnemonic(*event, focused) || type == QEvent::Shortcut)
        return true;
    if (window == arrived)
        return false;
    window->DeliverKey(static_cast<const QKeyEvent&>(*event));
    return true;
}

bool InputRouter::Mouse(QWidget& widget, QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const Qt::MouseButton button = mouse.button();
    // Qt may deliver the second press of a double-click as the double-click
    // event alone, or as a press followed by it at the same time.
    const bool samePress = event.type() == QEvent::MouseButtonDblClick && mouse.timestamp() == pressTime_;
    if (event.type() == QEvent::MouseButtonRelease || samePress) {
        if (!(heldBack_ & button))
            return false;
        if (event.type() == QEvent::MouseButtonRelease)
            heldBack_ &= ~button;
        return true;
    }
    heldBack_ &= ~button;  // a release that went elsewhere
    pressTime_ = mouse.timestamp();
    auto* arrived = dynamic_cast<FormWindow*>(widget.window());
    if (!arrived)
        return false;
    const QPoint global = mouse.globalPosition().toPoint();
    const QStyleHints* hints = QGuiApplication::styleHints();
    if (arrived->Pressed({mouse.timestamp(), global.x(), global.y()},
                         {hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance()}))
        return false;
    heldBack_ |= button;
    return true;
}
