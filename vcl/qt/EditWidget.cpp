/*
 * Runs a single-line text field: an EditedLine holds text, caret and selection, a layout holds the
 * drawn form, and keys, mouse, drops, clipboard and input methods become edits or moves. The
 * player's changes go through Edit, or TakeStep for undo and redo, into Changed, which marks the
 * layout stale, tells screen readers and ends in Moved. Moves of the caret go through Select to
 * Moved, which lays out, restarts the blinking and tells the input method. The notices need the
 * old anchor, caret and removed text, so these are read before the line changes. SetText, the
 * program's way in, resets the line instead.
 */
#include "qt/EditWidget.h"

#include "qt/EditKeys.h"
#include "qt/FocusMark.h"
#include "qt/QtConvert.h"
#include "qt/TextStops.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Qt's line edit keeps these margins between its contents and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// What the field tells an input method of the text around the caret.
constexpr std::size_t kSurrounding = 512;

// The application's font, another one while it lasts.
class ApplicationFontFor {
public:
    // The font found is put back when the object goes. Copying is barred, as each copy would put
    // it back once more, at a time of its own.
    explicit ApplicationFontFor(const QFont& font) : saved_(QGuiApplication::font()) { QGuiApplication::setFont(font); }
    ~ApplicationFontFor() { QGuiApplication::setFont(saved_); }
    ApplicationFontFor(const ApplicationFontFor&) = delete;
    ApplicationFontFor& operator=(const ApplicationFontFor&) = delete;

private:
    QFont saved_;
};

std::u16string ToU16(const QString& text)
{
    return text.toStdU16String();
}

// Of what a single line is given, what comes before its first line break.
QString FirstLine(const QString& text)
{
    // Either character ends the line, so "ab\r\ncd" gives "ab", and a text that begins with a
    // break gives an empty one.
    const qsizetype lineBreak = text.indexOf(QRegularExpression("[\r\n]"));
    return lineBreak < 0 ? text : text.left(lineBreak);
}

// A menu entry's text with its shortcut after a tab, as Qt's line edit writes it.
QString WithKey(const char* text, QKeySequence::StandardKey key)
{
    // The words are looked up under Qt's own class, so that Qt's translations serve for them.
    QString entry = QCoreApplication::translate("QLineEdit", text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        entry += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return entry;
}

QAction* AddEntry(QMenu* menu, const QString& text, const char* icon, bool enabled)
{
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    if (const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon)); !themed.isNull())
        action->setIcon(themed);
    return action;
}

}  // namespace

// Asking for its font's metrics as the field is made, in the application's
// font, the desktop's, would cost a sort of every installed face where that
// font has not been used yet. Made while the application's font is the
// field's own, it loads no font it will not draw in. The application's font
// is only swapped, not set for widgets (that is QApplication::setFont), so
// no other widget is told of it.
EditWidget* EditWidget::Make(const TFont& font)
{
    // Named, so that it lasts until the field is made; a temporary would put the desktop's font
    // back before the next line. The field returned has no parent yet.
    const ApplicationFontFor designed(ToQFont(font));
    return new EditWidget;
}

EditWidget::EditWidget()
{
    // Without this attribute Qt sends a plain widget no input method events.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt may now join waiting key presses into one event, so a typed text can be longer than one
    // character.
    setAttribute(Qt::WA_KeyCompression);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setMouseTracking(true);
    setAcceptDrops(true);
}

// The mark is made in focusInEvent on first need, and is null in a field that never needed one.
EditWidget::~EditWidget()
{
    delete focusMark_;
}

bool EditWidget::TooNarrowForCaret() const
{
    // The frame takes its width on both sides: with a frame of 2, a field 4 pixels wide or less
    // has nothing left inside.
    return width() <= 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

// ---------------------------------------------------------------- the text

std::string EditWidget::Text() const
{
    return FromQString(StretchInPlace(line_.Text(), 0, line_.Size()));
}

void EditWidget::SetText(const std::string& text)
{
    // The selection goes while its positions still belong to the old text.
    DeselectQuietly();
    // Read before Reset, after which the old text is gone.
    const QString removed = Removed({0, line_.Size(), 0});
    line_.Reset(ToU16(ToQString(text)));
    layout_.Invalidate();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, removed, Stretch(line_.Text(), 0, line_.Size()));
        QAccessible::updateAccessibility(&event);
    }
    // Given the line's present anchor and caret, Moved finds no move and sends no notice of one;
    // it is called for the layout, the blinking and the repaint.
    Moved(line_.Anchor(), line_.Caret(), true);
    // Written by the program, even unchanged, the text is what it has found.
    SayText();
}

