#include "TWinControl.h"

#include "DesignValue.h"
#include "qt/WidgetDriver.h"

void TWinControl::SetFocus()
{
    FocusWidget(Handle());
}

bool TWinControl::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "TabOrder")
        return TControl::ReadProperty(name, value);
    tabOrder_ = value.AsInteger();
    return true;
}
