// Under a limit on the address space, a thread that allocates takes no heap
// of its own: each case runs in a child process of its own, so that the limit
// and the heaps stay there.

#include "AddressSpace.h"
#include "SmallThread.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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

// In a child: sets a limit 256 MB above what the process has, or none, lets
// the program choose its heaps, then has a new thread allocate. Exits with how
// many megabytes of address space that thread's allocation took.
int GrowthInChild(bool limited)
{
    const pid_t child = fork();
    if (child == 0) {
        if (limited) {
            const rlim_t bytes = static_cast<rlim_t>(VmSizeKilobytes() + 256 * 1024) * 1024;
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(255);
        }
        ShareOneHeapUnderALimit();
        const long before = VmSizeKilobytes();
        StartSmallThread([] {
            void* volatile block = std::malloc(1000);
            std::free(block);
        }).get();
        _exit(static_cast<int>(std::min<long>((VmSizeKilobytes() - before) / 1024, 254)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AddressSpace, UnderALimitAThreadSharesTheProgramsHeap)
{
    const int growth = GrowthInChild(true);
    ASSERT_NE(growth, 255) << "the limit could not be set";
    EXPECT_LT(growth, 16) << "megabytes taken by one small allocation on a new thread";
}

// The same measure sees the thread's own heap where nothing limits it, as
// the system's allocator has it by default.
TEST(AddressSpace, WithoutALimitAThreadHasAHeapOfItsOwn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps no heap per thread";
#endif
    EXPECT_GE(GrowthInChild(false), 60);
}

}  // namespace
