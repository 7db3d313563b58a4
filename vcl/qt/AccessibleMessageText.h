#pragma once

class MessageText;
class QAccessibleInterface;

// A message box's text that shows shortened, as screen readers are told of
// it: a label like any box's text, whose accessible text is the whole text.
QAccessibleInterface* AccessibleShortenedText(MessageText* text);
