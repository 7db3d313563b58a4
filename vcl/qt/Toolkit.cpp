#include "qt/Toolkit.h"

#include "Exception.h"
#include "qt/AccessibleRoles.h"
#include "qt/BuiltInFonts.h"
#include "qt/InputRouter.h"
#include "qt/PlatformChoice.h"
#include "qt/QtConvert.h"
#include "qt/QtTranslations.h"
#include "qt/x11/X11.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

// Qt reads its own options from the command line; this program takes none,
// so Qt is handed the program's own file and, unless the user named one in
// QT_QPA_PLATFORM, the platform chosen here. Qt keeps the pointers.
std::string programFile;
std::string platformOption = "-platform";
std::string platformName;
char* arguments[4];
int argumentCount = 1;

void ChooseQtPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const PlatformChoice choice = ChoosePlatform();
    if (choice.platform.empty())
        throw ENoDisplay("no display answers (" + choice.tried + ")");
    platformName = choice.platform;
    arguments[argumentCount++] = platformOption.data();
    arguments[argumentCount++] = platformName.data();
}

// Qt joins the desktop's accessibility bus only if the desktop's setting is on
// when the bus appears, and never looks at the setting again: a screen reader
// started after the program would find it silent. Told to join whenever a bus
// is there, as other toolkits' programs do, it is heard from the first event
// after the screen reader comes.
void JoinAccessibilityBusAlways()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

}  // namespace

Toolkit::Toolkit()
{
    if (!QApplication::instance()) {
        JoinAccessibilityBusAlways();
        std::error_code error;
        programFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
        arguments[0] = programFile.data();
        argumentCount = 1;
        ChooseQtPlatform();
        application_ = std::make_unique<QApplication>(argumentCount, arguments);
    }
    postBox_ = std::make_unique<QObject>();
    qtTranslations_ = InstallQtTranslations();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterBuiltInFonts();
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans Condensed");
    QApplication::setWindowIcon(QIcon(":/icons/MAINICON.ico"));
    InstallAccessibleRoles();
    windowWatch_ = WatchX11Windows();
    if (windowWatch_)
        QCoreApplication::instance()->installNativeEventFilter(windowWatch_.get());
}

Toolkit::~Toolkit() = default;

std::string Toolkit::ExecutablePath() const
{
    return FromQString(QApplication::applicationFilePath());
}

void Toolkit::SetProgramName(const std::string& name)
{
    QApplication::setApplicationName(ToQString(name));
}

void Toolkit::SetDesktopEntry(const std::string& id)
{
    QGuiApplication::setDesktopFileName(ToQString(id));
}

void Toolkit::RunLoop()
{
    QApplication::exec();
}

void Toolkit::QuitLoop()
{
    QApplication::exit(0);
}

void Toolkit::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(postBox_.get(), std::move(call), Qt::QueuedConnection);
}

void Toolkit::PostAfter(std::chrono::milliseconds delay, std::function<void()> call)
{
    QTimer::singleShot(delay, postBox_.get(), std::move(call));
}

void Toolkit::RouteInputTo(std::function<QWidget*()> target)
{
    inputRouter_ = std::make_unique<InputRouter>(std::move(target));
    QCoreApplication::instance()->installEventFilter(inputRouter_.get());
}
