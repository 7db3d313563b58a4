#include "qt/Platform.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// A Wayland compositor tells a client neither who activated its window nor
// that it minimised one; what it lists, it lists window by window.
class WaylandDesktop final : public DesktopWatch {
public:
    WindowModel::Switcher Switcher() const override { return WindowModel::Switcher::ListsEveryWindow; }
};

}  // namespace

// Qt 6.4's Wayland plugin may abort when a window is destroyed while the
// compositor's answer to its last frame is still on its way.
void BeforeDestroyingHiddenWindow()
{
    if (!OnWayland())
        return;
    QEventLoop pause;
    QTimer::singleShot(std::chrono::milliseconds(100), &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

// On Wayland, and Qt drops those keys with the surface it destroys on hiding.
bool KeyboardMovesLate()
{
    return OnWayland();
}

bool ActivationsRepeat()
{
    return OnWayland();
}

std::unique_ptr<DesktopWatch> PlatformDesktop()
{
    return OnWayland() ? std::make_unique<WaylandDesktop>() : nullptr;
}
