#pragma once

#include "pictures/RgbImage.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

// A JPEG picture, decoded once, on its first drawing, into a bitmap that it
// keeps. Pictures loaded from the same resource share their data and bitmap.
class TJPEGImage {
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
    // Starts decoding pictures, and stretching each to its width x height
    // where asked, ahead of their first drawing, which takes the result
    // (waiting for it if need be) or raises what the decoder raised. All on
    // one thread, in the order given: one thread to make and one heap for it,
    // however many pictures there are. Those `later` wait until ReleaseLater
    // is called, or until a drawing needs one of them. Where no thread can be
    // made, each first drawing decodes, as without this.
    struct Preparation {
        TJPEGImage* picture;
        int width = 0;  // 0 by 0: decoded only
        int height = 0;
    };
    static void Prepare(const std::vector<Preparation>& now, const std::vector<Preparation>& later = {});
    static void ReleaseLater();

    // Runs `work` on a thread of its own and hands back its end, or throws
    // std::system_error when no thread can be made: StartThread unless set.
    using ThreadLauncher = std::function<std::future<void>(std::function<void()> work)>;
    // A thread of a 256 KB stack, plenty for the decoder.
    static std::future<void> StartThread(std::function<void()> work);
    static void SetThreadLauncher(ThreadLauncher launcher);

    // How many pictures this process has decoded.
    static int Decodes();

private:
    struct State;
    struct Hold;
    static std::weak_ptr<Hold> latestHold;  // what ReleaseLater lets go
    std::shared_ptr<State> state_;
};
