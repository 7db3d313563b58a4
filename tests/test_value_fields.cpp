#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/EditWidget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using ValueFieldTest = GameTest;

namespace {

// Pastes `text` with Ctrl+V where the field's caret stands at `position`.
void PasteInto(TEdit* field, int position, const QString& text)
{
    auto* edit = static_cast<EditWidget*>(field->Handle());
    QGuiApplication::clipboard()->setText(text);
    edit->Select(position, position);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

// A single-line field keeps, of a paste, what comes before its first line break.
TEST_F(ValueFieldTest, APasteKeepsTheTextBeforeItsFirstLineBreak)
{
    struct Case {
        const char* name;
        QString field;
        int caret;
        QString pasted;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"line feed", "5", 1, "12\n", "512"}, {"CR LF", "5", 1, "12\r\n34", "512"},
        {"CR", "5", 1, "12\r34", "512"},      {"no break", "5", 1, "1234", "51234"},
        {"break first", "5", 1, "\n12", "5"}, {"in the middle", "56", 1, "12\n9", "5126"},
    };
    for (const Case& c : cases) {
        FRMJ1->edvermelho->SetText(c.field.toStdString());
        PasteInto(FRMJ1->edvermelho, c.caret, c.pasted);
        EXPECT_EQ(FRMJ1->edvermelho->Text(), c.kept) << c.name;
    }
}

// The fields have no length limit: the text pasted is the text the result reads.
TEST_F(ValueFieldTest, ALongPasteIsKeptWholeAndAdded)
{
    const QString digits = QString(199'999, '0') + "7";
    FRMJ1->edbranco->SetText("");
    PasteInto(FRMJ1->edbranco, 0, digits);
    EXPECT_EQ(FRMJ1->edbranco->Text().size(), 200'000u);
    AnswerCardsByMouse(31);  // the weight colours leave the other fields alone
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "38");
}

// The fields, those of the windows and one made now, are made in their own
// font, and the application's stays the desktop's, which message boxes are
// drawn in.
TEST_F(ValueFieldTest, FieldsLeaveTheApplicationTheDesktopsFont)
{
    auto* field = new TEdit(FRMJ1);  // the window owns it
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(QGuiApplication::font(), desktop) << QGuiApplication::font().toString().toStdString();
    EXPECT_EQ(QGuiApplication::font().resolveMask(), desktop.resolveMask());
    EXPECT_EQ(QFontInfo(field->Handle()->font()).family(), "DejaVu Sans Condensed");
    EXPECT_EQ(field->Handle()->font().pixelSize(), -field->Font().Height);
}

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct EditCase {
    const char* name;
    QString start;
    std::size_t anchor;
    std::size_t caret;
    std::vector<Key> keys;  // a key of 0 types "12"
    QString kept;
    std::size_t anchorAfter;
    std::size_t caretAfter;
};

}  // namespace

// The keys edit as Qt's line edit's do: graphemes and words, selections,
// the clipboard, and undo by whole steps.
TEST_F(ValueFieldTest, KeysEditAsALineEditsDo)
{
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const std::vector<EditCase> cases = {
        {"Backspace takes a surrogate pair whole", u"a\U0001F600"_s, 3, 3, {{Qt::Key_Backspace}}, "a", 1, 1},
        {"Backspace takes an accent alone", u"e\u0301"_s, 2, 2, {{Qt::Key_Backspace}}, "e", 1, 1},
        {"Delete takes a grapheme whole", u"e\u0301x"_s, 0, 0, {{Qt::Key_Delete}}, "x", 0, 0},
        {"Right steps over a grapheme", u"e\u0301x"_s, 0, 0, {{Qt::Key_Right}}, u"e\u0301x"_s, 2, 2},
        {"Right on a selection goes to its end", "abc", 0, 2, {{Qt::Key_Right}}, "abc", 2, 2},
        {"Ctrl+Right goes to the next word", "ab cd", 0, 0, {{Qt::Key_Right, ctrl}}, "ab cd", 3, 3},
        {"Ctrl+Shift+Left selects the word before", "ab cd", 5, 5, {{Qt::Key_Left, ctrl | shift}}, "ab cd", 5, 3},
        {"Shift+Home selects to the start", "abc", 2, 2, {{Qt::Key_Home, shift}}, "abc", 2, 0},
        {"Ctrl+Backspace erases the word before", "ab cd", 5, 5, {{Qt::Key_Backspace, ctrl}}, "ab ", 3, 3},
        {"Ctrl+Z takes back letters typed in a row", "5", 1, 1, {{0}, {Qt::Key_Z, ctrl}}, "5", 1, 1},
        {"Ctrl+Shift+Z and Ctrl+Y redo",
         "5",
         1,
         1,
         {{0}, {Qt::Key_Z, ctrl}, {Qt::Key_Z, ctrl | shift}, {Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}},
         "512",
         3,
         3},
        {"Ctrl+X cuts and Ctrl+V pastes",
         "abc",
         0,
         1,
         {{Qt::Key_X, ctrl}, {Qt::Key_End}, {Qt::Key_V, ctrl}},
         "bca",
         3,
         3},
        {"Ctrl+A then typing replaces all", "abc", 1, 1, {{Qt::Key_A, ctrl}, {0}}, "12", 2, 2},
        {"Return is left to the window", "abc", 1, 1, {{Qt::Key_Return}}, "abc", 1, 1},
    };
    auto* edit = static_cast<EditWidget*>(FRMJ1->edvermelho->Handle());
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        FRMJ1->edvermelho->SetText(c.start.toStdString());
        edit->Select(c.anchor, c.caret);
        for (const Key& key : c.keys) {
            if (key.key == 0)
                QTest::keyClicks(edit, "12");
            else
                QTest::keyClick(edit, static_cast<Qt::Key>(key.key), key.modifiers);
        }
        EXPECT_EQ(QString::fromStdString(FRMJ1->edvermelho->Text()), c.kept);
        EXPECT_EQ(edit->Line().Anchor(), c.anchorAfter);
        EXPECT_EQ(edit->Line().Caret(), c.caretAfter);
    }
}

