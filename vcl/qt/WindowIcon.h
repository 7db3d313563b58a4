#pragma once

#include <QIcon>

#include <string>

// The program's window icon: every PNG picture built in under the resource
// folder `folder`, each one of its sizes. Read by libpng, which Qt's own
// libraries load anyway: Qt's reader would first look through every image
// plugin it has, which costs a start-up more than the reading itself.
QIcon ReadWindowIcon(const std::string& folder);
