#include "TImage.h"

#include "DesignValue.h"
#include "TApplication.h"
#include "qt/ImageWidget.h"

TImage::TImage(TComponent* AOwner) : TControl(AOwner)
{
    auto* widget = new ImageWidget;
    // A picture that fails to decode is reported once, then the box stays empty.
    widget->picture = [this](int width, int height) {
        std::shared_ptr<const RgbImage> bitmap;
        Application->Guard([&] { bitmap = stretch_ ? picture_.Stretched(width, height) : picture_.Bitmap(); });
        return bitmap;
    };
    SetHandle(widget);
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    static_cast<ImageWidget*>(Handle())->SetStretch(stretch);
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    static_cast<ImageWidget*>(Handle())->SetCenter(center);
}

bool TImage::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name == "Stretch")
        SetStretch(value.AsBoolean());
    else if (name == "Center")
        SetCenter(value.AsBoolean());
    else if (name == "Picture.Resource")
        picture_.LoadFromResource(value.AsString());
    else
        return TControl::ReadProperty(name, value);
    return true;
}
