#include "TJPEGImage.h"

#include "Exception.h"
#include "pictures/JpegDecoder.h"
#include "pictures/StretchNearest.h"
#include "qt/Resources.h"

#include <future>
#include <map>
#include <memory>
#include <utility>

namespace {

struct Prepared {
    std::shared_ptr<const RgbImage> bitmap;
    std::shared_ptr<const RgbImage> stretched;  // null unless asked for
};

// Counted on the program's thread as each decoding starts.
int decodes = 0;

std::shared_ptr<const RgbImage> Decode(const std::vector<std::uint8_t>& bytes)
{
    return std::make_shared<const RgbImage>(DecodeJpeg(bytes.data(), bytes.size()));
}

}  // namespace

struct TJPEGImage::State {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const RgbImage> bitmap;
    std::shared_ptr<const RgbImage> stretched;  // the size asked for last
    bool broken = false;
    // Decoded ahead of drawing on a thread, which reads `bytes` only: its
    // end is waited for before they go, and nothing it holds back may then
    // keep it waiting.
    std::future<Prepared> pending;
    std::shared_future<void> thread;
    std::shared_ptr<PicturePreparation::Hold> hold;
    bool heldBack = false;  // decoded only once `hold` is released

    ~State()
    {
        if (hold)
            hold->Release();
        if (thread.valid())
            thread.wait();
    }
};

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
        state_->broken = true;  // until the decoder has returned
        if (state_->pending.valid()) {
            if (state_->heldBack)
                state_->hold->Release();  // wanted now: no longer later
            // Waits for the decoder if it has not finished; raises what it raised.
            Prepared prepared = state_->pending.get();
            state_->bitmap = std::move(prepared.bitmap);
            if (prepared.stretched)
                state_->stretched = std::move(prepared.stretched);
        } else {
            ++decodes;
            state_->bitmap = Decode(state_->bytes);
        }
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

std::function<void()> TJPEGImage::DecodingAhead(int width, int height)
{
    if (!state_ || state_->bitmap || state_->broken || state_->pending.valid())
        return nullptr;
    auto task = std::make_shared<std::packaged_task<Prepared()>>([&bytes = state_->bytes, width, height] {
        Prepared prepared{Decode(bytes), nullptr};
        if (width > 0 && height > 0)
            prepared.stretched = std::make_shared<const RgbImage>(StretchNearest(*prepared.bitmap, width, height));
        return prepared;
    });
    state_->pending = task->get_future();
    return [task] { (*task)(); };
}

void TJPEGImage::DecodedOn(std::shared_future<void> thread, std::shared_ptr<PicturePreparation::Hold> hold,
                           bool heldBack)
{
    state_->thread = std::move(thread);
    state_->hold = std::move(hold);
    state_->heldBack = heldBack;
    ++decodes;
}

void TJPEGImage::DecodedWhenDrawn()
{
    state_->pending = {};
}

int TJPEGImage::Decodes()
{
    return decodes;
}
