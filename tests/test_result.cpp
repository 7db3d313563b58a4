#include "GameFixture.h"

#include "CardGrid.h"
#include "Messages.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/EditWidget.h"

#include <QApplication>

namespace {

// The letter the other button's caption underlines.
Qt::Key OtherLetter(int card)
{
    const std::string caption = OtherButton(card)->Caption();
    return static_cast<Qt::Key>(QChar(caption.at(caption.find('&') + 1)).toUpper().unicode());
}

void AnswerCardsByKeyboard(int number)
{
    for (int card = 1; card <= 5; ++card) {
        if (OnWeightColour(number, CardOf(card).weight))
            PressKey(Qt::Key_Return);  // the focus starts on the weight button
        else if (card % 2)
            PressKey(OtherLetter(card), Qt::AltModifier);
        else {
            PressKey(Qt::Key_Tab);
            PressKey(Qt::Key_Space);
        }
    }
}

EditWidget* ResultField()
{
    return static_cast<EditWidget*>(FRMJ6->EdResu->Handle());
}

}  // namespace

using ResultTest = GameTest;

class EveryAnswerTest : public GameTest, public testing::WithParamInterface<int> {};

// Every number from 0 to 31 is revealed in the result field before the
// first message, then the two messages come and the game ends.
TEST_P(EveryAnswerTest, RevealsTheNumberSaysGoodbyeAndEnds)
{
    const int number = GetParam();
    const bool byKeyboard = number % 2;
    if (byKeyboard) {
        AnswerCardsByKeyboard(number);
        PressKey(Qt::Key_C, Qt::AltModifier);
    } else {
        AnswerCardsByMouse(number);
        ClickOn(FRMJ6->Button1);
    }
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].resultAtShow, std::to_string(number));
    EXPECT_EQ(dialogs[0].text.toStdString(), kFirstMessage);
    EXPECT_EQ(dialogs[1].text.toStdString(), kSecondMessage);
    for (const SeenDialog& dialog : dialogs) {
        EXPECT_EQ(dialog.title.toStdString(), Application->Title());
        EXPECT_FALSE(dialog.stopIcon);
    }
    EXPECT_EQ(FRMJ6->EdResu->Text(), std::to_string(number));
    EXPECT_TRUE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Numbers, EveryAnswerTest, testing::Range(0, 32));

TEST_F(ResultTest, TheTitleComesFromTheTestProgramsName)
{
    EXPECT_EQ(Application->Title(), "result_tests");
}

struct InvalidCase {
    const char* name;
    std::vector<std::pair<TEdit* (*)(), const char*>> bad;  // fields and their texts
    const char* named;  // the text the box names
    int mendedSum;  // the sum once the bad fields hold "0"
};

const InvalidCase kInvalidCases[] = {
    {"FirstFieldRead", {{[] { return FRMJ1->edvermelho; }, "abc"}}, "abc", 5},
    {"LaterField", {{[] { return FRMJ4->EdBrancor; }, "12 "}}, "12 ", 21},
    {"TwoBadFields",
     {{[] { return FRMJ5->EdVerde; }, "late"}, {[] { return FRMJ2->edbrancoa; }, "early"}},
     "early",
     17},
};

class InvalidFieldTest : public GameTest, public testing::WithParamInterface<InvalidCase> {};

// A field that is not a number stops the reading there: the error box names
// it, the result field keeps its text and the game stays at the result
// window, whose button then works once the field is mended. With two bad
// fields, the box names the one read first.
TEST_P(InvalidFieldTest, IsReportedAndTheGameGoesOn)
{
    const InvalidCase& c = GetParam();
    AnswerCardsByMouse(21);
    for (const auto& [field, text] : c.bad)
        field()->SetText(text);
    FRMJ6->EdResu->SetText("kept");
    ClickOn(FRMJ6->Button1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text.toStdString(), NotAnInteger(c.named) + ".");
    EXPECT_EQ(dialogs[0].title.toStdString(), Application->Title());
    EXPECT_TRUE(dialogs[0].stopIcon);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "kept");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(FRMJ1->Visible());
    EXPECT_EQ(ActiveForm(), FRMJ6);

    for (const auto& [field, text] : c.bad)
        field()->SetText("0");
    dialogs.clear();
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(FRMJ6->EdResu->Text(), std::to_string(c.mendedSum));
    EXPECT_TRUE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Fields, InvalidFieldTest, testing::ValuesIn(kInvalidCases),
                         [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

TEST_F(ResultTest, TypedValuesAreAddedAsTheConversionReadsThem)
{
    AnswerCardsByMouse(0);
    FRMJ3->EdPreto->SetText("$1F");
    FRMJ5->EdBrancov->SetText("  -40");
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "-9");
}

// Ten values at the top of the 32-bit range add up to their true sum.
TEST_F(ResultTest, TheSumIsExactBeyondThirtyTwoBits)
{
    AnswerCardsByMouse(0);
    for (int card = 1; card <= 5; ++card) {
        WeightEdit(card)->SetText("2147483647");
        ZeroEdit(card)->SetText("2147483647");
    }
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "21474836470");
}

TEST_F(ResultTest, TheResultReadsTheWindowsTheRegistryDesignates)
{
    AnswerCardsByMouse(31);
    TFRMJ6* firstResult = FRMJ6;
    ClickOn(FRMJ5->Button2);  // card 5 again, grey this time: a second result window
    ASSERT_NE(FRMJ6, firstResult);
    ClickOn(firstResult->Button1);
    // The newest card 5 instance is still the one answered, and its last
    // answer, grey, is what counts.
    EXPECT_EQ(firstResult->EdResu->Text(), "27");
    EXPECT_EQ(FRMJ6->EdResu->Text(), "0");
}

TEST_F(ResultTest, TheResultFieldHasTheFocusAndTakesTypedLetters)
{
    AnswerCardsByMouse(9);
    ASSERT_EQ(QApplication::focusWidget(), ResultField());
    EXPECT_EQ(ResultField()->SelectedText(), "0");
    PressKey(Qt::Key_C);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "c");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(Application->Terminated());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FRMJ6->Button1->Handle());
    PressKey(Qt::Key_Return);
    EXPECT_EQ(FRMJ6->EdResu->Text(), "9");
    EXPECT_EQ(dialogs.size(), 2u);
}
