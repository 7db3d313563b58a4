#pragma once

#include "TComponent.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a window class offers its design: its control fields and its event
// handlers, each under its name. The design reader fills the fields and
// looks the handlers up.
class DesignBindings {
public:
    template <class Control>
    void Field(const std::string& name, Control*& field)
    {
        fields_[name] = {[&field](TComponent* component) {
                             field = dynamic_cast<Control*>(component);
                             return field != nullptr;
                         },
                         false};
    }
    void Handler(const std::string& name, TNotifyEvent handler) { handlers_[name] = std::move(handler); }

    // Raises EDesignError when there is no such field or it holds another class.
    void Bind(const std::string& name, TComponent* component);
    // Raises EDesignError when there is no such handler.
    const TNotifyEvent& FindHandler(const std::string& name) const;
    // The fields the design has not filled.
    std::vector<std::string> Unbound() const;

private:
    struct Binding {
        std::function<bool(TComponent*)> bind;
        bool bound;
    };
    std::map<std::string, Binding> fields_;
    std::map<std::string, TNotifyEvent> handlers_;
};
