/*
 * Defines the shared window references, null until a Create stores a window.
 */
#include "WindowRegistry.h"

TFRMJ1* FRMJ1 = nullptr;
TFRMJ2* FRMJ2 = nullptr;
TFRMJ3* FRMJ3 = nullptr;
TFRMJ4* FRMJ4 = nullptr;
TFRMJ5* FRMJ5 = nullptr;
TFRMJ6* FRMJ6 = nullptr;
