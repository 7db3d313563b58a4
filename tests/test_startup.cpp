/*
 * Compares the windows present at start with the table that declares them, then follows the
 * program as it ends its loop, goes to the task bar and comes back. The window tests reach their
 * state by clicking answers, change the state of one window, call Settle, and only then read what
 * became of the others. The tests of titles, window classes and exception texts call plain
 * functions on sample input and need no window.
 */
#include "GameFixture.h"

#include "Exception.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "WindowRegistry.h"
#include "WindowTable.h"

#include <QTimer>
#include <QWidget>

using StartUpTest = GameTest;

TEST_F(StartUpTest, CreatesTheDeclaredWindowsInTheirOrderWithCardOneTheOnlyVisibleMainWindow)
{
    std::vector<const DeclaredWindow*> atStart;
    for (const DeclaredWindow& window : DeclaredWindows())
        if (window.madeAtStart)
            atStart.push_back(&window);
    // Stops the test on a wrong count, so the loop below cannot ask for a component that is not
    // there, and an undeclared extra one is noticed too.
    ASSERT_EQ(Application->ComponentCount(), static_cast<int>(atStart.size()));
    for (std::size_t i = 0; i < atStart.size(); ++i) {
        TComponent* made = Application->Components(static_cast<int>(i));
        EXPECT_EQ(made->Name(), atStart[i]->reference);
        // The name alone could belong to another instance; the pointer ties the component to the
        // one the table's entry reports.
        EXPECT_EQ(made, atStart[i]->registered());
    }
    // The game's own six come first, in the order the game makes them.
    const std::vector<std::string> game = {"FRMJ1", "FRMJ3", "FRMJ4", "FRMJ5", "FRMJ6", "FRMJ2"};
    // More windows may be declared after these six, but with fewer the loop would read past the
    // end of atStart.
    ASSERT_GE(atStart.size(), game.size());
    for (std::size_t i = 0; i < game.size(); ++i)
        EXPECT_EQ(atStart[i]->reference, game[i]);
    EXPECT_EQ(Application->MainForm(), FRMJ1);
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{FRMJ1});
    EXPECT_EQ(ActiveForm(), FRMJ1);
    EXPECT_EQ(FRMJ1->Handle()->frameGeometry(), QRect(202, 133, 544, 375));
}

