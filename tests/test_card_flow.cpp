#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "WindowTable.h"

#include <QWidget>

using CardFlowTest = GameTest;

namespace {

struct FieldValues {
    std::string weight[5];
    std::string zero[5];
};

FieldValues Fields()
{
    FieldValues values;
    for (int card = 1; card <= 5; ++card) {
        values.weight[card - 1] = WeightEdit(card)->Text();
        values.zero[card - 1] = ZeroEdit(card)->Text();
    }
    return values;
}

}  // namespace

// The game for 13 (binary 01101), card by card: which windows are visible
// and which one is on top afterwards.
TEST_F(CardFlowTest, StraightGameForThirteen)
{
    ClickOn(FRMJ1->Button2);  // yellow
    EXPECT_EQ(FRMJ1->edbranco->Text(), "0");
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ2}));
    EXPECT_EQ(ActiveForm(), FRMJ2);
    EXPECT_EQ(FRMJ2->Owner(), FRMJ1);

    TForm* card2 = FRMJ2;
    ClickOn(FRMJ2->Button1);  // blue
    EXPECT_EQ(FRMJ2->edazul->Text(), "1");
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ3}));
    EXPECT_EQ(ActiveForm(), FRMJ3);
    EXPECT_EQ(FRMJ3->Owner(), card2);

    ClickOn(FRMJ3->Button2);  // green
    EXPECT_EQ(FRMJ3->EdBrancop->Text(), "0");
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ3, FRMJ4}));
    EXPECT_EQ(ActiveForm(), FRMJ4);

    TForm* card3 = FRMJ3;
    ClickOn(FRMJ4->Button1);  // pink
    EXPECT_EQ(FRMJ4->EdRosa->Text(), "8");
    EXPECT_FALSE(card3->Visible());
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ4, FRMJ5}));
    EXPECT_EQ(ActiveForm(), FRMJ5);

    TForm* card4 = FRMJ4;
    ClickOn(FRMJ5->Button1);  // green
    EXPECT_EQ(FRMJ5->EdVerde->Text(), "4");
    EXPECT_FALSE(card4->Visible());
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ5, FRMJ6}));
    EXPECT_EQ(ActiveForm(), FRMJ6);

    const FieldValues values = Fields();
    const std::string weights[5] = {"0", "1", "0", "8", "4"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(values.weight[i], weights[i]) << "card " << i + 1;
        EXPECT_EQ(values.zero[i], "0") << "card " << i + 1;
    }
}

class CardFieldsTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CardFieldsTest, EachNumberStoresItsBitsInTheWeightFields)
{
    const int number = GetParam();
    AnswerCardsByMouse(number);
    for (int card = 1; card <= 5; ++card) {
        const int weight = CardOf(card).weight;
        EXPECT_EQ(WeightEdit(card)->Text(), number & weight ? std::to_string(weight) : "0") << "card " << card;
        EXPECT_EQ(ZeroEdit(card)->Text(), "0") << "card " << card;
    }
    EXPECT_TRUE(FRMJ6->Visible());
    EXPECT_EQ(ActiveForm(), FRMJ6);
}

INSTANTIATE_TEST_SUITE_P(Numbers, CardFieldsTest, testing::Values(0, 31, 30, 1, 13));

// Each button writes only its own field, whatever the fields held before.
TEST_F(CardFlowTest, EachButtonWritesItsOwnFieldOnly)
{
    for (int card = 1; card <= 5; ++card) {
        SCOPED_TRACE(card);
        TForm* answered = Card(card);
        TEdit* weight = WeightEdit(card);
        TEdit* zero = ZeroEdit(card);
        weight->SetText("x");
        zero->SetText("x");
        ClickOn(OtherButton(card));
        EXPECT_EQ(zero->Text(), "0");
        EXPECT_EQ(weight->Text(), "x");

        answered->Show();
        Settle();
        zero->SetText("y");
        ClickOn(WeightButton(card));
        EXPECT_EQ(weight->Text(), std::to_string(CardOf(card).weight));
        EXPECT_EQ(zero->Text(), "y");
    }
}

