// The zone picker's tiles over a real amplifier and a real action: the opacity rule, the tap that
// adds and removes the zone, re-attaching, and the rebuild on a change of the zone count.

#include "config/actions/MorvAction.h"
#include "support/RealRoot.h"
#include "ui/monitor/tiles/ZoneSelectionDataContext.h"
#include "ui/monitor/tiles/ZonesDeviceSelectionDataContext.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace ViewModels::Devices;
using ConfigurationObjects::MorvAction;
using Types::DeviceTypes;

// Exercises the zone picker's tiles against a real two-zone amplifier and a real action. A tap
// toggles the tile's zone in the attached action, and the action's change then sets the tile's
// opacity. Without an action, or with the zone disabled, the tap changes nothing. A new zone total
// replaces the tiles, so references obtained through `tile` must be fetched again afterwards.
struct ZoneSelection : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::ExtM920, std::nullopt, std::nullopt}});
    std::shared_ptr<ConfigurationObjects::Devices::Device> amp = site.Devices[0];
    std::shared_ptr<MorvAction> action = std::make_shared<MorvAction>(site.Root.get(), site.Root.get());

    ZoneSelection()
    {
                amp->SetTotal(2);
        amp->InvalidateZones();
    }
    static ZoneSelectionDataContext& tile(const ZonesDeviceSelectionDataContext& group, qsizetype i)
    {
        return static_cast<ZoneSelectionDataContext&>(*group.Objects().at(i));
    }
};

TEST_F(ZoneSelection, TapsAddAndRemoveTheZoneAndTheOpacityFollows)
{
    ZonesDeviceSelectionDataContext group(amp);
    ASSERT_EQ(group.Objects().size(), 2);
    EXPECT_EQ(group.Header(), amp->DisplayString());
    auto& first = tile(group, 0);
    const qint32 number = first.ZoneContext()->ZoneNumber();
    EXPECT_EQ(first.Name(), QString::number(number));

    // Without an action: the initial opacity stays and a tap does nothing.
    first.ClickCommand().Execute();
    // Zero is the value before any action was attached, distinct from the not-held state expected
    // after attaching below.
    EXPECT_EQ(first.BaseOpacity(), 0.0);
    EXPECT_EQ(first.ZoneNumbers(), nullptr);

    first.SetAttachedObject(action);
    EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::NotHeldOpacity);
    first.ClickCommand().Execute();
    EXPECT_TRUE(action->ZoneNumbers().contains(number));
    EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::HeldOpacity);
    // The second tap takes the zone out again, so the action ends as it started.
    first.ClickCommand().Execute();
    EXPECT_FALSE(action->ZoneNumbers().contains(number));
    EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::NotHeldOpacity);
}

TEST_F(ZoneSelection, ADisabledZoneIsFaintAndIgnoresTapsWhetherHeldOrNot)
{
    ZonesDeviceSelectionDataContext group(amp);
    auto& first = tile(group, 0);
    const qint32 number = first.ZoneContext()->ZoneNumber();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // The first pass leaves the action empty, because its tap was ignored. The second pass
        // adds the zone directly, since a tap on the disabled tile could not.
        if (held)
            action->AddZone(number);
        first.SetAttachedObject(action);
        first.ZoneContext()->SetIsEnabled(false);
        // Asks the tile to work out its opacity again after the zone's flag has changed.
        first.MatchOpacity();
        EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::DisabledOpacity);
        first.ClickCommand().Execute();
        // Compared with `held`, so the tap may neither add the zone in the first pass nor remove
        // it in the second.
        EXPECT_EQ(action->ZoneNumbers().contains(number), held);
        first.ZoneContext()->SetIsEnabled(true);
        first.MatchOpacity();
    }
}

TEST_F(ZoneSelection, ReattachingRefreshesAndMovesTheOneSubscription)
{
    ZonesDeviceSelectionDataContext group(amp);
    auto& first = tile(group, 0);
    const qint32 number = first.ZoneContext()->ZoneNumber();
    first.SetAttachedObject(action);
    // Starts after the first attach, so just the repeated one is counted.
    QSignalSpy spy(&first, &IDeviceObjectDataContext::PropertyChanged);
    first.SetAttachedObject(action);
    // Attaching the same action again is not skipped: that single call announces the property
    // twice.
    EXPECT_EQ(std::count_if(spy.begin(), spy.end(), [](const QList<QVariant>& a) { return a.at(0) == QStringLiteral("AttachedObject"); }), 2);

    auto other = std::make_shared<MorvAction>(site.Root.get(), site.Root.get());
    first.SetAttachedObject(other);
    // If the tile still listened to the old action, or still read its zones, it would now show as
    // held.
    action->AddZone(number); // the old action no longer moves the tile
    EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::NotHeldOpacity);
    other->AddZone(number);
    EXPECT_EQ(first.BaseOpacity(), ZoneSelectionDataContext::HeldOpacity);
}

TEST_F(ZoneSelection, AChangeOfTheTotalReplacesTheTilesWithoutAnAction)
{
    ZonesDeviceSelectionDataContext group(amp);
    tile(group, 0).SetAttachedObject(action);
    // Keeps the old tile alive through the rebuild, so a new tile cannot reuse its address and
    // make the comparison below misleading.
    const auto before = group.Objects().at(0);
    amp->SetTotal(3);
    // The rebuild is posted to the event loop, so it has to be delivered before the tiles are
    // counted.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(group.Objects().size(), 3);
    EXPECT_NE(group.Objects().at(0), before);
    // The action does not carry over to the new tiles: whoever attached it must attach it again.
    EXPECT_EQ(tile(group, 0).AttachedObject(), nullptr);
}

} // namespace
