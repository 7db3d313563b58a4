#pragma once

#include "Exception.h"

#include <QDialog>

#include <optional>
#include <string>

enum class MessageIcon { None, Stop };

// A modal box for the whole program, centred on the screen unless it would
// cover the widget its owner keeps in sight (moved off it then), its text wrapped
// at half the screen's width, with one OK button; never larger than the
// screen's free area, its text shortened with "…" beyond that. It belongs to `owner`, the
// window it was raised from (transient for it), so that the desktop keeps it
// above that window and never minimises or lists it alone; where centred over
// its owner it would cover what the owner keeps in sight, the desktop is not
// told it is modal, so that none attaches it there. Its client area is wide
// enough for its title in the desktop's title bar. OK, Enter, Escape or the
// close box dismiss it; the owner is active again.
// A screen reader reads it as an alert named by its title, then its text;
// with a `result` field, the alert is named by the field's value instead, so
// that a listener hears first what the window behind the box shows. Its OK
// button says nothing more than its name. The part `quoted` of the text, if
// any, is drawn isolated from the sentence's direction; the text told and
// copied is `text` as it stands.
void RunMessageDialog(QWidget* owner, const std::string& title, const std::string& text, MessageIcon icon,
                      QWidget* result, const std::optional<Exception::Part>& quoted = std::nullopt);

// The box's window, of a class of its own for the screen reader's role.
class MessageBox : public QDialog {
public:
    using QDialog::QDialog;
};
