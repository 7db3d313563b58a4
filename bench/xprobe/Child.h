#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by the probe. Stopped, if still running, when destroyed.
class Child {
public:
    explicit Child(const std::vector<std::string>& command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Its resource use once it has ended by itself; nothing if it runs past the timeout.
    std::optional<rusage> Wait(std::chrono::milliseconds timeout);
    void Stop();

private:
    pid_t pid_;
    bool running_ = true;
};
