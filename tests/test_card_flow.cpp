#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "WindowTable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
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

// A click at a time of the test's own, as the desktop reports it: at the
// middle of `control`, given as `screen` on the screen. `press` is how the
// press arrives: Qt reports the second press of a double-click as a press,
// as a double-click event, or as both.
void ClickAt(TControl* control, std::uint64_t time, QPoint screen,
             std::vector<QEvent::Type> press = {QEvent::MouseButtonPress})
{
    QWidget* widget = control->Handle();
    const QPointF middle = QRectF(widget->rect()).center();
    std::vector<QEvent::Type> types = std::move(press);
    types.push_back(QEvent::MouseButtonRelease);
    for (const QEvent::Type type : types) {
        QMouseEvent event(type, middle, screen, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(widget, &event);
    }
    Settle();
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

// The weight button writes its own field only; the other button writes its
// own and clears the weight, so a card counts the answer given last.
TEST_F(CardFlowTest, EachButtonWritesItsOwnFieldAndTheOtherClearsTheWeight)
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
        EXPECT_EQ(weight->Text(), "0");

        answered->Show();
        Settle();
        zero->SetText("y");
        ClickOn(WeightButton(card));
        EXPECT_EQ(weight->Text(), std::to_string(CardOf(card).weight));
        EXPECT_EQ(zero->Text(), "y");
    }
}

TEST_F(CardFlowTest, BothButtonsOnOneCardCountTheLastAndOpenTwoWindows)
{
    ClickOn(FRMJ1->vermelho);
    TFRMJ2* firstCard2 = FRMJ2;
    ClickOn(FRMJ1->Button2);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "0");
    EXPECT_EQ(FRMJ1->edbranco->Text(), "0");
    EXPECT_NE(FRMJ2, firstCard2);
    EXPECT_TRUE(firstCard2->Visible());
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, firstCard2, FRMJ2}));
    EXPECT_EQ(ActiveForm(), FRMJ2);
}

namespace {

// One press: the weight or the other colour of the card the registry
// designates now.
struct Press {
    int card;
    bool weight;
};

struct ChangedAnswerCase {
    const char* name;
    std::vector<Press> presses;  // up to the result window
    int result;
};

constexpr bool W = true;
constexpr bool O = false;

const ChangedAnswerCase kChangedAnswers[] = {
    {"Card1WeightThenOther", {{1, W}, {1, O}, {2, W}, {3, O}, {4, O}, {5, W}}, 5},
    {"Card1OtherThenWeight", {{1, O}, {1, W}, {2, W}, {3, O}, {4, O}, {5, W}}, 21},
    {"Card3WeightThenOther", {{1, O}, {2, O}, {3, W}, {3, O}, {4, W}, {5, O}}, 8},
    {"Card3OtherThenWeight", {{1, O}, {2, O}, {3, O}, {3, W}, {4, W}, {5, O}}, 10},
    {"Card4WeightThenOther", {{1, W}, {2, O}, {3, O}, {4, W}, {4, O}, {5, O}}, 16},
    {"Card4OtherThenWeight", {{1, W}, {2, O}, {3, O}, {4, O}, {4, W}, {5, O}}, 24},
    {"Card5WeightThenOther", {{1, O}, {2, W}, {3, W}, {4, O}, {5, W}, {5, O}}, 3},
    {"Card5OtherThenWeight", {{1, O}, {2, W}, {3, W}, {4, O}, {5, O}, {5, W}}, 7},
    // Card 1 changed after later cards: a new card 2 and its followers count.
    {"Card1ChangedAfterCard3", {{1, W}, {2, W}, {3, W}, {1, O}, {2, O}, {3, W}, {4, W}, {5, W}}, 14},
    {"Card1ChangedAfterTheResult",
     {{1, O}, {2, O}, {3, O}, {4, O}, {5, O}, {1, W}, {2, W}, {3, O}, {4, O}, {5, O}},
     17},
};

}  // namespace

class ChangedAnswerTest : public GameTest, public testing::WithParamInterface<ChangedAnswerCase> {};

