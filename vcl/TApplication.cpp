/*
 * Connects the forms, the window record and the toolkit. What happens to a window arrives in On,
 * which asks windows_ for the steps that follow and has the forms' windows carry them out. Forms
 * are known by number in forms_, and FormOf turns the record's answers back into pointers.
 * Exceptions from handlers are caught in Guard and come back through a posted HandleException as a
 * message box. Initialize has to run before Run, since the loop, posting and the desktop all need
 * toolkit_.
 */
#include "TApplication.h"

#include "Exception.h"
#include "TForm.h"
#include "qt/FormWindow.h"
#include "qt/MessageDialog.h"
#include "qt/QtConvert.h"
#include "qt/Toolkit.h"

#include <algorithm>
#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), windows_(std::chrono::steady_clock::now)
{
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go first, while the toolkit, the window record and the global pointer are still
    // there; the base destructor would come too late, after this class's members are gone.
    DestroyComponents();
    toolkit_.reset();
    Application = nullptr;
}

DesktopWatch& TApplication::Desktop() const
{
    return toolkit_->Desktop();
}

void TApplication::Initialize()
{
    toolkit_ = std::make_unique<Toolkit>();
    const std::string executable = toolkit_->ExecutablePath();
    title_ = TitleFromExecutable(executable);
    // The window class is the title too, as the desktop entry expects it.
    toolkit_->SetProgramName(WindowClassFromExecutable(executable));
    const DesktopWatch& desktop = Desktop();
    windows_.SetDesktop(desktop.TellsChoices(), desktop.Switcher(), desktop.WindowManagerTellsAnswers(),
                        desktop.WindowManagerTellsFocuses());
    toolkit_->RouteInputTo([this] {
        const TForm* target = FormOf(windows_.KeyTarget());
        return target ? target->Handle() : nullptr;
    });
}

void TApplication::Run()
{
    if (TForm* main = MainForm())
        main->Show();
    // Terminate may have been called before the loop runs, and the toolkit was not told then, so
    // entering the loop now would miss it.
    if (terminated_)
        return;
    running_ = true;
    toolkit_->RunLoop();
    running_ = false;
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Qt would refuse every later event loop, modal boxes too, if told to
    // quit while none runs; the loop is only told when it is running.
    if (running_)
        toolkit_->QuitLoop();
}

void TApplication::Guard(const std::function<void()>& call) noexcept
{
    try {
        call();
    } catch (...) {
        // The exception pointer keeps the error alive until the posted call runs.
        toolkit_->Post([this, error = std::current_exception()] { HandleException(error); });
    }
}

void TApplication::HandleException(const std::exception_ptr& error) noexcept
{
    try {
        ShowException(MessageOf(error), QuotedOf(error));
    } catch (...) {
        // No memory left even for the box: the terminal is told, and the
        // game goes on as it would once the box was closed.
        WriteToTerminal(error);
    }
}

void TApplication::WriteToTerminal(const std::exception_ptr& error) noexcept
{
    // Works with plain C strings only, since building a new std::string could fail again here.
    const char* message = "Unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        message = e.Message().c_str();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), message);
}

void TApplication::SetDesktopEntry(const std::string& id)
{
    toolkit_->SetDesktopEntry(id);
}

void TApplication::ShowException(const std::string& message, const std::optional<Exception::Part>& quoted)
{
    // The period goes at the end, so the offsets in quoted stay right: for the text 4a, StrToInt's
    // message has start 1 and length 2.
    const std::string text = message.ends_with('.') ? message : message + ".";
    // Over the result window, the field keeps in sight what it held; the
    // report is not about that, so the box is named by its caption.
    RunBox({.caption = title_, .text = text, .icon = MessageIcon::Stop, .quoted = quoted});
}

void TApplication::RunBox(MessageRequest request) const
{
    const TForm* owner = ActiveForm();
    request.field = owner ? owner->ResultHandle() : nullptr;
    RunMessageDialog(owner ? owner->Handle() : nullptr, request);
}

TForm* TApplication::ActiveForm() const
{
    return FormOf(windows_.Active());
}

std::vector<TForm*> TApplication::FormsOnTop(const TForm* besides) const
{
    std::vector<TForm*> forms;
    for (const WindowModel::Window window : windows_.OnTop(besides ? std::optional(besides->WindowId()) : std::nullopt))
        forms.push_back(FormOf(window));
    return forms;
}

WindowModel::Window TApplication::FormCreated(TForm* form)
{
    const WindowModel::Window window = nextWindow_++;
    forms_[window] = form;
    windows_.On({WindowModel::Event::Created, window});
    return window;
}

bool TApplication::Pressed(WindowModel::Window window, DoubleClickRule::Press press, DoubleClickRule::Limits limits)
{
    // The window record hears of the press even when the double-click rule then holds it back as
    // an answer.
    On({WindowModel::Event::Pressed, window});
    return doubleClicks_.Counts(press, limits);
}

void TApplication::FormDestroyed(TForm* form)
{
    windows_.On({WindowModel::Event::Destroyed, form->WindowId()});
    // From here FormOf gives null for this number, and FormCreated does not hand it out again.
    forms_.erase(form->WindowId());
}

TForm* TApplication::FormOf(std::optional<WindowModel::Window> window) const
{
    const auto found = window ? forms_.find(*window) : forms_.end();
    return found == forms_.end() ? nullptr : found->second;
}

void TApplication::On(WindowModel::Event event)
{
    if (event.kind == WindowModel::Event::Shown)
        doubleClicks_.Shown();
    const WindowModel::Steps steps = windows_.On(event);
    // Taken before the steps, which tell events of their own.
    const auto after = windows_.TakeSettling();
    for (const WindowModel::Step& step : steps)
        if (TForm* form = FormOf(step.window))
            form->Window()->CarryOut(step.kind);
    const auto settle = [this] { On({WindowModel::Event::Settle}); };
    // Zero means as soon as the events now waiting are done, a longer time sets a delay, and an
    // empty value schedules nothing. The Settle event passes through On again and may ask for
    // another.
    if (after == std::chrono::milliseconds::zero())
        toolkit_->Post(settle);
    else if (after)
        toolkit_->PostAfter(*after, settle);
}

void TApplication::Post(std::function<void()> call)
{
    toolkit_->Post(std::move(call));
}

std::string TitleFromExecutable(const std::string& path)
{
    // Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole name is kept. For
    // /games/CHESS.x86 the result is Chess.
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    return LowerAllButFirst(name);
}

std::string WindowClassFromExecutable(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    // For a name of dots only, the search gives npos, which substr would reject with an exception;
    // the minimum turns it into an empty name.
    return TitleFromExecutable(name.substr(std::min(name.find_first_not_of('.'), name.size())));
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::optional<Exception::Part> QuotedOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Quoted();
    } catch (...) {
        return std::nullopt;
    }
}
