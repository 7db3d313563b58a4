#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TImage;
class TJPEGImage;

// Decodes pictures, and stretches each to its box where asked, ahead of their
// first drawing, which takes the result (waiting for it if need be) or raises
// what the decoder raised: so that a first drawing costs no more than a later
// one. All on one thread, in the order given: one thread to make and one heap
// for it, however many pictures there are. The application owns one for its
// picture boxes; pictures used without an application may have their own.
class PicturePreparation {
public:
    // Runs `work` on a thread of its own and hands back its end, or throws
    // std::system_error when no thread can be made.
    using ThreadLauncher = std::function<std::future<void>(std::function<void()> work)>;
    // A thread of a 256 KB stack, plenty for the decoder.
    static std::future<void> StartThread(std::function<void()> work);

    // With no launcher, StartThread.
    explicit PicturePreparation(ThreadLauncher launcher = nullptr);
    void SetThreadLauncher(ThreadLauncher launcher);

    // Starts decoding `now`, then `later`, which wait until ReleaseLater is
    // called or until a drawing needs one of them. Where no thread can be
    // made, each first drawing decodes, as without this.
    struct Picture {
        TJPEGImage* picture;
        int width = 0;  // 0 by 0: decoded only
        int height = 0;
    };
    void Prepare(const std::vector<Picture>& now, const std::vector<Picture>& later = {});
    void ReleaseLater();

    // The picture boxes, in the order made. The first window with a box shown
    // starts the preparation of every picture not drawn yet: while the window
    // system maps it, that box's own, then the others once it is drawn, so
    // that the program's thread decodes none, no later press waits for that
    // work, and none of it slows the first window down.
    void Add(TImage* box);
    void Remove(TImage* box);
    void Shown(const TImage* box);
    // Prepares every picture not drawn yet, in the order made; with `first`,
    // that box's own first and the others once ReleaseLater is called.
    void PrepareUndrawn(const TImage* first = nullptr);

    // Keeps a thread's later pictures waiting until released, once, on the
    // program's thread; the thread waits on its own copy of Released.
    class Hold {
    public:
        void Release()
        {
            if (!std::exchange(open_, true))
                promise_.set_value();
        }
        std::shared_future<void> Released() const { return released_; }

    private:
        std::promise<void> promise_;
        std::shared_future<void> released_ = promise_.get_future().share();
        bool open_ = false;
    };

private:
    ThreadLauncher launcher_;
    std::weak_ptr<Hold> latestHold_;  // what ReleaseLater lets go
    std::vector<TImage*> boxes_;
    bool started_ = false;  // since the first box was shown, while any box is left
};
