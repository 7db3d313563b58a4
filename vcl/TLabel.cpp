#include "TLabel.h"

#include "DesignValue.h"
#include "TWinControl.h"
#include "qt/LabelWidget.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    SetHandle(new LabelWidget);
}

LabelWidget* TLabel::Widget() const
{
    return static_cast<LabelWidget*>(Handle());
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Widget()->SetCaption(caption);
    ApplyBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    ApplyBounds();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    Widget()->SetBuddy(control ? control->Handle() : nullptr);
}

void TLabel::ApplyBounds()
{
    if (Loading())
        return;
    if (!autoSize_)
        return TControl::ApplyBounds();
    Widget()->FitToText(Left(), Top());
}

void TLabel::ApplyFont()
{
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
