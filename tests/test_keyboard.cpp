#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/FormWindow.h"
#include "rules/WindowModel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <map>
#include <utility>

using KeyboardTest = GameTest;

namespace {

bool HasFocus(const TWinControl* control)
{
    return QApplication::focusWidget() == control->Handle();
}

}  // namespace

TEST_F(KeyboardTest, EnterOnEveryCardAnswersWithTheWeightColour)
{
    for (int card = 1; card <= 5; ++card) {
        ASSERT_EQ(ActiveForm(), Card(card));
        EXPECT_TRUE(HasFocus(WeightButton(card))) << "card " << card;
        PressKey(Qt::Key_Return);
    }
    for (int card = 1; card <= 5; ++card)
        EXPECT_EQ(WeightEdit(card)->Text(), std::to_string(CardOf(card).weight)) << "card " << card;
    EXPECT_EQ(ActiveForm(), FRMJ6);
}

TEST_F(KeyboardTest, SpaceAnswersWithTheFocusedButton)
{
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(HasFocus(FRMJ1->Button2));
    PressKey(Qt::Key_Space);
    EXPECT_EQ(FRMJ1->edbranco->Text(), "0");
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "0");
    EXPECT_TRUE(FRMJ2->Visible());
}

namespace {

struct SpaceEvent {
    bool press;
    bool autoRepeat;  // as Qt flags it
    int time;  // milliseconds
};

struct SpaceCase {
    const char* name;
    std::vector<SpaceEvent> events;
    std::vector<const char*> visible;  // the forms' captions afterwards
};

// Qt on X flags a release and a press of one key at the same time as the
// key's auto-repeat: taps at machine speed come so, as does a held key.
const SpaceCase kSpaceCases[] = {
    {"ThreeTapsAtMachineSpeed",
     {{true, false, 0}, {false, true, 0}, {true, true, 0}, {false, true, 1}, {true, true, 1}, {false, false, 1}},
     {"FRMJ1", "FRMJ3", "FRMJ4"}},
    {"OneKeyHeldDown",
     {{true, false, 0},
      {false, true, 500},
      {true, true, 500},
      {false, true, 533},
      {true, true, 533},
      {false, false, 600}},
     {"FRMJ1", "FRMJ2"}},
};

}  // namespace

class SpaceTest : public GameTest, public testing::WithParamInterface<SpaceCase> {};

// The keys arrive where the X focus is, card 1, and go on to the newest card.
TEST_P(SpaceTest, EachTapAnswersAndAHeldKeyOnce)
{
    QWidget* arrival = FRMJ1->vermelho->Handle();
    for (const SpaceEvent& e : GetParam().events) {
        QKeyEvent key(e.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ",
                      e.autoRepeat);
        key.setTimestamp(100000 + e.time);
        QApplication::sendEvent(arrival, &key);
    }
    Settle();
    std::vector<std::string> visible;
    for (const TForm* form : VisibleForms())
        visible.push_back(form->Caption());
    EXPECT_EQ(visible, std::vector<std::string>(GetParam().visible.begin(), GetParam().visible.end()));
}

INSTANTIATE_TEST_SUITE_P(Sequences, SpaceTest, testing::ValuesIn(kSpaceCases),
                         [](const testing::TestParamInfo<SpaceCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, TabWalksTheDesignedOrderOfEveryCard)
{
    for (int card = 1; card <= 5; ++card) {
        const std::vector<TWinControl*> order = Card(card)->TabOrderList();
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[0], WeightButton(card));
        EXPECT_EQ(order[1], OtherButton(card));
        for (std::size_t i = 0; i < order.size() * 2; ++i) {
            EXPECT_TRUE(HasFocus(order[i % order.size()])) << "card " << card << ", step " << i;
            PressKey(Qt::Key_Tab);
        }
        EXPECT_TRUE(HasFocus(order[0]));
        PressKey(Qt::Key_Return);
    }
}

