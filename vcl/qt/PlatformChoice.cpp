#include "qt/PlatformChoice.h"

#include "qt/x11/X11.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool SocketAnswers(const std::string& path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

// Where the Wayland client library looks: $WAYLAND_DISPLAY, "wayland-0" without
// it, a relative name inside $XDG_RUNTIME_DIR. Empty when there is nowhere to look.
std::string WaylandSocket()
{
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.front() == '/')
        return name;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? "" : runtime + "/" + name;
}

// Whether Qt's platform `entry` ("name" or "name:options") can start here, as
// far as the program can tell; what it tried is added to `tried`.
bool CanStart(const std::string& entry, std::string& tried)
{
    const std::string name = entry.substr(0, entry.find(':'));
    if (name == "xcb") {
        const std::string display = Environment("DISPLAY");
        if (!display.empty() && XServerAnswers(display))
            return true;
        tried += std::string(tried.empty() ? "" : "; ") +
                 (display.empty() ? "X11: $DISPLAY is not set" : "X11: display \"" + display + "\" does not answer");
        return false;
    }
    if (name.starts_with("wayland")) {
        const std::string socket = WaylandSocket();
        if (!socket.empty() && SocketAnswers(socket))
            return true;
        tried += std::string(tried.empty() ? "" : "; ") +
                 (socket.empty() ? "Wayland: $XDG_RUNTIME_DIR is not set" : "Wayland: " + socket + " does not answer");
        return false;
    }
    return true;  // one that needs no display, or one Qt alone knows
}

}  // namespace

PlatformChoice ChoosePlatform()
{
    PlatformChoice choice;
    const std::string forced = Environment("QT_QPA_PLATFORM");
    if (!forced.empty()) {
        // Qt tries each in turn and aborts when none starts: only those that
        // can start are handed on.
        for (std::size_t start = 0; start <= forced.size();) {
            const std::size_t end = std::min(forced.find(';', start), forced.size());
            const std::string entry = forced.substr(start, end - start);
            if (!entry.empty() && CanStart(entry, choice.tried))
                choice.platform += (choice.platform.empty() ? "" : ";") + entry;
            start = end + 1;
        }
        return choice;
    }
    for (const char* platform : {"xcb", "wayland"})
        if (CanStart(platform, choice.tried)) {
            choice.platform = platform;
            break;
        }
    return choice;
}