QString EditWidget::SelectedText() const
{
    return Stretch(line_.Text(), line_.SelectionStart(), line_.SelectionEnd());
}

// Every change the player makes goes through here: the text inserted keeps
// its first line, and screen readers hear what went and what came.
void EditWidget::Edit(std::size_t from, std::size_t to, const QString& text, EditedLine::Kind kind)
{
    const QString inserted = FirstLine(text);
    const std::size_t anchor = line_.Anchor();
    const std::size_t caret = line_.Caret();
    // Ends past the text are drawn in, to before from, which is held to it: in a text of 5, the
    // stretch 7 to 9 becomes 5 to 5, an insertion at the end.
    to = std::min(to, line_.Size());
    from = std::min(from, to);
    const QString removed = Removed({from, to - from, 0});
    // The view looks into inserted, which outlives the call. QString counts in UTF-16 units as the
    // line does, so sizes and offsets agree.
    const EditedLine::Change change =
        line_.Replace(from, to,
                      std::u16string_view(reinterpret_cast<const char16_t*>(inserted.utf16()),
                                          static_cast<std::size_t>(inserted.size())),
                      kind);
    Changed(change, removed, anchor, caret);
}

void EditWidget::Changed(EditedLine::Change change, const QString& removed, std::size_t anchor, std::size_t caret)
{
    // Nothing went and nothing came, as when an empty text is put in an empty stretch. The caret
    // may still have moved, but the layout holds, and a text kept unsaid stays so.
    if (change.removed == 0 && change.inserted == 0) {
        Moved(anchor, caret);
        return;
    }
    layout_.Invalidate(change.at);
    if (QAccessible::isActive()) {
        // A replacement is told as two notices at one offset: "xy" written over "abc" at 4 is
        // first the removal of "abc" at 4, then the insertion of "xy" at 4.
        if (change.removed > 0) {
            QAccessibleTextRemoveEvent event(this, static_cast<int>(change.at), removed);
            QAccessible::updateAccessibility(&event);
        }
        if (change.inserted > 0) {
            QAccessibleTextInsertEvent event(this, static_cast<int>(change.at),
                                             Stretch(line_.Text(), change.at, change.at + change.inserted));
            QAccessible::updateAccessibility(&event);
        }
    }
    // Comes before Moved, so that its notices find the interface that reads the text.
    SayText();
    Moved(anchor, caret);
}

// After the selection or the caret moved from where they stood: screen
// readers are told (of the selection, unless quietly), the caret is drawn
// again and the input method told where it stands.
void EditWidget::Moved(std::size_t anchor, std::size_t caret, bool quietly)
{
    // The arguments are the old places; the line already holds the new ones.
    const bool hadSelection = anchor != caret;
    const std::size_t start = std::min(anchor, caret);
    const std::size_t end = std::max(anchor, caret);
    const bool selectionMoved = start != line_.SelectionStart() || end != line_.SelectionEnd();
    // A plain step of the caret from 3 to 4 changes start and end as well, but with no selection
    // before or after it, the cursor notice below is all that is sent.
    if (!quietly && selectionMoved && (hadSelection || line_.HasSelection())) {
        QAccessibleTextSelectionEvent event(this, static_cast<int>(line_.SelectionStart()),
                                            static_cast<int>(line_.SelectionEnd()));
        event.setCursorPosition(static_cast<int>(line_.Caret()));
        QAccessible::updateAccessibility(&event);
    }
    if (caret != line_.Caret()) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(line_.Caret()));
        QAccessible::updateAccessibility(&event);
    }
    // The layout must be up to date before updateMicroFocus(), which makes the input method ask
    // for the caret's rectangle.
    LayOut();
    RestartBlinking();
    updateMicroFocus();
    update();
}

void EditWidget::Select(std::size_t anchor, std::size_t caret)
{
    const std::size_t oldAnchor = line_.Anchor();
    const std::size_t oldCaret = line_.Caret();
    // The selection may run backwards, with the caret before the anchor; SelectionStart and
    // SelectionEnd give the two in the text's order.
    line_.Select(anchor, caret);
    Moved(oldAnchor, oldCaret);
}

