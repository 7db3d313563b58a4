#pragma once

// Creates the windows declared to be made at start-up, owned by the
// application object, in their declared order (for the game 1, 3, 4, 5, 6, 2),
// each stored in its reference; the first, FRMJ1, becomes the main window.
void CreateWindows();
