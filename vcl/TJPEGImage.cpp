#include "TJPEGImage.h"

#include "Exception.h"
#include "JpegDecoder.h"
#include "qt/Resources.h"

#include <map>

struct TJPEGImage::State {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const RgbImage> bitmap;
    bool broken = false;
};

namespace {

int decodes = 0;

}  // namespace

void TJPEGImage::LoadFromResource(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<State>> loaded;
    std::shared_ptr<State> state = loaded[name].lock();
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

int TJPEGImage::Decodes()
{
    return decodes;
}
