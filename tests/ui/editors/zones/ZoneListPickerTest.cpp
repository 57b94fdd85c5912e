// The zone list picker over a real root: which groups an opening offers and keeps, the gathering
// groups, the zone text, and OK, Cancel and Escape.

#include "config/actions/MorvAction.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/editors/zones/ZoneGroupPlan.h"
#include "ui/editors/zones/ZoneListPicker.h"
#include "ui/monitor/tiles/ZoneSelectionDataContext.h"
#include "ui/monitor/tiles/ZonesDeviceSelectionDataContext.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::ZoneListPicker;
using Types::DeviceTypes;

// GoogleTest builds a new fixture for each test, so the site, the action and the picker start
// fresh each time. The action takes raw pointers to the root, so site must stay declared before
// it.
struct Picker : ::testing::Test {
    // 1 router (zones from 40), 2 amplifier (zones from 10), 3 and 4 stations with outputs, 5 an
    // amplifier IDed 998.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::BrantisRouterA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::StationM33, 5, std::nullopt},
                                                             {DeviceTypes::StationM33, 6, std::nullopt},
                                                             {DeviceTypes::NetAmpA, std::nullopt, std::nullopt}});
    std::shared_ptr<ConfigurationObjects::MorvAction> action = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get(), site.Root.get());
    ZoneListPicker picker;

    Picker()
    {
        // The starts run against the device order: index 1 starts at 10, index 0 at 40 and index 4
        // at 60. A list left in device order would therefore fail the grouping test.
        site.Devices[0]->SetStart(40);
        site.Devices[1]->SetStart(10);
        site.Devices[4]->SetStart(60);
        site.Devices[4]->SetID(998);
        site.Devices[2]->SetIsOutputDevice(true);
        site.Devices[3]->SetIsOutputDevice(true);
        // Comes after the starts and output flags are set and before the picker gets the devices,
        // so the invalidation covers all of those changes.
        for (const auto& d : site.Devices)
            d->InvalidateZones();
        picker.SetDevices(site.Root->DeviceList().items());
        picker.SetEditAction(action);
    }
    // Keeps the order of the contexts, so a comparison with a list checks the order of the groups
    // as well as their names.
    QStringList headers() const
    {
        QStringList out;
        for (const auto& group : picker.Contexts())
            out << group->Header();
        return out;
    }
    QStringList tileNames(qsizetype group) const
    {
        QStringList out;
        for (const auto& tile : picker.Contexts().at(group)->Objects())
            out << tile->Name();
        return out;
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void open()
    {
        picker.PickerOpenCommand().Execute();
        ASSERT_TRUE(picker.ZoneDialog()->isVisible());
    }
};

