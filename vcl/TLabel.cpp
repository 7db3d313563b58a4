/*
 * Shows a caption and keeps the label's size in step with it. Changes of caption, AutoSize and
 * font all end in ApplyBounds, which fits the widget to its text at Left and Top, or leaves the
 * bounds to TControl when AutoSize is off.
 */
#include "TLabel.h"

#include "TWinControl.h"
#include "design/DesignValue.h"
#include "qt/LabelWidget.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner), widget_(new LabelWidget)
{
    SetHandle(widget_);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    widget_->SetCaption(caption);
    ApplyBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    ApplyBounds();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    widget_->SetBuddy(control ? control->Handle() : nullptr);
}

void TLabel::ApplyBounds()
{
    // Nothing is placed while a design loads, when caption, font and position may still be
    // incomplete.
    if (Loading())
        return;
    if (!autoSize_)
        return TControl::ApplyBounds();
    widget_->FitToText(Left(), Top());
}

void TLabel::ApplyFont()
{
    // The font goes first, since the fitted size depends on it.
    TControl::ApplyFont();
    ApplyBounds();
}

bool TLabel::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name == "Caption")
        SetCaption(value.AsString());
    else if (name == "AutoSize")
        SetAutoSize(value.AsBoolean());
    else
        return TControl::ReadProperty(name, value);
    return true;
}
