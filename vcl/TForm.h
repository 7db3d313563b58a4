#pragma once

#include "DesignBindings.h"
#include "TControl.h"
#include "TWindowState.h"

#include <functional>
#include <string>
#include <vector>

class FormWindow;
class TWinControl;

// A top-level window built from the design of its class. Its bounds are the
// outer frame on the screen. Closing it hides it; closing the main window
// ends the application.
class TForm : public TControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Makes the window visible, brings it to the top and activates it. The
    // first time, the focus goes to the control with the lowest TabOrder.
    void Show();
    void Close();
    // On top of the program's other windows, without activating it.
    void BringToFront();
    // Off the screen while the program is minimised, and back where it was,
    // on top and not activated, when it is restored.
    void Withdraw();
    void Reappear();
    // Where this window holds the keyboard focus, or no window does, the
    // topmost other visible window of the program takes it.
    void PassKeyboardFocus();
    bool Visible() const;
    bool Active() const;
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }
    // The controls that take the focus, in tab order.
    std::vector<TWinControl*> TabOrderList() const;

    // Presses the button whose mnemonic is `letter`; false when none has it.
    bool DialChar(char32_t letter);

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

    // For the controls: where they are placed, and their arrival and leaving.
    QWidget* ClientHandle() const;
    void InsertControl(TControl* control) { controls_.push_back(control); }
    void RemoveControl(TControl* control);

protected:
    // Subclasses name their control fields and handlers, then read the design
    // that is built into the program under their class name.
    template <class Control>
    void Field(const std::string& name, Control*& field)
    {
        bindings_.Field(name, field);
    }
    template <class Form>
    void Handler(const std::string& name, void (Form::*method)(TObject*))
    {
        Form* self = static_cast<Form*>(this);
        bindings_.Handler(name, [self, method](TObject* sender) { (self->*method)(sender); });
    }
    void ReadDesign(const std::string& className);
    void ReadDesignText(const std::string& className, const std::string& text);

    void ApplyBounds() override;

private:
    void HideKeepingKeyboard(const std::function<void()>& hide);
    void FocusFirstControl();

    // The window under the form, of its own driver class.
    FormWindow* window_;
    std::string caption_;
    std::vector<TControl*> controls_;
    DesignBindings bindings_;
    bool shown_ = false;
};
