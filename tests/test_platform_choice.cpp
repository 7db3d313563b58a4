// Which platform the program hands Qt, for each environment it may meet: an
// X server that answers or not, a Wayland socket named or given by its path,
// answering or not, and the user's QT_QPA_PLATFORM unset, valid, unknown or a list.

#include "qt/PlatformChoice.h"
#include "qt/x11/X11.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// An X server of the test's own, on the first free display, stopped by its pid.
// It never resets, so that it answers between one client and the next. Xvfb
// may lose the race for a display number to another server starting at the
// same moment and end; then another is started.
class OwnXServer {
public:
    OwnXServer()
    {
        for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) {
            Start();
            if (!display_.empty() && !XServerAnswers(display_))
                Stop();
        }
    }
    ~OwnXServer() { Stop(); }
    const std::string& Display() const { return display_; }

private:
    void Start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", "64x64x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got > 0)
            display_ = ":" + std::string(number, static_cast<std::size_t>(got - (number[got - 1] == '\n')));
    }
    void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        display_.clear();
    }

    pid_t pid_ = -1;
    std::string display_;
};

// A Unix socket that listens (a compositor's, as far as a connect can tell) or is left behind.
void MakeSocket(const std::string& path, bool listening)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    if (listening)
        ASSERT_EQ(listen(fd, 4), 0);
    else
        close(fd);  // the file stays, refusing connections
}

struct Case {
    const char* name;
    const char* display;  // "answering", "silent" (nobody serves it) or "" for unset
    const char* wayland;  // WAYLAND_DISPLAY: "" unset, a name, or "@" + a name for its absolute path
    const char* forced;  // QT_QPA_PLATFORM, or null
    const char* platform;  // what Qt is handed; "" for nothing can start
};

// In the runtime folder: "wayland-live" listens, "wayland-stale" refuses. The
// live socket's absolute path is in another folder, where only a lookup by
// path finds it.
const Case kCases[] = {
    {"an X server answers", "answering", "", nullptr, "xcb"},
    {"XWayland and a compositor answer", "answering", "wayland-live", nullptr, "xcb"},
    {"a Wayland session whose X server is gone", "silent", "wayland-live", nullptr, "wayland"},
    {"a Wayland session without X", "", "wayland-live", nullptr, "wayland"},
    {"a compositor's socket given by its path", "", "@wayland-far", nullptr, "wayland"},
    {"a socket path nobody listens on", "", "@wayland-gone", nullptr, ""},
    {"a stale socket", "", "wayland-stale", nullptr, ""},
    {"no display", "", "", nullptr, ""},
    {"the X server gone, no compositor", "silent", "", nullptr, ""},
    {"xcb forced where it answers", "answering", "wayland-live", "xcb", "xcb"},
    {"wayland forced beside XWayland", "answering", "wayland-live", "wayland", "wayland"},
    {"wayland forced with its options", "answering", "wayland-live", "wayland:nodecorations", "wayland:nodecorations"},
    {"wayland forced in an X session", "answering", "", "wayland", ""},
    {"xcb forced without X", "", "wayland-live", "xcb", ""},
    {"a list, the first unable to start", "answering", "", "wayland;xcb", "xcb"},
    {"a list, none able to start", "", "", "wayland;xcb", ""},
    {"a list, both able to start", "answering", "wayland-live", "wayland;xcb", "wayland;xcb"},
    {"a platform that needs no display", "", "", "offscreen", "offscreen"},
    {"a name only Qt can judge", "answering", "", "bogus", "bogus"},
};

}  // namespace

TEST(PlatformChoice, EachEnvironmentGetsThePlatformThatCanStartThere)
{
    const OwnXServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("adivinha-platform-" + std::to_string(getpid()));
    const std::filesystem::path runtime = root / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(root / "far");
    MakeSocket(runtime / "wayland-live", true);
    MakeSocket(runtime / "wayland-stale", false);
    MakeSocket(root / "far" / "wayland-far", true);

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const std::string display = std::strcmp(c.display, "answering") == 0 ? x.Display()
                                    : std::strcmp(c.display, "silent") == 0  ? ":1999"
                                                                             : "";
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        const std::string wayland = c.wayland[0] == '@' ? (root / "far" / (c.wayland + 1)).string() : c.wayland;
        if (wayland.empty())
            unsetenv("WAYLAND_DISPLAY");
        else
            setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
        if (c.forced)
            setenv("QT_QPA_PLATFORM", c.forced, 1);
        else
            unsetenv("QT_QPA_PLATFORM");

        const PlatformChoice choice = ChoosePlatform();
        EXPECT_EQ(choice.platform, c.platform) << choice.tried;
        if (choice.platform.empty()) {
            EXPECT_FALSE(choice.tried.empty());
        }
    }
    std::filesystem::remove_all(root);
}
