#include "TForm.h"

#include "DesignReader.h"
#include "DesignValue.h"
#include "Exception.h"
#include "TApplication.h"
#include "TButton.h"
#include "qt/FormWindow.h"
#include "qt/Resources.h"
#include "qt/WidgetDriver.h"
#include "qt/X11Hints.h"

#include <algorithm>

TForm::TForm(TComponent* AOwner) : TControl(AOwner)
{
    auto* window = new FormWindow;
    window->onClose = [this] { Application->Guard([this] { Close(); }); };
    window->onActivate = [this] { Application->FormActivated(this); };
    window->onMnemonic = [this](char32_t letter) { return DialChar(letter); };
    window->onPressed = [this] { Application->FormPressed(this); };
    window->onDestroyedOutside = [this] {
        if (this == Application->MainForm())
            Application->Guard([this] { Close(); });
    };
    window->onMappedWhileHidden = [this] { HideKeepingKeyboard([this] { ::Withdraw(Handle()); }); };
    window->isMainWindow = [this] { return this == Application->MainForm(); };
    window->onMinimizedChange = [this](bool minimized) {
        if (minimized)
            Application->Minimize(this);
        else
            Application->Restore();
    };
    SetHandle(window);
    Application->FormCreated(this);
}

TForm::~TForm()
{
    // The controls' widgets live inside the window, so they go first.
    DestroyComponents();
    Application->FormDestroyed(this);
}

FormWindow* TForm::Window() const
{
    return static_cast<FormWindow*>(Handle());
}

QWidget* TForm::ClientHandle() const
{
    return Window()->Client();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Window()->SetCaption(caption);
}

void TForm::Show()
{
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
    }
    Window()->ShowOnTop();
    Application->FormShown(this);
}

void TForm::Close()
{
    if (this == Application->MainForm()) {
        Application->Terminate();
        return;
    }
    if (!Visible())
        return;
    HideKeepingKeyboard([this] { Window()->Conceal(); });
    Application->FormHidden(this);
}

// The window manager may focus this window at any moment after it was shown,
// also after the program asked the server where the focus is. Focused when
// unmapped, the window would leave the focus to what the window manager set
// for that case (kwin: the window under the pointer, mostly the root), and
// keys typed until the window manager focuses another would be lost; with
// the server held, its request waits until the focus has passed on and the
// window is gone, and then fails.
void TForm::HideKeepingKeyboard(const std::function<void()>& hide)
{
    const XServerHold hold;
    PassKeyboardFocus();
    hide();
}

void TForm::PassKeyboardFocus()
{
    std::vector<QWidget*> heirs;
    for (const TForm* form : Application->FormsOnTop(this))
        heirs.push_back(form->Handle());
    ::PassKeyboardFocus(Handle(), heirs);
}

void TForm::Withdraw()
{
    Window()->Conceal();
}

void TForm::Reappear()
{
    Window()->Reveal();
}

void TForm::BringToFront()
{
    Window()->Raise();
}

bool TForm::Visible() const
{
    return Window()->IsShown();
}

bool TForm::Active() const
{
    return Window()->IsActive();
}

TWindowState TForm::WindowState() const
{
    return Window()->State();
}

void TForm::SetWindowState(TWindowState state)
{
    Window()->SetState(state);
}

std::vector<TWinControl*> TForm::TabOrderList() const
{
    std::vector<TWinControl*> list;
    for (TControl* control : controls_)
        if (auto* focusable = dynamic_cast<TWinControl*>(control))
            list.push_back(focusable);
    std::stable_sort(list.begin(), list.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

// Qt would focus the first-created control on activation; the library
// starts at the lowest TabOrder.
void TForm::FocusFirstControl()
{
    for (TWinControl* control : TabOrderList()) {
        if (WidgetCanFocus(control->Handle())) {
            control->SetFocus();
            return;
        }
    }
}

bool TForm::DialChar(char32_t letter)
{
    for (TControl* control : controls_) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && button->Accelerator() == letter && WidgetCanFocus(button->Handle())) {
            Application->Guard([button] { button->Click(); });
            return true;
        }
    }
    return false;
}

void TForm::RemoveControl(TControl* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

bool TForm::ReadProperty(const std::string& name, const DesignValue& value)
{
    if (name != "Caption")
        return TControl::ReadProperty(name, value);
    SetCaption(value.AsString());
    return true;
}

void TForm::ApplyBounds()
{
    if (!Loading())
        Window()->SetFrameBounds(Left(), Top(), Width(), Height());
}

void TForm::ReadDesign(const std::string& className)
{
    const std::optional<std::string> design = ReadResource(":/designs/" + className + ".dfm");
    if (!design)
        throw EDesignError("no design is built in for " + className);
    ReadDesignText(className, *design);
}

void TForm::ReadDesignText(const std::string& className, const std::string& text)
{
    ::ReadDesign(*this, className, text, bindings_);
    int right = 0;
    int bottom = 0;
    for (TControl* control : controls_) {
        right = std::max(right, WidgetRight(control->Handle()));
        bottom = std::max(bottom, WidgetBottom(control->Handle()));
    }
    Window()->SetExtent(right, bottom);
    std::vector<QWidget*> tabOrder;
    for (TWinControl* control : TabOrderList())
        tabOrder.push_back(control->Handle());
    ChainTabOrder(tabOrder);
}
