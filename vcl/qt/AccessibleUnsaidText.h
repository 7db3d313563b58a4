#pragma once

class EditWidget;
class QAccessibleInterface;

// A field whose designed text is no answer, as screen readers are told of it
// until the player edits it or the program writes it: an editable text,
// empty, with nothing selected. The field then offers Qt's own interface,
// which reads its text.
QAccessibleInterface* AccessibleUnsaidText(EditWidget* field);
