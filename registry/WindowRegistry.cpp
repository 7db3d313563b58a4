/*
 * Holds one shared pointer for each window class, null until a window is stored, and gives out
 * those of the cards by reference so that callers can re-point them.
 */
#include "WindowRegistry.h"

TFRMJ1* FRMJ1 = nullptr;
TFRMJ2* FRMJ2 = nullptr;
TFRMJ3* FRMJ3 = nullptr;
TFRMJ4* FRMJ4 = nullptr;
TFRMJ5* FRMJ5 = nullptr;
TFRMJ6* FRMJ6 = nullptr;

// The argument only selects the overload and is never read.
TFRMJ1*& ReferenceOf(const TFRMJ1*)
{
    return FRMJ1;
}

TFRMJ2*& ReferenceOf(const TFRMJ2*)
{
    return FRMJ2;
}

TFRMJ3*& ReferenceOf(const TFRMJ3*)
{
    return FRMJ3;
}

TFRMJ4*& ReferenceOf(const TFRMJ4*)
{
    return FRMJ4;
}

TFRMJ5*& ReferenceOf(const TFRMJ5*)
{
    return FRMJ5;
}
