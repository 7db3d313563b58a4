#include "TForm.h"

#include "DesignReader.h"
#include "DesignValue.h"
#include "Exception.h"
#include "TApplication.h"
#include "TButton.h"
#include "qt/FormWindow.h"
#include "qt/QtConvert.h"

#include <QFile>

#include <algorithm>

TForm::TForm(TComponent* AOwner) : TControl(AOwner)
{
    auto* window = new FormWindow;
    window->onClose = [this] { Application->Guard([this] { Close(); }); };
    window->onActivate = [this] { Application->FormActivated(this); };
    window->isMainWindow = [this] { return this == Application->MainForm(); };
    window->onMinimizedChange = [](bool minimized) {
        if (minimized)
            Application->Minimize();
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
    Window()->setWindowTitle(ToQString(caption));
}

void TForm::Show()
{
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
    }
    // A window that is mapped anew comes up on top; one already shown is raised.
    if (Window()->isVisible())
        Window()->raise();
    Window()->show();
    Window()->activateWindow();
    Application->FormActivated(this);
}

void TForm::Close()
{
    if (this == Application->MainForm()) {
        Application->Terminate();
        return;
    }
    if (!Visible())
        return;
    const bool wasActive = Active();
    Window()->hide();
    if (wasActive)
        Application->ActivateTopForm();
}

bool TForm::Visible() const
{
    return Window()->isVisible();
}

bool TForm::Active() const
{
    return Window()->isActiveWindow();
}

TWindowState TForm::WindowState() const
{
    if (Window()->isMinimized())
        return TWindowState::wsMinimized;
    return Window()->isMaximized() ? TWindowState::wsMaximized : TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    Qt::WindowStates states = Window()->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == TWindowState::wsMinimized)
        states |= Qt::WindowMinimized;
    else if (state == TWindowState::wsMaximized)
        states |= Qt::WindowMaximized;
    Window()->setWindowState(states);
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
        if (control->Handle()->isEnabled() && control->Handle()->isVisibleTo(Window())) {
            control->SetFocus();
            return;
        }
    }
}

bool TForm::DialChar(char32_t letter)
{
    for (TControl* control : controls_) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && button->Accelerator() == letter && button->Handle()->isEnabled()) {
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
    Window()->SetFrameBounds(QRect(Left(), Top(), Width(), Height()));
}

void TForm::ReadDesign(const std::string& className)
{
    QFile file(ToQString(":/designs/" + className + ".dfm"));
    if (!file.open(QIODevice::ReadOnly))
        throw EDesignError("no design is built in for " + className);
    ReadDesignText(className, file.readAll().toStdString());
}

void TForm::ReadDesignText(const std::string& className, const std::string& text)
{
    ::ReadDesign(*this, className, text, bindings_);
    QSize extent(0, 0);
    for (TControl* control : controls_)
        extent = extent.expandedTo(QSize(control->Handle()->geometry().right() + 1, control->Handle()->geometry().bottom() + 1));
    Window()->SetExtent(extent);
    const std::vector<TWinControl*> tabOrder = TabOrderList();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1]->Handle(), tabOrder[i]->Handle());
}