TEST_F(Picker, GroupsByFirstZoneThenTheStationOutputsTogether)
{
    open();
    // Starts 10, 40 and 60 put device indexes 1, 0 and 4 in that order. The two stations get no
    // groups of their own but share the last one, index 3.
    EXPECT_EQ(headers(), (QStringList{site.Devices[1]->DisplayString(), site.Devices[0]->DisplayString(), site.Devices[4]->DisplayString(),
                                      QStringLiteral("Mic Outputs")}));
    QStringList stationZones;
    for (const qsizetype i : {2, 3})
        for (const auto& zone : site.Devices[i]->Zones())
            stationZones << QString::number(zone->ZoneNumber());
    // Compares as numbers, because as text "10" would sort before "9".
    std::sort(stationZones.begin(), stationZones.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(tileNames(3), stationZones);
    // Every tile is attached to the edited action.
    for (const auto& group : picker.Contexts())
        for (const auto& tile : group->TypedObjects())
            EXPECT_EQ(tile->AttachedObject(), action);
    // The picture: the first zone of the amplifier held, the amplifier's last zone out of use.
    static_cast<ViewModels::Devices::ZoneSelectionDataContext&>(*picker.Contexts().at(0)->Objects().at(0)).ClickCommand().Execute();
    // Changed after the groups were built, so the picture shows a tile whose zone went out of use
    // while the dialog was open.
    site.Devices[1]->Zones().last()->SetIsEnabled(false);
    picker.ZoneDialog()->resize(420, 360);
    EXPECT_FALSE(TestSupport::saveScreenshot(*picker.ZoneDialog(), QStringLiteral("zone-list-picker")).isEmpty());
}

TEST_F(Picker, ASecondOpeningKeepsGroupsAddsNewDevicesLastAndRefreshesTheGathering)
{
    open();
    picker.BtnOk_OnClick();
    // Held to compare identity later: the second opening must give back these same group objects,
    // not equal new ones.
    const auto first = picker.Contexts().at(0);
    const auto stations = picker.Contexts().at(3);
    auto added = std::make_shared<ConfigurationObjects::Devices::Device>(site.Root.get(), DeviceTypes::PelkoAmpA);
    added->SetID(999);
    // Start 1 lies below 10, 40 and 60, so sorting by first zone again would put this device in
    // front. Finding it last shows that new groups are appended to the kept ones.
    added->SetStart(1);
    site.Root->AddDevice(added);
    site.Devices[3]->SetIsOutputDevice(false); // its zones leave the gathering group
    picker.SetDevices(site.Root->DeviceList().items());
    open();
    EXPECT_EQ(picker.Contexts().at(0), first);
    EXPECT_EQ(picker.Contexts().at(3), stations);
    EXPECT_EQ(picker.Contexts().items().last()->Header(), added->DisplayString());
    // The group object is the same as before, yet only the zones of device index 2 remain, so its
    // tiles were refreshed in place.
    EXPECT_EQ(tileNames(3).size(), site.Devices[2]->Zones().size());
}

TEST_F(Picker, TheTextFollowsTheCurrentActionAndCancelRestores)
{
    // Added out of order on purpose. The text sorts by number, giving 3,7,12, where a text sort
    // would put 12 first. The action itself keeps the order of adding, as the 12, 3 after the
    // cancel shows.
    action->AddZone(12);
    action->AddZone(3);
    action->AddZone(7);
    EXPECT_EQ(picker.ZoneNumberString(), QStringLiteral("3,7,12"));
    action->RemoveZone(7);
    EXPECT_EQ(picker.ZoneNumberString(), QStringLiteral("3,12"));

    open();
    // The cast is unchecked and relies on this group holding ZoneSelectionDataContext tiles. The
    // reference is used again after the next opening, which works only because the picker keeps
    // its groups.
    auto& tile = static_cast<ViewModels::Devices::ZoneSelectionDataContext&>(*picker.Contexts().at(0)->Objects().at(0));
    const qint32 number = tile.ZoneContext()->ZoneNumber();
    tile.ClickCommand().Execute();
    // The click reaches the action at once, before OK. Splitting at the commas compares whole
    // numbers; a plain search for 1 would also match 12.
    EXPECT_TRUE(picker.ZoneNumberString().split(',').contains(QString::number(number)));
    picker.BtnCancel_OnClick();
    EXPECT_FALSE(picker.ZoneDialog()->isVisible());
    // Cancel brings back the order of adding too, not just the same set of zones.
    EXPECT_EQ(action->ZoneNumbers().items(), (QList<qint32>{12, 3}));

    open();
    tile.ClickCommand().Execute();
    picker.BtnOk_OnClick();
    EXPECT_TRUE(action->ZoneNumbers().contains(number));

    // Escape cancels; a replaced action gets the remembered zones; the old one no longer moves the text.
    open();
    // Starts without zones and is swapped in while the dialog is open. The cancel writes the zones
    // remembered at the opening, 12, 3 and the tapped one, into the action that is current by
    // then.
    auto other = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get(), site.Root.get());
    picker.SetEditAction(other);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the dialog can be checked on the next line
    // without waiting.
    QCoreApplication::sendEvent(picker.ZoneDialog(), &escape);
    EXPECT_FALSE(picker.ZoneDialog()->isVisible());
    EXPECT_EQ(other->ZoneNumbers().items(), (QList<qint32>{12, 3, number}));
    const QString shown = picker.ZoneNumberString();
    // Clearing the replaced action would empty the text if the picker still listened to it; the
    // three numbers must stay.
    action->ClearZoneNumbers();
    EXPECT_EQ(picker.ZoneNumberString(), shown);
    EXPECT_EQ(shown.split(',').size(), 3);
}

TEST(ZoneGroupPlan, AnEmptyItemIsRefusedAndNoDevicesOfferNothing)
{
    // The list holds one null device, which is an error, whereas an empty list is valid and yields
    // no candidates, even with null for the last two arguments.
    EXPECT_THROW(Controls::Devices::ZoneGroupPlan::Of({nullptr}, {}, nullptr, nullptr), std::invalid_argument);
    EXPECT_TRUE(Controls::Devices::ZoneGroupPlan::Of({}, {}, nullptr, nullptr).Candidates.isEmpty());
}

} // namespace
