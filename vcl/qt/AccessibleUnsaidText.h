#pragma once

class EditWidget;
class QAccessibleInterface;

// A field whose designed text is no answer, as screen readers are told of it
// until the player edits it or the program writes it: an editable text,
// empty, with nothing selected. The field then offers its own interface,
// which reads its text (AccessibleEditText).
QAccessibleInterface* AccessibleUnsaidText(EditWidget* field);
