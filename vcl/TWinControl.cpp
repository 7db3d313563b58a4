/*
 * Passes focus requests to the Qt widget and stores the TabOrder by which TForm sorts its
 * controls.
 */
#include "TWinControl.h"

#include "design/DesignValue.h"

#include <QWidget>

void TWinControl::SetFocus()
{
    Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::CanFocus() const
{
    // Asked relative to the window, so the answer can be true before the window is shown:
    // TForm::Show picks the first focus before it activates the window.
    return Handle()->isEnabled() && Handle()->isVisibleTo(Handle()->window());
}

bool TWinControl::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "TabOrder")
        return TControl::ReadProperty(name, value);
    tabOrder_ = value.AsInteger();
    return true;
}
