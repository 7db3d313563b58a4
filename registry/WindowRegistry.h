#pragma once

class TComponent;
class TForm;
class TFRMJ1;
class TFRMJ2;
class TFRMJ3;
class TFRMJ4;
class TFRMJ5;
class TFRMJ6;

// How the windows reach one another: each reference designates the instance
// of its class that was stored in it last. Storing another one neither
// closes nor destroys the earlier instance.
extern TFRMJ1* FRMJ1;
extern TFRMJ2* FRMJ2;
extern TFRMJ3* FRMJ3;
extern TFRMJ4* FRMJ4;
extern TFRMJ5* FRMJ5;
extern TFRMJ6* FRMJ6;

// Makes a new window of the reference's class, owned by `owner`, and stores
// it in the reference. Each is defined beside its class, so that a window
// can make another without including it: the last card makes the result
// window, which reads the cards.
TForm* Create(TFRMJ1*& reference, TComponent* owner);
TForm* Create(TFRMJ2*& reference, TComponent* owner);
TForm* Create(TFRMJ3*& reference, TComponent* owner);
TForm* Create(TFRMJ4*& reference, TComponent* owner);
TForm* Create(TFRMJ5*& reference, TComponent* owner);
TForm* Create(TFRMJ6*& reference, TComponent* owner);

// The reference of a card's own class, which a card that the player takes
// back re-points to itself.
TFRMJ1*& ReferenceOf(const TFRMJ1* window);
TFRMJ2*& ReferenceOf(const TFRMJ2* window);
TFRMJ3*& ReferenceOf(const TFRMJ3* window);
TFRMJ4*& ReferenceOf(const TFRMJ4* window);
TFRMJ5*& ReferenceOf(const TFRMJ5* window);
