#pragma once

#include "pictures/PicturePreparation.h"
#include "pictures/RgbImage.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

// A JPEG picture, decoded once, on its first drawing or ahead of it (see
// PicturePreparation), into a bitmap that it keeps. Pictures loaded from the same resource share their data and bitmap.
class TJPEGImage : public PreparedPicture {
public:
    // A picture built into the program, e.g. "card1.jpg".
    void LoadFromResource(const std::string& name);
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    bool Empty() const { return !state_; }

    // The bitmap to draw: decodes it on the first call and raises EJPEG if
    // that fails; null for an empty picture or one that failed before.
    std::shared_ptr<const RgbImage> Bitmap();
    // The bitmap stretched to width x height by whole pixels. Pictures that
    // share their bitmap share this copy too, so it is made once per size.
    std::shared_ptr<const RgbImage> Stretched(int width, int height);
    // How many pictures this process has decoded.
    static int Decodes();

private:
    std::function<void()> DecodingAhead(int width, int height) override;
    void DecodedOn(std::shared_future<void> thread, std::shared_ptr<PicturePreparation::Hold> hold,
                   bool heldBack) override;
    void DecodedWhenDrawn() override;

    struct State;
    std::shared_ptr<State> state_;
};
