#include "TApplication.h"

#include "Exception.h"
#include "TForm.h"
#include "qt/MessageDialog.h"
#include "qt/QtConvert.h"
#include "qt/Toolkit.h"

#include <algorithm>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
}

TApplication::~TApplication()
{
    DestroyComponents();
    toolkit_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    toolkit_ = std::make_unique<Toolkit>();
    const std::string executable = toolkit_->ExecutablePath();
    title_ = TitleFromExecutable(executable);
    // The window class is the title too, as the desktop entry expects it.
    toolkit_->SetProgramName(WindowClassFromExecutable(executable));
    toolkit_->RouteInputTo([this] { return activeForm_ ? activeForm_->Handle() : nullptr; });
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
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
        toolkit_->Post([this, error = std::current_exception()] { HandleException(error); });
    }
}

void TApplication::HandleException(const std::exception_ptr& error)
{
    ShowException(MessageOf(error));
}

void TApplication::SetDesktopEntry(const std::string& id)
{
    toolkit_->SetDesktopEntry(id);
}

void TApplication::ShowException(const std::string& message)
{
    const std::string text = message.ends_with('.') ? message : message + ".";
    RunMessageDialog(activeForm_ ? activeForm_->Handle() : nullptr, title_, text, MessageIcon::Stop);
}

// Minimising and restoring go through the window manager, which activates
// windows of its own choice meanwhile: none of that changes the record of
// the stacking order and the active window.
void TApplication::Minimize(TForm* by)
{
    if (minimized_)
        return;
    minimized_ = true;
    withdrawn_.clear();
    for (TForm* form : stacking_) {
        if (form == by || !form->Visible())
            continue;
        if (form == mainForm_) {
            form->SetWindowState(TWindowState::wsMinimized);
        } else {
            withdrawn_.push_back(form);
            form->Withdraw();
        }
    }
}

void TApplication::Restore()
{
    if (!minimized_)
        return;
    minimized_ = false;
    for (TForm* form : stacking_) {
        if (std::find(withdrawn_.begin(), withdrawn_.end(), form) != withdrawn_.end()) {
            form->Reappear();
        } else if (form->Visible()) {
            if (form->WindowState() == TWindowState::wsMinimized)
                form->SetWindowState(TWindowState::wsNormal);
            form->BringToFront();
        }
    }
    withdrawn_.clear();
    if (activeForm_ && activeForm_->Visible())
        activeForm_->Show();
    else
        ActivateTopForm();
}

void TApplication::FormCreated(TForm* form)
{
    stacking_.insert(stacking_.begin(), form);
}

namespace {

// Longer than a window manager takes to settle on the window it was asked
// to activate, even on a busy machine; shorter than a player takes to choose
// another window after one came up.
constexpr std::chrono::milliseconds kActivationDelay(1500);

}  // namespace

void TApplication::FormShown(TForm* form)
{
    shownAt_[form] = std::chrono::steady_clock::now();
    BringToTop(form);
    activeForm_ = form;
}

void TApplication::FormHidden(TForm* form)
{
    if (form != activeForm_)
        return;
    // A handler that hides its own window shows the next one as a rule; only
    // when it shows none does activation pass to the topmost visible window.
    toolkit_->Post([this] {
        if (!activeForm_ || !activeForm_->Visible())
            ActivateTopForm();
    });
}

bool TApplication::ShownLately(TForm* form) const
{
    const auto shown = shownAt_.find(form);
    return shown != shownAt_.end() && std::chrono::steady_clock::now() - shown->second < kActivationDelay;
}

// For a while after the program showed a window, the window manager's own
// activations do not count as the player's: it may focus a window before
// the one shown, answer an earlier show after a later one, or move the
// focus back and forth (kwin does) before it settles.
void TApplication::FormActivated(TForm* form)
{
    if (minimized_)
        return;
    if (!form->Visible()) {
        // Focused by the window manager just as the program hid it: the
        // keyboard would be nobody's until the window manager tries again.
        form->PassKeyboardFocus();
        return;
    }
    if (form == activeForm_)
        return;
    if (activeForm_ && activeForm_->Visible() && (ShownLately(activeForm_) || ShownLately(form))) {
        activeForm_->Show();
        return;
    }
    BringToTop(form);
    activeForm_ = form;
}

void TApplication::FormPressed(TForm* form)
{
    if (form == activeForm_ || minimized_)
        return;
    // A press comes from the player alone; whatever the window manager does
    // after it follows the player, not an earlier show.
    shownAt_.clear();
    BringToTop(form);
    activeForm_ = form;
}

void TApplication::FormDestroyed(TForm* form)
{
    std::erase(stacking_, form);
    std::erase(withdrawn_, form);
    shownAt_.erase(form);
    if (form == activeForm_)
        activeForm_ = nullptr;
    if (form == mainForm_)
        mainForm_ = nullptr;
}

void TApplication::BringToTop(TForm* form)
{
    std::erase(stacking_, form);
    stacking_.push_back(form);
}

std::vector<TForm*> TApplication::FormsOnTop(const TForm* besides) const
{
    std::vector<TForm*> forms;
    for (auto form = stacking_.rbegin(); form != stacking_.rend(); ++form)
        if (*form != besides && (*form)->Visible())
            forms.push_back(*form);
    return forms;
}

void TApplication::ActivateTopForm()
{
    const std::vector<TForm*> forms = FormsOnTop();
    if (!forms.empty())
        forms.front()->Show();
}

void TApplication::Post(std::function<void()> call)
{
    toolkit_->Post(std::move(call));
}

std::string TitleFromExecutable(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    return LowerAllButFirst(name);
}

std::string WindowClassFromExecutable(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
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
