#pragma once

// Tells screen readers what the library's own widgets are, where Qt's guess
// is wrong: a form's window is a top-level frame, not a scroll area (which
// the desktop's accessibility bus calls a "filler", and a screen reader does
// not announce as a new window), a picture box is an image, and a message
// box is an alert whose text is a label, read as the box opens. A field told
// to keep its designed text unsaid reads as empty until it is edited or written.
// Every widget's place is told in the screen's pixels, whatever the scale factor.
void InstallAccessibleRoles();
