#include "GameFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using PlacementTest = GameTest;

// Run on screens of several sizes and scale factors (see CMakeLists.txt):
// each window stands where it was designed if it fits the screen's free
// area there, and is moved inside that area otherwise.
TEST_F(PlacementTest, EveryWindowStandsWhereDesignedOrWithinReach)
{
    const QRect designed[6] = {
        {202, 133, 544, 375}, {203, 133, 543, 375}, {202, 133, 544, 375},
        {202, 133, 544, 375}, {200, 133, 544, 375}, {202, 133, 544, 375},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Scaled, a moved frame keeps a pixel from the edge, for the rounding of the desktop's frame.
    const int margin = QGuiApplication::primaryScreen()->devicePixelRatio() == 1 ? 0 : 1;
    for (int window = 0; window < 6; ++window) {
        SCOPED_TRACE("window " + std::to_string(window + 1) + " on " + std::to_string(area.width()) + "x" +
                     std::to_string(area.height()));
        const QRect frame = Application->ActiveForm()->Handle()->frameGeometry();
        ASSERT_EQ(frame.size(), designed[window].size());
        if (area.contains(designed[window])) {
            EXPECT_EQ(frame, designed[window]);
        } else {
            for (const auto& [start, areaStart, length, areaLength, designedStart] :
                 {std::tuple{frame.x(), area.x(), frame.width(), area.width(), designed[window].x()},
                  std::tuple{frame.y(), area.y(), frame.height(), area.height(), designed[window].y()}}) {
                if (length + 2 * margin > areaLength) {
                    EXPECT_EQ(start, areaStart + margin) << "larger than the area: at its start";
                } else {
                    EXPECT_GE(start, areaStart + margin);
                    EXPECT_LE(start + length, areaStart + areaLength - margin);
                    // Moved no further than needed: against the area's edge, or not at all.
                    EXPECT_TRUE(start == designedStart || start == areaStart + margin ||
                                start + length == areaStart + areaLength - margin);
                }
            }
        }
        if (window < 5)
            PressKey(Qt::Key_Return);
    }
}
