#pragma once

#include "design/DesignValue.h"

#include <string>

// Reads the text of a design: one "object Name: TClass" ... "end" block with
// its "Property = value" lines and the blocks of the objects it holds.
// Raises EDesignError naming the source and the line of the first fault.
DesignObject ParseDesign(const std::string& text, const std::string& source);
