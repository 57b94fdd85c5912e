// The live monitor's panels over a real root: zone panels and their row width, input and extension
// panels built from the devices, tiles following faults, and tiles that outlive the
// configuration they show.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/faults/DisplayFault.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/editors/zones/ZoneMonitorDataContext.h"
#include "ui/monitor/tiles/ExtensionMonitorDataContext.h"
#include "ui/monitor/tiles/ExtensionsMonitorControlDataContext.h"
#include "ui/monitor/tiles/InputMonitorDataContext.h"
#include "ui/monitor/tiles/InputsMonitorControlDataContext.h"
#include "ui/monitor/tiles/MonitorTileLook.h"
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace ViewModels::Devices;
using ConfigurationObjects::DisplayFault;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

// Builds monitor panels over a real configuration, then changes devices, zones, extensions and
// faults and reads the tiles back. Changes reach the panels through the root and its devices,
// without the tests asking for a refresh. A tile's look combines its fault state with the attached
// and the selected row, and a fault outranks both. The helpers below build those rows and faults
// and list a panel's tiles in order.
QStringList names(const IDeviceObjectControlDataContext& panel)
{
    QStringList out;
    for (const auto& tile : panel.Objects())
        out << tile->Name();
    return out;
}

// A device of 0 leaves the fault tied to no particular device. The fault does nothing until the
// test adds it to the root, so flags can be set on it first.
std::shared_ptr<DisplayFault> fault(ConfigurationObjects::Morv& root, quint32 id, quint16 type, quint16 number, quint32 device = 0)
{
    auto f = std::make_shared<DisplayFault>(&root, id, type, number);
    f->SetDeviceID(device);
    return f;
}

// The ID goes into both the row and its record so that the two agree. Type, status, zones and
// input stay unset, and a test fills in those it needs.
std::shared_ptr<ViewModels::DisplayAnnc> row(qint32 id, std::optional<qint32> extension = std::nullopt)
{
    auto r = std::make_shared<ViewModels::DisplayAnnc>(nullptr);
    r->SetAnncID(id);
    LiveFeed::Messages::AnnouncementMessage m;
    m.AnnouncementID = id;
    m.Extension = extension;
    r->SetRealAnnc(std::make_shared<LiveFeed::FeedMessages::LiveAnnouncementMessage>(m));
    return r;
}

TEST(ZonePanels, RowWidthFollowsTheTileCountAndZonesOutOfUseGetNoTile)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::BrantisRouterD, std::nullopt, std::nullopt}});
    auto router = site.Devices[0]; // 32 zones
    struct Case {
        qint32 disabled;
        qsizetype tiles;
        qint32 perRow;
    } cases[] = {{0, 32, 16}, {1, 31, 8}};
    // Zones are not enabled again between cases, so the disabled counts must not decrease from one
    // case to the next.
    for (const auto& c : cases) {
        for (qint32 i = 0; i < c.disabled; ++i)
            router->Zones().at(i)->SetIsEnabled(false);
        ZonesDeviceMonitorDataContext panel({}, router);
        SCOPED_TRACE(c.disabled);
        ASSERT_EQ(panel.Objects().size(), c.tiles);
        EXPECT_EQ(panel.ObjectsPerRow(), c.perRow);
        EXPECT_EQ(panel.Header(), router->DisplayString());
        // Zones are disabled from the front, so the first tile belongs to the zone at index
        // `disabled`: with one disabled, that is index 1.
        EXPECT_EQ(panel.Objects().at(0)->Name(), QString::number(router->Zones().at(c.disabled)->ZoneNumber()));
    }
}

