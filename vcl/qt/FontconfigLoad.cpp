#include "qt/FontconfigLoad.h"

#include "SmallThread.h"

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>

#include <system_error>

namespace {

// A thread that allocates gets a heap of its own, which reserves 64 MB of
// address space and keeps it: under a limit on the address space that can
// leave the program too little to start, so it loads on its own thread only
// where there is none.
bool AddressSpaceUnlimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

}  // namespace

FontconfigLoad::FontconfigLoad()
{
    if (!AddressSpaceUnlimited())
        return;  // Qt's first font loads it
    try {
        loaded_ = StartSmallThread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt's first font loads it.
    }
}

FontconfigLoad::~FontconfigLoad()
{
    Wait();
}

void FontconfigLoad::Wait()
{
    if (loaded_.valid())
        loaded_.wait();
}
