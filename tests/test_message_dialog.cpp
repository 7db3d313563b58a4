#include "GameFixture.h"

#include "Dialogs.h"
#include "IntConversion.h"
#include "TFRMJ1.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

using MessageDialogTest = GameTest;

TEST_F(MessageDialogTest, OkEnterEscapeAndTheCloseBoxDismissTheBox)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"OK", [](QWidget* box) { box->findChild<QAbstractButton*>()->click(); }},
        {"Enter", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close box", [](QWidget* box) { box->windowHandle()->close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        dialogs.clear();
        dismiss = way;
        ShowMessage("Olá");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].text, "Olá");
        EXPECT_EQ(dialogs[0].title.toStdString(), Application->Title());
        Settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(ActiveForm(), FRMJ1);
    }
}

// While a box is open the other windows take no input. (That the window
// manager's close box is refused too is seen on a real X server.)
TEST_F(MessageDialogTest, TheBoxBlocksTheOtherWindows)
{
    const auto pressCardOne = [] {
        QWindow* card1 = FRMJ1->Handle()->windowHandle();
        const QPoint button = FRMJ1->vermelho->Handle()->mapTo(FRMJ1->Handle(), QPoint(10, 10));
        QTest::mouseClick(card1, Qt::LeftButton, Qt::NoModifier, button);
        QTest::keyClick(card1, Qt::Key_A, Qt::AltModifier);
        Settle();
    };
    whileOpen = [&](QWidget*) { pressCardOne(); };
    ShowMessage("Espere");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "0");
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{FRMJ1});

    // The same presses reach card 1 once the box is gone.
    pressCardOne();
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "16");
}

namespace {

// What a box showed: its frame, its text's width and the lines its text was
// laid out in, and where its OK button stood.
struct Seen {
    QRect frame;
    int textWidth;
    QStringList lines;
    QRect ok;
};

Seen Look(QWidget* box)
{
    const auto* text = box->findChild<QTextEdit*>("message");
    Seen seen{box->frameGeometry(), text->viewport()->width(), {}, {}};
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            seen.lines << block.text().mid(line.textStart(), line.textLength());
        }
    const auto* ok = box->findChild<QAbstractButton*>();
    seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    return seen;
}

}  // namespace

TEST_F(MessageDialogTest, TheBoxIsCentredAndWrapsAtHalfTheScreenWidth)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::vector<Seen> seen;
    whileOpen = [&seen](QWidget* box) { seen.push_back(Look(box)); };
    ShowMessage("Curta");
    ShowMessage(QString("palavra ").repeated(200).toStdString());
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& box : seen) {
        EXPECT_NEAR(box.frame.center().x(), screen.center().x(), 1);
        EXPECT_NEAR(box.frame.center().y(), screen.center().y(), 1);
    }
    EXPECT_EQ(seen[0].lines, QStringList{"Curta"});
    EXPECT_LT(seen[0].textWidth, screen.width() / 2);
    EXPECT_GT(seen[1].lines.size(), 1);
    EXPECT_EQ(seen[1].textWidth, screen.width() / 2);
    for (const QString& line : seen[1].lines)
        EXPECT_TRUE(line.startsWith("palavra")) << "broken at a word boundary: " << line.toStdString();
}

// A word longer than a line is broken within it, so that every character
// shows.
TEST_F(MessageDialogTest, EveryCharacterOfALongWordShows)
{
    const std::string longWord = "'" + std::string(300, '7') + "' is not a valid integer value";
    std::vector<Seen> seen;
    whileOpen = [&seen](QWidget* box) { seen.push_back(Look(box)); };
    ShowMessage(longWord);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].lines.join(""), QString::fromStdString(longWord));
    EXPECT_GT(seen[0].lines.size(), 1);
}

