#include "TJPEGImage.h"

#include "Exception.h"
#include "JpegDecoder.h"
#include "StretchNearest.h"
#include "qt/Resources.h"

#include <map>

struct TJPEGImage::State {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const RgbImage> bitmap;
    std::shared_ptr<const RgbImage> stretched;  // the size asked for last
    bool broken = false;
};

namespace {

int decodes = 0;

}  // namespace

void TJPEGImage::LoadFromResource(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<State>> loaded;
    const auto known = loaded.find(name);
    std::shared_ptr<State> state = known == loaded.end() ? nullptr : known->second.lock();
    if (!state) {
        const std::optional<std::string> data = ReadResource(":/pictures/" + name);
        if (!data)
            throw Exception("no picture named '" + name + "' is built in");
        state = std::make_shared<State>();
        state->bytes.assign(data->begin(), data->end());
        loaded[name] = state;
    }
    state_ = std::move(state);
}

void TJPEGImage::LoadFromBytes(std::vector<std::uint8_t> bytes)
{
    state_ = std::make_shared<State>();
    state_->bytes = std::move(bytes);
}

std::shared_ptr<const RgbImage> TJPEGImage::Bitmap()
{
    if (!state_ || state_->broken)
        return nullptr;
    if (!state_->bitmap) {
        ++decodes;
        state_->broken = true;  // until the decoder has returned
        state_->bitmap = std::make_shared<const RgbImage>(DecodeJpeg(state_->bytes.data(), state_->bytes.size()));
        state_->broken = false;
    }
    return state_->bitmap;
}

std::shared_ptr<const RgbImage> TJPEGImage::Stretched(int width, int height)
{
    const std::shared_ptr<const RgbImage> bitmap = Bitmap();
    if (!bitmap)
        return nullptr;
    const auto& stretched = state_->stretched;
    if (!stretched || stretched->width != width || stretched->height != height)
        state_->stretched = std::make_shared<const RgbImage>(StretchNearest(*bitmap, width, height));
    return state_->stretched;
}

int TJPEGImage::Decodes()
{
    return decodes;
}
