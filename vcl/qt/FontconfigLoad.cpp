#include "qt/FontconfigLoad.h"

#include "AddressSpace.h"
#include "SmallThread.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontconfigLoad::FontconfigLoad()
{
    // Under a limit on the address space, as the least the game needs was
    // measured: loaded by Qt's first font, beside nothing else.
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
