/*
 * Decides what a key means to a value field without touching the field. One function names the
 * edit a key press asks for, the other says whether the key is kept from the window's shortcuts.
 * Both try the platform's standard sequences first and then go by the plain key. The field asks
 * the second on a shortcut override, which Qt sends ahead of the key press, and the first on the
 * press itself.
 */
#include "qt/EditKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The standard sequences in the order Qt's line edit tries them.
const std::pair<QKeySequence::StandardKey, EditKey> kSequences[] = {
    {QKeySequence::Undo, EditKey::Undo},
    {QKeySequence::Redo, EditKey::Redo},
    {QKeySequence::SelectAll, EditKey::SelectAll},
    {QKeySequence::Copy, EditKey::Copy},
    {QKeySequence::Paste, EditKey::Paste},
    {QKeySequence::Cut, EditKey::Cut},
    {QKeySequence::DeleteEndOfLine, EditKey::CutToEnd},
    {QKeySequence::MoveToStartOfLine, EditKey::ToStart},
    {QKeySequence::MoveToStartOfBlock, EditKey::ToStart},
    {QKeySequence::MoveToEndOfLine, EditKey::ToEnd},
    {QKeySequence::MoveToEndOfBlock, EditKey::ToEnd},
    {QKeySequence::SelectStartOfLine, EditKey::SelectToStart},
    {QKeySequence::SelectStartOfBlock, EditKey::SelectToStart},
    {QKeySequence::SelectEndOfLine, EditKey::SelectToEnd},
    {QKeySequence::SelectEndOfBlock, EditKey::SelectToEnd},
    {QKeySequence::MoveToNextChar, EditKey::NextCharacter},
    {QKeySequence::SelectNextChar, EditKey::SelectNextCharacter},
    {QKeySequence::MoveToPreviousChar, EditKey::PreviousCharacter},
    {QKeySequence::SelectPreviousChar, EditKey::SelectPreviousCharacter},
    {QKeySequence::MoveToNextWord, EditKey::NextWord},
    {QKeySequence::MoveToPreviousWord, EditKey::PreviousWord},
    {QKeySequence::SelectNextWord, EditKey::SelectNextWord},
    {QKeySequence::SelectPreviousWord, EditKey::SelectPreviousWord},
    {QKeySequence::Delete, EditKey::Delete},
    {QKeySequence::DeleteEndOfWord, EditKey::DeleteWordAfter},
    {QKeySequence::DeleteStartOfWord, EditKey::DeleteWordBefore},
    {QKeySequence::DeleteCompleteLine, EditKey::CutAll},
};

// Those that go the other way in a right-to-left field.
EditKey Mirrored(EditKey key)
{
    // The Right key matches MoveToNextChar, but in a right-to-left field the text runs on to the
    // left, so it has to step back: NextCharacter becomes PreviousCharacter.
    switch (key) {
    case EditKey::NextCharacter:
        return EditKey::PreviousCharacter;
    case EditKey::PreviousCharacter:
        return EditKey::NextCharacter;
    case EditKey::SelectNextCharacter:
        return EditKey::SelectPreviousCharacter;
    case EditKey::SelectPreviousCharacter:
        return EditKey::SelectNextCharacter;
    case EditKey::NextWord:
        return EditKey::PreviousWord;
    case EditKey::PreviousWord:
        return EditKey::NextWord;
    case EditKey::SelectNextWord:
        return EditKey::SelectPreviousWord;
    case EditKey::SelectPreviousWord:
        return EditKey::SelectNextWord;
    // Moves to the start or end and the deletions go by the text's order, not by a side of the
    // screen, so they stay as they are.
    default:
        return key;
    }
}

// The sequences a shortcut of the window's may not take from the field.
const QKeySequence::StandardKey kOwnSequences[] = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectAll,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::DeleteCompleteLine,
};

}  // namespace

EditKey EditKeyOf(const QKeyEvent& key, bool rightToLeft)
{
    // Enter belongs to the window, from the main block and the keypad alike; for None the field
    // leaves the event unaccepted, and so it travels on.
    if (key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return)
        return EditKey::None;
    // The first match wins, so the table's order decides where a platform gives one key to two
    // sequences.
    const auto* found = std::find_if(std::begin(kSequences), std::end(kSequences),
                                     [&key](const auto& sequence) { return key.matches(sequence.first); });
    if (found != std::end(kSequences)) {
        // On X, Ctrl+Shift+Insert matches the Paste sequence too, so it is told apart only after
        // the match. Where the platform has no primary selection, it stays an ordinary Paste.
        const bool primary = found->second == EditKey::Paste &&
                             key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                             key.key() == Qt::Key_Insert && QGuiApplication::clipboard()->supportsSelection();
        if (primary)
            return EditKey::PastePrimary;
        return rightToLeft ? Mirrored(found->second) : found->second;
    }
    // Asked before the text is looked at: Backspace brings a control character, which is not
    // printable and would end as None.
    if (key.key() == Qt::Key_Backspace)
        return key.modifiers() & Qt::ControlModifier ? EditKey::DeleteWordBefore : EditKey::Backspace;
    const QString text = key.text();
    // Keys such as Escape bring no printable text and are left to the window.
    return !text.isEmpty() && text.at(0).isPrint() ? EditKey::Type : EditKey::None;
}

bool EditKeyOverridesShortcuts(const QKeyEvent& key)
{
    // These come first because most hold Ctrl, which the test of modifiers below would turn away.
    if (std::any_of(std::begin(kOwnSequences), std::end(kOwnSequences),
                    [&key](QKeySequence::StandardKey sequence) { return key.matches(sequence); }))
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // The whole set of modifiers is compared, so Alt+F, a mnemonic, stays the window's.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier)
        return false;
    const int k = key.key();
    // Qt numbers its special keys from Key_Escape up and the characters below it: A is the
    // field's, F1, Tab and Up are not, and the editing keys among the special ones are named
    // singly.
    return k < Qt::Key_Escape || k == Qt::Key_Delete || k == Qt::Key_Home || k == Qt::Key_End ||
           k == Qt::Key_Backspace || k == Qt::Key_Left || k == Qt::Key_Right;
}
