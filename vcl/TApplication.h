#pragma once

#include "Exception.h"
#include "TComponent.h"
#include "pictures/PicturePreparation.h"
#include "qt/FormWindowOwner.h"
#include "rules/DoubleClickRule.h"
#include "rules/WindowModel.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DesktopWatch;
class TForm;
class Toolkit;
struct MessageRequest;

// The application object: it owns the windows made at start-up, knows the
// main window, runs the message loop and reports what a handler raises.
class TApplication : public TComponent, public WindowEvents {
public:
    TApplication();
    ~TApplication() override;

    // Prepares the toolkit: style, fonts, icon, and the title from the program's file name.
    void Initialize();

    // Creates a window owned by the application; the first one becomes the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(this);
        if (!windows_.Main())
            windows_.SetMain(reference->WindowId());
    }
    TForm* MainForm() const { return FormOf(windows_.Main()); }

    // Shows the main window, then dispatches events until Terminate.
    void Run();
    // Ends the loop once the current handler has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    const std::string& Title() const { return title_; }

    // What the program learns of the desktop by watching its windows; there
    // once Initialize has run.
    DesktopWatch& Desktop() const;

    // What decodes the picture boxes' pictures ahead of their first drawing.
    PicturePreparation& Pictures() { return pictures_; }

    // The desktop entry the windows belong to, by its file name without
    // ".desktop"; set before the first window is shown.
    void SetDesktopEntry(const std::string& id);

    // Every call from the library into the program's code goes through here:
    // what it raises is reported once the current event is done.
    void Guard(const std::function<void()>& call) noexcept;
    // The error box for what was raised: the library's exceptions, the
    // standard ones and any other alike; the terminal is told where there is
    // no memory left for the box.
    void HandleException(const std::exception_ptr& error) noexcept;
    // Runs `call` once the events waiting now have been handled.
    void Post(std::function<void()> call);
    // The error box: the message with a period, under the title, with the
    // stop icon; the part `quoted`, if any, is drawn isolated.
    void ShowException(const std::string& message, const std::optional<Exception::Part>& quoted = std::nullopt);
    // Runs a message box over the active form, which leaves the form's result
    // field in sight; returns once the player has dismissed it.
    void RunBox(MessageRequest request) const;

    // The program's own notion of the active window, which receives what is
    // typed: the one it showed last, or the one the player chose last (see
    // WindowModel for how the desktop's own activations are told apart).
    TForm* ActiveForm() const;
    // The visible forms other than `besides`, topmost first.
    std::vector<TForm*> FormsOnTop(const TForm* besides = nullptr) const;

    // Kept by the forms and their windows: what the program, the desktop
    // and the player did to them, told to the record of the windows, whose
    // steps the windows carry out. The program has one task-bar entry, the
    // main window's, so it is minimised and restored as a whole, whichever
    // window the desktop minimised or restored.
    WindowModel::Window FormCreated(TForm* form);
    void FormDestroyed(TForm* form);
    void On(WindowModel::Event event) override;
    bool Pressed(WindowModel::Window window, DoubleClickRule::Press press, DoubleClickRule::Limits limits) override;

private:
    void WriteToTerminal(const std::exception_ptr& error) noexcept;
    TForm* FormOf(std::optional<WindowModel::Window> window) const;

    PicturePreparation pictures_;  // outlives the forms and the calls posted to it
    std::unique_ptr<Toolkit> toolkit_;  // posted error reports die with it
    bool terminated_ = false;
    bool running_ = false;
    std::string title_;
    WindowModel windows_;
    DoubleClickRule doubleClicks_;
    std::map<WindowModel::Window, TForm*> forms_;
    WindowModel::Window nextWindow_ = 1;
};

extern TApplication* Application;

// The title a program gets from its file name: no folder, nothing from the
// first ".", and every letter after the first in lower case.
std::string TitleFromExecutable(const std::string& path);
// The message of what was raised; "Unknown exception" for what is no exception class.
std::string MessageOf(const std::exception_ptr& error);
// Where the message of what was raised quotes someone's text, if it does.
std::optional<Exception::Part> QuotedOf(const std::exception_ptr& error);
// The window class a program gets from its file name: the title of the name
// without its leading dots, so that a hidden file still gets a class of its own.
std::string WindowClassFromExecutable(const std::string& path);
