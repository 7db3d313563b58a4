#pragma once

#include "TWinControl.h"

#include <string>

class ButtonWidget;

// A push button. "&" in its caption marks the letter that presses it.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The letter after the caption's "&", in upper case; 0 when it has none.
    char32_t Mnemonic() const;

    TNotifyEvent OnClick;
    // Runs OnClick, as a mouse click, Enter, Space or the mnemonic do.
    void Click();

    bool ReadProperty(const std::string& name, const DesignValue& value) override;
    TNotifyEvent* Event(const std::string& name) override;
    bool TakeMnemonic(char32_t letter) override;

private:
    // The widget under the control, of its own driver class.
    ButtonWidget* widget_;
    std::string caption_;
};
