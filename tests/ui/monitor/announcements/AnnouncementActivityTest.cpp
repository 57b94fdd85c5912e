// The announcement activity page over a real root and the test online context: lighting,
// releasing and highlighting tiles from reports and list changes, the replay after opening, the
// panels it builds, the details dialog, a report after the page is gone, and its picture.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/faults/DisplayFault.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "platform/ContentDialog.h"
#include "support/ScriptedDialogHost.h"
#include "support/Settle.h"
#include "ui/editors/actions/AnnouncementDetails.h"
#include "ui/editors/zones/ZoneMonitorDataContext.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/monitor/announcements/AnnouncementActivity.h"
#include "ui/monitor/tiles/ExtensionMonitorDataContext.h"
#include "ui/monitor/tiles/ExtensionsMonitorControlDataContext.h"
#include "ui/monitor/tiles/InputMonitorDataContext.h"
#include "ui/monitor/tiles/InputsMonitorControlDataContext.h"
#include "ui/monitor/tiles/MonitorTileLook.h"
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace ViewModels::Devices;
using Controls::Devices::ZoneMonitorDataContext;
using LiveFeed::Messages::AnnouncementStatus;
using Types::DeviceTypes;
using Views::ActivityMonitor::AnnouncementActivity;

void settle() { TestSupport::deliverPosted(); }

struct Page : ::testing::Test {
    // 1 amplifier, 2 router, 3 station with outputs, 4 disabled amplifier, 5 telephone interface.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::BrantisRouterA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::StationM33, 5, std::nullopt},
                                                             {DeviceTypes::NetAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::TelephoneInterface, std::nullopt, std::nullopt}});
    // Members are destroyed in reverse order: the page goes first, then the context it is attached
    // to, then the site with the devices below both.
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context;
    std::unique_ptr<AnnouncementActivity> page = std::make_unique<AnnouncementActivity>();

    Page()
    {
        // The flags and the extension are set before the page gets the context, so they are in
        // place when it builds its panels. Of the five devices, the station now counts as a zone
        // device and the second amplifier does not.
        site.Devices[2]->SetIsOutputDevice(true);
        site.Devices[3]->SetDisabled(true);
        auto extension = std::make_shared<ConfigurationObjects::Devices::SipExtension>(site.Devices[4].get(), false, false);
        extension->SetExtension(201);
        site.Devices[4]->AddSipExtension(extension);
        context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
        // Set before ApplyContext, so the replay of running rows uses the short delay and the
        // tests need not wait for it.
        page->SetReplayDelay(std::chrono::milliseconds(1));
        page->ApplyContext(context);
        settle();
    }

    // Input 0 and no extension stand for a row that uses neither, so it leaves those tiles alone.
    // The zones go on the row itself and the status into the record attached to it.
    std::shared_ptr<ViewModels::DisplayAnnc> row(qint32 id, QList<qint32> zones, qint32 input = 0, std::optional<qint32> extension = std::nullopt,
                                          AnnouncementStatus status = AnnouncementStatus::Active)
    {
        auto r = std::make_shared<ViewModels::DisplayAnnc>(context.get());
        r->SetAnncID(id);
        r->SetInputNum(input);
        r->RefillZoneIDs(zones);
        setStatus(*r, status, extension);
        return r;
    }
    static void setStatus(ViewModels::DisplayAnnc& r, AnnouncementStatus status, std::optional<qint32> extension = std::nullopt)
    {
        LiveFeed::Messages::AnnouncementMessage m;
        m.AnnouncementID = r.AnncID();
        m.Status = status;
        // Each status change makes a new record. Without this fallback, ending a call would lose
        // the extension that its earlier record named. A row with no record yet simply has none.
        m.Extension = extension ? extension : (r.RealAnnc() ? r.RealAnnc()->Message().Extension : std::nullopt);
        r.SetRealAnnc(std::make_shared<LiveFeed::FeedMessages::LiveAnnouncementMessage>(m));
    }
    /// The announcement ID attached to each zone tile, by zone number (0 for none).
    QMap<qint32, qint32> lit() const
    {
        // value() also returns 0 for a zone that has no tile at all. A test that means "no such
        // tile" has to ask contains() instead.
        QMap<qint32, qint32> out;
        for (const auto& panel : page->ZoneMonitors())
            panel->ForEachZone([&](ZoneMonitorDataContext& t) { out[*t.ZoneNumber()] = t.AttachedObject() ? t.AttachedObject()->AnncID() : 0; });
        return out;
    }
    // The number is read from the device on each call, so after a device is renumbered the same
    // indexes give the new number.
    qint32 zone(qsizetype device, qsizetype index) const { return site.Devices[device]->Zones().at(index)->ZoneNumber(); }
    // The cast is unchecked and takes the first tile, which is the station's input 5. It relies on
    // that panel holding input tiles and at least one of them.
    InputMonitorDataContext& input() const { return static_cast<InputMonitorDataContext&>(*page->MicMonitors()->Objects().at(0)); }
    ExtensionMonitorDataContext& extension() const
    {
        return static_cast<ExtensionMonitorDataContext&>(*page->ExtensionMonitors()->Objects().at(0));
    }
    // The row goes into the list first and is then passed to the page's callback. Reporting the
    // same row again, after changing it, is how these tests send a later record.
    void report(const std::shared_ptr<ViewModels::DisplayAnnc>& r)
    {
        context->AddAnnouncement(r);
        page->AnnouncementCallback()(r);
    }
};