TEST_P(ChangedAnswerTest, TheResultCountsEachCardsLastAnswer)
{
    for (const Press& press : GetParam().presses)
        ClickOn(press.weight ? WeightButton(press.card) : OtherButton(press.card));
    ClickOn(FRMJ6->Button1);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].resultAtShow, std::to_string(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Sequences, ChangedAnswerTest, testing::ValuesIn(kChangedAnswers),
                         [](const testing::TestParamInfo<ChangedAnswerCase>& info) { return info.param.name; });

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

TEST_F(CardFlowTest, APressOnASupersededCardStillShownMakesItItsClassesCard)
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
    EXPECT_EQ(FRMJ3, oldCard3);
    EXPECT_EQ(oldCard3->EdBrancop->Text(), "0");
    EXPECT_EQ(oldCard3->EdPreto->Text(), "0");
    EXPECT_EQ(newCard3->EdPreto->Text(), "0");
    EXPECT_TRUE(newCard3->Visible());
    EXPECT_NE(FRMJ4, oldCard4);
    EXPECT_EQ(FRMJ4->Owner(), oldCard3);
    EXPECT_TRUE(FRMJ4->Visible());
    // The next card closes the card its class's reference designates: the one answered.
    ClickOn(FRMJ4->Button1);
    EXPECT_FALSE(oldCard3->Visible());
    EXPECT_TRUE(newCard3->Visible());
}

// 27 (16 + 8 + 2 + 1): card 3 answered twice, so two cards 4 stand on the
// screen; the player answers the one below, which the result counts.
TEST_F(CardFlowTest, TheAnswerOfASupersededCardOnTheScreenIsCounted)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    ClickOn(FRMJ3->Button1);
    TFRMJ4* firstCard4 = FRMJ4;
    ClickOn(FRMJ3->Button1);
    ASSERT_NE(FRMJ4, firstCard4);
    TFRMJ4* secondCard4 = FRMJ4;
    ASSERT_TRUE(firstCard4->Visible());

    ClickOn(firstCard4->Button1);
    EXPECT_EQ(FRMJ4, firstCard4);
    EXPECT_EQ(FRMJ5->Owner(), firstCard4);
    EXPECT_TRUE(secondCard4->Visible());
    ClickOn(FRMJ5->Button2);
    ClickOn(FRMJ6->Button1);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].resultAtShow, "27");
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

class DoubleClickTest : public GameTest, public testing::WithParamInterface<std::vector<QEvent::Type>> {};

// Card 2 opens where card 1 stood: the second click of a double-click on
// card 1 lands on card 2 and must not answer it.
TEST_P(DoubleClickTest, ADoubleClickAnswersOneCard)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QPoint place(300, 200);
    ClickAt(FRMJ1->vermelho, 10000, place);
    TFRMJ2* card2 = FRMJ2;
    ASSERT_TRUE(card2->Visible());
    ClickAt(card2->Button2, 10000 + interval / 5, place, GetParam());
    EXPECT_TRUE(card2->Visible());
    EXPECT_EQ(card2->edbrancoa->Text(), "0");
    EXPECT_EQ(ActiveForm(), card2);
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, card2}));

    // A click of its own on the same place, later, answers card 2.
    ClickAt(card2->Button1, 10000 + interval / 5 + 500, place);
    EXPECT_EQ(card2->edazul->Text(), "1");
    EXPECT_FALSE(card2->Visible());
    EXPECT_EQ(ActiveForm(), FRMJ3);
}

INSTANTIATE_TEST_SUITE_P(SecondPress, DoubleClickTest,
                         testing::Values(std::vector{QEvent::MouseButtonPress},
                                         std::vector{QEvent::MouseButtonDblClick},
                                         std::vector{QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}));

TEST_F(CardFlowTest, TwoClicksHalfASecondApartAnswerTwoCards)
{
    const QPoint place(300, 200);
    ClickAt(FRMJ1->vermelho, 10000, place);
    ClickAt(FRMJ2->Button1, 10500, place);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "16");
    EXPECT_EQ(FRMJ2->edazul->Text(), "1");
    EXPECT_EQ(ActiveForm(), FRMJ3);
}