TEST_F(KeyboardTest, TheFocusedButtonIsDrawnAsTheDefaultButton)
{
    const auto* weight = static_cast<QPushButton*>(FRMJ1->vermelho->Handle());
    const auto* other = static_cast<QPushButton*>(FRMJ1->Button2->Handle());
    EXPECT_TRUE(weight->isDefault());
    EXPECT_FALSE(other->isDefault());
    PressKey(Qt::Key_Tab);
    EXPECT_FALSE(weight->isDefault());
    EXPECT_TRUE(other->isDefault());
}

// Each card's two mnemonics: the other colour with Alt, then, back on the
// card with the focus on a button, the weight colour by its plain letter.
// Both fields start with text of the test's own, so that each press shows.
TEST_F(KeyboardTest, MnemonicsPressTheirButtons)
{
    struct Case {
        int card;
        Qt::Key weightLetter;
        Qt::Key otherLetter;
    };
    const Case cases[] = {
        {1, Qt::Key_V, Qt::Key_A}, {2, Qt::Key_A, Qt::Key_B}, {3, Qt::Key_P, Qt::Key_V},
        {4, Qt::Key_R, Qt::Key_M}, {5, Qt::Key_V, Qt::Key_C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        TForm* card = Card(c.card);
        WeightEdit(c.card)->SetText("x");
        ZeroEdit(c.card)->SetText("x");

        PressKey(c.otherLetter, Qt::AltModifier);
        EXPECT_EQ(ZeroEdit(c.card)->Text(), "0");
        EXPECT_EQ(WeightEdit(c.card)->Text(), "0");  // the other colour clears the weight
        TForm* opened = ActiveForm();
        EXPECT_NE(opened, card);

        card->Show();
        Settle();
        PressKey(c.weightLetter);
        EXPECT_EQ(WeightEdit(c.card)->Text(), std::to_string(CardOf(c.card).weight));
        EXPECT_NE(ActiveForm(), card);
        EXPECT_NE(ActiveForm(), opened);
    }
    EXPECT_TRUE(FRMJ6->Visible());
}

// Qt's own mnemonic would click 100 ms later, or a second time beside the
// library's press; the button still names its key to screen readers.
TEST_F(KeyboardTest, AltLetterPressesTheButtonOnceAndAtOnce)
{
    int presses = 0;
    FRMJ1->vermelho->OnClick = [&presses](TObject*) { ++presses; };
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(presses, 1);
    QTest::qWait(150);
    EXPECT_EQ(presses, 1);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(FRMJ1->vermelho->Handle());
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+V"});
}

namespace {

enum class Focus { WeightButton, OtherButton, ValueField };
enum class Pressed { Weight, Other, None };
enum class Other { Usable, Disabled, Hidden };

struct MnemonicCase {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Other other;  // card 1's "&Amarelo"
    Pressed pressed;
};

// On card 1: "&Vermelho" the weight button, "&Amarelo" the other.
const MnemonicCase kMnemonicCases[] = {
    {"AltFromAButton", Focus::WeightButton, Qt::Key_A, Qt::AltModifier, Other::Usable, Pressed::Other},
    {"AltFromAValueField", Focus::ValueField, Qt::Key_A, Qt::AltModifier, Other::Usable, Pressed::Other},
    {"AltShift", Focus::WeightButton, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, Other::Usable, Pressed::Other},
    {"PlainOnAButton", Focus::OtherButton, Qt::Key_V, Qt::NoModifier, Other::Usable, Pressed::Weight},
    {"PlainOfNoButton", Focus::WeightButton, Qt::Key_X, Qt::NoModifier, Other::Usable, Pressed::None},
    {"AltOfNoButton", Focus::WeightButton, Qt::Key_X, Qt::AltModifier, Other::Usable, Pressed::None},
    {"Control", Focus::WeightButton, Qt::Key_A, Qt::ControlModifier, Other::Usable, Pressed::None},
    {"AltOfADisabledButton", Focus::WeightButton, Qt::Key_A, Qt::AltModifier, Other::Disabled, Pressed::None},
    {"PlainOfADisabledButton", Focus::WeightButton, Qt::Key_A, Qt::NoModifier, Other::Disabled, Pressed::None},
    {"AltOfAHiddenButton", Focus::WeightButton, Qt::Key_A, Qt::AltModifier, Other::Hidden, Pressed::None},
};

}  // namespace

class MnemonicTest : public GameTest, public testing::WithParamInterface<MnemonicCase> {};

TEST_P(MnemonicTest, PressesWhatTheLetterStandsFor)
{
    const MnemonicCase& c = GetParam();
    QWidget* other = FRMJ1->Button2->Handle();
    if (c.other == Other::Disabled)
        other->setEnabled(false);
    if (c.other == Other::Hidden)
        other->hide();
    const std::map<Focus, TWinControl*> focus = {{Focus::WeightButton, FRMJ1->vermelho},
                                                 {Focus::OtherButton, FRMJ1->Button2},
                                                 {Focus::ValueField, FRMJ1->edvermelho}};
    focus.at(c.focus)->SetFocus();
    Settle();
    ASSERT_TRUE(HasFocus(focus.at(c.focus)));
    FRMJ1->edvermelho->SetText("x");
    FRMJ1->edbranco->SetText("x");
    PressKey(c.key, c.modifiers);
    const std::map<Pressed, std::pair<std::string, std::string>> fields = {
        {Pressed::Weight, {"16", "x"}}, {Pressed::Other, {"0", "0"}}, {Pressed::None, {"x", "x"}}};
    EXPECT_EQ(std::make_pair(FRMJ1->edvermelho->Text(), FRMJ1->edbranco->Text()), fields.at(c.pressed));
    EXPECT_EQ(FRMJ2->Visible(), c.pressed != Pressed::None);
}

INSTANTIATE_TEST_SUITE_P(Keys, MnemonicTest, testing::ValuesIn(kMnemonicCases),
                         [](const testing::TestParamInfo<MnemonicCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, ALetterInAValueFieldIsTypedNotPressed)
{
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(HasFocus(FRMJ1->edvermelho));
    // The field's text is selected on arrival, so typing replaces it.
    PressKey(Qt::Key_V);
    PressKey(Qt::Key_A);
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "va");
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{FRMJ1});
}

