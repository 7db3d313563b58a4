/*
 * Compares the windows the program really builds with two tables written out by hand, one of
 * window frames and one of controls. Each test walks a table or a list of controls, finds the live
 * object by name and reads its state from the Qt widget behind it, so a property that was stored
 * but did not reach the screen is noticed. Colours tied to the desktop are looked up in the
 * current palette at the moment of the check. The first test and the control counts keep the
 * tables complete; without them a new window or control would pass unseen.
 */
#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "TImage.h"
#include "TLabel.h"
#include "WindowRegistry.h"
#include "WindowTable.h"
#include "qt/EditWidget.h"

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// The designed windows and controls, as the player is meant to see them.
struct Frame {
    // The bounds are compared with frameGeometry, which includes whatever frame the window system
    // draws, and are in screen coordinates.
    const char* window;
    QRect bounds;
};

const Frame kFrames[] = {
    {"FRMJ1", {202, 133, 544, 375}}, {"FRMJ2", {203, 133, 543, 375}}, {"FRMJ3", {202, 133, 544, 375}},
    {"FRMJ4", {202, 133, 544, 375}}, {"FRMJ5", {200, 133, 544, 375}}, {"FRMJ6", {202, 133, 544, 375}},
};

// Decides which checks a row gets and which class its control is cast to, so it has to agree with
// the control's real class.
enum class Kind { Image, Label, Button, Edit };

// A colour as the player sees it: fixed where the design fixes it, else the
// desktop palette's colour for the system colour the design names.
struct Shade {
    // A default QColor is invalid, and that is how a shade says it has no fixed colour and `role`
    // counts instead.
    QColor fixed;
    QPalette::ColorRole role = QPalette::NoRole;
};

// Has neither a colour nor a role, so it may stand only in columns that are not compared: both
// colours of an image, and the background of a label or button.
const Shade kNone;  // the library's default for the kind of control, not checked
const Shade kRed{QColor(255, 0, 0)};
const Shade kBlue{QColor(0, 0, 255)};
const Shade kWhite{QColor(255, 255, 255)};
const Shade kWindowText{{}, QPalette::WindowText};  // clWindowText
const Shade kWindow{{}, QPalette::Base};  // clWindow
const Shade kScrollBar{{}, QPalette::Midlight};  // clScrollBar
const Shade kButtonFace{{}, QPalette::Button};  // clBtnFace

// Asks the application's palette on every call, so the expected colour follows the desktop the
// tests run on instead of a value frozen at start-up.
QColor Seen(const Shade& shade)
{
    return shade.fixed.isValid() ? shade.fixed : QApplication::palette().color(shade.role);
}

// Bounds are relative to the parent widget and fontHeight is in pixels. For a label that sizes
// itself, the width and height are only the designed ones and are compared with a tolerance.
struct Control {
    const char* window;
    const char* name;
    Kind kind;
    QRect bounds;
    const char* text;  // caption or edit text
    Shade fontColor;
    int fontHeight;
    bool bold;
    Shade color;
    int tabOrder;
};

// Fills the column for labels and images, whose tab order is not compared.
constexpr int kNoTab = -1;