TEST_F(Page, PanelsForZoneDevicesWithTheStationOutputsFirstThenByFirstZone)
{
    QStringList headers;
    for (const auto& panel : page->ZoneMonitors())
        headers << panel->Header();
    // Three panels for five devices: the station's outputs, the first amplifier and the router.
    // The disabled amplifier and the telephone interface get none.
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers.first(), QStringLiteral("Mic Outputs"));
    // The expected order is taken from the devices' start numbers, so the test does not rely on
    // how the site builder hands them out.
    const bool ampFirst = site.Devices[0]->Start() < site.Devices[1]->Start();
    EXPECT_EQ(headers.at(1), site.Devices[ampFirst ? 0 : 1]->DisplayString());
    QStringList inputs;
    for (const auto& tile : page->MicMonitors()->Objects())
        inputs << tile->Name();
    ASSERT_FALSE(inputs.isEmpty());
    EXPECT_EQ(inputs.first(), QStringLiteral("5")) << inputs.join(',').toStdString();
    EXPECT_EQ(page->ExtensionMonitors()->Objects().size(), 1);

    // A second match keeps the panels of real devices.
    const auto amp = page->ZoneMonitors().at(ampFirst ? 1 : 2);
    page->MatchZoneDeviceContexts();
    // contains() compares pointers, so this proves that the panel object itself survived and was
    // not replaced by an equal one.
    EXPECT_TRUE(page->ZoneMonitors().contains(amp));
}

TEST_F(Page, ALaterRecordReleasesTheZonesItLeftAndKeepsTheOthers)
{
    const qint32 a = zone(0, 0), b = zone(0, 1);
    auto r = row(7, {a, b});
    report(r);
    EXPECT_EQ(lit().value(a), 7);
    EXPECT_EQ(lit().value(b), 7);
    // The same row object is changed and reported again. Its list no longer names zone a, so the
    // page cannot learn from the row which tile to release.
    r->RefillZoneIDs({b});
    report(r);
    EXPECT_EQ(lit().value(a), 0);
    EXPECT_EQ(lit().value(b), 7);
}

TEST_F(Page, AReportFindsTilesByTheirNumbersAfterARenumberingOrARebuild)
{
    const qint32 shift = 1000;
    const qint32 before = zone(1, 0);
    auto r = row(8, {before});
    report(r);
    ASSERT_EQ(lit().value(before), 8);
    // Moves all zones of the router up by 1000, so the tile that was lit under the old number now
    // answers to the new one.
    site.Devices[1]->SetStart(*site.Devices[1]->Start() + shift);
    const qint32 after = zone(1, 0);
    ASSERT_NE(after, before);
    r->RefillZoneIDs({before, after});
    report(r);
    EXPECT_EQ(lit().value(after), 8);
    // The row still names the old number, but no tile has it any more. That must do no harm, and
    // no entry for it may appear.
    EXPECT_FALSE(lit().contains(before));

    // New tiles for the same zones: the next report lights them.
    for (const auto& panel : page->ZoneMonitors())
        panel->MatchContexts();
    report(r);
    EXPECT_EQ(lit().value(after), 8);
    // An empty zone list releases the tile although the announcement is still active.
    r->RefillZoneIDs({});
    report(r);
    EXPECT_EQ(lit().value(after), 0);
}

