#include "TWinControl.h"

#include "DesignValue.h"

#include <QWidget>

void TWinControl::SetFocus()
{
    Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "TabOrder")
        return TControl::ReadProperty(name, value);
    tabOrder_ = value.AsInteger();
    return true;
}