// One control a row, as the designs list them.
// clang-format off
const Control kControls[] = {
    {"FRMJ1", "Image1", Kind::Image, {96, 0, 353, 241}, "", kNone, 0, false, kNone, kNoTab},
    {"FRMJ1", "Label1", Kind::Label, {216, 248, 173, 16}, "Pense em um número . . .", kBlue, 13, true, kNone, kNoTab},
    {"FRMJ1", "Label3", Kind::Label, {96, 272, 419, 16},
     "Clique no Botão  Respectivo a cor em que ele se encotra . . .", kBlue, 13, true, kNone, kNoTab},
    {"FRMJ1", "Label4", Kind::Label, {184, 296, 273, 16}, "Faça o mesmo nas Telas Seguintes . . .", kBlue, 13, true,
     kNone, kNoTab},
    {"FRMJ1", "vermelho", Kind::Button, {8, 0, 75, 25}, "&Vermelho", kRed, 13, true, kNone, 0},
    {"FRMJ1", "Button2", Kind::Button, {8, 32, 78, 25}, "&Amarelo", kWindowText, 13, true, kNone, 1},
    {"FRMJ1", "edvermelho", Kind::Edit, {496, 264, 1, 21}, "0", kWhite, 11, false, kScrollBar, 2},
    {"FRMJ1", "edbranco", Kind::Edit, {496, 296, 1, 21}, "0", kWhite, 11, false, kScrollBar, 3},

    {"FRMJ2", "Image1", Kind::Image, {104, 0, 353, 241}, "", kNone, 0, false, kNone, kNoTab},
    {"FRMJ2", "Label1", Kind::Label, {144, 256, 278, 16}, "O número escolhido esta em que cor ? ?", kBlue, 13, true,
     kNone, kNoTab},
    {"FRMJ2", "Button1", Kind::Button, {8, 32, 79, 25}, "&Azul", kWindowText, 13, true, kNone, 0},
    {"FRMJ2", "Button2", Kind::Button, {8, 0, 80, 25}, "&Branco", kWindowText, 13, true, kNone, 1},
    {"FRMJ2", "edazul", Kind::Edit, {8, 88, 1, 21}, "0", kWhite, 11, false, kScrollBar, 2},
    {"FRMJ2", "edbrancoa", Kind::Edit, {8, 112, 1, 21}, "0", kWindowText, 11, false, kScrollBar, 3},

    {"FRMJ3", "Image1", Kind::Image, {96, 0, 353, 241}, "", kNone, 0, false, kNone, kNoTab},
    {"FRMJ3", "Label2", Kind::Label, {136, 256, 290, 16}, "O número escolhido esta em que cor ? ? ?", kBlue, 13, true,
     kNone, kNoTab},
    {"FRMJ3", "Button1", Kind::Button, {8, 0, 75, 25}, "&Preto", kWindowText, 13, true, kNone, 0},
    {"FRMJ3", "Button2", Kind::Button, {8, 32, 73, 25}, "&Verde", kWindowText, 13, true, kNone, 1},
    {"FRMJ3", "EdPreto", Kind::Edit, {16, 80, 1, 21}, "0", kWhite, 11, false, kScrollBar, 2},
    {"FRMJ3", "EdBrancop", Kind::Edit, {16, 104, 1, 21}, "0", kWhite, 11, false, kScrollBar, 3},

    {"FRMJ4", "Image1", Kind::Image, {96, 0, 353, 241}, "", kNone, 0, false, kNone, kNoTab},
    {"FRMJ4", "Label1", Kind::Label, {120, 256, 298, 16}, "O número escolhido esta em que cor ? ?? ?", kBlue, 13, true,
     kNone, kNoTab},
    {"FRMJ4", "Button1", Kind::Button, {8, 32, 75, 25}, "&Rosa", kWindowText, 13, true, kNone, 0},
    {"FRMJ4", "Button2", Kind::Button, {8, 0, 75, 25}, "&Marrom", kWindowText, 13, true, kNone, 1},
    {"FRMJ4", "EdRosa", Kind::Edit, {9, 88, 0, 21}, "0", kWhite, 11, false, kWindow, 2},
    {"FRMJ4", "EdBrancor", Kind::Edit, {8, 120, 1, 21}, "0", kWhite, 11, false, kScrollBar, 3},

    {"FRMJ5", "Image1", Kind::Image, {96, 0, 353, 241}, "", kNone, 0, false, kNone, kNoTab},
    {"FRMJ5", "Label1", Kind::Label, {120, 256, 314, 16}, "O número escolhido esta em que cor ? ? ? ? ?", kBlue, 13,
     true, kNone, kNoTab},
    {"FRMJ5", "Button1", Kind::Button, {8, 0, 75, 25}, "&Verde", kWindowText, 13, true, kNone, 0},
    {"FRMJ5", "Button2", Kind::Button, {8, 32, 76, 25}, "&Cinza", kWindowText, 13, true, kNone, 1},
    {"FRMJ5", "EdVerde", Kind::Edit, {17, 80, 0, 21}, "0", kWhite, 11, false, kWindow, 2},
    {"FRMJ5", "EdBrancov", Kind::Edit, {0, 112, 1, 21}, "0", kWhite, 11, false, kScrollBar, 3},

    {"FRMJ6", "Label2", Kind::Label, {360, 304, 147, 13}, "Quendorix.", kBlue, 11, true, kNone, kNoTab},
    {"FRMJ6", "Label5", Kind::Label, {408, 328, 49, 13}, "03/2000", kBlue, 11, true, kNone, kNoTab},
    {"FRMJ6", "Label6", Kind::Label, {40, 32, 425, 24}, "Para Saber o Número que Você Pensou  .  . .", kBlue, 19,
     true, kNone, kNoTab},
    {"FRMJ6", "Label7", Kind::Label, {16, 320, 46, 16}, "Home:", kWindowText, 13, true, kNone, kNoTab},
    {"FRMJ6", "Label8", Kind::Label, {72, 320, 201, 13}, "http://www.quendorix.example/", kBlue, 11, true, kNone,
     kNoTab},
    {"FRMJ6", "Label1", Kind::Label, {208, 208, 170, 24}, "O Número Foi . . .", kBlue, 19, true, kNone, kNoTab},
    {"FRMJ6", "EdResu", Kind::Edit, {416, 192, 81, 45}, "0", kWindowText, 32, true, kWindow, 0},
    {"FRMJ6", "Button1", Kind::Button, {168, 80, 169, 41}, "&Clique Aqui", kWindowText, 19, true, kNone, 1},
};
// clang-format on