TEST_F(Page, WhenOneOfTwoEndsTheOtherLightsItsZonesAgain)
{
    const qint32 a = zone(0, 0), b = zone(1, 0), shared = zone(0, 2);
    auto first = row(1, {a, shared}, 5);
    auto second = row(2, {b, shared});
    report(first);
    report(second);
    // Both rows name this zone, and the later report takes the tile. The second row has no input,
    // so the input tile stays with the first.
    EXPECT_EQ(lit().value(shared), 2);
    EXPECT_EQ(input().AttachedObject(), first);
    setStatus(*second, AnnouncementStatus::Finished);
    report(second);
    EXPECT_EQ(lit().value(a), 1);
    EXPECT_EQ(lit().value(b), 0);
    // The first row was not reported again. Ending the second must bring it back on the shared
    // zone, while zone b, which nobody else uses, goes dark.
    EXPECT_EQ(lit().value(shared), 1);
    EXPECT_EQ(input().AttachedObject(), first);
}

TEST_F(Page, RemovingARowReleasesItsInputAndExtensionAndClearingReleasesEverything)
{
    auto call = row(3, {zone(0, 0)}, 5, 201);
    report(call);
    EXPECT_EQ(input().AttachedObject(), call);
    EXPECT_EQ(extension().AttachedObject(), call);

    // A record without an extension leaves the extension tile alone.
    auto other = row(4, {zone(1, 0)});
    report(other);
    EXPECT_EQ(extension().AttachedObject(), call);

    // No report follows here: the change to the list alone has to release the tiles, and the other
    // row's zone must stay lit.
    context->RemoveAnnouncement(call);
    EXPECT_EQ(input().AttachedObject(), nullptr);
    EXPECT_EQ(extension().AttachedObject(), nullptr);
    EXPECT_EQ(lit().value(zone(1, 0)), 4);

    page->findChild<QPushButton*>(QStringLiteral("btnClearAnnouncements"))->click();
    EXPECT_TRUE(context->AnnouncementList().isEmpty());
    // A range-for over a QMap runs through its values, so this checks the announcement on each
    // tile and not the zone numbers.
    for (const qint32 id : lit())
        EXPECT_EQ(id, 0);
}

TEST_F(Page, SelectingARowReachesEveryTileOnTheNextTurn)
{
    auto r = row(9, {zone(0, 0)}, 5);
    report(r);
    page->SetCurrentlySelectedAnnouncement(r);
    // The selection is passed on with the next turn of the event loop, so the tiles are read only
    // after settling.
    settle();
    qsizetype selected = 0, tiles = 0;
    for (const auto& panel : page->ZoneMonitors())
        panel->ForEachZone([&](ZoneMonitorDataContext& t) { ++tiles; selected += t.SelectedObject() == r; });
    // Selected is separate from attached. Tiles that have nothing to do with the row are told
    // about it as well, such as the extension tile, which no row here uses.
    EXPECT_EQ(selected, tiles);
    EXPECT_EQ(input().SelectedObject(), r);
    EXPECT_EQ(extension().SelectedObject(), r);
    page->SetCurrentlySelectedAnnouncement(nullptr);
    settle();
    EXPECT_EQ(input().SelectedObject(), nullptr);

    // The operator's selection in the grid takes the same road.
    page->GrdAnnouncements()->selectRow(0);
    settle();
    EXPECT_EQ(page->CurrentlySelectedAnnouncement(), r);
    EXPECT_EQ(input().SelectedObject(), r);
}

TEST_F(Page, AnInputTileTurnsRedAtOnceWhenItsStationGoesOffline)
{
    auto r = row(12, {}, 5);
    report(r);
    ASSERT_EQ(input().AttachedObject(), r);
    auto offline = std::make_shared<ConfigurationObjects::DisplayFault>(site.Root.get(), 1, 9, 10);
    // The fault reaches the tile by way of its device: input 5 belongs to the station, so the
    // fault carries the station's ID.
    offline->SetDeviceID(quint32(site.Devices[2]->ID()));
    site.Root->AddFault(offline);
    // There is no settle() between adding the fault and this check, so the tile has to change
    // during AddFault itself. The same goes for the removal below.
    EXPECT_TRUE(input().IsFaulted());
    EXPECT_EQ(input().BackgroundBrush().rgba(), ViewModels::Devices::MonitorTileLook::Red);
    EXPECT_TRUE(input().Comments().endsWith(QStringLiteral(" *OFFLINE*")));
    site.Root->RemoveFault(offline);
    EXPECT_FALSE(input().IsFaulted());
}