void EditWidget::MoveCaret(std::size_t caret, bool keepAnchor)
{
    // With the anchor kept, the selection stretches from where it began; otherwise the anchor goes
    // along and nothing stays selected.
    Select(keepAnchor ? line_.Anchor() : caret, caret);
}

void EditWidget::SelectAll()
{
    Select(0, line_.Size());
}

// The selection goes as Qt would drop it, but without the notice to screen
// readers, which would say "text unselected" of a field the player has just
// left.
void EditWidget::DeselectQuietly()
{
    if (!line_.HasSelection())
        return;
    const std::size_t anchor = line_.Anchor();
    line_.Select(line_.Caret(), line_.Caret());
    // The caret has not moved, so no cursor notice goes out either.
    Moved(anchor, line_.Caret(), true);
}

void EditWidget::Erase(std::size_t from, std::size_t to)
{
    Edit(from, to, QString(), EditedLine::Kind::Erasing);
}

void EditWidget::EraseSelection()
{
    if (line_.HasSelection())
        Edit(line_.SelectionStart(), line_.SelectionEnd(), QString(), EditedLine::Kind::Other);
}

void EditWidget::Replace(std::size_t from, std::size_t to, const QString& text)
{
    Edit(from, to, text, EditedLine::Kind::Other);
}

void EditWidget::Undo()
{
    TakeStep(true);
}

void EditWidget::Redo()
{
    TakeStep(false);
}

void EditWidget::TakeStep(bool back)
{
    // With no step to take, nothing is announced or redrawn, and the line is not asked for a step
    // it does not have.
    if (back ? !line_.CanUndo() : !line_.CanRedo())
        return;
    const std::size_t anchor = line_.Anchor();
    const std::size_t caret = line_.Caret();
    // Asked before the step is taken, while the text it will remove still stands in the line.
    const QString removed = Removed(back ? line_.NextUndo() : line_.NextRedo());
    Changed(back ? line_.Undo() : line_.Redo(), removed, anchor, caret);
}

// What a change will take out of the text, for screen readers to hear of.
QString EditWidget::Removed(EditedLine::Change change) const
{
    // With no screen reader about, the text is not copied for each edit; Changed and SetText send
    // their text notices under the same condition.
    if (!QAccessible::isActive())
        return {};
    return Stretch(line_.Text(), change.at, change.at + change.removed);
}

void EditWidget::Copy(QClipboard::Mode mode) const
{
    // With nothing selected, the clipboard keeps what it had.
    if (line_.HasSelection() && (mode == QClipboard::Clipboard || QGuiApplication::clipboard()->supportsSelection()))
        QGuiApplication::clipboard()->setText(SelectedText(), mode);
}

void EditWidget::Cut()
{
    // The copy must come first, while the selection is there. With nothing selected, neither step
    // does anything.
    Copy();
    EraseSelection();
}

void EditWidget::Paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // Without a selection both ends are the caret, and the text goes in there. With one, an empty
    // clipboard still goes through and removes it.
    if (!pasted.isEmpty() || line_.HasSelection())
        Edit(line_.SelectionStart(), line_.SelectionEnd(), pasted, EditedLine::Kind::Other);
}

// ------------------------------------------------------------- the drawing

void EditWidget::InitStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    // Qt's common style draws the panel's frame where this width is above 0.
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

// Where the text's line stands, as Qt's line edit places it: centred in
// the frame's contents, a margin in from their sides.
QRect EditWidget::LineRect() const
{
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    // An odd row left over goes above the text: in contents 20 high, a line of 15 starts (20 - 15
    // + 1) / 2 = 3 rows down and has 2 below it.
    return QRect(contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - 2 * kHorizontalMargin, height);
}

void EditWidget::LayOut(bool scroll)
{
    // Hands over all that the places of the text depend on. X, At and CaretX are asked afterwards,
    // so a change in any of these calls for a new round before measuring.
    layout_.Update(line_.Text(), line_.Caret(), font(), LineRect().width(), preedit_, preeditFormats_, preeditCursor_,
                   scroll);
}

void EditWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Keeps a text longer than the field from being drawn over the frame.
    painter.setClipRect(contents);
    LayOut(true);
    painter.setPen(panel.palette.text().color());
    const bool caret = (caretShown_ || dropping_) && blinkOn_;
    // A width of 0 stands for no caret: without the focus, when the input method hides it, or in
    // the dark half of a blink.
    const int cursorWidth = caret ? style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) : 0;
    if (dropping_) {
        // The caret shows where a drop would go, for the drag's while.
        const int x = LineRect().x() + layout_.X(dropCaret_);
        // At least one pixel, so that the mark for the drop does not vanish when the blink is off
        // and cursorWidth is 0.
        painter.fillRect(QRect(x, LineRect().y(), std::max(cursorWidth, 1), layout_.Height()), panel.palette.text());
    }
    layout_.Draw(painter, LineRect().topLeft(), line_.SelectionStart(), line_.SelectionEnd(), panel.palette, contents,
                 dropping_ ? 0 : cursorWidth);
}

QSize EditWidget::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2 * kVerticalMargin;
    // Room for seventeen letters x, whatever the text, so that the hint does not change as the
    // player types.
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QRect EditWidget::CharacterRect(std::size_t position)
{
    LayOut();
    // Past the last character there is nothing to place, and the null rectangle says so.
    if (position >= line_.Size())
        return {};
    // The rectangle reaches to the next place where a caret may stand, so a letter and its
    // combining accent share one.
    const std::size_t next = CursorStop(line_.Text(), position, true, QTextLayout::SkipCharacters);
    const QRect line = LineRect();
    const int from = layout_.X(position);
    const int to = layout_.X(next);
    // In right-to-left text the next stop lies to the left, hence the lesser x as the left side
    // and the distance without its sign.
    return QRect(line.x() + std::min(from, to), line.y(), std::abs(to - from), line.height());
}

std::size_t EditWidget::PositionAt(QPoint point)
{
    LayOut();
    // Only x counts, so a drag that strays above or below the line goes on selecting.
    return layout_.At(point.x() - LineRect().x());
}

// -------------------------------------------------------------- the caret

void EditWidget::RestartBlinking()
{
    // Lit at once, so that the caret stays in sight while it is being moved.
    blinkOn_ = true;
    // The flash time covers light and dark together: 1000 ms makes a tick every 500. At 0 or less
    // the timer stops, and the caret stays lit.
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && period > 0)
        blink_.start(period / 2, this);
    else
        blink_.stop();
}

void EditWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        blinkOn_ = !blinkOn_;
        update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A basic timer repeats, so it is stopped at its first tick. While it runs,
        // mousePressEvent takes a press near the last place for the third click.
        tripleClick_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void EditWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Either change can alter every width and the line's place, so nothing of the layout is
        // kept.
        layout_.Invalidate();
        LayOut();
    }
    QWidget::changeEvent(event);
}