// A text of a million characters shows where its caret is, at its end and
// at its start, and reads word by word to a screen reader around any place;
// its paste is one step to undo.
TEST_F(ValueFieldTest, AMillionCharactersShowAndReadWhereTheCaretIs)
{
    AnswerCardsByMouse(21);
    auto* edit = static_cast<EditWidget*>(FRMJ6->EdResu->Handle());
    QString text;
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += QString::number(i) + u' ';
    text += "end";
    FRMJ6->EdResu->SetText("0");
    edit->SelectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->Line().Size(), static_cast<std::size_t>(text.size()));

    const QRect inside = edit->contentsRect();
    edit->grab();  // drawn, it scrolls to the caret
    EXPECT_TRUE(inside.contains(edit->CharacterRect(edit->Line().Size() - 1)));
    EXPECT_EQ(edit->PositionAt(edit->CharacterRect(edit->Line().Size() - 1).center()), edit->Line().Size() - 1);
    QTest::keyClick(edit, Qt::Key_Home);
    edit->grab();
    EXPECT_TRUE(inside.contains(edit->CharacterRect(0)));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(edit->SelectedText(), "");
    EXPECT_EQ(edit->Line().Caret(), edit->Line().Size() - 3);

    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(edit)->textInterface();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->characterCount(), text.size());
    const int middle = static_cast<int>(text.indexOf(u" 77777 "_s)) + 3;
    int start = -1;
    int end = -1;
    EXPECT_EQ(reader->textAtOffset(middle, QAccessible::WordBoundary, &start, &end).trimmed(), "77777");
    EXPECT_EQ(text.mid(start, end - start).trimmed(), "77777");

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "0");
    EXPECT_EQ(edit->SelectedText(), "0");
}

// An input method's text is the player's: its commit replaces the selection
// (its first line), its preedit shows without entering the text, and it is
// told of a stretch around the caret, however long the text.
TEST_F(ValueFieldTest, AnInputMethodEditsAndIsToldTheTextAroundTheCaret)
{
    auto* edit = static_cast<EditWidget*>(FRMJ1->edvermelho->Handle());
    FRMJ1->edvermelho->SetText("abc");
    edit->Select(1, 2);
    QInputMethodEvent preedit(u"ã"_s, {});
    QCoreApplication::sendEvent(edit, &preedit);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "abc");
    QInputMethodEvent commit;
    commit.setCommitString(u"ç\nx"_s);
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "açc");
    EXPECT_EQ(edit->Line().Caret(), 2u);
    QInputMethodEvent replace;
    replace.setCommitString(u"é"_s, -1, 1);  // the character before the caret
    QCoreApplication::sendEvent(edit, &replace);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "aéc");

    const QString text = QString(100'000, u'1') + u'x' + QString(100'000, u'2');
    FRMJ1->edvermelho->SetText(text.toStdString());
    edit->Select(100'000, 100'000);
    const QString around = edit->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int caret = edit->inputMethodQuery(Qt::ImCursorPosition).toInt();
    EXPECT_LT(around.size(), 2'000);
    EXPECT_EQ(around.mid(caret, 1), "x");
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImAbsolutePosition).toLongLong(), 100'000);
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(caret));
}

