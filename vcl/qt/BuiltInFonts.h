#pragma once

// Makes the fonts built into the program known to Qt, so that the designs'
// font draws the same whatever fonts the machine has, or none at all.
void RegisterBuiltInFonts();
