#include "TApplication.h"

#include "Exception.h"
#include "TForm.h"
#include "qt/MessageDialog.h"
#include "qt/QtConvert.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include <algorithm>

TApplication* Application = nullptr;

namespace {

// Qt reads its own options from the command line; this program takes none.
int argumentCount = 1;
char programName[] = "Adivinha";
char* arguments[] = {programName, nullptr};

}  // namespace

TApplication::TApplication() : TComponent(nullptr), handle_(std::make_unique<QObject>())
{
    Application = this;
}

TApplication::~TApplication()
{
    DestroyComponents();
    handle_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    if (!QApplication::instance())
        toolkit_ = std::make_unique<QApplication>(argumentCount, arguments);
    // The window class (WM_CLASS) and the desktop entry, adivinha.desktop, name each other.
    QApplication::setApplicationName(programName);
    QGuiApplication::setDesktopFileName("adivinha");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans Condensed");
    QApplication::setWindowIcon(QIcon(":/icons/MAINICON.ico"));
    title_ = TitleFromExecutable(FromQString(QApplication::applicationFilePath()));
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    if (terminated_)
        return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Qt would refuse every later event loop, modal boxes too, if told to
    // quit while none runs; the loop is only told when it is running.
    if (running_)
        QApplication::exit(0);
}

void TApplication::Guard(const std::function<void()>& call) noexcept
{
    try {
        call();
    } catch (...) {
        QMetaObject::invokeMethod(handle_.get(), [this, error = std::current_exception()] { HandleException(error); },
                                  Qt::QueuedConnection);
    }
}

void TApplication::HandleException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown exception");
    }
}

void TApplication::ShowException(const std::string& message)
{
    const std::string text = message.ends_with('.') ? message : message + ".";
    RunMessageDialog(ToQString(title_), ToQString(text), MessageIcon::Stop);
}

void TApplication::Minimize()
{
    if (minimized_)
        return;
    minimized_ = true;
    for (TForm* form : stacking_)
        if (form->Visible())
            form->SetWindowState(TWindowState::wsMinimized);
}

void TApplication::Restore()
{
    if (!minimized_)
        return;
    minimized_ = false;
    for (TForm* form : stacking_)
        if (form->Visible() && form->WindowState() == TWindowState::wsMinimized)
            form->SetWindowState(TWindowState::wsNormal);
    ActivateTopForm();
}

void TApplication::FormCreated(TForm* form)
{
    stacking_.insert(stacking_.begin(), form);
}

void TApplication::FormActivated(TForm* form)
{
    std::erase(stacking_, form);
    stacking_.push_back(form);
}

void TApplication::FormDestroyed(TForm* form)
{
    std::erase(stacking_, form);
    if (form == mainForm_)
        mainForm_ = nullptr;
}

void TApplication::ActivateTopForm()
{
    const auto top = std::find_if(stacking_.rbegin(), stacking_.rend(), [](TForm* form) { return form->Visible(); });
    if (top != stacking_.rend())
        (*top)->Show();
}

std::string TitleFromExecutable(const std::string& path)
{
    QString name = ToQString(path);
    name = name.mid(name.lastIndexOf('/') + 1);
    name = name.left(name.indexOf('.'));
    return FromQString(name.left(1) + name.mid(1).toLower());
}
