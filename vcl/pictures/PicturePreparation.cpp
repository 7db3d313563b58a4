/*
 * Gathers the decoding work of several pictures into one function and runs it on a single thread.
 * Prepare collects the tasks, launches them and tells each picture which thread to wait for; if
 * the launch fails, the pictures are told to decode when drawn. Shown starts this once for the
 * registered boxes, and ReleaseLater opens the hold that keeps the later tasks waiting.
 */
#include "pictures/PicturePreparation.h"

#include "process/SmallThread.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace {

// The decoder's own stack is a few kilobytes; the system's default of 8 MB
// per thread, kept for reuse after the thread ends, would cost a game under a
// memory limit more than a whole picture.
constexpr std::size_t threadStack = 256 * 1024;

}  // namespace

std::future<void> PicturePreparation::StartThread(std::function<void()> work)
{
    return StartSmallThread(std::move(work), threadStack);
}

PicturePreparation::PicturePreparation(ThreadLauncher launcher)
{
    SetThreadLauncher(std::move(launcher));
}

void PicturePreparation::SetThreadLauncher(ThreadLauncher launcher)
{
    launcher_ = launcher ? std::move(launcher) : StartThread;
}

void PicturePreparation::Prepare(const std::vector<Picture>& now, const std::vector<Picture>& later)
{
    std::vector<PreparedPicture*> pictures;
    std::vector<std::function<void()>> tasks;
    const auto add = [&](const std::vector<Picture>& list) {
        for (const auto& [picture, width, height] : list) {
            // A picture that returns no task is left out of both lists, so the same index means
            // the same picture in each.
            if (std::function<void()> task = picture->DecodingAhead(width, height)) {
                tasks.push_back(std::move(task));
                pictures.push_back(picture);
            }
        }
    };
    add(now);
    const std::size_t held = tasks.size();  // the first task held back
    add(later);
    if (tasks.empty())
        return;
    // Must be worked out before the tasks are moved into the lambda. With one task now and three
    // later, held is 1 and a hold is made; with none later, held equals the task count, so the
    // loop never waits on the empty future.
    const std::shared_ptr<Hold> hold = held < tasks.size() ? std::make_shared<Hold>() : nullptr;
    auto work = [tasks = std::move(tasks), held, released = hold ? hold->Released() : std::shared_future<void>()] {
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            // Waits once, before the first held task. The thread has only the future, not the
            // Hold: if the Hold is destroyed unreleased, its promise makes the future ready and
            // the wait still ends.
            if (task == held)
                released.wait();
            tasks[task]();
        }
    };
    try {
        const std::shared_future<void> thread = launcher_(std::move(work)).share();
        for (std::size_t picture = 0; picture < pictures.size(); ++picture)
            pictures[picture]->DecodedOn(thread, hold, picture >= held);
        if (hold)
            latestHold_ = hold;
        return;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    // No thread to be had: each is decoded when first drawn.
    for (PreparedPicture* picture : pictures)
        picture->DecodedWhenDrawn();
}

void PicturePreparation::ReleaseLater()
{
    if (const std::shared_ptr<Hold> hold = latestHold_.lock())
        hold->Release();
}

void PicturePreparation::Add(PreparedBox* box)
{
    boxes_.push_back(box);
}

void PicturePreparation::Remove(PreparedBox* box)
{
    // The box must have been added before, since erasing the end iterator is undefined.
    boxes_.erase(std::find(boxes_.begin(), boxes_.end(), box));
    if (boxes_.empty())
        started_ = false;
}

void PicturePreparation::Shown(const PreparedBox* box)
{
    if (!std::exchange(started_, true))
        PrepareUndrawn(box);
}

void PicturePreparation::PrepareUndrawn(const PreparedBox* first)
{
    std::vector<Picture> now;
    std::vector<Picture> later;
    for (PreparedBox* box : boxes_)
        if (const std::optional<Picture> picture = box->Undrawn())
            (!first || box == first ? now : later).push_back(*picture);
    Prepare(now, later);
}
