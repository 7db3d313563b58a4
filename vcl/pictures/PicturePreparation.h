#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class PreparedPicture;
class PreparedBox;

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
        PreparedPicture* picture;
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
    void Add(PreparedBox* box);
    void Remove(PreparedBox* box);
    void Shown(const PreparedBox* box);
    // Prepares every picture not drawn yet, in the order made; with `first`,
    // that box's own first and the others once ReleaseLater is called.
    void PrepareUndrawn(const PreparedBox* first = nullptr);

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
    std::vector<PreparedBox*> boxes_;
    bool started_ = false;  // since the first box was shown, while any box is left
};

// A picture the preparation decodes ahead of its first drawing.
class PreparedPicture {
public:
    // This picture's decoding, and its stretching to width x height where
    // asked, as work for the preparation's thread, whose result the first
    // drawing takes; none where there is nothing to decode or it is on its way.
    virtual std::function<void()> DecodingAhead(int width, int height) = 0;
    // That work runs on `thread`, which reads the picture's data until it
    // ends, its later pictures waiting for `hold`, if any: the first drawing
    // of one of them (`heldBack`) releases it, and so does any picture of the
    // thread as it goes, which then waits for the thread.
    virtual void DecodedOn(std::shared_future<void> thread, std::shared_ptr<PicturePreparation::Hold> hold,
                           bool heldBack) = 0;
    // No thread to be had: decoded on the first drawing after all.
    virtual void DecodedWhenDrawn() = 0;

protected:
    ~PreparedPicture() = default;
};

// A picture box, whose picture the preparation takes while it is undrawn.
class PreparedBox {
public:
    // The picture to prepare ahead of its first drawing, stretched to the box
    // when it stretches; none once it has been drawn.
    virtual std::optional<PicturePreparation::Picture> Undrawn() = 0;

protected:
    ~PreparedBox() = default;
};