TEST(ZonePanels, ZoneTilesTurnRedWhileTheirDeviceIsOfflineAndGreenForTheSelectedRow)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt}});
    auto amp = site.Devices[0];
    ZonesDeviceMonitorDataContext panel({}, amp);
    ASSERT_FALSE(panel.Objects().isEmpty());
    auto& tile = static_cast<Controls::Devices::ZoneMonitorDataContext&>(*panel.Objects().at(0));
    const qint32 number = *tile.ZoneNumber();
    auto playing = row(4);
    // Adding 65536 leaves the low 16 bits as they were: zone 1 would become 65537, which is 1
    // again on 16 bits.
    playing->RefillZoneIDs({number + 65536}); // compared on 16 bits
    tile.SetAttachedObject(playing);
    tile.SetSelectedObject(playing);
    EXPECT_EQ(tile.BorderBrush().rgba(), MonitorTileLook::Green);
    // The row has neither type nor status, hence the empty brackets and nothing after the dash.
    EXPECT_EQ(tile.Comments(), QStringLiteral("Announcement ID 4 () - "));
    EXPECT_EQ(tile.DisplayString(), QStringLiteral("Zone %1").arg(number));

    // Attached after the rows are set, so the changes counted come from the fault and not from the
    // setup.
    QSignalSpy changes(&tile, &IDeviceObjectDataContext::PropertyChanged);
    auto offline = fault(*site.Root, 1, 9, 10, quint32(amp->ID()));
    site.Root->AddFault(offline);
    EXPECT_TRUE(tile.IsFaulted());
    // The row is still attached and selected here, yet the offline colour wins.
    EXPECT_EQ(tile.BackgroundBrush().rgba(), MonitorTileLook::Red);
    EXPECT_TRUE(tile.Comments().endsWith(QStringLiteral(" *OFFLINE*")));
    EXPECT_GE(changes.count(), 1);
    site.Root->RemoveFault(offline);
    EXPECT_FALSE(tile.IsFaulted());
}

TEST(ZonePanels, ATileOutlivingItsConfigurationShowsOfflineAndIgnoresTaps)
{
    // Declared outside the block so that this pointer keeps the tile alive after the panel and the
    // site are gone.
    std::shared_ptr<Controls::Devices::ZoneMonitorDataContext> tile;
    {
        auto site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt}});
        ZonesDeviceMonitorDataContext panel({}, site.Devices[0]);
        tile = std::static_pointer_cast<Controls::Devices::ZoneMonitorDataContext>(panel.Objects().at(0));
        // Drops the site's own hold on the device. The panel is declared after the site and so is
        // destroyed before it at the closing brace.
        site.Devices.clear();
    }
    EXPECT_TRUE(tile->IsFaulted());
    EXPECT_EQ(tile->Name(), QString());
    // The tap must return without reaching for the zone or device that no longer exist.
    tile->ClickCommand().Execute();
    auto playing = row(2);
    tile->SetAttachedObject(playing);
    tile->SetSelectedObject(playing);
    // A missing configuration counts as offline, so selecting a row cannot turn the border green.
    EXPECT_EQ(tile->BorderBrush().rgba(), MonitorTileLook::Red);
}

TEST(InputPanel, TilesPerNumberedInputByMicNumberAndRebuiltOnChanges)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 50, std::nullopt}, {DeviceTypes::StationM33, 7, std::nullopt}});
    auto& later = *site.Devices[0];
    // The first argument picks the input, counted from 1. Input 1 loses its 50 to 101, and input 2
    // has no number and so gets no tile.
    later.SetMicNumber(1, 101);
    later.SetMicNumber(3, 103);
    InputsMonitorControlDataContext panel(site.Root);
    EXPECT_EQ(panel.Header(), QStringLiteral("Inputs"));
    // Sorted as numbers across devices: as text, "101" would come before "7", and by device order
    // the first device's inputs would lead.
    ASSERT_EQ(names(panel), (QStringList{"7", "101", "103"}));

    later.SetDisabled(true);
    EXPECT_EQ(names(panel), (QStringList{"7"}));
    later.SetDisabled(false);

    auto added = std::make_shared<Device>(site.Root.get(), DeviceTypes::StationM33);
    added->SetID(9);
    // Without an input index the number goes to input 1, which is why setting input 1 to 4 below
    // replaces the 3.
    added->SetMicNumber(3);
    site.Root->AddDevice(added);
    EXPECT_EQ(names(panel), (QStringList{"3", "7", "101", "103"}));
    added->SetMicNumber(1, 4); // a device added later is watched too
    EXPECT_EQ(names(panel), (QStringList{"4", "7", "101", "103"}));

    // Taken after the last change to the list, when index 1 is input 7. A reference from before a
    // rebuild might no longer be valid.
    auto& tile = static_cast<InputMonitorDataContext&>(*panel.Objects().at(1));
    auto spoken = row(3);
    spoken->SetInputNum(7);
    tile.SetSelectedObject(spoken);
    EXPECT_EQ(tile.BorderBrush().rgba(), MonitorTileLook::Green);
    EXPECT_EQ(tile.Description(), site.Devices[1]->DisplayString());
}


