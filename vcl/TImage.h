#pragma once

#include "TControl.h"
#include "TJPEGImage.h"
#include "pictures/PicturePreparation.h"

#include <optional>

class ImageWidget;

// A picture box. With Stretch on, the picture fills the whole box without
// keeping its aspect ratio, and Center has no effect.
class TImage : public TControl, public PreparedBox {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TJPEGImage& Picture() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

private:
    std::optional<PicturePreparation::Picture> Undrawn() override;

    // The application's, which prepares every box's picture.
    PicturePreparation& pictures_;
    // The widget under the control, of its own driver class.
    ImageWidget* widget_;
    bool drawn_ = false;
    TJPEGImage picture_;
    bool stretch_ = false;
    bool center_ = false;
};
