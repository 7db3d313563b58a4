/*
 * Connects a picture to the widget that paints it and to the application's preparation of pictures
 * ahead of drawing. The widget fetches its bitmap through a callback; until the first such request
 * the box offers its picture through Undrawn, and from then on Undrawn returns nothing. The
 * constructor registers the box with the preparation and the destructor takes it out again.
 */
#include "TImage.h"

#include "TApplication.h"
#include "design/DesignValue.h"
#include "qt/ImageWidget.h"

#include <utility>

TImage::TImage(TComponent* AOwner) : TControl(AOwner), pictures_(Application->Pictures()), widget_(new ImageWidget)
{
    // A picture that fails to decode is reported once, then the box stays empty.
    // The first drawing lets the other pictures' decoding go on, once it is
    // on the screen.
    widget_->picture = [this](int width, int height) {
        // The posted call captures the preparation and not the box, so it does not depend on the
        // box still existing when it runs.
        if (!std::exchange(drawn_, true))
            Application->Post([&pictures = pictures_] { pictures.ReleaseLater(); });
        std::shared_ptr<const RgbImage> bitmap;
        Application->Guard([&] { bitmap = stretch_ ? picture_.Stretched(width, height) : picture_.Bitmap(); });
        return bitmap;
    };
    widget_->shown = [this] { pictures_.Shown(this); };
    SetHandle(widget_);
    pictures_.Add(this);
}

TImage::~TImage()
{
    pictures_.Remove(this);
}

std::optional<PicturePreparation::Picture> TImage::Undrawn()
{
    if (drawn_)
        return std::nullopt;
    // A size goes along only with Stretch, so that the stretched copy can be made ahead together
    // with the bitmap.
    if (!stretch_)
        return PicturePreparation::Picture{&picture_};
    const auto [width, height] = widget_->DeviceSize();
    return PicturePreparation::Picture{&picture_, width, height};
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    widget_->SetStretch(stretch);
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    widget_->SetCenter(center);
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