// The window of that name the start-up made, or, for a window made only by
// others, a new one.
TForm* DesignedWindow(const std::string& name)
{
    // Windows that exist already are preferred, so the tests look at the same objects the game
    // uses and do not pile up copies.
    for (int i = 0; i < Application->ComponentCount(); ++i)
        if (Application->Components(i)->Name() == name)
            return static_cast<TForm*>(Application->Components(i));
    // A window made here is owned by Application and stays there after the call, among the
    // components the first loop searches.
    for (const DeclaredWindow& window : DeclaredWindows())
        if (window.reference == name)
            return window.create(Application);
    // Reached when neither an existing nor a declared window has the name; the tests of the frames
    // and of the controls stop on it with an assertion.
    return nullptr;
}

// Adds one for each row of that window: FRMJ2 has one image, one label, two buttons and two
// fields, which makes 6.
int DesignedControlCount(const std::string& window)
{
    int count = 0;
    for (const Control& c : kControls)
        count += window == c.window;
    return count;
}

}  // namespace

using DesignTest = GameTest;

// A window the build declares but these tables leave out would go unchecked.
TEST_F(DesignTest, EveryDeclaredWindowHasARowAndEveryRowAWindow)
{
    for (const DeclaredWindow& window : DeclaredWindows()) {
        // The std::string makes this a comparison of text; two character pointers would be
        // compared by address.
        const auto row = std::find_if(std::begin(kFrames), std::end(kFrames), [&](const Frame& frame) {
            return window.reference == std::string(frame.window);
        });
        EXPECT_NE(row, std::end(kFrames)) << window.reference << " has no row in kFrames";
    }
    // Together with the search above this works in both directions: once each declared window has
    // a row, a row too many, whether a duplicate or one without a window, makes the sizes differ.
    EXPECT_EQ(std::size(kFrames), DeclaredWindows().size());
}

