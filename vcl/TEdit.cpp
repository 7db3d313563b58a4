#include "TEdit.h"

#include "DesignValue.h"
#include "qt/EditWidget.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetDefaultColor(clWindow);
    SetHandle(new EditWidget);
}

std::string TEdit::Text() const
{
    return static_cast<EditWidget*>(Handle())->Text();
}

void TEdit::SetText(const std::string& text)
{
    static_cast<EditWidget*>(Handle())->SetText(text);
}

bool TEdit::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Text")
        return TWinControl::ReadProperty(name, value);
    SetText(value.AsString());
    return true;
}
