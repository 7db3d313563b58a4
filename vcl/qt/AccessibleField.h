#pragma once

#include <QAccessibleWidget>

// What every interface of a value field's tells alike: an editable text
// whose text can be selected.
class AccessibleField : public QAccessibleWidget {
public:
    explicit AccessibleField(QWidget* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
};
