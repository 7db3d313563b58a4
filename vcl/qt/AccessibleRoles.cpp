#include "qt/AccessibleRoles.h"

#include "qt/AccessibleEditText.h"
#include "qt/AccessibleInDevicePixels.h"
#include "qt/AccessibleMessageText.h"
#include "qt/AccessibleUnsaidText.h"
#include "qt/EditWidget.h"
#include "qt/FormWindow.h"
#include "qt/ImageWidget.h"
#include "qt/MessageDialog.h"
#include "qt/MessageText.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* OwnRole(QObject* object)
{
    // The widgets carry no Q_OBJECT of their own, so Qt offers them under
    // the name of the Qt class they derive from: tell them apart by type.
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* image = dynamic_cast<ImageWidget*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto* box = dynamic_cast<MessageBox*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto* field = dynamic_cast<EditWidget*>(object))
        return field->TextUnsaid() ? AccessibleUnsaidText(field) : AccessibleEditText(field);
    if (auto* text = dynamic_cast<MessageText*>(object))
        return AccessibleMessageTextOf(text);
    return nullptr;
}

// The widget whose interface Qt's own factories are being asked for.
QObject* askingQtFor = nullptr;

// Every widget's interface, the library's own or Qt's, with its place in
// the screen's pixels. Qt's own is had by asking Qt again, this factory
// standing aside for that widget; Qt then holds it in its registry, as it
// holds the library's.
QAccessibleInterface* AccessibleRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || object == askingQtFor)
        return nullptr;
    QAccessibleInterface* inner = OwnRole(object);
    if (inner) {
        QAccessible::registerAccessibleInterface(inner);
    } else {
        askingQtFor = object;
        inner = QAccessible::queryAccessibleInterface(object);
        askingQtFor = nullptr;
    }
    return inner ? InDevicePixels(widget, inner) : nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(AccessibleRole);
}
