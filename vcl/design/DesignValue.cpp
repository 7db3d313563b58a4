/*
 * Gives typed access to a parsed value: each accessor checks the kind first and raises through
 * WrongKind on a mismatch, so no value is converted from one kind to another.
 */
#include "design/DesignValue.h"

#include "Exception.h"

namespace {

[[noreturn]] void WrongKind(const char* wanted)
{
    throw EDesignError(std::string("expected ") + wanted);
}

}  // namespace

int DesignValue::AsInteger() const
{
    // The range is checked before the cast: 4294967295 raises here instead of turning into -1.
    if (kind != Kind::Integer || integer < INT32_MIN || integer > INT32_MAX)
        WrongKind("an integer");
    return static_cast<int>(integer);
}

const std::string& DesignValue::AsString() const
{
    if (kind != Kind::String)
        WrongKind("a quoted string");
    return text;
}

const std::string& DesignValue::AsIdentifier() const
{
    if (kind != Kind::Identifier)
        WrongKind("a name");
    return text;
}

bool DesignValue::AsBoolean() const
{
    // The comparison is case-sensitive, so an identifier written "true" raises.
    if (kind == Kind::Identifier && text == "True")
        return true;
    if (kind == Kind::Identifier && text == "False")
        return false;
    WrongKind("True or False");
}

const std::vector<std::string>& DesignValue::AsSet() const
{
    if (kind != Kind::Set)
        WrongKind("a set in brackets");
    return items;
}
