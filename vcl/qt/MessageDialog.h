#pragma once

#include "Exception.h"

#include <QDialog>

#include <optional>
#include <string>

class QWidget;

enum class MessageIcon { None, Stop };

// What a message box is to show, and the field of the window behind it that
// it is to leave in sight.
struct MessageRequest {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    // The field the box leaves uncovered, if any: where it reads the
    // field's place on the screen and, when `namedByField`, its value.
    QWidget* field = nullptr;
    // Named by the field's value, so that a listener hears first what the
    // window behind the box shows; for a box that speaks of that value.
    bool namedByField = false;
    // The part of `text`, if any, drawn isolated from the sentence's direction.
    std::optional<Exception::Part> quoted = std::nullopt;
};

// A modal box for the whole program, centred on the screen unless it would
// cover the request's field (moved off it then), its text wrapped at half
// the screen's width, with one OK button; never larger than the screen's
// free area, its text shortened with "…" beyond that. It belongs to `owner`,
// the window it was raised from (transient for it), so that the desktop
// keeps it above that window and never minimises or lists it alone; where
// centred over its owner it would cover the field, the desktop is not told
// it is modal, so that none attaches it there. Its client area is wide
// enough for its caption in the desktop's title bar. OK, Enter, Escape or
// the close box dismiss it; the owner is active again.
// A screen reader reads it as an alert named by its caption (or by the
// field's value, as the request says), then its text. Its OK button says
// nothing more than its name. The text told and copied is the request's
// text as it stands, the quoted part isolated only in its drawing.
void RunMessageDialog(QWidget* owner, const MessageRequest& request);

// The box's window, of a class of its own for the screen reader's role.
class MessageBox : public QDialog {
public:
    using QDialog::QDialog;
};
