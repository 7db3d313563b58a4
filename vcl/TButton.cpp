#include "TButton.h"

#include "DesignValue.h"
#include "TApplication.h"
#include "TForm.h"
#include "qt/ButtonWidget.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    auto* widget = new ButtonWidget;
    widget->onClick = [this] { Application->Guard([this] { Click(); }); };
    widget->onLetter = [this](char32_t letter) { return Parent()->DialChar(letter); };
    SetHandle(widget);
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    static_cast<ButtonWidget*>(Handle())->SetCaption(caption);
}

char32_t TButton::Accelerator() const
{
    return static_cast<ButtonWidget*>(Handle())->Mnemonic();
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TButton::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Caption")
        return TWinControl::ReadProperty(name, value);
    SetCaption(value.AsString());
    return true;
}
