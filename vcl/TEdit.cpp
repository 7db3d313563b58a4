/*
 * Keeps no copy of the text itself: reads and writes go straight to the Qt edit widget, and a
 * design's "Text" takes the same path as SetText.
 */
#include "TEdit.h"

#include "design/DesignValue.h"
#include "qt/EditWidget.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner), widget_(EditWidget::Make(Font()))
{
    SetDefaultColor(clWindow);
    SetHandle(widget_);
}

std::string TEdit::Text() const
{
    return widget_->Text();
}

void TEdit::SetText(const std::string& text)
{
    widget_->SetText(text);
}

void TEdit::KeepTextUnsaid() const
{
    widget_->KeepTextUnsaid();
}

bool TEdit::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Text")
        return TWinControl::ReadProperty(name, value);
    SetText(value.AsString());
    return true;
}