TEST_F(KeyboardTest, LaterActivationsReturnTheFocusWhereItWas)
{
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(HasFocus(FRMJ1->Button2));
    PressKey(Qt::Key_Space);
    ASSERT_EQ(ActiveForm(), FRMJ2);
    FRMJ1->Show();
    Settle();
    EXPECT_TRUE(HasFocus(FRMJ1->Button2));
}

// A window manager activates a newly shown window some milliseconds late;
// keys typed meanwhile still arrive at the window before it.
TEST_F(KeyboardTest, KeysReachTheNewestWindowBeforeTheDesktopActivatesIt)
{
    QWindow* card1 = FRMJ1->Handle()->windowHandle();
    // Five presses without letting the event loop run: no activation comes in between.
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(card1, Qt::Key_Return);
    Settle();
    EXPECT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ5, FRMJ6}));
    EXPECT_EQ(Application->ActiveForm(), FRMJ6);
    for (int card = 1; card <= 5; ++card)
        EXPECT_EQ(WeightEdit(card)->Text(), std::to_string(CardOf(card).weight)) << "card " << card;
}

class TypedAheadTest : public GameTest, public testing::WithParamInterface<Qt::KeyboardModifiers> {};

// A letter that both windows underline presses the newest window's button,
// not the old window's: with Alt, and on its own, the focus on a button of both.
TEST_P(TypedAheadTest, AMnemonicPressesTheNewestWindowsButton)
{
    QWindow* card1 = FRMJ1->Handle()->windowHandle();
    QTest::keyClick(card1, Qt::Key_Return);
    FRMJ1->edbranco->SetText("x");
    QTest::keyClick(card1, Qt::Key_A, GetParam());  // card 1's "&Amarelo", card 2's "&Azul"
    Settle();
    EXPECT_EQ(FRMJ1->edbranco->Text(), "x");
    EXPECT_EQ(FRMJ2->edazul->Text(), "1");
    EXPECT_TRUE(FRMJ3->Visible());
}

INSTANTIATE_TEST_SUITE_P(Modifiers, TypedAheadTest, testing::Values(Qt::AltModifier, Qt::NoModifier),
                         [](const testing::TestParamInfo<Qt::KeyboardModifiers>& info) {
                             return info.param == Qt::AltModifier ? "Alt" : "Plain";
                         });

