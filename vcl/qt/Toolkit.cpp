#include "Toolkit.h"

#include "QtConvert.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include <filesystem>
#include <system_error>

namespace {

// Qt reads its own options from the command line; this program takes none,
// so Qt is handed the program's own file alone. Qt keeps the pointers.
std::string programFile;
char* arguments[2];
int argumentCount = 1;

}  // namespace

Toolkit::Toolkit()
{
    if (!QApplication::instance()) {
        std::error_code error;
        programFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
        if (programFile.empty())
            programFile = "Adivinha";
        arguments[0] = programFile.data();
        application_ = std::make_unique<QApplication>(argumentCount, arguments);
    }
    postBox_ = std::make_unique<QObject>();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans Condensed");
    QApplication::setWindowIcon(QIcon(":/icons/MAINICON.ico"));
}

Toolkit::~Toolkit() = default;

std::string Toolkit::ExecutablePath() const
{
    return FromQString(QApplication::applicationFilePath());
}

void Toolkit::SetProgramName(const std::string& name)
{
    QApplication::setApplicationName(ToQString(name));
    QGuiApplication::setDesktopFileName(ToQString(name).toLower());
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
