/*
 * Shows a picture on the form and moves decoding out of the way of drawing where it can. The
 * widget calls back into the box through two functions set in the constructor: one fetches the
 * bitmap to draw, the other starts decoding ahead. The first drawing posts PrepareUndrawn, which
 * walks the shared list of boxes and prepares those still undrawn.
 */
#include "TImage.h"

#include "DesignValue.h"
#include "TApplication.h"
#include "qt/ImageWidget.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<TImage*> images;  // every picture box, in the order made
bool preparing = false;  // since the first drawing, while any box is left

}  // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner), widget_(new ImageWidget)
{
    // A picture that fails to decode is reported once, then the box stays empty.
    widget_->picture = [this](int width, int height) {
        // Set before decoding, so a box whose picture fails counts as drawn too and PrepareUndrawn
        // passes it by.
        drawn_ = true;
        // exchange hands back the old value: of three boxes drawn in a row, only the first posts.
        if (!std::exchange(preparing, true))
            Application->Post(PrepareUndrawn);
        std::shared_ptr<const RgbImage> bitmap;
        Application->Guard([&] { bitmap = stretch_ ? picture_.Stretched(width, height) : picture_.Bitmap(); });
        return bitmap;
    };
    widget_->prepare = [this](int width, int height) {
        if (stretch_)
            picture_.Prepare(width, height);
        else
            picture_.Prepare();
    };
    SetHandle(widget_);
    images.push_back(this);
}

TImage::~TImage()
{
    // The constructor enters every box, so find succeeds; erasing end() would be undefined.
    images.erase(std::find(images.begin(), images.end(), this));
    if (images.empty())
        preparing = false;
}

void TImage::PrepareUndrawn()
{
    for (TImage* image : images)
        if (!image->drawn_)
            image->widget_->Prepare();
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