// A text too tall for the screen shows what fits, ending in "…" right
// after the last character that shows, however many blanks follow it, in a box
// whose OK button stays on the screen; the accessible text and Ctrl+C on the
// box keep the whole text.
TEST_F(MessageDialogTest, ATextTooTallForTheScreenShowsShortenedButIsToldAndCopiedWhole)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const std::pair<const char*, std::string> texts[] = {
        {"words", QString("ab ").repeated(340'000).toStdString()},
        {"lines", QString("7\n").repeated(5'000).toStdString()},
        {"a 10 MB word", std::string(10'000'000, '7')},
        {"letters of two halves", QString::fromUtf8("\U0001F600").repeated(100'000).toStdString()},
        {"words far apart", ("ab" + QString(3000, u' ')).repeated(640).toStdString()},
        {"tabs", QString("7\t").repeated(100'000).toStdString()},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const QString whole = QString::fromStdString(text);
        QString copied;
        QString told;
        Seen seen;
        whileOpen = [&](QWidget* box) {
            seen = Look(box);
            // A shortcut takes keys from the active window only.
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            QAccessibleTextInterface* accessible =
                QAccessible::queryAccessibleInterface(box->findChild<QTextEdit*>("message"))->textInterface();
            told = accessible->text(0, accessible->characterCount());
        };
        ShowMessage(text);
        const QString shown = seen.lines.join("");
        EXPECT_TRUE(shown.endsWith(u'\u2026')) << shown.right(20).toStdString();
        EXPECT_FALSE(shown.chopped(1).back().isSpace()) << "the \u2026 follows the last character that shows";
        EXPECT_TRUE(QString(whole).remove('\n').startsWith(shown.chopped(1)));
        EXPECT_LT(shown.size(), whole.size() / 10);
        EXPECT_GT(seen.lines.size(), 10);
        EXPECT_TRUE(available.contains(seen.frame)) << seen.frame.height();
        EXPECT_TRUE(available.contains(seen.ok));
        EXPECT_EQ(told, whole);
        EXPECT_EQ(copied, whole);
    }
}

// A text that fits is copied as it shows; a shortened one is a label, as one
// that fits is.
TEST_F(MessageDialogTest, ATextThatFitsIsCopiedAsItShows)
{
    QString copied;
    std::vector<QAccessible::Role> roles;
    whileOpen = [&](QWidget* box) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box->findChild<QTextEdit*>("message"));
        roles.push_back(text->role());
    };
    ShowMessage("Até Mais...");
    EXPECT_EQ(copied, "Até Mais...");
    ShowMessage(std::string(1'000'000, '7'));
    EXPECT_EQ(roles, (std::vector{QAccessible::StaticText, QAccessible::StaticText}));
}

// Right-to-left text in a field keeps to its place in the sentence, which
// still reads left to right with its period at the end.
TEST_F(MessageDialogTest, RightToLeftTextInTheReportKeepsTheSentenceInOrder)
{
    std::vector<qreal> places;  // of the "i" of "is" and of the closing period
    whileOpen = [&places](QWidget* box) {
        const auto* text = box->findChild<QTextEdit*>("message");
        const QTextBlock block = text->document()->begin();
        const QTextLine line = block.layout()->lineAt(0);
        places = {line.cursorToX(block.text().indexOf(" is ") + 1), line.cursorToX(block.text().size() - 1)};
    };
    for (const char* field : {"\u202e12", "\u05d0\u05d1"}) {
        FRMJ1->edvermelho->SetText(field);
        Application->Guard([] { StrToInt(FRMJ1->edvermelho->Text()); });
        Settle();
        ASSERT_EQ(places.size(), 2u);
        EXPECT_LT(places[0], places[1]) << "the period stands left of the sentence";
    }
}

namespace {

// As the screen reader's bridge does, asks for a message text's accessible
// interface as soon as the text exists, before the box has set it.
class AskEarly : public QObject {
public:
    bool asked = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!asked && object->objectName() == "message" && qobject_cast<QTextEdit*>(object) &&
            event->type() == QEvent::PaletteChange) {
            asked = QAccessible::queryAccessibleInterface(object) != nullptr;
        }
        return false;
    }
};

}  // namespace

// Asked for before its text was set, a shortened text still offers the whole
// text to read piece by piece and is named by it; a text that fits stays a
// label with no text to query.
TEST_F(MessageDialogTest, ATextAskedForEarlyIsToldAsItShows)
{
    const std::string longText = QString("ab ").repeated(340'000).toStdString();
    const std::pair<std::string, bool> texts[] = {{longText, true}, {"Até Mais...", false}};
    for (const auto& [text, shortened] : texts) {
        SCOPED_TRACE(shortened ? "shortened" : "fits");
        AskEarly early;
        qApp->installEventFilter(&early);
        QString name;
        QString told;
        bool offersText = false;
        whileOpen = [&](QWidget* box) {
            QAccessibleInterface* message =
                QAccessible::queryAccessibleInterface(box->findChild<QTextEdit*>("message"));
            name = message->text(QAccessible::Name);
            offersText = message->textInterface() != nullptr;
            if (offersText)
                told = message->textInterface()->text(0, message->textInterface()->characterCount());
        };
        ShowMessage(text);
        qApp->removeEventFilter(&early);
        EXPECT_TRUE(early.asked);
        EXPECT_EQ(name, QString::fromStdString(text));
        EXPECT_EQ(offersText, shortened);
        if (shortened) {
            EXPECT_EQ(told, QString::fromStdString(text));
        }
    }
}

// The error text is the field's text as typed, in the message told to a
// screen reader and copied with Ctrl+C; only the drawing isolates it from
// the sentence, so that a right-to-left text keeps to its place.
TEST_F(MessageDialogTest, TheErrorTextIsTheFieldsTextAsTypedAndOnlyItsDrawingIsolatesIt)
{
    const QString isolate = QString(QChar(0x2068));
    const QString pop = QString(QChar(0x2069));
    const std::pair<const char*, QString> fields[] = {
        {"letters", "abc"},
        {"right to left", QString::fromUtf8("\u05d0\u05d1")},
        {"an override", QString::fromUtf8("\u202e12")},
        {"too long to show whole", QString("iW").repeated(150'000)},
    };
    for (const auto& [name, field] : fields) {
        SCOPED_TRACE(name);
        const QString exact = "'" + field + "' is not a valid integer value.";
        QString copied, drawn;
        QStringList told;
        std::pair<int, int> widths;  // of the field's second and third characters
        whileOpen = [&](QWidget* box) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            auto* message = box->findChild<QTextEdit*>("message");
            drawn = message->toPlainText();
            QAccessibleInterface* text = QAccessible::queryAccessibleInterface(message);
            told = {text->text(QAccessible::Name)};
            for (QWidget* part : std::initializer_list<QWidget*>{box, box->findChild<QAbstractButton*>()}) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
                told << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
            }
            if (QAccessibleTextInterface* characters = text->textInterface()) {
                told << characters->text(0, characters->characterCount());
                widths = {characters->characterRect(2).width(), characters->characterRect(3).width()};
            }
        };
        FRMJ1->edvermelho->SetText(field.toStdString());
        Application->Guard([] { StrToInt(FRMJ1->edvermelho->Text()); });
        Settle();
        EXPECT_EQ(copied, exact);
        EXPECT_EQ(told.front(), exact);
        for (const QString& said : told)
            EXPECT_FALSE(said.contains(isolate) || said.contains(pop)) << said.left(80).toStdString();
        const QString isolated = "'" + isolate + field + pop + "' is not a valid integer value.";
        if (drawn.endsWith(u'\u2026')) {
            EXPECT_TRUE(isolated.startsWith(drawn.chopped(1)));
            EXPECT_GT(widths.first, widths.second) << "a W's place is told for the W, an i's for the i";
        } else {
            EXPECT_EQ(drawn, isolated);
        }
    }
}
