// The live monitor's zone tile over real devices: its look from the device's reachability and the
// attached and selected rows, the repeated attachment, the tap on an audio and on a relay zone,
// and a picture of a panel of such tiles.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "config/faults/DisplayFault.h"
#include "core/AnnouncementColors.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/Screenshots.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/editors/zones/ZoneMonitorDataContext.h"
#include "ui/monitor/tiles/DeviceObjectPanel.h"
#include "ui/monitor/tiles/MonitorTileLook.h"
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::ZoneMonitorDataContext;
using LiveFeed::Messages::AnnouncementStatus;
using Types::DeviceTypes;
using ViewModels::Devices::MonitorTileLook;

// The tests address devices by index, one below the numbers here: index 0 is the amplifier and
// index 1 the relay unit.
struct ZoneTile : ::testing::Test {
    // 1 amplifier (audio zones), 2 relay unit (relay zones).
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::BrantisRelayB, std::nullopt, std::nullopt}});
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    TestSupport::RecordingWindow window;

    ZoneTile() { context->SetMainWindow(&window); }
    // The context holds a plain pointer to window and is shared with the tiles. Members are
    // destroyed in reverse order, window before context, so the pointer is cleared here while both
    // still exist.
    ~ZoneTile() override { context->SetMainWindow(nullptr); }

    // Makes a new tile on each call, so a test that needs to keep state on a tile must hold on to
    // the returned pointer.
    std::shared_ptr<ZoneMonitorDataContext> tile(qsizetype device, qsizetype zone = 0)
    {
        return std::make_shared<ZoneMonitorDataContext>(context, site.Devices[device]->Zones().at(zone));
    }
    // Builds an announcement row that covers the given zones. Without the message the row still
    // has its ID, type and status text, but no live announcement behind it, which is what the
    // background colour depends on.
    static std::shared_ptr<ViewModels::DisplayAnnc> row(qint32 id, QList<qint32> zones, bool withMessage = true)
    {
        auto r = std::make_shared<ViewModels::DisplayAnnc>(nullptr);
        r->SetAnncID(id);
        r->SetAnncType(QStringLiteral("Live"));
        r->SetStatus(QStringLiteral("Ready"));
        r->RefillZoneIDs(zones);
        if (withMessage) {
            LiveFeed::Messages::AnnouncementMessage m;
            m.AnnouncementID = id;
            m.Status = AnnouncementStatus::Ready;
            r->SetRealAnnc(std::make_shared<LiveFeed::FeedMessages::LiveAnnouncementMessage>(m));
        }
        return r;
    }
    void setOffline(qsizetype device, bool offline)
    {
        // Remembers the one fault added, so that a later call with false can remove that same
        // object. It outlives a single test and device is not used when switching off, so each
        // switch on needs a switch off before the next one.
        static std::shared_ptr<ConfigurationObjects::DisplayFault> fault;
        if (offline) {
            fault = std::make_shared<ConfigurationObjects::DisplayFault>(site.Root.get(), 1, 9, 10);
            // The fault is tied to the device by its ID, not by the index passed in.
            fault->SetDeviceID(quint32(site.Devices[device]->ID()));
            site.Root->AddFault(fault);
        } else if (fault) {
            site.Root->RemoveFault(fault);
            fault.reset();
        }
    }
};

TEST_F(ZoneTile, LookFromReachabilityAttachedAndSelectedRows)
{
    auto t = tile(0);
    const qint32 number = site.Devices[0]->Zones().at(0)->ZoneNumber();
    // Read before a row is attached, since an attached row replaces this text while the device is
    // reachable.
    const QString own = t->Comments(); // the zone's own text, nothing attached
    ASSERT_FALSE(own.isEmpty());
    const QRgb ready = 0xFF72BF44;
    // Uses 21 because the attached row below has ID 21: the border colour of an attached
    // announcement follows from its ID.
    const QRgb wheel = sets::AnnouncementColors::ColorWheel(21).rgba();
    // The rows fix which state wins. Offline beats everything: red background, red border and the
    // zone's own text. Otherwise a selected row holding the zone turns the border green, ahead of
    // the wheel colour. The background needs an attached row with a message, and the announcement
    // text needs only the attached row. So attached, with message and selected gives the ready
    // colour, a green border and the announcement text.
    struct Case {
        bool offline;
        bool attached;
        bool withMessage;
        bool selectedHoldsZone;
        QRgb background;
        QRgb border;
        bool announcementText;
    } cases[] = {
        {false, false, false, false, MonitorTileLook::DarkGray, MonitorTileLook::Black, false},
        {false, true, true, false, ready, wheel, true},
        {false, true, false, false, MonitorTileLook::DarkGray, wheel, true},
        {false, true, true, true, ready, MonitorTileLook::Green, true},
        {false, false, false, true, MonitorTileLook::DarkGray, MonitorTileLook::Green, false},
        {true, true, true, true, MonitorTileLook::Red, MonitorTileLook::Red, false},
    };
    // One tile goes through all the cases, so each pass sets both rows anew; the null attachment
    // clears what an earlier case left.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offline << c.attached << c.withMessage << c.selectedHoldsZone);
        setOffline(0, c.offline);
        t->SetAttachedObject(c.attached ? row(21, {number}, c.withMessage) : nullptr);
        // A selected row is present in each case, and only its zone list differs. An empty list
        // therefore checks that a selection elsewhere leaves this tile's border alone.
        t->SetSelectedObject(row(22, c.selectedHoldsZone ? QList<qint32>{number} : QList<qint32>{}));
        EXPECT_EQ(t->IsFaulted(), c.offline);
        EXPECT_EQ(t->BackgroundBrush().rgba(), c.background);
        EXPECT_EQ(t->BorderBrush().rgba(), c.border);
        if (c.offline)
            EXPECT_EQ(t->Comments(), own + QStringLiteral(" *OFFLINE*"));
        else if (c.announcementText)
            EXPECT_EQ(t->Comments(), QStringLiteral("Announcement ID 21 (Live) - Ready"));
        else
            EXPECT_EQ(t->Comments(), own);
        // Takes the fault away again before the next case; when none was added, this does nothing.
        setOffline(0, false);
    }
    EXPECT_EQ(t->Name(), QString::number(number));
    EXPECT_EQ(t->DisplayString(), QStringLiteral("Zone %1").arg(number));
    EXPECT_EQ(t->BaseOpacity(), 1.0);
}

