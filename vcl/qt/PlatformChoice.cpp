#include "qt/PlatformChoice.h"

#include "qt/x11/X11.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

}  // namespace

PlatformChoice ChoosePlatform()
{
    PlatformChoice choice;
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        choice.tried = "X11: $DISPLAY is not set";
    } else if (XServerAnswers(display)) {
        choice.platform = "xcb";
        return choice;
    } else {
        choice.tried = "X11: display \"" + display + "\" does not answer";
    }
    const std::string socket = WaylandSocket();
    if (socket.empty()) {
        choice.tried += "; Wayland: $XDG_RUNTIME_DIR is not set";
    } else if (SocketAnswers(socket)) {
        choice.platform = "wayland";
    } else {
        choice.tried += "; Wayland: " + socket + " does not answer";
    }
    return choice;
}
