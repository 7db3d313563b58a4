#pragma once

#include <string>

class DesignBindings;
class TForm;

// Builds a form from the text of its design: the form's own properties, then
// each control, created by its class name, given its properties and bound to
// the field of its name, each OnClick bound to the handler of its name.
// Raises EDesignError naming the design, the line, the object and the name at fault.
void ReadDesign(TForm& form, const std::string& className, const std::string& text, DesignBindings& bindings);
