#pragma once

#include "TControl.h"

#include <string>

class LabelWidget;
class TWinControl;

// A line of text on the form. With AutoSize on it takes the size of its text.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The control the label names: a screen reader calls it by the label's text.
    void SetFocusControl(TWinControl* control);

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

protected:
    void ApplyBounds() override;
    void ApplyFont() override;

private:
    // The widget under the control, of its own driver class.
    LabelWidget* widget_;

    std::string caption_;
    bool autoSize_ = true;
};
