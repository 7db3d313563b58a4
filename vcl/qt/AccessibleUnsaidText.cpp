#include "qt/AccessibleUnsaidText.h"

#include "qt/AccessibleTextWithoutCaret.h"
#include "qt/EditWidget.h"

#include <QAccessibleWidget>

namespace {

class AccessibleUnsaid : public QAccessibleWidget, public AccessibleTextWithoutCaret {
public:
    explicit AccessibleUnsaid(EditWidget* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? QString() : QAccessibleWidget::text(kind);
    }

    QString text(int, int) const override { return {}; }
    int characterCount() const override { return 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
};

}  // namespace

QAccessibleInterface* AccessibleUnsaidText(EditWidget* field)
{
    return new AccessibleUnsaid(field);
}