// Two telephone interfaces and a connected context over the same root. The context is built from
// `site`, so `site` must stay declared before it. `add` sets the number before the extension joins
// the device, so a panel that rebuilds on the list change already sees it.
struct ExtensionPanel : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::TelephoneInterface, std::nullopt, std::nullopt},
                                                             {DeviceTypes::TelephoneInterface, std::nullopt, std::nullopt}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);

    std::shared_ptr<ConfigurationObjects::Devices::SipExtension> add(Device& phone, std::optional<quint64> number, bool local = false)
    {
        auto extension = std::make_shared<ConfigurationObjects::Devices::SipExtension>(&phone, false, local);
        extension->SetExtension(number);
        phone.AddSipExtension(extension);
        return extension;
    }
};

TEST_F(ExtensionPanel, NumberedRemoteExtensionsByNumberRebuiltWhenTheListsChange)
{
    // Four extensions on two devices leave two tiles: the one without a number and the local 299
    // are left out.
    add(*site.Devices[0], 305);
    add(*site.Devices[0], std::nullopt);
    add(*site.Devices[0], 299, true);
    add(*site.Devices[1], 201);
    ExtensionsMonitorControlDataContext panel(context);
    EXPECT_EQ(panel.Header(), QStringLiteral("Extensions"));
    EXPECT_EQ(names(panel), (QStringList{"201", "305"}));
    // Added to the second device, 250 still lands between the other two, because the order runs
    // over both devices together.
    add(*site.Devices[1], 250);
    EXPECT_EQ(names(panel), (QStringList{"201", "250", "305"}));
    site.Devices[1]->SetDisabled(true);
    site.Root->RemoveDevice(site.Devices[1]);
    EXPECT_EQ(names(panel), (QStringList{"305"}));
}

TEST_F(ExtensionPanel, FaultsOfTheExtensionOrItsInterfaceJoinAndLeave)
{
    add(*site.Devices[0], 305);
    add(*site.Devices[1], 201);
    ExtensionsMonitorControlDataContext panel(context);
    // Tiles are sorted by number, so index 0 is 201 on the second device and index 1 is 305 on the
    // first.
    auto& ext201 = static_cast<ExtensionMonitorDataContext&>(*panel.Objects().at(0));
    auto& ext305 = static_cast<ExtensionMonitorDataContext&>(*panel.Objects().at(1));
    ASSERT_FALSE(ext201.IsFaulted());

    // Names no device: the fault finds its tile by its number, 201, alone.
    auto own = fault(*site.Root, 1, 100, 201);
    own->SetSuppressed(true); // suppressed faults count
    site.Root->AddFault(own);
    EXPECT_TRUE(ext201.IsFaulted());
    EXPECT_EQ(ext201.Comments(), QStringLiteral("201 *OFFLINE*"));
    EXPECT_FALSE(ext305.IsFaulted());
    site.Root->RemoveFault(own);
    EXPECT_FALSE(ext201.IsFaulted());
    EXPECT_EQ(ext201.BackgroundBrush().rgba(), MonitorTileLook::DarkGray);

    // Names the first device instead of an extension. It therefore reaches 305, which sits on that
    // device, and leaves 201 alone.
    auto interface = fault(*site.Root, 2, 9, 10, quint32(site.Devices[0]->ID()));
    site.Root->AddFault(interface);
    EXPECT_TRUE(ext305.IsFaulted());
    EXPECT_FALSE(ext201.IsFaulted());

    // The selected row's extension is compared on its low 32 bits.
    auto call = row(8, 201);
    ext201.SetSelectedObject(call);
    EXPECT_EQ(ext201.BorderBrush().rgba(), MonitorTileLook::Green);
    // This row carries no extension, so it does not concern the tile. With no row attached either,
    // the border falls back to black.
    ext201.SetSelectedObject(row(9));
    EXPECT_EQ(ext201.BorderBrush().rgba(), MonitorTileLook::Black);
}

TEST_F(ExtensionPanel, OfflineEveryTileShowsOffline)
{
    add(*site.Devices[0], 305);
    // This context has no connection, which is enough to turn the tile red although no fault was
    // added.
    auto offline = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    ExtensionsMonitorControlDataContext panel(offline);
    ASSERT_EQ(panel.Objects().size(), 1);
    EXPECT_EQ(panel.Objects().at(0)->BackgroundBrush().rgba(), MonitorTileLook::Red);
}

} // namespace
