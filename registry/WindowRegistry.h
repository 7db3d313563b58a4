#pragma once

// How the windows reach one another, written by the build from the windows'
// declarations (WindowReferences.h), for each window class TNAME:
//
//   extern TNAME* NAME;
//
// the reference, which designates the instance of its class that was stored
// in it last. Storing another one neither closes nor destroys the earlier
// instance.
//
//   TForm* Create(TNAME*& reference, TComponent* owner);
//
// Makes a new window of the reference's class, owned by `owner`, and stores
// it in the reference. Each is written beside its class, so that a window
// can make another without including it: the last card makes the result
// window, which reads the cards.
//
//   TNAME*& ReferenceOf(const TNAME* window);
//
// The reference of the window's own class, which a card that the player
// takes back re-points to itself.
#include "WindowReferences.h"
