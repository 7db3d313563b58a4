/*
 * Joins a push button's widget to its OnClick handler: a click on the widget and a matching
 * mnemonic both reach Click through the application's Guard, so what a handler raises is reported
 * instead of unwinding into the caller.
 */
#include "TButton.h"

#include "TApplication.h"
#include "design/DesignValue.h"
#include "qt/ButtonWidget.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner), widget_(new ButtonWidget)
{
    widget_->onClick = [this] { Application->Guard([this] { Click(); }); };
    SetHandle(widget_);
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    widget_->SetCaption(caption);
}

char32_t TButton::Mnemonic() const
{
    return widget_->Mnemonic();
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

TNotifyEvent* TButton::Event(const std::string& name)
{
    return name == "OnClick" ? &OnClick : TWinControl::Event(name);
}

bool TButton::TakeMnemonic(char32_t letter)
{
    if (letter != Mnemonic() || !CanFocus())
        return false;
    // The letter counts as taken even when the handler raises, since Guard catches the exception.
    Application->Guard([this] { Click(); });
    return true;
}

bool TButton::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Caption")
        return TWinControl::ReadProperty(name, value);
    SetCaption(value.AsString());
    return true;
}