void EditWidget::focusInEvent(QFocusEvent* event)
{
    caretShown_ = true;
    // Coming back together with its window, the field keeps the selection that focusOutEvent left
    // in place. A click is left out as well, since the press itself places the caret.
    const bool backWithItsWindow = leftWithItsWindow_ && event->reason() == Qt::ActiveWindowFocusReason;
    if (event->reason() != Qt::MouseFocusReason && !backWithItsWindow)
        SelectAll();
    RestartBlinking();
    update();
    // A field without room for a caret shows its focus by a mark, made once and set on the field
    // again at each later focus.
    if (TooNarrowForCaret()) {
        if (!focusMark_)
            focusMark_ = new FocusMark;
        focusMark_->setWidget(this);
    }
    QWidget::focusInEvent(event);
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    leftWithItsWindow_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (focusMark_)
        focusMark_->setWidget(nullptr);
    // Losing the focus to another field drops the selection; losing it along with the window does
    // not.
    if (!leftWithItsWindow_)
        DeselectQuietly();
    caretShown_ = false;
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// -------------------------------------------------------------- the keys

std::size_t EditWidget::Stop(bool forward, bool words) const
{
    return CursorStop(line_.Text(), line_.Caret(), forward,
                      words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

// Tells whether the key is the field's, not whether it changed anything: Backspace at the start of
// the text does nothing and is still taken.
bool EditWidget::HandleKey(const QKeyEvent& event)
{
    const std::size_t caret = line_.Caret();
    switch (EditKeyOf(event, layoutDirection() == Qt::RightToLeft)) {
    case EditKey::None:
        return false;
    case EditKey::Undo:
        Undo();
        break;
    case EditKey::Redo:
        Redo();
        break;
    case EditKey::SelectAll:
        SelectAll();
        break;
    case EditKey::Copy:
        Copy();
        break;
    case EditKey::Paste:
        Paste();
        break;
    case EditKey::PastePrimary:
        Paste(QClipboard::Selection);
        break;
    case EditKey::Cut:
        Cut();
        break;
    case EditKey::CutToEnd:
        // Selected first, so that Cut puts the rest of the line on the clipboard. At the end of
        // the text nothing is selected, and the clipboard stays as it was.
        Select(caret, line_.Size());
        Cut();
        break;
    case EditKey::CutAll:
        SelectAll();
        Cut();
        break;
    case EditKey::ToStart:
        MoveCaret(0, false);
        break;
    case EditKey::ToEnd:
        MoveCaret(line_.Size(), false);
        break;
    case EditKey::SelectToStart:
        MoveCaret(0, true);
        break;
    case EditKey::SelectToEnd:
        MoveCaret(line_.Size(), true);
        break;
    case EditKey::NextCharacter:
        // With a selection, the arrow drops it at the side it points to and goes no further: with
        // 2 to 5 selected the caret ends at 5, not 6.
        MoveCaret(line_.HasSelection() ? line_.SelectionEnd() : Stop(true, false), false);
        break;
    case EditKey::PreviousCharacter:
        MoveCaret(line_.HasSelection() ? line_.SelectionStart() : Stop(false, false), false);
        break;
    case EditKey::SelectNextCharacter:
        MoveCaret(Stop(true, false), true);
        break;
    case EditKey::SelectPreviousCharacter:
        MoveCaret(Stop(false, false), true);
        break;
    case EditKey::NextWord:
        // Words are stepped from the caret even when there is a selection, which is dropped by the
        // move.
        MoveCaret(Stop(true, true), false);
        break;
    case EditKey::PreviousWord:
        MoveCaret(Stop(false, true), false);
        break;
    case EditKey::SelectNextWord:
        MoveCaret(Stop(true, true), true);
        break;
    case EditKey::SelectPreviousWord:
        MoveCaret(Stop(false, true), true);
        break;
    case EditKey::Delete:
        // Forward, a whole grapheme goes.
        if (line_.HasSelection())
            EraseSelection();
        else
            Erase(caret, Stop(true, false));
        break;
    case EditKey::DeleteWordAfter:
        // An existing selection goes by itself, without the word beside it; otherwise the way to
        // the next stop is selected and then erased.
        if (!line_.HasSelection())
            MoveCaret(Stop(true, true), true);
        EraseSelection();
        break;
    case EditKey::DeleteWordBefore:
        if (!line_.HasSelection())
            MoveCaret(Stop(false, true), true);
        EraseSelection();
        break;
    case EditKey::Backspace:
        // Backward, one character goes, both halves of a surrogate pair
        // together, so that an accent typed last can be taken back alone.
        if (line_.HasSelection()) {
            EraseSelection();
        } else if (caret > 0) {
            const std::u16string& text = line_.Text();
            // The test for caret > 1 keeps the second look back inside the text. With a pair at 2
            // and 3 and the caret at 4, the stretch 2 to 4 goes; with a plain character at 3, only
            // 3 to 4.
            const bool pair =
                caret > 1 && QChar::isLowSurrogate(text[caret - 1]) && QChar::isHighSurrogate(text[caret - 2]);
            Erase(caret - (pair ? 2 : 1), caret);
        }
        break;
    case EditKey::Type:
        // Typing replaces the selection; without one, both ends are the caret and the text is
        // inserted there.
        Edit(line_.SelectionStart(), line_.SelectionEnd(), event.text(), EditedLine::Kind::Typing);
        break;
    }
    return true;
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    // Key events arrive accepted, so a key that is not the field's has to be marked otherwise; Qt
    // then offers it to the parent, which is how Enter gets to the window.
    event->setAccepted(HandleKey(*event));
}

bool EditWidget::event(QEvent* event)
{
    // The keys the field edits with are its own, before any shortcut's.
    if (event->type() == QEvent::ShortcutOverride && EditKeyOverridesShortcuts(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override keeps Qt from running a shortcut for the key, which then arrives
        // as an ordinary key press.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// -------------------------------------------------------------- the mouse

void EditWidget::mousePressEvent(QMouseEvent* event)
{
    // Taken as a move of the caret, this press would drop the selection by which ContextMenu
    // enables Cut, Copy and Delete.
    if (event->button() == Qt::RightButton)
        return;
    // A third press soon after a double click selects the whole line, if it lands near enough that
    // the hand has not meant another place.
    if (tripleClick_.isActive() &&
        (event->position().toPoint() - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        SelectAll();
        return;
    }
    // The middle button comes here too: its press places the caret, and its release pastes there.
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void EditWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveCaret(PositionAt(event->position().toPoint()), true);
}

// The X11 primary selection: what the mouse selects, and where the middle
// button drops it.
void EditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        // A click that selected nothing leaves the primary selection alone, since Copy then does
        // nothing.
        Copy(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // A press with Shift held can have left a selection; it is dropped so that the paste
        // inserts and replaces nothing.
        Select(line_.Caret(), line_.Caret());
        Paste(QClipboard::Selection);
    }
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = WordAt(line_.Text(), PositionAt(event->position().toPoint()));
    Select(start, end);
    // Opens the time in which one more press counts as the third click.
    tripleClick_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
}

QMenu* EditWidget::ContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("qt_edit_menu");
    // The entries are enabled by the state at this moment, so a menu serves for one showing and is
    // made anew for the next.
    const bool selected = line_.HasSelection();
    connect(AddEntry(menu, WithKey("&Undo", QKeySequence::Undo), "edit-undo", line_.CanUndo()), &QAction::triggered,
            this, [this] { Undo(); });
    connect(AddEntry(menu, WithKey("&Redo", QKeySequence::Redo), "edit-redo", line_.CanRedo()), &QAction::triggered,
            this, [this] { Redo(); });
    menu->addSeparator();
    connect(AddEntry(menu, WithKey("Cu&t", QKeySequence::Cut), "edit-cut", selected), &QAction::triggered, this,
            [this] { Cut(); });
    connect(AddEntry(menu, WithKey("&Copy", QKeySequence::Copy), "edit-copy", selected), &QAction::triggered, this,
            [this] { Copy(); });
    connect(AddEntry(menu, WithKey("&Paste", QKeySequence::Paste), "edit-paste",
                     !QGuiApplication::clipboard()->text().isEmpty()),
            &QAction::triggered, this, [this] { Paste(); });
    connect(AddEntry(menu, QCoreApplication::translate("QLineEdit", "Delete"), "edit-delete", selected),
            &QAction::triggered, this, [this] { EraseSelection(); });
    menu->addSeparator();
    // Nothing is left to select in an empty text, or when the selection is already as long as the
    // text.
    connect(AddEntry(menu, WithKey("Select All", QKeySequence::SelectAll), "edit-select-all",
                     line_.Size() > 0 && line_.Selected().size() < line_.Size()),
            &QAction::triggered, this, [this] { SelectAll(); });
    return menu;
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = ContextMenu();
    // popup() returns at once, so the menu has to outlive this call. It is the field's child, and
    // without this attribute closed menus would pile up until the field goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ------------------------------------------------------- drag and drop

void EditWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void EditWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // The place is kept apart from the line's own caret, so a drag that leaves again has moved
    // nothing.
    dropCaret_ = PositionAt(event->position().toPoint());
    dropping_ = true;
    event->acceptProposedAction();
    update();
}

void EditWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    dropping_ = false;
    update();
}

void EditWidget::dropEvent(QDropEvent* event)
{
    dropping_ = false;
    if (!event->mimeData()->hasText())
        return;
    const std::size_t at = PositionAt(event->position().toPoint());
    // Any selection is dropped first: the text goes in where the mouse let go and replaces
    // nothing. Edit keeps its first line.
    Select(at, at);
    Edit(at, at, event->mimeData()->text(), EditedLine::Kind::Other);
    event->acceptProposedAction();
}

// ------------------------------------------------------ the input method

void EditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    // An input method may also take text away without giving any, so a replacement length alone is
    // reason enough for an edit.
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        std::size_t from = line_.SelectionStart();
        std::size_t to = line_.SelectionEnd();
        // A replacement counts from the caret and not from the selection: with the caret at 5, a
        // start of -3 and a length of 3 mean the stretch 2 to 5. Without one, the commit replaces
        // the selection. Starts outside the text are drawn in to its ends.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const qint64 start = std::clamp<qint64>(static_cast<qint64>(line_.Caret()) + event->replacementStart(), 0,
                                                    static_cast<qint64>(line_.Size()));
            from = static_cast<std::size_t>(start);
            to = std::min(line_.Size(), from + static_cast<std::size_t>(event->replacementLength()));
        }
        Edit(from, to, commit, EditedLine::Kind::Typing);
    }
    // Each event brings the composition as it now stands, so the former one is replaced whole, and
    // an empty one ends it.
    preedit_ = event->preeditString();
    preeditFormats_.clear();
    // The caret stands after the composition unless a Cursor attribute below puts it elsewhere;
    // one of length 0 hides it.
    preeditCursor_ = static_cast<int>(preedit_.size());
    caretShown_ = hasFocus();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
            caretShown_ = hasFocus() && attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid())
                preeditFormats_.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            const auto start = static_cast<std::size_t>(std::max(0, attribute.start));
            Select(start, start + static_cast<std::size_t>(std::max(0, attribute.length)));
        }
    }
    // A Cursor attribute may have come with an empty composition, and its place would then point
    // into nothing.
    if (preedit_.isEmpty())
        preeditCursor_ = 0;
    LayOut();
    update();
}

