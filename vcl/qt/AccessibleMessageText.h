#pragma once

class MessageText;
class QAccessibleInterface;

// A message box's text as screen readers are told of it: a label named by
// the whole text; once it shows shortened, also a text interface over the
// whole text, for reading by line, word or character.
QAccessibleInterface* AccessibleMessageTextOf(MessageText* text);
