#include "qt/FontconfigLoad.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontconfigLoad::FontconfigLoad()
{
    try {
        thread_ = std::thread([] { FcInit(); });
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
    if (thread_.joinable())
        thread_.join();
}
