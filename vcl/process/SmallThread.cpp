/*
 * Runs a function on a detached POSIX thread, with a packaged task carrying its end, or the
 * exception it threw, to the returned future.
 */
#include "process/SmallThread.h"

#include <pthread.h>

#include <memory>
#include <system_error>

std::future<void> StartSmallThread(std::function<void()> work, std::size_t stack)
{
    auto task = std::make_unique<std::packaged_task<void()>>(std::move(work));
    // Taken before the thread starts, because the thread deletes the task when it has run.
    std::future<void> end = task->get_future();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stack);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int error = pthread_create(
        &thread, &attributes,
        [](void* owned) -> void* {
            (*std::unique_ptr<std::packaged_task<void()>>(static_cast<std::packaged_task<void()>*>(owned)))();
            return nullptr;
        },
        task.get());
    pthread_attr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "pthread_create");
    // The thread owns the task from a successful pthread_create on and may already have deleted
    // it, so the pointer is given up without being used. On an error the throw above leaves it
    // here to be freed.
    task.release();
    return end;
}