// Mouse input is never redirected: a click on card 1 presses card 1's button.
TEST_F(KeyboardTest, TheMouseStillPressesWhereItClicks)
{
    PressKey(Qt::Key_Return);
    ASSERT_EQ(Application->ActiveForm(), FRMJ2);
    FRMJ1->edbranco->SetText("x");
    ClickOn(FRMJ1->Button2);
    EXPECT_EQ(FRMJ1->edbranco->Text(), "0");
    EXPECT_EQ(FRMJ2->edazul->Text(), "0");
}

// The desktop activating card 1 with no press inside it is the task bar's
// entry, which stands for the whole program: card 2 comes back on top, and
// keys typed meanwhile are card 2's.
TEST_F(KeyboardTest, TheTaskBarEntryBringsBackTheNewestWindow)
{
    PressKey(Qt::Key_Return);
    ActivateFromDesktop(FRMJ1);
    EXPECT_EQ(Application->ActiveForm(), FRMJ2);
    QTest::qWait(WindowModel::kPressFollowsWithin.count() + 50);
    EXPECT_EQ(ActiveForm(), FRMJ2) << "the newest window is asked for again";
    EXPECT_EQ(Application->FormsOnTop(), (std::vector<TForm*>{FRMJ2, FRMJ1}));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(FRMJ2->edazul->Text(), "1");
    EXPECT_TRUE(FRMJ3->Visible());
}

// Card 2 hides itself and card 3 comes up: the desktop hands the keyboard
// to card 1 meanwhile, which is expected, and the program asks for card 3 again.
TEST_F(KeyboardTest, TheKeyboardHeirsActivationAsksForTheNewestAgain)
{
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ3}));
    ActivateFromDesktop(FRMJ1);
    EXPECT_EQ(Application->ActiveForm(), FRMJ3);
    EXPECT_EQ(ActiveForm(), FRMJ3) << "the newest window is asked for again at once";
}

// Any other window the desktop activates by itself is the player's choice
// (Alt+Tab, a pager), however soon after the newest came up.
TEST_F(KeyboardTest, TheDesktopActivatingAnOlderCardGivesItTheKeysAtOnce)
{
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ3, FRMJ4}));
    TForm* card3 = FRMJ3;
    ActivateFromDesktop(card3);
    EXPECT_EQ(Application->ActiveForm(), card3);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ControlsOf(card3).weightEdit->Text(), "2");
    EXPECT_EQ(FRMJ4->Owner(), card3);
}

// A window leaving the screen hands the keyboard to the topmost of the
// others, never to itself: unmapped with the focus, it would lose the keys.
TEST_F(KeyboardTest, AHidingWindowsKeyboardGoesToTheTopmostOfTheOthers)
{
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(VisibleForms(), (std::vector<TForm*>{FRMJ1, FRMJ3, FRMJ4}));
    const auto window = [](TForm* form) { return dynamic_cast<FormWindow*>(form->Handle()); };
    const auto heirs = [&](TForm* form) { return window(form)->Owner().KeyboardHeirs(); };
    EXPECT_EQ(heirs(FRMJ4), (std::vector<FormWindow*>{window(FRMJ3), window(FRMJ1)}));
    EXPECT_EQ(heirs(FRMJ1), (std::vector<FormWindow*>{window(FRMJ4), window(FRMJ3)}));
}

// A click is the player's own choice, however soon it follows a new window:
// what is typed next goes where the player clicked.
TEST_F(KeyboardTest, AClickIntoAnOlderWindowTakesTheKeysThere)
{
    PressKey(Qt::Key_Return);
    FRMJ1->edvermelho->SetText("");
    ClickOn(FRMJ1->edvermelho);
    EXPECT_EQ(Application->ActiveForm(), FRMJ1);
    QTest::keyClick(FRMJ2->Handle()->windowHandle(), Qt::Key_7);  // the desktop has not moved the focus yet
    Settle();
    EXPECT_EQ(FRMJ1->edvermelho->Text(), "7");
    EXPECT_EQ(FRMJ2->edazul->Text(), "0");
}
