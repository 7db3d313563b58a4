#include "GameFixture.h"

#include "Dialogs.h"
#include "TFRMJ1.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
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

TEST_F(MessageDialogTest, TheBoxIsCentredAndWrapsAtHalfTheScreenWidth)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Seen {
        QRect frame;
        int textWidth;
        bool wrapped;
    };
    std::vector<Seen> seen;
    whileOpen = [&seen](QWidget* box) {
        const auto* text = box->findChild<QLabel*>("message");
        seen.push_back({box->frameGeometry(), text->width(), text->wordWrap()});
    };
    ShowMessage("Curta");
    ShowMessage(QString("palavra ").repeated(200).toStdString());
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& box : seen) {
        EXPECT_NEAR(box.frame.center().x(), screen.center().x(), 1);
        EXPECT_NEAR(box.frame.center().y(), screen.center().y(), 1);
    }
    EXPECT_FALSE(seen[0].wrapped);
    EXPECT_LT(seen[0].textWidth, screen.width() / 2);
    EXPECT_TRUE(seen[1].wrapped);
    EXPECT_EQ(seen[1].textWidth, screen.width() / 2);
}