TEST_F(DesignTest, EveryWindowHasItsDesignedFrame)
{
    for (const Frame& frame : kFrames) {
        SCOPED_TRACE(frame.window);
        TForm* form = DesignedWindow(frame.window);
        ASSERT_NE(form, nullptr);
        const QWidget* window = form->Handle();
        EXPECT_EQ(window->windowTitle().toStdString(), frame.window);
        EXPECT_EQ(window->frameGeometry(), frame.bounds);
        // The client area carries the button face colour as its window background, which is how
        // clBtnFace reaches the screen.
        EXPECT_EQ(form->ClientHandle()->palette().color(QPalette::Window), Seen(kButtonFace));
        EXPECT_EQ(form->Font(), TFont());
        EXPECT_EQ(window->font().pixelSize(), 11);
        // An ordinary window the player can resize is expected. Qt::Tool consists of several bits,
        // and testFlag is true only if all of them are set, so the plain Qt::Window bit does not
        // count as a tool window.
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::Window));
        EXPECT_FALSE(flags.testFlag(Qt::Tool));
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_FALSE(window->isWindowModified());
        // No minimum size, so the player can make the window smaller than its contents; the
        // scrolling test below depends on that.
        EXPECT_EQ(window->minimumSize(), QSize(0, 0));
        // Catches a control that the design has and kControls lacks. The opposite case, a row
        // without a control, fails in the next test.
        EXPECT_EQ(form->ControlCount(), DesignedControlCount(frame.window));
        // QIcon has no equality operator; equal cache keys mean that both refer to the same icon
        // data.
        EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
}

TEST_F(DesignTest, EveryControlMatchesItsDesign)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(std::string(c.window) + "." + c.name);
        TControl* control = ControlNamed(DesignedWindow(c.window), c.name);
        ASSERT_NE(control, nullptr);
        const QWidget* widget = control->Handle();
        const QRect geometry = widget->geometry();
        // The kind is tested first, so the cast to TLabel happens only for rows that call the
        // control a label.
        const bool autoSized = c.kind == Kind::Label && static_cast<TLabel*>(control)->AutoSize();
        EXPECT_EQ(geometry.topLeft(), c.bounds.topLeft());
        if (autoSized) {
            // Such a label takes its size from its text in the substitute font, so only the
            // position is exact. A designed height of 16 allows 12 to 20; widths have a test of
            // their own.
            EXPECT_EQ(geometry.size(), widget->sizeHint());
            EXPECT_NEAR(geometry.height(), c.bounds.height(), 4);
        } else {
            EXPECT_EQ(geometry.size(), c.bounds.size());
        }
        if (c.kind == Kind::Image) {
            EXPECT_NE(dynamic_cast<TImage*>(control), nullptr);
            // Images have no text, and their font columns hold only fillers, so the checks below
            // would mean nothing for them.
            continue;
        }

        // The design's name, asked for by the family that stands for it (Qt
        // keeps substitutes in lower case).
        EXPECT_EQ(control->Font().Name, "MS Sans Serif");
        // family() is merely the name asked for, while QFontInfo tells which font was found. If
        // the font is not installed, the first check can pass while the second fails.
        const QFont font = widget->font();
        EXPECT_EQ(font.family().compare("DejaVu Sans Condensed", Qt::CaseInsensitive), 0)
            << font.family().toStdString();
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans Condensed");
        EXPECT_EQ(font.pixelSize(), c.fontHeight);
        EXPECT_EQ(font.bold(), c.bold);
        // Kinds of widget draw their text with different palette roles, so the widget is asked for
        // its own role.
        EXPECT_EQ(widget->palette().color(widget->foregroundRole()), Seen(c.fontColor));

        switch (c.kind) {
        case Kind::Label:
            EXPECT_EQ(static_cast<const QLabel*>(widget)->text().toStdString(), c.text);
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
            break;
        case Kind::Button:
            // The ampersand that marks the access key remains part of the button's text, so the
            // table holds it too.
            EXPECT_EQ(static_cast<const QPushButton*>(widget)->text().toStdString(), c.text);
            EXPECT_EQ(static_cast<TWinControl*>(control)->TabOrder(), c.tabOrder);
            break;
        case Kind::Edit:
            EXPECT_EQ(static_cast<const EditWidget*>(widget)->Text(), c.text);
            EXPECT_EQ(static_cast<TWinControl*>(control)->TabOrder(), c.tabOrder);
            EXPECT_EQ(widget->palette().color(QPalette::Base), Seen(c.color));
            EXPECT_TRUE(widget->isEnabled());
            // Several of these fields are 0 or 1 pixel wide, yet they must still be reachable with
            // the Tab key.
            EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0);
            break;
        // Image rows have already left through the continue above; the case is here so that the
        // switch names each Kind.
        case Kind::Image:
            break;
        }
    }
}

