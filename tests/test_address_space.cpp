// Under a limit on the address space, a thread takes no heap of its own and
// a small stack: each case runs in a child process of its own, so that the
// limit, the heaps and the defaults stay there.

#include "process/AddressSpace.h"
#include "process/SmallThread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

// The process's address space in kilobytes, as the kernel counts it against the limit.
long VmSizeKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7));
    }
    return -1;
}

// How a child's address space is limited: a limit sets the soft value 256 MB
// above what the process has, and the hard value to the same or to none, as
// `ulimit -S -v` leaves it.
enum class Limit { None, SoftAndHard, SoftOnly };

// In a child: limits it as told, lets the program fit the limit, then exits
// with what `measure` gives (0 to 254).
int InChild(Limit kind, const std::function<long()>& measure)
{
    const pid_t child = fork();
    if (child == 0) {
        if (kind != Limit::None) {
            const rlim_t bytes = static_cast<rlim_t>(VmSizeKilobytes() + 256 * 1024) * 1024;
            const rlimit limit{bytes, kind == Limit::SoftOnly ? RLIM_INFINITY : bytes};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(255);
        }
        FitAnAddressSpaceLimit();
        _exit(static_cast<int>(std::clamp<long>(measure(), 0, 254)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Megabytes of address space that one small allocation on a new thread takes.
long HeapGrowth()
{
    const long before = VmSizeKilobytes();
    StartSmallThread([] {
        void* volatile block = std::malloc(1000);
        std::free(block);
    }).get();
    return (VmSizeKilobytes() - before) / 1024;
}

// The stack, in 64 KB steps, of a thread made as Qt makes its own.
long DefaultStack()
{
    std::size_t stack = 0;
    std::thread([&stack] {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
    }).join();
    return static_cast<long>(stack / (64 * 1024));
}

// Whichever the hard limit, the soft one is what the program is held to.
class UnderALimit : public testing::TestWithParam<Limit> {};

TEST_P(UnderALimit, AThreadSharesTheProgramsHeap)
{
    const int growth = InChild(GetParam(), HeapGrowth);
    ASSERT_NE(growth, 255) << "the limit could not be set";
    EXPECT_LT(growth, 16) << "megabytes taken by one small allocation on a new thread";
}

TEST_P(UnderALimit, AThreadHasASmallStack)
{
    const int stack = InChild(GetParam(), DefaultStack);
    ASSERT_NE(stack, 255) << "the limit could not be set";
    EXPECT_LE(stack, 16) << "64 KB steps of a new thread's stack";
}

INSTANTIATE_TEST_SUITE_P(Limits, UnderALimit, testing::Values(Limit::SoftAndHard, Limit::SoftOnly),
                         [](const testing::TestParamInfo<Limit>& info) {
                             return info.param == Limit::SoftOnly ? "softOnly" : "softAndHard";
                         });

// The same measures see the system's defaults where nothing limits the
// program: a heap of the thread's own, and a stack of the system's size.
TEST(AddressSpace, WithoutALimitThreadsKeepTheSystemsDefaults)
{
#if !defined(__SANITIZE_ADDRESS__)  // whose allocator keeps no heap per thread
    EXPECT_GE(InChild(Limit::None, HeapGrowth), 60);
#endif
    EXPECT_GT(InChild(Limit::None, DefaultStack), 16);
}

}  // namespace
