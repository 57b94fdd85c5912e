// The tile panel's arithmetic, and the widget's click and repaint over a real zone picker group.

#include "support/RealRoot.h"
#include "ui/monitor/tiles/DeviceObjectPanel.h"
#include "ui/monitor/tiles/TileGeometry.h"
#include "ui/monitor/tiles/ZoneSelectionDataContext.h"
#include "ui/monitor/tiles/ZonesDeviceSelectionDataContext.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using ViewModels::Devices::TileGeometry;

// Checks the tile grid's arithmetic on plain numbers, then drives a real widget with a click. The
// widget takes its size and click targets from the same geometry, so the second test depends on
// the rules fixed by the first. There the click runs from the widget through the tile's command
// into the action's zone numbers.
TEST(TileGeometry, RectanglesHitTestAndSize)
{
    // Ten tiles, four per row, 30 pixels wide with a gap of 3, under a header of 20. One step is
    // 33 pixels and tile 0 starts at (3, 23).
    const TileGeometry g{10, 4, 30, 3, 20};
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TileRect(0), QRect(3, 23, 30, 30));
    // Tile 5 is column 1 of row 1, one step right and one down.
    EXPECT_EQ(g.TileRect(5), QRect(3 + 33, 23 + 33, 30, 30));
    EXPECT_EQ(g.TotalSize(), QSize(3 + 4 * 33, 20 + 3 + 3 * 33));
    struct Hit {
        QPoint at;
        std::optional<qint32> tile;
    } hits[] = {
        {{3, 23}, 0},          {{32, 52}, 0},  {{33, 30}, std::nullopt}, // the gap between tiles
        {{40, 60}, 5},         {{10, 10}, std::nullopt},                 // the header
        {{3 + 2 * 33, 23 + 2 * 33}, std::nullopt},                       // past the last tile (10 of 12 places)
        {{3 + 4 * 33 + 1, 30}, std::nullopt},                            // right of the last column
        {{3 + 33, 23 + 2 * 33}, 9},
    };
    for (const auto& h : hits) {
        SCOPED_TRACE(testing::Message() << h.at.x() << "," << h.at.y());
        EXPECT_EQ(g.TileAt(h.at), h.tile);
    }
    // The pair is the first tile and one past the last, in whole rows. Pixel row 23 just touches
    // the first tiles, giving 0 to 4.
    EXPECT_EQ(g.TilesIn(QRect(0, 0, 200, 24)), std::make_pair(0, 4));
    EXPECT_EQ(g.TilesIn(QRect(0, 60, 200, 10)), std::make_pair(4, 8));
    EXPECT_EQ(g.TilesIn(QRect(0, 0, 200, 10)), std::make_pair(0, 0));
    EXPECT_EQ((TileGeometry{0, 8, 30, 3, 20}).Rows(), 0);
}

TEST(DeviceObjectPanel, AClickRunsTheTilesCommandAndADroppedPanelDrawsNothing)
{
    auto site = TestSupport::BuildRealRoot({{Types::DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt}});
    auto group = std::make_shared<ViewModels::Devices::ZonesDeviceSelectionDataContext>(site.Devices[0]);
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get(), site.Root.get());
    for (const auto& tile : group->TypedObjects())
        tile->SetAttachedObject(action);
    Controls::Devices::DeviceObjectPanel widget;
    widget.SetPanel(group);
    widget.resize(widget.sizeHint());
    EXPECT_EQ(widget.sizeHint(), widget.Geometry().TotalSize());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.Geometry().TileRect(1).center());
    const qint32 second = static_cast<ViewModels::Devices::ZoneSelectionDataContext&>(*group->Objects().at(1)).ZoneContext()->ZoneNumber();
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{second}));
    // The widget does not keep the group alive, so dropping the last owner here must leave it with
    // a null panel.
    group.reset();
    EXPECT_EQ(widget.Panel(), nullptr);
    widget.grab(); // paints nothing, touches nothing
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 25));
}

} // namespace
