#include "qt/Toolkit.h"

#include "Exception.h"
#include "process/AddressSpace.h"
#include "qt/AccessibleRoles.h"
#include "qt/BuiltInFonts.h"
#include "qt/FormWindow.h"
#include "qt/InputRouter.h"
#include "qt/Platform.h"
#include "qt/PlatformChoice.h"
#include "qt/QtConvert.h"
#include "qt/QtTranslations.h"
#include "qt/WindowIcon.h"
#include "qt/x11/X11.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Qt reads its own options from the command line; this program takes none,
// so Qt is handed the program's own file and the platform chosen here. Qt
// keeps the pointers.
std::string programFile;
std::string platformOption = "-platform";
std::string platformName;
char* arguments[4];
int argumentCount = 1;

void ChooseQtPlatform()
{
    const PlatformChoice choice = ChoosePlatform();
    if (choice.platform.empty()) {
        const std::string forced = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
        throw ENoDisplay(forced.empty() ? "no display answers (" + choice.tried + ")"
                                        : "the platform \"" + forced + "\" that QT_QPA_PLATFORM names cannot start (" +
                                              choice.tried + ")");
    }
    platformName = choice.platform;
    arguments[argumentCount++] = platformOption.data();
    arguments[argumentCount++] = platformName.data();
}

// While Qt loads its platform: what it says is held back, and where none
// could start (a name Qt does not know), one line names it and the program
// ends, before Qt would abort with its own explanation.
std::vector<std::pair<QtMsgType, std::string>> heldBack;
QtMessageHandler previousHandler = nullptr;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldBack.emplace_back(type,
                              (context.category ? std::string(context.category) + ": " : "") + message.toStdString());
        return;
    }
    std::fprintf(stderr,
                 "%s: the platform \"%s\" cannot start; Qt's platforms are those it lists with "
                 "QT_QPA_PLATFORM=help.\n",
                 std::filesystem::path(programFile).filename().c_str(), platformName.c_str());
    std::fflush(stderr);
    std::_Exit(1);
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

// Qt hands each key to the screen reader first, and delivers it itself when
// the answer is late; it then says so on the terminal, and again when the
// late answer comes. The key arrives all the same: nothing for a player to read.
QtMessageHandler outerHandler = nullptr;

void WithoutLateKeyReplies(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("QSpiApplication::keyEventError ")) ||
         message == QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key called")))
        return;
    outerHandler(type, context, message);
}

}  // namespace

Toolkit::Toolkit()
{
    FitAnAddressSpaceLimit();
    if (!QApplication::instance()) {
        JoinAccessibilityBusAlways();
        std::error_code error;
        programFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
        arguments[0] = programFile.data();
        argumentCount = 1;
        ChooseQtPlatform();
        previousHandler = qInstallMessageHandler(HoldBack);
        application_ = std::make_unique<QApplication>(argumentCount, arguments);
        qInstallMessageHandler(previousHandler);
        outerHandler = qInstallMessageHandler(WithoutLateKeyReplies);
        for (const auto& [type, message] : std::exchange(heldBack, {}))
            qt_message_output(type, QMessageLogContext(), QString::fromStdString(message));
    }
    postBox_ = std::make_unique<QObject>();
    qtTranslations_ = InstallQtTranslations();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterBuiltInFonts();
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans Condensed");
    QApplication::setWindowIcon(ReadWindowIcon(":/window-icon"));
    InstallAccessibleRoles();
    windowReports_ = std::make_unique<FormWindowReports>();
    windowWatch_ = PlatformDesktop();
    if (!windowWatch_)
        windowWatch_ = WatchX11Windows(*windowReports_);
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
