#pragma once

class QKeyEvent;

// What a key does in a value field, as in Qt's line edit: the platform's
// standard sequences first, then Backspace, then any printable text.
enum class EditKey {
    None,  // not the field's: the window has it
    Undo,
    Redo,
    SelectAll,
    Copy,
    Paste,
    PastePrimary,  // the X11 selection (Ctrl+Shift+Insert)
    Cut,
    CutToEnd,
    CutAll,
    ToStart,
    ToEnd,
    SelectToStart,
    SelectToEnd,
    NextCharacter,
    PreviousCharacter,
    SelectNextCharacter,
    SelectPreviousCharacter,
    NextWord,
    PreviousWord,
    SelectNextWord,
    SelectPreviousWord,
    Delete,  // the grapheme after the caret, or the selection
    DeleteWordAfter,
    DeleteWordBefore,
    Backspace,  // the character before the caret, or the selection
    Type,  // the key's text
};

EditKey EditKeyOf(const QKeyEvent& key, bool rightToLeft);

// Whether the key is the field's before any shortcut of the window's: its
// editing sequences, and plain keys that type or move.
bool EditKeyOverridesShortcuts(const QKeyEvent& key);
