#pragma once

#include <cstddef>
#include <functional>
#include <future>

// Runs `work` on a detached thread of a `stack`-byte stack and hands back its
// end; throws std::system_error when no thread can be made. The system's
// default of 8 MB a thread, kept for reuse after the thread ends, costs a
// program under a memory limit more than the work of a short helper thread.
std::future<void> StartSmallThread(std::function<void()> work, std::size_t stack = 256 * 1024);
