#include "TEdit.h"

#include "DesignValue.h"
#include "qt/EditWidget.h"
#include "qt/QtConvert.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetDefaultColor(clWindow);
    SetHandle(new EditWidget);
}

std::string TEdit::Text() const
{
    return FromQString(static_cast<QLineEdit*>(Handle())->text());
}

void TEdit::SetText(const std::string& text)
{
    static_cast<QLineEdit*>(Handle())->setText(ToQString(text));
}

bool TEdit::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Text")
        return TWinControl::ReadProperty(name, value);
    SetText(value.AsString());
    return true;
}
