#include "TJPEGImage.h"

#include "Exception.h"
#include "pictures/JpegDecoder.h"
#include "pictures/StretchNearest.h"
#include "process/SmallThread.h"
#include "qt/Resources.h"

#include <pthread.h>

#include <future>
#include <map>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

namespace {

struct Prepared {
    std::shared_ptr<const RgbImage> bitmap;
    std::shared_ptr<const RgbImage> stretched;  // null unless asked for
};

// Counted on the program's thread as each decoding starts.
int decodes = 0;

TJPEGImage::ThreadLauncher launcher;

// The decoder's own stack is a few kilobytes; the system's default of 8 MB
// per thread, kept for reuse after the thread ends, would cost a game under a
// memory limit more than a whole picture.
constexpr std::size_t threadStack = 256 * 1024;

std::shared_ptr<const RgbImage> Decode(const std::vector<std::uint8_t>& bytes)
{
    return std::make_shared<const RgbImage>(DecodeJpeg(bytes.data(), bytes.size()));
}

}  // namespace

// Keeps a thread's later pictures waiting until released, once, on the
// program's thread; the thread waits on its own copy of `released`.
struct TJPEGImage::Hold {
    std::promise<void> promise;
    std::shared_future<void> released = promise.get_future().share();
    bool open = false;

    void Release()
    {
        if (!std::exchange(open, true))
            promise.set_value();
    }
};

std::weak_ptr<TJPEGImage::Hold> TJPEGImage::latestHold;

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
    std::shared_ptr<Hold> hold;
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

void TJPEGImage::Prepare(const std::vector<Preparation>& now, const std::vector<Preparation>& later)
{
    std::vector<std::shared_ptr<State>> states;
    std::vector<std::packaged_task<Prepared()>> tasks;
    const auto add = [&](const std::vector<Preparation>& pictures, bool heldBack) {
        for (const auto& [picture, width, height] : pictures) {
            const std::shared_ptr<State>& state = picture->state_;
            if (!state || state->bitmap || state->broken || state->pending.valid())
                continue;  // nothing to decode, or on its way already
            tasks.emplace_back([&bytes = state->bytes, width = width, height = height] {
                Prepared prepared{Decode(bytes), nullptr};
                if (width > 0 && height > 0)
                    prepared.stretched =
                        std::make_shared<const RgbImage>(StretchNearest(*prepared.bitmap, width, height));
                return prepared;
            });
            state->pending = tasks.back().get_future();
            state->heldBack = heldBack;
            states.push_back(state);
        }
    };
    add(now, false);
    const std::size_t held = tasks.size();  // the first task held back
    add(later, true);
    if (tasks.empty())
        return;
    const std::shared_ptr<Hold> hold = held < tasks.size() ? std::make_shared<Hold>() : nullptr;
    auto work = [tasks = std::make_shared<decltype(tasks)>(std::move(tasks)), held,
                 released = hold ? hold->released : std::shared_future<void>()] {
        for (std::size_t task = 0; task < tasks->size(); ++task) {
            if (task == held)
                released.wait();
            (*tasks)[task]();
        }
    };
    try {
        const std::shared_future<void> thread = (launcher ? launcher(work) : StartThread(work)).share();
        for (const std::shared_ptr<State>& state : states) {
            state->thread = thread;
            state->hold = hold;
        }
        if (hold)
            latestHold = hold;
        decodes += static_cast<int>(states.size());
        return;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    // No thread to be had: each is decoded when first drawn.
    for (const std::shared_ptr<State>& state : states) {
        state->pending = {};
        state->heldBack = false;
    }
}

void TJPEGImage::ReleaseLater()
{
    if (const std::shared_ptr<Hold> hold = latestHold.lock())
        hold->Release();
}

std::future<void> TJPEGImage::StartThread(std::function<void()> work)
{
    return StartSmallThread(std::move(work), threadStack);
}

void TJPEGImage::SetThreadLauncher(ThreadLauncher threadLauncher)
{
    launcher = std::move(threadLauncher);
}

int TJPEGImage::Decodes()
{
    return decodes;
}