TEST_F(ZoneTile, AttachingTheSameRowAgainNotifiesTwice)
{
    auto t = tile(0);
    auto r = row(3, {});
    t->SetAttachedObject(r);
    // Created after the first attachment, so it counts only what the second one sends.
    QSignalSpy spy(t.get(), &ViewModels::Devices::IDeviceObjectDataContext::PropertyChanged);
    t->SetAttachedObject(r);
    // The signal's first argument is the property name; filtering by it keeps notifications about
    // other properties out of the count.
    const auto attached = std::count_if(spy.begin(), spy.end(), [](const QList<QVariant>& a) { return a.at(0) == QStringLiteral("AttachedObject"); });
    EXPECT_EQ(attached, 2);
    EXPECT_EQ(t->AttachedObject(), r);
}

TEST_F(ZoneTile, ATapOpensTheFormOfAnAudioZoneOnly)
{
    tile(0)->ClickCommand().Execute();
    // An ASSERT, because the next lines read the first visit and need it to exist.
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits.at(0).Page, QString::fromLatin1(Views::Common::ZoneForm::staticMetaObject.className()));
    // The form gets the device ID first and the zone ID second.
    EXPECT_EQ(window.Visits.at(0).Parameters, (QVariantList{site.Devices[0]->ID(), site.Devices[0]->Zones().at(0)->ID()}));
    tile(1)->ClickCommand().Execute();
    // Still the one visit from the audio zone, so the tap on the relay zone opened nothing.
    EXPECT_EQ(window.Visits.size(), 1);
}

TEST_F(ZoneTile, Picture)
{
    // The relay unit offline; two zones of the amplifier playing, one of them selected.
    setOffline(1, true);
    auto amp = std::make_shared<ViewModels::Devices::ZonesDeviceMonitorDataContext>(context, site.Devices[0]);
    auto relays = std::make_shared<ViewModels::Devices::ZonesDeviceMonitorDataContext>(context, site.Devices[1]);
    const auto tiles = amp->TypedObjects();
    // The zone number is dereferenced unchecked, so these tiles must have one. Each row covers
    // just its own tile's zone.
    auto playing = row(4, {*static_cast<ZoneMonitorDataContext&>(*tiles.at(0)).ZoneNumber()});
    auto other = row(5, {*static_cast<ZoneMonitorDataContext&>(*tiles.at(1)).ZoneNumber()});
    tiles.at(0)->SetAttachedObject(playing);
    tiles.at(1)->SetAttachedObject(other);
    // All tiles get the same selected row, but it holds only the second tile's zone, so only that
    // one is drawn as selected.
    for (const auto& t : tiles)
        t->SetSelectedObject(other);
    // Declared after the two contexts and so destroyed before them, along with the panels it owns
    // as their parent.
    QWidget box;
    auto* layout = new QVBoxLayout(&box);
    auto* first = new Controls::Devices::DeviceObjectPanel(&box);
    auto* second = new Controls::Devices::DeviceObjectPanel(&box);
    first->SetPanel(amp);
    second->SetPanel(relays);
    layout->addWidget(first);
    layout->addWidget(second);
    box.show();
    EXPECT_FALSE(TestSupport::saveScreenshot(box, QStringLiteral("zone-tiles")).isEmpty());
    // Empties the fault kept by setOffline, which would otherwise carry over into a later test.
    setOffline(1, false);
}

} // namespace
