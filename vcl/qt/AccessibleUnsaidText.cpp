/*
 * Presents a value field to screen readers as an editable text with nothing in it: no characters,
 * no text at any offset, no character at any point and an empty value.
 */
#include "qt/AccessibleUnsaidText.h"

#include "qt/AccessibleField.h"
#include "qt/AccessibleTextWithoutCaret.h"
#include "qt/EditWidget.h"

namespace {

class AccessibleUnsaid : public AccessibleField, public AccessibleTextWithoutCaret {
public:
    explicit AccessibleUnsaid(EditWidget* field) : AccessibleField(field) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value alone is held back; other kinds, such as the field's name, are still told as
        // Qt's widget interface has them.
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
