#pragma once

#include <future>

// Fontconfig reads the system's configuration and the caches of every
// installed face when it is first used, which Qt does at its first font:
// several milliseconds, more with a desktop's many fonts. Begun on a thread
// of its own before Qt starts, it overlaps Qt's connection to the display
// and the loading of its platform. Where no thread can be made, or the
// address space is limited, Qt loads it at its first font, as it would anyway.
class FontconfigLoad {
public:
    FontconfigLoad();
    ~FontconfigLoad();
    FontconfigLoad(const FontconfigLoad&) = delete;
    FontconfigLoad& operator=(const FontconfigLoad&) = delete;

    // Until it is loaded; fontconfig's first user elsewhere would load it a
    // second time meanwhile.
    void Wait();

private:
    std::future<void> loaded_;
};
