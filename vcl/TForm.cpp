#include "TForm.h"

#include "Exception.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TWinControl.h"
#include "design/DesignReader.h"
#include "design/DesignValue.h"
#include "qt/FormWindow.h"
#include "qt/Resources.h"

#include <QWidget>

#include <algorithm>

TForm::TForm(TComponent* AOwner)
    : TControl(AOwner),
      id_(Application->FormCreated(this)),
      window_(new FormWindow(*this, *Application, Application->Desktop(), id_))
{
    SetHandle(window_);
}

// A control's destructor calls RemoveControl on this form, so it has to run while controls_ still
// exists. The window itself is deleted later, by TControl's destructor.
TForm::~TForm()
{
    // The controls' widgets live inside the window, so they go first.
    DestroyComponents();
    Application->FormDestroyed(this);
}

QWidget* TForm::ClientHandle() const
{
    return window_->Client();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    window_->SetCaption(caption);
}

void TForm::Show()
{
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
    }
    window_->Activate();
}

void TForm::Close()
{
    if (this == Application->MainForm()) {
        Application->Terminate();
        return;
    }
    if (!Visible())
        return;
    window_->HideKeepingKeyboard();
}

void TForm::CloseRequested()
{
    Application->Guard([this] { Close(); });
}

void TForm::DestroyedOutside()
{
    // For the main window, Close leads to Terminate and the loop ends; the loss of another form's
    // window is ignored here.
    if (this == Application->MainForm())
        Application->Guard([this] { Close(); });
}

bool TForm::InTaskbar() const
{
    return this == Application->MainForm();
}

// Not the window that shows the result, over which the message boxes stand:
// openbox minimises a transient window's whole chain with its box, and the
// box would go with the window withdrawn.
FormWindow* TForm::EntryWindow() const
{
    TForm* main = Application->MainForm();
    return main && main != this && !result_ ? main->window_ : nullptr;
}

std::vector<FormWindow*> TForm::KeyboardHeirs() const
{
    std::vector<FormWindow*> heirs;
    // The heirs keep the order of FormsOnTop, topmost first, and this form is not among them.
    for (const TForm* form : Application->FormsOnTop(this))
        heirs.push_back(form->window_);
    return heirs;
}

bool TForm::Visible() const
{
    return window_->IsShown();
}

bool TForm::Active() const
{
    return window_->IsActive();
}

TWindowState TForm::WindowState() const
{
    return window_->State();
}

void TForm::SetWindowState(TWindowState state)
{
    window_->SetState(state);
}

std::vector<TWinControl*> TForm::TabOrderList() const
{
    std::vector<TWinControl*> list;
    for (TControl* control : controls_)
        if (auto* focusable = dynamic_cast<TWinControl*>(control))
            list.push_back(focusable);
    // The sort is stable, so equal orders keep their placement: A, B and C with orders 2, 0 and 2
    // come out as B, A, C.
    std::stable_sort(list.begin(), list.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

// Qt would focus the first-created control on activation; the library
// starts at the lowest TabOrder.
void TForm::FocusFirstControl()
{
    // Controls that cannot take the focus now are passed over; if none can, the focus is left
    // alone.
    for (TWinControl* control : TabOrderList()) {
        if (control->CanFocus()) {
            control->SetFocus();
            return;
        }
    }
}

void TForm::SetResultControl(const TEdit* field)
{
    result_ = field;
    // Until it holds a result, its designed text would sound like one.
    field->KeepTextUnsaid();
}

QWidget* TForm::ResultHandle() const
{
    return result_ ? result_->Handle() : nullptr;
}

// The one place a mnemonic is decided, however its key came: the first
// control that takes the letter.
bool TForm::PressMnemonic(char32_t letter)
{
    for (TControl* control : controls_)
        if (control->TakeMnemonic(letter))
            return true;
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
        window_->SetFrameBounds(Left(), Top(), Width(), Height());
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
    // The extent is the furthest right and bottom edge of the controls. QRect::right() is left +
    // width - 1, hence the + 1: left 8 and width 75 give 82, and so an edge of 83.
    int right = 0;
    int bottom = 0;
    for (TControl* control : controls_) {
        right = std::max(right, control->Handle()->geometry().right() + 1);
        bottom = std::max(bottom, control->Handle()->geometry().bottom() + 1);
    }
    window_->SetExtent(right, bottom);
    const std::vector<TWinControl*> tabOrder = TabOrderList();
    // Qt takes the order as pairs, 0 to 1, then 1 to 2; with fewer than two controls there is
    // nothing to chain.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1]->Handle(), tabOrder[i]->Handle());
}
