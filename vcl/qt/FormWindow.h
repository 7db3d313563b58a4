#pragma once

#include "TWindowState.h"
#include "qt/FormWindowOwner.h"
#include "qt/x11/X11.h"

#include <QKeyEvent>
#include <QMargins>
#include <QRect>
#include <QScrollArea>

#include <string>

// The top-level window of a form. Its designed bounds are the outer frame of
// a window on the desktop the designs were made for; the client area is
// what that frame leaves inside, kept whole where the desktop's frame is
// thicker, and scroll bars appear when the player makes it smaller than the
// controls' extent. Maximised, it fills what the desktop gives it, the
// controls where they were. What happens to it goes to the keeper of the
// windows' record as the record's events, and the record's steps come back
// here to be carried out.
class FormWindow : public QScrollArea {
public:
    FormWindow(FormWindowOwner& owner, WindowEvents& events, DesktopWatch& desktop, WindowModel::Window id);

    FormWindowOwner& Owner() const { return owner_; }
    QWidget* Client() const { return client_; }
    void SetCaption(const std::string& caption);
    void SetFrameBounds(int left, int top, int width, int height);
    // The controls' extent, below which the client area scrolls.
    void SetExtent(int width, int height);

    // What happened to the window, told to the record.
    void Tell(WindowModel::Event::Kind kind) { events_.On({kind, id_}); }
    // A mouse press inside the window; false when it is to reach none of its controls.
    bool Pressed(DoubleClickRule::Press press, DoubleClickRule::Limits limits)
    {
        return events_.Pressed(id_, press, limits);
    }
    // One of the record's steps, done to this window.
    void CarryOut(WindowModel::Step::Kind step);

    // Visible, on top and active, as the program shows a window.
    void Activate();
    // Hidden, the keyboard handed to the owner's heirs first.
    void HideKeepingKeyboard();
    // Mapped by the desktop behind the program's back: unmapped again, the same way.
    void Unmap();
    // Focused by the desktop while hidden: the keyboard goes on to the heirs.
    void PassKeyboard();
    // Off the screen while the program is minimised, and back where it was, on top.
    void Withdraw();
    void Reappear();
    // On top and active, as the player chose it.
    void Focus()
    {
        raise();
        activateWindow();
    }
    // The desktop's activation goes on to the program used before this one.
    void ToPreviousProgram();
    // Minimised and back, a maximised window staying maximised; back also
    // from shaded, which the program counts as minimised.
    void Minimize();
    void Unminimize();
    // The desktop shaded the window, or unrolled it.
    void SetShaded(bool shaded);
    // The desktop changed the window's states: a window off the task bar
    // that lost its mark asks for it again.
    void KeepOffTaskbar();
    bool IsShown() const { return isVisible() && !leaving_; }
    bool IsActive() const { return isActiveWindow(); }
    TWindowState State() const;
    void SetState(TWindowState state);

    // Input on the window that stands for a mnemonic, handed to the owner:
    // Qt's shortcut from a button's caption, or a key press of Alt and a
    // letter wherever the focus is, of a plain letter while a button has it:
    // `focused`, the widget the key is for (the key's own receiver, or the
    // window's focus for a key typed ahead). True when a control took it.
    bool PressMnemonic(const QEvent& input, const QWidget* focused);
    // A key typed while the desktop still had another of the program's
    // windows active: to the focused control.
    void DeliverKey(const QKeyEvent& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QWidget*> Heirs() const;
    void FinishLeaving();
    void MapBelongingToEntry();
    void FitClientToFrame();
    void RefitIfFrameChanged();

    void LeaveKeepingKeyboard();

    FormWindowOwner& owner_;
    WindowEvents& events_;
    DesktopWatch& desktop_;
    WindowModel::Window id_;
    QWidget* client_;
    QRect frameBounds_;
    // The desktop's frame the window was last fitted to, and the size it got.
    QMargins fittedMargins_;
    QSize fittedSize_;
    // Where the window's frame and its client area stood when it was withdrawn.
    QPoint concealedAt_;
    QPoint concealedInside_;
    bool shaded_ = false;
    // Since it was mapped or last seen marked off the task bar, the window
    // has not asked for the mark again.
    bool mayAskOffTaskbar_ = false;
    bool toldActive_ = false;  // its activation told, and no deactivation since
    bool leaving_ = false;  // hidden for the program, on the screen until the keyboard has moved
};

// What the X watch sees happen to the forms' windows, told to each window.
class FormWindowReports final : public X11WatchListener {
public:
    bool Reports(const QWidget& window) const override;
    bool ShownForTheProgram(const QWidget& window) const override;
    void On(QWidget& window, WindowModel::Event::Kind kind) override;
    void Shaded(QWidget& window, bool shaded) override;
    void DestroyedOutside(QWidget& window) override;
};