// Text dropped on the field goes where it is dropped, its first line only;
// the context menu's entries do what they say, where they can.
TEST_F(ValueFieldTest, DropsAndTheContextMenuEdit)
{
    auto* edit = static_cast<EditWidget*>(FRMJ1->edvermelho->Handle());
    FRMJ1->edvermelho->SetText("ab");
    QMimeData dropped;
    dropped.setText(u"12\n34"_s);
    const QPoint start(0, edit->height() / 2);
    QDragEnterEvent enter(start, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(enter.isAccepted());
    std::string expected = "ab";
    expected.insert(edit->PositionAt(start), "12");
    QDropEvent drop(start, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), expected);

    FRMJ1->edvermelho->SetText("abc");
    edit->Select(0, 1);
    const std::unique_ptr<QMenu> menu(edit->ContextMenu());
    std::vector<bool> enabled;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            enabled.push_back(action->isEnabled());
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, !QGuiApplication::clipboard()->text().isEmpty(),
                                          true, true}));
    menu->actions().at(menu->actions().size() - 3)->trigger();  // Delete
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "bc");
    const std::unique_ptr<QMenu> next(edit->ContextMenu());
    ASSERT_TRUE(next->actions().first()->isEnabled());
    next->actions().first()->trigger();  // Undo
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "abc");
}

namespace {

// A series of edits, each drawn once made, in the field given: ours or
// Qt's line edit, each in a window of its own with the result field's font,
// palette and size.
std::vector<QImage> DrawnEdits(QWidget* field)
{
    QWidget window;
    field->setParent(&window);
    field->setFont(FRMJ6->EdResu->Handle()->font());
    field->setPalette(FRMJ6->EdResu->Handle()->palette());
    field->setGeometry(QRect(QPoint(4, 4), FRMJ6->EdResu->Handle()->size()));
    window.resize(field->size() + QSize(8, 8));
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    const QPoint middle(0, field->height() / 2);
    std::vector<QImage> drawn = {field->grab().toImage()};
    field->setFocus(Qt::MouseFocusReason);
    const std::vector<std::function<void()>> edits = {
        [field] { QTest::keyClicks(field, "12345"); },
        [field] { QTest::keyClick(field, Qt::Key_Home); },
        [field] {
            QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
        },
        [field] {
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, "6789012345678901234567890");
        },
        [field] {
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(field, Qt::Key_Left);
        },
        [field] { QTest::keyClick(field, Qt::Key_Home); },
        [field] { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); },
        [field] {
            QInputMethodEvent commit;
            commit.setCommitString(u"שלום 12"_s);
            QCoreApplication::sendEvent(field, &commit);
        },
        [field] {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, "ab  cd");
            QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        },
        [field] { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); },
        [field, middle] { QTest::mouseClick(field, Qt::LeftButton, {}, middle + QPoint(20, 0)); },
        [field, middle] { QTest::mouseDClick(field, Qt::LeftButton, {}, middle + QPoint(10, 0)); },
    };
    for (const auto& edit : edits) {
        edit();
        drawn.push_back(field->grab().toImage());
    }
    field->setParent(nullptr);
    return drawn;
}

}  // namespace

// The field is drawn as Qt's line edit draws it, pixel for pixel, through a
// series of edits: its frame, text, selection, caret and scroll, a
// right-to-left text among them.
TEST_F(ValueFieldTest, IsDrawnAsQtsLineEditIs)
{
    AnswerCardsByMouse(21);
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // the caret shown steadily
    const std::unique_ptr<QWidget> ours(EditWidget::Make(FRMJ6->EdResu->Font()));
    const std::unique_ptr<QWidget> qts(new QLineEdit);
    const std::vector<QImage> drawn = DrawnEdits(ours.get());
    const std::vector<QImage> expected = DrawnEdits(qts.get());
    QApplication::setCursorFlashTime(flashTime);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], expected[i]) << "after edit " << i;
}
