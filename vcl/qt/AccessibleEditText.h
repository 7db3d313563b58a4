#pragma once

class EditWidget;
class QAccessibleInterface;

// A value field as screen readers are told of it once it holds a value: an
// editable text with its caret and selection, read, moved and edited as Qt's
// line edit offers them; the text around a place asked about is looked at in
// a stretch of the line, not the whole, so that a long text answers as fast.
QAccessibleInterface* AccessibleEditText(EditWidget* field);
