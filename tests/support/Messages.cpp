/*
 * Quotes a refused text within its error message.
 */
#include "Messages.h"

std::string NotAnInteger(const std::string& text)
{
    // The text goes in untrimmed; empty gives ''.
    return "'" + text + "' is not a valid integer value";
}
