#include "TButton.h"

#include "DesignValue.h"
#include "TApplication.h"
#include "TForm.h"
#include "qt/ButtonWidget.h"
#include "qt/QtConvert.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    auto* widget = new ButtonWidget;
    widget->onClick = [this] { Application->Guard([this] { Click(); }); };
    widget->onLetter = [this](QChar letter) { return Parent()->DialChar(letter.toUpper().unicode()); };
    SetHandle(widget);
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    static_cast<ButtonWidget*>(Handle())->setText(ToQString(caption));
}

char32_t TButton::Accelerator() const
{
    const QString caption = ToQString(caption_);
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper().unicode();
        ++i;
    }
    return 0;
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