QVariant EditWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const std::size_t caret = line_.Caret();
    // An input method is told of a stretch around the caret, moved to grapheme edges so that no
    // character is cut. With the caret at 2000, it starts near 1488.
    const std::size_t from = GraphemeEdge(line_.Text(), caret > kSurrounding ? caret - kSurrounding : 0);
    const std::size_t to = GraphemeEdge(line_.Text(), std::min(line_.Size(), caret + kSurrounding));
    // Positions are told from the start of that stretch, to match the surrounding text: a caret at
    // 2000 in a stretch from 1488 is at 512. An anchor outside it is drawn to its nearer end.
    const auto local = [from, to](std::size_t position) {
        return static_cast<int>(std::clamp(position, from, to) - from);
    };
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle: {
        // This method is const and cannot lay out, so it answers from the last LayOut, which Moved
        // makes before it has the input method ask.
        const QRect line = LineRect();
        return QRect(line.x() + layout_.CaretX(), line.y(), 1, line.height());
    }
    case Qt::ImAnchorRectangle: {
        const QRect line = LineRect();
        return QRect(line.x() + layout_.X(line_.Anchor()), line.y(), 1, line.height());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return local(caret);
    case Qt::ImAnchorPosition:
        return local(line_.Anchor());
    case Qt::ImAbsolutePosition:
        // Counted from the start of the whole text, unlike the two positions above.
        return static_cast<qlonglong>(caret);
    case Qt::ImSurroundingText:
        return Stretch(line_.Text(), from, to);
    case Qt::ImTextBeforeCursor:
        return Stretch(line_.Text(), from, caret);
    case Qt::ImTextAfterCursor:
        return Stretch(line_.Text(), caret, to);
    case Qt::ImCurrentSelection:
        return Stretch(line_.Text(), std::clamp(line_.SelectionStart(), from, to),
                       std::clamp(line_.SelectionEnd(), from, to));
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// -------------------------------------------------------- screen readers

void EditWidget::KeepTextUnsaid()
{
    // A repeated call changes nothing, and so does not cost screen readers the interface they
    // hold.
    if (textUnsaid_)
        return;
    textUnsaid_ = true;
    ForgetAccessible();
}

void EditWidget::SayText()
{
    if (!textUnsaid_)
        return;
    // Cleared before the interface is dropped, since the next one is chosen by TextUnsaid(). Later
    // edits end at the test above.
    textUnsaid_ = false;
    ForgetAccessible();
}

// Screen readers are told of the field by an interface made on their first
// question and kept: dropped, the next question makes the one that fits now.
void EditWidget::ForgetAccessible()
{
    // The interface registered for the field is the one in device pixels, and its destructor takes
    // the inner one along.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}
