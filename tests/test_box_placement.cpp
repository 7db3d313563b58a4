// Where a message box stands: centred on the screen, unless it would cover
// the field the window behind it keeps in sight, the revealed number.

#include "GameFixture.h"

#include "TFRMJ1.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/Placement.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// `keep` is what must stay in sight, `area` the bounds for the moved box, and `place` the expected
// top left corner.
struct ClearCase {
    const char* name;
    QRect box;
    QRect keep;
    QRect area;
    QPoint place;
};

const QRect kScreen(0, 0, 1366, 768);

// In DownFirstWhenAsNear the box spans y 300 to 399 and `keep` 330 to 369: down to 370 and up to
// 230 are both 70 away, and down wins. In WithinTheWorkArea down to 340 would be nearer, but the
// box would end at 440, past the area's 420, so it goes up to 190.
const ClearCase kClearCases[] = {
    {"NotCoveringStaysPut", {100, 100, 200, 100}, {400, 400, 80, 40}, kScreen, {100, 100}},
    {"TouchingIsNotCovering", {100, 100, 200, 100}, {100, 200, 80, 40}, kScreen, {100, 100}},
    {"DownFirstWhenAsNear", {500, 300, 300, 100}, {600, 330, 100, 40}, kScreen, {500, 370}},
    {"UpWhenNearer", {500, 300, 300, 100}, {600, 380, 100, 40}, kScreen, {500, 280}},
    {"UpWhenDownLeavesTheArea", {500, 600, 300, 100}, {600, 620, 100, 100}, kScreen, {500, 520}},
    {"RightWhenNearest", {500, 300, 300, 300}, {480, 200, 40, 500}, kScreen, {520, 300}},
    {"LeftWhenNearest", {500, 300, 300, 300}, {780, 200, 40, 500}, kScreen, {480, 300}},
    {"WithinTheWorkArea", {500, 300, 300, 100}, {600, 290, 100, 50}, {0, 0, 1366, 420}, {500, 190}},
    {"NowhereToGoStaysPut", {0, 0, 1366, 768}, {600, 350, 100, 100}, kScreen, {0, 0}},
};

class ClearOfTest : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearOfTest, MovesTheLeastThatUncovers)
{
    const ClearCase& c = GetParam();
    EXPECT_EQ(ClearOf(c.box, c.keep, c.area), c.place);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClearOfTest, testing::ValuesIn(kClearCases),
                         [](const testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

QRect OnScreen(const QWidget* widget)
{
    // Global coordinates, so that the field can be compared with a box's frame.
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

}  // namespace

struct ResultBoxCase {
    const char* name;
    void (*raise)();  // from the result window, once every card is answered for 21
    size_t boxes;
    bool namedByNumber;  // else by its caption
};

const ResultBoxCase kResultBoxCases[] = {
    // The number's boxes speak of it: a listener hears it first.
    {"Goodbyes", [] { ClickOn(FRMJ6->Button1); }, 2, true},
    // The report is about a card's field: the field's earlier text is not its name.
    {"ErrorReport",
     [] {
         FRMJ1->edvermelho->SetText("abc");
         FRMJ6->EdResu->SetText("kept");
         ClickOn(FRMJ6->Button1);
     },
     1, false},
};

void PrintTo(const ResultBoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoxPlacementTest : public GameTest, public testing::WithParamInterface<ResultBoxCase> {};

// Each box of the result window, on this run's screen: clear of the result
// field, on the screen, and centred where centred it covers nothing; named
// as the case says.
TEST_P(BoxPlacementTest, LeavesTheNumberInSight)
{
    const ResultBoxCase& c = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<QRect> frames;
    QRect field;
    whileOpen = [&](QWidget* box) {
        frames.push_back(box->frameGeometry());
        field = OnScreen(FRMJ6->EdResu->Handle());
        const QString name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        EXPECT_EQ(name.toStdString(), c.namedByNumber ? FRMJ6->EdResu->Text() : Application->Title());
    };
    AnswerCardsByMouse(21);
    c.raise();
    ASSERT_EQ(frames.size(), c.boxes);
    for (const QRect& frame : frames) {
        SCOPED_TRACE(frame.y());
        EXPECT_FALSE(frame.intersects(field));
        EXPECT_TRUE(screen.contains(frame));
        const QRect centred(QGuiApplication::primaryScreen()->geometry().center() -
                                QPoint(frame.width() / 2, frame.height() / 2),
                            frame.size());
        if (!centred.intersects(field))
            EXPECT_EQ(frame, centred);
        else
            EXPECT_TRUE(frame.x() == centred.x() || frame.y() == centred.y()) << "moved along one axis";
    }
}

INSTANTIATE_TEST_SUITE_P(ResultWindow, BoxPlacementTest, testing::ValuesIn(kResultBoxCases),
                         [](const testing::TestParamInfo<ResultBoxCase>& info) { return info.param.name; });
