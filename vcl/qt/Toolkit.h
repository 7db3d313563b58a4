#pragma once

#include "rules/WindowModel.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class DesktopWatch;
class FormWindowReports;
class InputRouter;
class QApplication;
class QObject;
class QTranslator;
class QWidget;

// Qt under the application object: the toolkit set up as the library's
// windows expect it, its event loop, and calls posted to run later.
class Toolkit {
public:
    Toolkit();
    ~Toolkit();

    std::string ExecutablePath() const;
    void SetProgramName(const std::string& name);  // the window class
    // The desktop entry the windows belong to, by its file name without
    // ".desktop" (Wayland's app id).
    void SetDesktopEntry(const std::string& id);
    void RunLoop();
    void QuitLoop();
    // Runs `call` once the current event is done; dropped if the toolkit goes first.
    void Post(std::function<void()> call);
    // Runs `call` once `delay` has gone by; dropped if the toolkit goes first.
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> call);
    // Keys that reach one of the program's windows go on to `target`'s
    // window; mouse presses tell their window that the player chose it.
    void RouteInputTo(std::function<QWidget*()> target);
    // What the program learns of the desktop by watching its windows.
    DesktopWatch& Desktop() const { return *windowWatch_; }

private:
    std::unique_ptr<QApplication> application_;  // null when someone else made Qt's
    std::unique_ptr<QObject> postBox_;
    std::unique_ptr<QTranslator> qtTranslations_;
    std::unique_ptr<InputRouter> inputRouter_;
    std::unique_ptr<FormWindowReports> windowReports_;
    std::unique_ptr<DesktopWatch> windowWatch_;  // tells windowReports_
};
