#pragma once

// A message box's text that shows shortened is told whole to the desktop's
// accessibility tools; one shown whole keeps Qt's own description.
void InstallAccessibleMessageText();
