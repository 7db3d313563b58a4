#pragma once

#include "TWinControl.h"

#include <string>

class EditWidget;

// A single-line edit field.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    std::string Text() const;
    void SetText(const std::string& text);
    // Screen readers find the field empty until the player edits it or the
    // program writes it.
    void KeepTextUnsaid() const;

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

private:
    // The widget under the control, of its own driver class.
    EditWidget* widget_;
};
