#include "qt/AccessibleRoles.h"

#include "qt/AccessibleMessageText.h"
#include "qt/AccessibleUnsaidText.h"
#include "qt/EditWidget.h"
#include "qt/FormWindow.h"
#include "qt/ImageWidget.h"
#include "qt/MessageDialog.h"
#include "qt/MessageText.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AccessibleRole(const QString&, QObject* object)
{
    // The widgets carry no Q_OBJECT of their own, so Qt offers them under
    // the name of the Qt class they derive from: tell them apart by type.
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* image = dynamic_cast<ImageWidget*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto* box = dynamic_cast<MessageBox*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto* field = dynamic_cast<EditWidget*>(object); field && field->TextUnsaid())
        return AccessibleUnsaidText(field);
    if (auto* text = dynamic_cast<MessageText*>(object))
        return AccessibleMessageTextOf(text);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(AccessibleRole);
}
