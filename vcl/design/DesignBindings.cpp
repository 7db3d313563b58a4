/*
 * Matches the names in a design to the fields and handlers a window class has registered, raising
 * EDesignError for a name or class that does not fit. A successful Bind marks its field, so that
 * Unbound can list those left over.
 */
#include "design/DesignBindings.h"

#include "Exception.h"

void DesignBindings::Bind(const std::string& name, TComponent* component)
{
    const auto field = fields_.find(name);
    if (field == fields_.end())
        throw EDesignError("the window class has no field '" + name + "'");
    // The cast has already stored its result in the field, so a mismatch leaves the field null.
    if (!field->second.bind(component))
        throw EDesignError("the field '" + name + "' is of another class");
    field->second.bound = true;
}

const TNotifyEvent& DesignBindings::FindHandler(const std::string& name) const
{
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end())
        throw EDesignError("the window class has no handler '" + name + "'");
    return handler->second;
}

std::vector<std::string> DesignBindings::Unbound() const
{
    std::vector<std::string> names;
    for (const auto& [name, binding] : fields_)
        if (!binding.bound)
            names.push_back(name);
    return names;
}
