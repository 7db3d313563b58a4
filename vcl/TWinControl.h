#pragma once

#include "TControl.h"

// A control that takes the keyboard focus, in the order of its TabOrder.
class TWinControl : public TControl {
public:
    using TControl::TControl;

    int TabOrder() const { return tabOrder_; }
    void SetFocus();

    bool ReadProperty(const std::string& name, const DesignValue& value) override;

private:
    int tabOrder_ = 0;
};
