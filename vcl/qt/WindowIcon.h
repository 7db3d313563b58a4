#pragma once

#include <QIcon>

#include <string>

// The icon file built into the program at `resource`, every image of it, read
// by the program's own decoder: Qt's would first look through every image
// plugin it has, which costs a start-up more than the reading itself.
QIcon ReadWindowIcon(const std::string& resource);
