#pragma once

#include "TForm.h"
#include "WindowRegistry.h"

// What every card button does once it has stored its value: close the window
// that a registry reference designates, if the card closes one; create the
// next window, owned by the clicked card; store it in its reference; show
// the window that the reference now designates.
template <class Next>
void MoveOn(TForm* clicked, TForm* toClose, Next*& reference)
{
    if (toClose)
        toClose->Close();
    Create(reference, clicked)->Show();
}
