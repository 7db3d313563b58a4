#pragma once

#include "TControl.h"
#include "TWindowState.h"
#include "design/DesignBindings.h"
#include "qt/FormWindowOwner.h"
#include "rules/WindowModel.h"

#include <string>
#include <vector>

class FormWindow;
class TEdit;
class TWinControl;

// A top-level window built from the design of its class. Its bounds are the
// outer frame on the screen. Closing it hides it; closing the main window
// ends the application. What happens to its window goes to the
// application's record of the windows, whose steps the window carries out.
class TForm : public TControl, private FormWindowOwner {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Makes the window visible, brings it to the top and activates it. The
    // first time, the focus goes to the control with the lowest TabOrder.
    void Show();
    void Close();
    bool Visible() const;
    bool Active() const;
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }
    // The controls that take the focus, in tab order.
    std::vector<TWinControl*> TabOrderList() const;

    // The field that shows what the form has found: message boxes shown over
    // the form stand clear of it, and a plain message box raised from the
    // form tells a screen reader its value before its own text.
    void SetResultControl(const TEdit* field);
    // The result field's widget, for the message boxes; null without one.
    QWidget* ResultHandle() const;

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

    // For the controls: where they are placed, and their arrival and leaving.
    QWidget* ClientHandle() const;
    void InsertControl(TControl* control) { controls_.push_back(control); }
    void RemoveControl(TControl* control);

    // For the application: the form's name in its record of the windows,
    // and the window that carries out the record's steps.
    WindowModel::Window WindowId() const { return id_; }
    FormWindow* Window() const { return window_; }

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
    void CloseRequested() override;
    bool PressMnemonic(char32_t letter) override;
    void DestroyedOutside() override;
    bool InTaskbar() const override;
    FormWindow* EntryWindow() const override;
    std::vector<FormWindow*> KeyboardHeirs() const override;

    void FocusFirstControl();

    WindowModel::Window id_;
    // The window under the form, of its own driver class.
    FormWindow* window_;
    std::string caption_;
    std::vector<TControl*> controls_;
    DesignBindings bindings_;
    bool shown_ = false;
    const TEdit* result_ = nullptr;
};
