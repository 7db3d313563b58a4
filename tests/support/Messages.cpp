#include "Messages.h"

std::string NotAnInteger(const std::string& text)
{
    // The text is isolated, so that a right-to-left one keeps to its place.
    return "'\u2068" + text + "\u2069' is not a valid integer value";
}
