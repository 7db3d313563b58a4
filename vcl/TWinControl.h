#pragma once

#include "TControl.h"

// A control that takes the keyboard focus, in the order of its TabOrder.
class TWinControl : public TControl {
public:
    using TControl::TControl;

    int TabOrder() const { return tabOrder_; }
    void SetFocus();
    // Enabled and not hidden inside its window, so that it can take the focus.
    bool CanFocus() const;

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

private:
    int tabOrder_ = 0;
};