TEST_F(CardFlowTest, BothButtonsOnOneCardKeepTheWeightAndOpenTwoWindows)
{
    ClickOn(FRMJ1->vermelho);
    TFRMJ2* firstCard2 = FRMJ2;
    ClickOn(FRMJ1->Button2);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "16");
    EXPECT_EQ(FRMJ1->edbranco->Text(), "0");
    EXPECT_NE(FRMJ2, firstCard2);
    EXPECT_TRUE(firstCard2->Visible());
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, firstCard2, FRMJ2}));
    EXPECT_EQ(ActiveForm(), FRMJ2);
}

TEST_F(CardFlowTest, CardTwoHidesItselfAtItsFirstPress)
{
    ClickOn(FRMJ1->vermelho);
    TFRMJ2* card2 = FRMJ2;
    ClickOn(card2->Button1);
    EXPECT_FALSE(card2->Visible());
    TFRMJ3* firstCard3 = FRMJ3;
    // Hidden, it can no longer be clicked; the registry still designates it.
    EXPECT_EQ(FRMJ2, card2);
    ClickOn(FRMJ3->Button1);
    EXPECT_EQ(FRMJ3, firstCard3);
    EXPECT_EQ(FRMJ3->EdPreto->Text(), "2");
    EXPECT_TRUE(FRMJ4->Visible());
}

TEST_F(CardFlowTest, PressingCardOneAgainStartsANewCardTwoThatTheResultReads)
{
    AnswerCardsByMouse(0);
    TFRMJ2* oldCard2 = FRMJ2;
    ClickOn(FRMJ1->vermelho);
    EXPECT_NE(FRMJ2, oldCard2);
    EXPECT_TRUE(FRMJ2->Visible());
    EXPECT_EQ(FRMJ2->edazul->Text(), "0");
    ClickOn(FRMJ2->Button1);
    EXPECT_EQ(FRMJ2->edazul->Text(), "1");
    EXPECT_EQ(oldCard2->edazul->Text(), "0");
}

TEST_F(CardFlowTest, APressOnASupersededCardWritesItsOwnFieldAndGoesThroughTheRegistry)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    ClickOn(FRMJ3->Button1);  // card 4 on top of card 3
    TFRMJ3* oldCard3 = FRMJ3;
    TFRMJ4* oldCard4 = FRMJ4;
    ClickOn(FRMJ1->vermelho);  // a new card 2 ...
    ClickOn(FRMJ2->Button2);  // ... and a new card 3
    ASSERT_NE(FRMJ3, oldCard3);
    TFRMJ3* newCard3 = FRMJ3;

    ClickOn(oldCard3->Button2);  // the superseded card 3, still visible
    EXPECT_EQ(oldCard3->EdBrancop->Text(), "0");
    EXPECT_EQ(oldCard3->EdPreto->Text(), "2");
    EXPECT_EQ(newCard3->EdPreto->Text(), "0");
    EXPECT_NE(FRMJ4, oldCard4);
    EXPECT_EQ(FRMJ4->Owner(), oldCard3);
    EXPECT_TRUE(FRMJ4->Visible());
}

TEST_F(CardFlowTest, TheCloseBoxOfALaterCardOnlyHidesIt)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    TFRMJ3* card3 = FRMJ3;
    card3->Handle()->close();
    Settle();
    EXPECT_FALSE(card3->Visible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{FRMJ1});
    EXPECT_EQ(ActiveForm(), FRMJ1);

    ClickOn(FRMJ1->Button2);
    EXPECT_TRUE(FRMJ2->Visible());
    EXPECT_EQ(ActiveForm(), FRMJ2);
}

TEST_F(CardFlowTest, NoWindowIsDestroyedDuringTheGame)
{
    AnswerCardsByMouse(21);
    ClickOn(FRMJ1->Button2);
    // Those of the start-up, five made by this game, one more card 2.
    std::size_t atStart = 0;
    for (const DeclaredWindow& window : DeclaredWindows())
        atStart += window.madeAtStart;
    EXPECT_EQ(AllForms().size(), atStart + 6);
}