// Closing card 1 ends the loop, whichever cards were opened before it.
struct Closing {
    const char* name;
    int openedFirst;  // cards answered by their weight colour before card 1 is closed
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages.
void PrintTo(const Closing& closing, std::ostream* out)
{
    *out << closing.name;
}

class ClosingCardOneTest : public GameTest, public testing::WithParamInterface<Closing> {};

TEST_P(ClosingCardOneTest, EndsTheLoop)
{
    const int openedFirst = GetParam().openedFirst;
    for (int card = 1; card <= openedFirst; ++card)
        ClickOn(WeightButton(card));
    // With 2 opened first, card 3 must be up; with 0 no card was answered, so there is nothing to
    // check.
    if (openedFirst > 0) {
        ASSERT_TRUE(Card(openedFirst + 1)->Visible());
    }
    // The zero timer fires only once Run handles events, so the close arrives inside the loop. If
    // closing did not end the loop, Run would not return.
    QTimer::singleShot(0, [] { FRMJ1->Handle()->close(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingCardOneTest,
                         testing::Values(Closing{"CardOneAlone", 0}, Closing{"WhileLaterCardsAreOpen", 2}),
                         [](const testing::TestParamInfo<Closing>& info) { return info.param.name; });

TEST(ApplicationTitle, ComesFromTheExecutableName)
{
    // The folder goes first, so a dot in "/a.b/" cuts nothing; then the name ends at its first
    // dot, the first letter stays as it is and the rest becomes lower case. ".Adivinha" has its
    // first dot at the start, which leaves an empty title.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/games/Adivinha", "Adivinha"},
        {"/opt/x/ADIVINHA.bin", "Adivinha"},
        {"jogo.da.mente", "jogo"},
        {"/a.b/JOGO", "Jogo"},
        {"éLÉGANT", "élégant"},
        {"/bin/x", "x"},
        {"/tmp/.Adivinha", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(TitleFromExecutable(path), title) << path;
}

TEST(WindowClass, IsTheTitleOfTheNameWithoutLeadingDots)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/games/Adivinha", "Adivinha"},
        {"/tmp/.Adivinha", "Adivinha"},
        {"..ADIVINHA.bin", "Adivinha"},
        {"/a.b/jogo.x", "jogo"},
        {"/tmp/...", ""},
    };
    for (const auto& [path, windowClass] : cases)
        EXPECT_EQ(WindowClassFromExecutable(path), windowClass) << path;
}

TEST_F(StartUpTest, MinimisingAnyWindowMinimisesTheWholeProgram)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    // Taken before minimising, because a window that leaves the screen with the main one is no
    // longer among the visible forms.
    const std::vector<TForm*> shown = VisibleForms();
    ASSERT_EQ(shown.size(), 2u);

    FRMJ3->SetWindowState(TWindowState::wsMinimized);
    Settle();
    for (TForm* form : shown)
        EXPECT_EQ(form->WindowState(), TWindowState::wsMinimized) << form->Name();

    FRMJ1->SetWindowState(TWindowState::wsNormal);
    Settle();
    for (TForm* form : shown)
        EXPECT_EQ(form->WindowState(), TWindowState::wsNormal) << form->Name();
    EXPECT_EQ(ActiveForm(), FRMJ3);
    EXPECT_FALSE(FRMJ4->Visible());
}

// Minimising card 3 lets the window manager activate card 1 meanwhile;
// restoring, by whichever window, gives card 3 back its place on top and
// its activation, so the next Enter answers card 3.
void MinimiseCardThreeAndRestoreBy(int restoredBy)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    ASSERT_EQ(Application->ActiveForm(), FRMJ3);

    FRMJ3->SetWindowState(TWindowState::wsMinimized);
    Settle();
    ActivateFromDesktop(FRMJ1);
    (restoredBy == 1 ? static_cast<TForm*>(FRMJ1) : FRMJ3)->SetWindowState(TWindowState::wsNormal);
    Settle();

    EXPECT_EQ(Application->ActiveForm(), FRMJ3);
    EXPECT_EQ(Application->FormsOnTop(), (std::vector<TForm*>{FRMJ3, FRMJ1}));
    for (TForm* form : {static_cast<TForm*>(FRMJ1), static_cast<TForm*>(FRMJ3)})
        EXPECT_EQ(form->WindowState(), TWindowState::wsNormal) << form->Name();
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(FRMJ4->Visible());
    // The owner tells which card took the key: had card 1 been active, Enter would have answered
    // that one instead.
    EXPECT_EQ(FRMJ4->Owner(), FRMJ3);
}

TEST_F(StartUpTest, RestoringByCardOneKeepsCardThreeActive)
{
    MinimiseCardThreeAndRestoreBy(1);
}

TEST_F(StartUpTest, RestoringByCardThreeKeepsCardThreeActive)
{
    MinimiseCardThreeAndRestoreBy(3);
}

// Card 1 minimised from the task bar while card 3 is active: card 3, which
// has no task-bar entry, leaves the screen with it and comes back on top.
TEST_F(StartUpTest, MinimisingCardOneTakesTheLaterCardsAlongAndBack)
{
    ClickOn(FRMJ1->vermelho);
    ClickOn(FRMJ2->Button1);
    FRMJ1->SetWindowState(TWindowState::wsMinimized);
    Settle();
    EXPECT_EQ(VisibleForms(), std::vector<TForm*>{FRMJ1});
    EXPECT_EQ(FRMJ1->WindowState(), TWindowState::wsMinimized);

    FRMJ1->SetWindowState(TWindowState::wsNormal);
    Settle();
    EXPECT_EQ(Application->FormsOnTop(), (std::vector<TForm*>{FRMJ3, FRMJ1}));
    EXPECT_EQ(Application->ActiveForm(), FRMJ3);
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(FRMJ4->Visible());
}

TEST(ExceptionMessage, IsTheSameForEveryKindOfException)
{
    // Throws a copy with the argument's own type, so that MessageOf receives each kind as a caught
    // exception, even one not derived from std::exception.
    const auto raised = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return MessageOf(std::current_exception());
        }
    };
    // The length 11 counts the zero character inside the text; without it the string would end at
    // "'1", and a message cut there would go unnoticed.
    EXPECT_EQ(raised(EConvertError(std::string("'1\0' is not", 11))), std::string("'1\0' is not", 11));
    EXPECT_EQ(raised(std::runtime_error("out of reach")), "out of reach");
    EXPECT_EQ(raised(42), "Unknown exception");
}
