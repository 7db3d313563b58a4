#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/EditWidget.h"

#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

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
