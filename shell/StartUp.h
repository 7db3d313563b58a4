#pragma once

// Creates the six windows, owned by the application object, in the order
// 1, 3, 4, 5, 6, 2, each stored in its reference; FRMJ1 becomes the main window.
void CreateWindows();
