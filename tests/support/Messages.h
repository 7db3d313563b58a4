#pragma once

#include <string>

// The game's own texts, as the player reads them.

// The result window's two boxes, after it has shown the number.
inline constexpr char kFirstMessage[] = "Você Não Contava Com Minha Astucia . . .";
inline constexpr char kSecondMessage[] = "Até Mais...";

// What StrToInt says of a text it refuses; the error box adds a full stop.
std::string NotAnInteger(const std::string& text);
