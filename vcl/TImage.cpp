#include "TImage.h"

#include "TApplication.h"
#include "design/DesignValue.h"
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
    // The first drawing lets the other pictures' decoding go on, once it is
    // on the screen.
    widget_->picture = [this](int width, int height) {
        if (!std::exchange(drawn_, true))
            Application->Post(TJPEGImage::ReleaseLater);
        std::shared_ptr<const RgbImage> bitmap;
        Application->Guard([&] { bitmap = stretch_ ? picture_.Stretched(width, height) : picture_.Bitmap(); });
        return bitmap;
    };
    // While the first window shown waits for the window system to map it,
    // one thread starts on its picture, and on every other once that one is
    // drawn: the program's thread decodes none, no later press waits for that
    // work, and none of it slows the first window down.
    widget_->shown = [this] {
        if (!std::exchange(preparing, true))
            PrepareUndrawn(this);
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

void TImage::PrepareUndrawn(const TImage* first)
{
    std::vector<TJPEGImage::Preparation> now;
    std::vector<TJPEGImage::Preparation> later;
    for (TImage* image : images) {
        if (image->drawn_)
            continue;
        auto& list = !first || image == first ? now : later;
        const auto [width, height] = image->widget_->DeviceSize();
        if (image->stretch_)
            list.push_back({&image->picture_, width, height});
        else
            list.push_back({&image->picture_});
    }
    TJPEGImage::Prepare(now, later);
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
