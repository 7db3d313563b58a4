#pragma once

#include "TForm.h"
#include "WindowRegistry.h"

// A card still on the screen is the one the player answers: pressed while
// its reference designates a newer instance, it becomes its class's card
// again, so that its answer is the one the result reads and the cards after
// it continue from there.
template <class Card>
void TakeBack(Card* clicked)
{
    if (clicked->Visible())
        ReferenceOf(clicked) = clicked;
}

// What every card button does once it has stored its value: close the window
// that a registry reference designates, if the card closes one; create the
// next window, owned by the clicked card; store it in its reference; show
// the window that the reference now designates.
template <class Card, class Next>
void MoveOn(Card* clicked, Next*& reference)
{
    TakeBack(clicked);
    Create(reference, clicked)->Show();
}

template <class Card, class Closed, class Next>
void MoveOn(Card* clicked, Closed*& toClose, Next*& reference)
{
    TakeBack(clicked);
    if (toClose)
        toClose->Close();
    Create(reference, clicked)->Show();
}
