#pragma once

#include <string>

// The plain message box: the application title above the text, no icon,
// one OK button. Returns when the player has dismissed it.
void ShowMessage(const std::string& Msg);
