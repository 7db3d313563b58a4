#include "TImage.h"

#include "DesignValue.h"
#include "TApplication.h"
#include "qt/ImageWidget.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<TImage*> images;  // every picture box, in the order made
bool preparing = false;  // since the first window was shown, while any box is left

}  // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner), widget_(new ImageWidget)
{
    // A picture that fails to decode is reported once, then the box stays empty.
    widget_->picture = [this](int width, int height) {
        drawn_ = true;
        std::shared_ptr<const RgbImage> bitmap;
        Application->Guard([&] { bitmap = stretch_ ? picture_.Stretched(width, height) : picture_.Bitmap(); });
        return bitmap;
    };
    // While the first window shown waits for the window system to map it,
    // one thread starts on every picture, that window's own first: the
    // program's thread decodes none, and no later press waits for that work.
    widget_->shown = [] {
        if (!std::exchange(preparing, true))
            PrepareUndrawn();
    };
    SetHandle(widget_);
    images.push_back(this);
}

TImage::~TImage()
{
    images.erase(std::find(images.begin(), images.end(), this));
    if (images.empty())
        preparing = false;
}

void TImage::PrepareUndrawn()
{
    std::vector<TJPEGImage::Preparation> undrawn;
    for (TImage* image : images) {
        if (image->drawn_)
            continue;
        const auto [width, height] = image->widget_->DeviceSize();
        if (image->stretch_)
            undrawn.push_back({&image->picture_, width, height});
        else
            undrawn.push_back({&image->picture_});
    }
    TJPEGImage::Prepare(undrawn);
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
