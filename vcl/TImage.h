#pragma once

#include "TControl.h"
#include "TJPEGImage.h"

class ImageWidget;

// A picture box. With Stretch on, the picture fills the whole box without
// keeping its aspect ratio, and Center has no effect.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TJPEGImage& Picture() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

    // Has every picture not drawn yet decoded and stretched on one thread
    // away from the program's own, in the order made, so that its first
    // drawing costs no more than a later one; with `first`, that box's own
    // first and the others once a picture has been drawn. Done by itself as
    // the first window with a picture box is shown.
    static void PrepareUndrawn(const TImage* first = nullptr);

private:
    // The widget under the control, of its own driver class.
    ImageWidget* widget_;
    bool drawn_ = false;
    TJPEGImage picture_;
    bool stretch_ = false;
    bool center_ = false;
};
