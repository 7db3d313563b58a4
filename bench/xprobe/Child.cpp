/*
 * Forks and runs a command, then reaps it either in Wait, once it has ended by itself, or in Stop,
 * with running_ telling whether that is still to be done.
 */
#include "Child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

Child::Child(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    // execvp returns only on failure; _exit then ends the copy without running the parent's exit
    // handlers, and Wait sees 127 as a failed run.
    if (pid_ == 0) {
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
}

Child::~Child()
{
    Stop();
}

std::optional<rusage> Child::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running_) {
        rusage usage{};
        int status = 0;
        const pid_t ended = wait4(pid_, &status, WNOHANG, &usage);
        if (ended == pid_) {
            // Cleared before the throw, so that the destructor does not signal a process id
            // already reaped.
            running_ = false;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                throw std::runtime_error("the program failed, status " + std::to_string(status));
            return usage;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

void Child::Stop()
{
    if (!running_)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    running_ = false;
}