TEST_F(Page, RowsRunningWhenThePageOpensLightAfterTheReplay)
{
    auto running = row(5, {zone(1, 1)});
    // Only the list gets the row and no callback is called, so the second page can learn of it
    // from nothing but its replay.
    context->AddAnnouncement(running);
    AnnouncementActivity later;
    later.SetReplayDelay(std::chrono::milliseconds(5));
    later.ApplyContext(context);
    settle();
    QElapsedTimer clock;
    clock.start();
    bool litUp = false;
    // The replay runs on a timer, so the loop turns events until the tile is lit and gives up
    // after two seconds.
    while (!litUp && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (const auto& panel : later.ZoneMonitors())
            panel->ForEachZone([&](ZoneMonitorDataContext& t) { litUp |= t.AttachedObject() == running; });
    }
    EXPECT_TRUE(litUp);
}

TEST_F(Page, AReportAfterThePageIsGoneReachesNobody)
{
    // The callback is taken while the page is alive and called after it is gone, as a feed that
    // still holds it would do. There is no expectation to meet: the test passes if neither the
    // list changes nor the call touch the destroyed page.
    auto callback = page->AnnouncementCallback();
    page.reset();
    auto r = row(6, {zone(0, 0)});
    context->AddAnnouncement(r);
    callback(r);
    context->ClearAnnouncementList();
}

TEST_F(Page, DoubleClickShowsTheDetailsOfTheSelectedRow)
{
    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // The host is shared by the whole program, so the former one is kept and put back at the end
    // for the tests that follow.
    const auto previous = GUI::Messages::DialogHost();
    GUI::Messages::SetDialogHost(host);
    auto r = row(11, {zone(0, 0)}, 5);
    report(r);
    page->SetCurrentlySelectedAnnouncement(r);
    // The index is invalid on purpose: the details must come from the selected row, not from the
    // cell that was clicked.
    emit page->GrdAnnouncements()->doubleClicked(QModelIndex());
    settle();
    // The details panel in a dialog of its own, closed by its OK.
    QPointer<Platform::ContentDialog> dialog;
    QElapsedTimer clock;
    clock.start();
    while (!dialog && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("AnnouncementDetailsDialog") && top->isVisible())
                dialog = qobject_cast<Platform::ContentDialog*>(top);
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->DialogTitle(), QStringLiteral("Announcement Details"));
    EXPECT_EQ(dialog->PrimaryButton()->text(), QStringLiteral("OK"));
    auto* details = dialog->findChild<Controls::AnnouncementDetails*>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Label(QStringLiteral("lblAnncID"))->text(), QStringLiteral("11"));
    EXPECT_EQ(details->Label(QStringLiteral("lblZoneList"))->text(), r->ZoneListString());
    dialog->PrimaryButton()->click();
    clock.restart();
    while (dialog && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents alone does not carry out deleteLater outside a running event loop, so the
        // deferred deletions are sent by hand. Without this line the dialog would still exist when
        // the loop gives up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(dialog) << "the dialog goes when it closes";
    // The host records the plain dialogs sent to it. An empty list shows that the details went to
    // their own dialog.
    EXPECT_TRUE(host->Shown.isEmpty()) << "no plain-text summary any more";
    GUI::Messages::SetDialogHost(previous);
}

TEST_F(Page, Picture)
{
    // One device offline, two announcements running, the second selected.
    auto offline = std::make_shared<ConfigurationObjects::DisplayFault>(site.Root.get(), 1, 9, 10);
    offline->SetDeviceID(quint32(site.Devices[1]->ID()));
    site.Root->AddFault(offline);
    auto first = row(1, {zone(0, 0), zone(0, 1)}, 5);
    auto second = row(2, {zone(0, 2), zone(2, 0)}, 0, 201, AnnouncementStatus::Busy);
    // These texts are set by hand for the grid in the picture.
    first->SetAnncType(QStringLiteral("Live"));
    first->SetStatus(QStringLiteral("Active"));
    second->SetAnncType(QStringLiteral("Phone"));
    second->SetStatus(QStringLiteral("Busy"));
    report(first);
    report(second);
    page->SetCurrentlySelectedAnnouncement(second);
    page->resize(1360, 520);
    page->show();
    settle();
    const QString path = TestSupport::saveScreenshot(*page, QStringLiteral("announcement-activity"));
    // The picture is not compared with anything; the test checks that it could be saved.
    EXPECT_FALSE(path.isEmpty());
}

} // namespace
