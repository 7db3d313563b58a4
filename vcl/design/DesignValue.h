#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One property value as a design writes it: 12, -11, $FF, 'text',
// clRed, True, [fsBold].
struct DesignValue {
    enum class Kind { Integer, String, Identifier, Set };

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text;  // the string, or the identifier
    std::vector<std::string> items;  // the members of a set
    int line = 0;

    // Each raises EDesignError when the value is of another kind.
    int AsInteger() const;
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
    bool AsBoolean() const;
    const std::vector<std::string>& AsSet() const;
};

// One object of a design with its properties and the objects inside it.
struct DesignObject {
    std::string name;
    std::string className;
    std::vector<std::pair<std::string, DesignValue>> properties;
    std::vector<DesignObject> children;
    int line = 0;
};