// The substitute font gives the texts about their designed widths, so the
// layout holds. (The credit line and its date are left out: their designed
// boxes were made for other texts.)
TEST_F(DesignTest, TheSubstituteFontKeepsTheDesignedTextWidths)
{
    for (const Control& c : kControls) {
        if (c.kind != Kind::Label || std::string(c.name) == "Label2" || std::string(c.name) == "Label5")
            continue;
        const QWidget* label = ControlNamed(DesignedWindow(c.window), c.name)->Handle();
        // The tolerance is an eighth, rounded down by integer division: a designed width of 173
        // allows 21 either way, so 152 to 194.
        EXPECT_NEAR(label->width(), c.bounds.width(), c.bounds.width() / 8) << c.window << "." << c.name;
    }
}

TEST_F(DesignTest, TheHomePageLabelKeepsItsSizeAndShowsAPointingHand)
{
    const QWidget* label = FRMJ6->Label8->Handle();
    // Without AutoSize the label keeps its designed box whatever the font makes of its text, which
    // is why the exact size can be checked here.
    EXPECT_FALSE(FRMJ6->Label8->AutoSize());
    EXPECT_EQ(label->size(), QSize(201, 13));
    EXPECT_EQ(FRMJ6->Label8->Cursor(), TCursor::crHandPoint);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // A widget without a cursor of its own shows its parent's. The arrow on this label therefore
    // proves that the hand was set on the home page label alone and not on the window.
    EXPECT_EQ(FRMJ6->Label6->Handle()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DesignTest, PicturesStretchToTheirBox)
{
    // FRMJ6 is left out because its design has no picture.
    for (TImage* image : {FRMJ1->Image1, FRMJ2->Image1, FRMJ3->Image1, FRMJ4->Image1, FRMJ5->Image1}) {
        EXPECT_TRUE(image->Stretch());
        EXPECT_TRUE(image->Center());
        EXPECT_FALSE(image->Picture().Empty());
    }
}

TEST_F(DesignTest, ButtonsAndFieldsLieAboveThePictureAndTheLabels)
{
    for (const Frame& frame : kFrames) {
        const TForm* form = DesignedWindow(frame.window);
        // Qt keeps the child widgets in stacking order, so a later place in this list lies on top
        // of an earlier one.
        const QObjectList& stacking = form->ClientHandle()->children();  // bottom to top
        // The starting values lie outside the list at both ends, so a window with only one of the
        // two groups passes.
        qsizetype lastGraphic = -1;
        qsizetype firstWindowed = stacking.size();
        for (int i = 0; i < form->ControlCount(); ++i) {
            const TControl* control = form->Controls(i);
            // indexOf gives -1 for a widget that is not a direct child. For a windowed control
            // that makes firstWindowed -1, and the comparison below fails.
            const qsizetype place = stacking.indexOf(control->Handle());
            if (dynamic_cast<const TWinControl*>(control))
                firstWindowed = std::min(firstWindowed, place);
            else
                lastGraphic = std::max(lastGraphic, place);
        }
        // The highest picture or label has to lie below the lowest button or field; otherwise it
        // could cover a control and take its clicks.
        EXPECT_LT(lastGraphic, firstWindowed) << frame.window;
    }
}

TEST_F(DesignTest, AWindowSmallerThanItsControlsScrollsAndKeepsThemInPlace)
{
    auto* window = static_cast<QScrollArea*>(FRMJ1->Handle());
    // Smaller in both directions than the controls need: the field checked below ends at x 497 and
    // y 317, so both scroll bars have to appear.
    window->resize(300, 200);
    Settle();
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    // Geometry is relative to the client area inside the scroll area, so scrolling does not change
    // it; a different value would mean that the controls had been laid out anew.
    EXPECT_EQ(FRMJ1->edbranco->Handle()->geometry(), QRect(496, 296, 1, 21));
    EXPECT_EQ(FRMJ1->vermelho->Handle()->geometry(), QRect(8, 0, 75, 25));

    // Back to the designed size from kFrames. The designed controls end at x 515 and y 317, so
    // everything fits and the bars have to go again.
    window->resize(544, 375);
    Settle();
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
}
