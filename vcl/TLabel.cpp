#include "TLabel.h"

#include "DesignValue.h"
#include "qt/QtConvert.h"

#include <QLabel>

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    SetHandle(label);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    static_cast<QLabel*>(Handle())->setText(ToQString(caption));
    ApplyBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    ApplyBounds();
}

void TLabel::ApplyBounds()
{
    if (!autoSize_)
        return TControl::ApplyBounds();
    Handle()->move(Left(), Top());
    Handle()->adjustSize();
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
