// The zone control over real zones of a real root: the level tabs and their sliders, the monitor
// points and the meter range table, the station shared between controls (held weakly), the
// background-music sources, and its picture.

#include "config/devices/LevelKeys.h"
#include "model/records/Device.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/editors/zones/VUMeter.h"
#include "ui/editors/zones/ZoneControl.h"
#include "ui/framework/controls/QivComboBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using namespace Types;
using Controls::Devices::LevelSlider;
using Controls::Devices::MonitorMicChangedEventArgs;
using Controls::Devices::MonitorPointChangedEventArgs;
using Controls::Devices::ZoneControl;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::Interfaces::IAudioZone;
using ConfigurationObjects::Devices::Interfaces::IDevice;

// Runs what the control has queued, such as slider corrections, and also carries out deferred
// deletions, so that widgets of an earlier zone are really gone.
void settle() { TestSupport::deliverPostedAndDeletes(); }

// The index has to exist in the device's zones. The result is null if that zone is not an audio
// zone.
std::shared_ptr<IAudioZone> zoneOf(const std::shared_ptr<Device>& device, qsizetype index = 0)
{
    return std::dynamic_pointer_cast<IAudioZone>(device->Zones().at(index));
}

/// Gives `device` input levels, the way a loaded configuration does.
void giveInputLevels(Device& device)
{
    // The device is written to a record, the record gets new levels and is read back, so the other
    // settings make the round trip unchanged. The levels are replaced as a whole, not merged. The
    // first number of each is its current value: the mic slider is later expected at -20.
    Model::Devices::Device record;
    device.ApplyToModel(record);
    Model::OrderedMap<QString, std::optional<Model::Level>> levels;
    levels.insert(QString::fromLatin1(ConfigurationObjects::Devices::LevelKeys::LevelMic), Model::Level{-20, 0});
    levels.insert(QString::fromLatin1(ConfigurationObjects::Devices::LevelKeys::LevelAux1), Model::Level{-6, 0});
    record.LevelsDictionary = levels;
    device.ParseModel(record);
}

// One real site and one control for each test. The devices are named by members, while the
// stations are reached by index, which counts from 0: Devices[5] is number 6 in the list below.
struct ZoneControls : ::testing::Test {
    // 1 Brantis frame, 2 network amplifier, 3 Dante amplifier without levels, 4 card frame,
    // 5 zone processor, 6 and 7 paging stations that may monitor, 8 one that may not.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::BrantisAmpFrame, std::nullopt, std::nullopt},
                                                             {DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::NetAmpADante, std::nullopt, std::nullopt},
                                                             {DeviceTypes::CardAmpFrame, std::nullopt, std::nullopt},
                                                             {DeviceTypes::DuskoDante, std::nullopt, std::nullopt},
                                                             {DeviceTypes::StationM33, 5, std::nullopt},
                                                             {DeviceTypes::StationM33, 6, std::nullopt},
                                                             {DeviceTypes::StationM33, 7, std::nullopt}});
    // These are extra strong references to the site's devices. A test that wants a device to die
    // has to clear them as well as the site.
    std::shared_ptr<Device> brantis = site.Devices[0];
    std::shared_ptr<Device> pelko = site.Devices[1];
    std::shared_ptr<Device> dante = site.Devices[2];
    std::shared_ptr<Device> card = site.Devices[3];
    std::shared_ptr<Device> dusko = site.Devices[4];
    ZoneControl control;

    ZoneControls()
    {
        // The shared station outlives every control: start each test without one.
        control.ChooseMonitorStation({});
        // Only two of the three stations may monitor, so the station box is expected to offer two.
        site.Devices[5]->SetMonitorEnabled(true);
        site.Devices[6]->SetMonitorEnabled(true);
    }

    // Lists the tabs from left to right by object name, so that tests can check their order as
    // well as their presence.
    QStringList tabNames(const ZoneControl& c) const
    {
        auto* tabs = c.findChild<QTabWidget*>(QStringLiteral("TcMain"));
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->widget(i)->objectName();
        return names;
    }
    // Takes only the tab page's own sliders, in the order they were added, which lets a test match
    // slider i to level i. The page must exist, as the search result is used at once.
    QList<LevelSlider*> sliders(const char* tab) const
    {
        return control.findChild<QWidget*>(QString::fromLatin1(tab))->findChildren<LevelSlider*>(Qt::FindDirectChildrenOnly);
    }
    /// The zone's radio button for `name` (buttons of a zone before may still await deletion).
    QAbstractButton* point(const QString& name) const
    {
        for (auto* button : control.findChild<QButtonGroup*>(QStringLiteral("MonitorPoints"))->buttons())
            if (button->property("Tag").toString() == name)
                return button;
        // Null means that the zone offers no such point, so callers check before they click.
        return nullptr;
    }
    GUI::Controls::QivComboBox* stations(const ZoneControl& c) const
    {
        return c.findChild<GUI::Controls::QivComboBox*>(QStringLiteral("CmbMicStations"));
    }
    // The order is lower bound, upper bound, green cut-off, yellow cut-off, the same as in the
    // tables of expected ranges.
    std::array<qint32, 4> range() const
    {
        return {control.MonitorMeterLowerBound(), control.MonitorMeterUpperBound(), control.MonitorMeterGreenCutoff(),
                control.MonitorMeterYellowCutoff()};
    }
};

TEST_F(ZoneControls, Defaults)
{
    // Both tabs are there at the start, with the output levels in front.
    EXPECT_EQ(tabNames(control), (QStringList{"TbOutputLevels", "TbInputLevels"})) << "until the first zone";
    EXPECT_EQ(control.MonitorLevel(), -60.0);
    EXPECT_EQ(range(), (std::array<qint32, 4>{-60, 0, -10, -20}));
    EXPECT_FALSE(control.SelectedMonitorPoint());
    EXPECT_TRUE(control.AllAudioSources().isEmpty());
}

TEST_F(ZoneControls, TabsComeAndGoWithTheLevelsAndAReturningTabGoesBehind)
{
    // Of the devices used here only this one gets input levels, so moving between zones makes the
    // input tab come and go.
    giveInputLevels(*pelko);
    auto* tabs = control.findChild<QTabWidget*>(QStringLiteral("TcMain"));

    control.SetEditZone(zoneOf(brantis));
    EXPECT_EQ(tabNames(control), (QStringList{"TbOutputLevels"})) << "the frame has no input levels";
    EXPECT_FALSE(tabs->isHidden());

    control.SetEditZone(zoneOf(dante));
    EXPECT_TRUE(tabNames(control).isEmpty());
    EXPECT_TRUE(tabs->isHidden()) << "no levels at all: the pivot is collapsed";

    control.SetEditZone(zoneOf(pelko));
    // No tab was left from the zone before, so both are added anew, the input levels first.
    EXPECT_EQ(tabNames(control), (QStringList{"TbInputLevels", "TbOutputLevels"}));
    EXPECT_FALSE(tabs->isHidden());

    // This zone takes away the input tab but keeps the output tab. When the next zone brings the
    // input tab back, it is added behind the one that stayed, so the order is the reverse of the
    // check above.
    control.SetEditZone(zoneOf(brantis, 1));
    control.SetEditZone(zoneOf(pelko, 1));
    EXPECT_EQ(tabNames(control), (QStringList{"TbOutputLevels", "TbInputLevels"}));
}

TEST_F(ZoneControls, ASliderPerLevelWithinItsRangeEditsThatLevelOnce)
{
    giveInputLevels(*pelko);
    const auto zone = zoneOf(pelko);
    // Read once before MarkClean, so that anything the first reading might change is not mistaken
    // for a change made by showing the zone.
    zone->Levels();
    site.Root->MarkClean();
    control.SetEditZone(zone);
    // Corrections of the sliders run only when the events are delivered. Without this, the check
    // for a clean device would come before they could have written anything.
    settle();
    const auto levels = zone->Levels();
    const auto output = sliders("TbOutputLevels");
    ASSERT_EQ(output.size(), levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]->Name().toStdString());
        EXPECT_EQ(output[i]->Caption(), levels[i]->Name());
        EXPECT_EQ(output[i]->Minimum(), levels[i]->Minimum());
        EXPECT_EQ(output[i]->Maximum(), levels[i]->Maximum());
        EXPECT_EQ(output[i]->Value(), levels[i]->CurrentValue());
    }
    const auto input = sliders("TbInputLevels");
    ASSERT_EQ(input.size(), 2);
    EXPECT_EQ(input[0]->Value(), -20.0);
    EXPECT_FALSE(pelko->IsDirty()) << "showing the levels changes nothing";

    const auto overall = levels.back();
    // The level holds whole numbers, so 2.6 above the minimum ends at 3 above it: with a minimum
    // of -60, -57.4 becomes -57.
    output.back()->SetValue(overall->Minimum() + 2.6);
    settle();
    EXPECT_EQ(overall->CurrentValue(), overall->Minimum() + 3);

    // A correction still queued when the zone changes has nowhere to go: the old zone hears
    // nothing more from its slider.
    auto* old = dynamic_cast<GUI::QivViewModelBase*>(overall.get());
    // Far beyond the range, so that a correction is certainly pending. No settle may come between
    // this and the change of zone, or the correction would still reach the old level.
    output.back()->SetValue(overall->Maximum() + 40.0);
    // Created after the value was set, so it counts only what the old level hears from the change
    // of zone onwards.
    QSignalSpy heard(old, &GUI::QivViewModelBase::PropertyChanged);
    control.SetEditZone(zoneOf(pelko, 1));
    settle();
    EXPECT_EQ(heard.count(), 0);
    EXPECT_EQ(sliders("TbOutputLevels").size(), zoneOf(pelko, 1)->Levels().size());
}

// The same point can mean different ranges: "Amp In" is -60 to 20 on the brantis frame and -60 to
// 5 on pelko. Some points of some devices set no range at all, and even then the point is selected
// and announced.
TEST_F(ZoneControls, MonitorPointsSetTheMeterRangeByDeviceAndPoint)
{
    struct Case {
        std::shared_ptr<Device> device;
        QString point;
        std::optional<std::array<qint32, 4>> range; // none: left as it was
    };
    // Matches none of the ranges in the table, so a row that sets the range cannot be confused
    // with one that leaves it alone.
    const std::array<qint32, 4> unchanged{-1, 1, -2, -3};
    const Case cases[] = {
        {brantis, "Amp In", std::array<qint32, 4>{-60, 20, 0, 10}},
        {brantis, "Amp Out", std::array<qint32, 4>{-40, 40, 20, 30}},
        {brantis, "Speaker Current", std::array<qint32, 4>{-5, 75, 30, 40}},
        {card, "Amplifier Input", std::array<qint32, 4>{-60, 20, 0, 10}},
        {card, "Amplifier Voltage", std::nullopt},
        {pelko, "Amp In", std::array<qint32, 4>{-60, 5, -10, 0}},
        {pelko, "Speaker Current", std::array<qint32, 4>{-60, 10, -10, 0}},
        {dusko, "Channel Out", std::nullopt},
    };
    QList<QString> raised;
    // The checks inside the handler run on every announcement, so each row also proves the sender
    // and the zone.
    QObject::connect(&control, &ZoneControl::MonitorPointChanged, &control,
            [&](ZoneControl* sender, const MonitorPointChangedEventArgs& args) {
                EXPECT_EQ(sender, &control);
                EXPECT_EQ(args.MonitorZone(), control.EditZone());
                raised << args.SelectedPoint();
            });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.toStdString() + " on " + c.device->DeviceTypeName().toStdString());
        control.SetEditZone(zoneOf(c.device));
        // Written after the zone is set and before the click, so that only the click can account
        // for a different range.
        control.SetMonitorMeterLowerBound(unchanged[0]);
        control.SetMonitorMeterUpperBound(unchanged[1]);
        control.SetMonitorMeterGreenCutoff(unchanged[2]);
        control.SetMonitorMeterYellowCutoff(unchanged[3]);
        // Drops whatever the change of zone may have announced; the row expects exactly one entry,
        // from its own click.
        raised.clear();
        QAbstractButton* button = point(c.point);
        ASSERT_TRUE(button) << "one radio button per monitor point";
        button->click();
        EXPECT_EQ(range(), c.range.value_or(unchanged));
        // The button's tag keeps the spaces, but the control announces and stores the name without
        // them: "Speaker Current" becomes "SpeakerCurrent".
        QString bare = c.point;
        bare.remove(u' ');
        EXPECT_EQ(raised, QList<QString>{bare});
        EXPECT_EQ(control.SelectedMonitorPoint(), bare);
    }
    // The meter takes the range.
    control.SetEditZone(zoneOf(brantis));
    // The last row left another device's zone in the control, so the range has to be set anew
    // before the meter is read.
    point(QStringLiteral("Amp Out"))->click();
    auto* meter = control.findChild<Controls::Devices::VUMeter*>(QStringLiteral("MonitorMeter"));
    EXPECT_EQ(meter->LowerBound(), -40);
    EXPECT_EQ(meter->UpperBound(), 40);
}

TEST_F(ZoneControls, APointNamedOnAnotherDeviceOnlyRaisesAndAButtonWithoutTagDoesNothing)
{
    auto* group = control.findChild<QButtonGroup*>(QStringLiteral("MonitorPoints"));
    control.SetEditZone(zoneOf(dusko));
    const auto before = range();
    QList<QString> raised;
    QObject::connect(&control, &ZoneControl::MonitorPointChanged, &control,
            [&](ZoneControl*, const MonitorPointChangedEventArgs& args) { raised << args.SelectedPoint(); });

    // A button made by hand, since this device offers no such point. The spaces around and inside
    // the tag are all removed, which gives "AmpIn". The name alone does not set a range; the
    // device has to know the point too.
    auto* ampIn = new QRadioButton(QStringLiteral("Amp In"), &control);
    ampIn->setProperty("Tag", QStringLiteral(" Amp  In "));
    group->addButton(ampIn);
    ampIn->click();
    EXPECT_EQ(range(), before);
    EXPECT_EQ(raised, QList<QString>{QStringLiteral("AmpIn")});

    auto* untagged = new QRadioButton(QStringLiteral("?"), &control);
    group->addButton(untagged);
    auto* numbered = new QRadioButton(QStringLiteral("7"), &control);
    // A tag that is a number and not a text counts as no tag.
    numbered->setProperty("Tag", 7);
    group->addButton(numbered);
    untagged->click();
    numbered->click();
    EXPECT_EQ(raised.size(), 1);
    // The clicks on the two buttons without a usable tag leave the earlier selection standing.
    EXPECT_EQ(control.SelectedMonitorPoint(), QStringLiteral("AmpIn"));

    // Without a zone a point means nothing.
    control.SetEditZone(nullptr);
    // Added to the group again so that the click goes through it, whether or not the change of
    // zone took the button out.
    group->addButton(ampIn);
    ampIn->setChecked(false);
    ampIn->click();
    EXPECT_EQ(raised.size(), 1);
}

TEST_F(ZoneControls, TheStationIsSharedWithTheNextControlAndHeldWeakly)
{
    // This strong reference keeps the station alive through the steps below, including its removal
    // from the system, and is the last one to be dropped.
    std::shared_ptr<IDevice> station = site.Devices[6];
    control.SetEditZone(zoneOf(brantis));
    auto* box = stations(control);
    ASSERT_EQ(box->count(), 2) << "only stations that may monitor";
    // Nothing is preselected, because the fixture cleared the shared station before the test.
    EXPECT_EQ(box->currentIndex(), -1);

    std::shared_ptr<IDevice> announced;
    QObject::connect(&control, &ZoneControl::MonitorMicChanged, &control,
            [&](ZoneControl*, const MonitorMicChangedEventArgs& args) { announced = args.MonitorMic(); });
    const int row = box->findText(station->DisplayString());
    ASSERT_GE(row, 0);
    box->setCurrentIndex(row);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the test emits it by hand.
    emit box->activated(row);
    EXPECT_EQ(announced, station);
    EXPECT_EQ(ZoneControl::LastSelectedMonitorStation(), station);

    ZoneControl second;
    second.SetEditZone(zoneOf(pelko));
    // The box holds a QObject pointer and the station is known by its interface, so the cast is
    // needed to compare the same object.
    EXPECT_EQ(stations(second)->SelectedItem().Object, dynamic_cast<QObject*>(station.get()));

    // An item that is no device clears the shared station and announces nothing.
    announced.reset();
    // The item carries a plain number and no object.
    control.ChooseMonitorStation({QVariant(5), nullptr});
    EXPECT_FALSE(ZoneControl::LastSelectedMonitorStation());
    EXPECT_FALSE(announced);

    // A station removed from the system is not preselected, and nothing keeps it alive.
    control.ChooseMonitorStation(GUI::DataGrid::SourceList::itemOf(station));
    site.Root->RemoveDevice(site.Devices[6]);
    ZoneControl third;
    // A new control reads the shared station when it gets its zone. That station is still alive
    // but no longer in the system, so the box offers only the one other station that may monitor
    // and selects nothing.
    third.SetEditZone(zoneOf(brantis, 2));
    EXPECT_EQ(stations(third)->currentIndex(), -1);
    EXPECT_EQ(stations(third)->count(), 1);

    const std::weak_ptr<IDevice> watched = station;
    // Confirms that the shared station is still set just before the references go, so that its
    // being empty at the end is due to the station's death.
    ASSERT_EQ(ZoneControl::LastSelectedMonitorStation(), station);
    // The strong references are let go one after the other: the zones in the controls, the
    // announced station, the site with its root and devices, the named members and at last the
    // local pointer. A reference kept anywhere else, such as in the shared station, would leave
    // the weak pointer alive and fail the test.
    control.SetEditZone(nullptr);
    second.SetEditZone(nullptr);
    third.SetEditZone(nullptr);
    announced.reset();
    site = {};
    brantis = pelko = dante = card = dusko = nullptr;
    station.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(ZoneControl::LastSelectedMonitorStation());
}

TEST_F(ZoneControls, BackgroundMusicSourcesOfTheZoneAndOfItsBgmDevice)
{
    auto frame = brantis;
    auto bgm = card;
    // The card frame becomes the music device of the brantis frame; this link is what lets its
    // channels into the list.
    frame->SetBGMDeviceID(bgm->ID());
    ASSERT_EQ(frame->BGMDevice(), bgm);
    // Finds a feed by its index within the device; in this test the negative ones are local
    // choices and the positive ones channels. The result is null if the device has no feed of that
    // index.
    const auto feedOf = [](const std::shared_ptr<Device>& device, qint32 index) {
        for (const auto& feed : device->AudioFeeds())
            if (feed->DeviceIndex() == index)
                return feed;
        return std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>();
    };
    // The type is a set of flags, and the list wants this one alone: a feed with a further flag
    // does not count.
    const auto exactly = Types::AudioFeedTypes(Types::AudioFeedType::BGM);
    // Kept: the frame's own local choices and the BGM device's channels, of the BGM feed alone.
    const auto ownLocal = feedOf(frame, -1);
    const auto bgmChannel = feedOf(bgm, 2);
    // Left out: the frame's own channel, the BGM device's local choice, a feed that is BGM and
    // more, and another device's channel.
    const auto ownChannel = feedOf(frame, 1);
    // This feed and the one of the other device may be missing, so the steps below pass over a
    // null instead of insisting on them.
    const auto bgmLocal = feedOf(bgm, -1);
    const auto mixed = feedOf(frame, -2);
    const auto elsewhere = feedOf(pelko, 1);
    // The feeds to be left out get the very same type as those to be kept, so only their device
    // and index can be the reason for leaving them out. The mixed feed gets its own type further
    // down.
    for (const auto& feed : {ownLocal, bgmChannel, ownChannel, bgmLocal, elsewhere})
        if (feed)
            feed->SetFeedType(exactly);
    ASSERT_TRUE(ownLocal && bgmChannel && ownChannel && mixed);
    mixed->SetFeedType(exactly | Types::AudioFeedType::AnalogIn);
    // Makes sure that the types were really taken; otherwise the checks on the list would prove
    // nothing.
    ASSERT_EQ(ownLocal->FeedType(), exactly);
    ASSERT_EQ(bgmChannel->FeedType(), exactly);

    // The zone is set last, after the link and the types are in place, so that the list is built
    // from them.
    control.SetEditZone(zoneOf(frame));
    const auto sources = control.AllAudioSources();
    EXPECT_TRUE(sources.contains(ownLocal));
    EXPECT_TRUE(sources.contains(bgmChannel));
    for (const auto& left : {ownChannel, bgmLocal, mixed, elsewhere}) {
        if (left) {
            EXPECT_FALSE(sources.contains(left)) << left->LocalDisplayString().toStdString();
        }
    }
    for (const auto& source : sources)
        EXPECT_EQ(source->FeedType(), exactly);
    // In the order of the system's list: the frame comes before the card frame.
    EXPECT_LT(sources.indexOf(ownLocal), sources.indexOf(bgmChannel));
}

TEST_F(ZoneControls, Picture)
{
    giveInputLevels(*pelko);
    // Chosen before the zone is set, so that the station box is already filled in when the zone
    // builds its list.
    control.ChooseMonitorStation(GUI::DataGrid::SourceList::itemOf(std::shared_ptr<IDevice>(site.Devices[5])));
    control.SetEditZone(zoneOf(pelko));
    control.resize(720, 360);
    control.show();
    point(QStringLiteral("Amp In"))->click();
    // Inside the range of -60 to 5 that the click has just set, and below its green cut-off of
    // -10, so the meter stands in the green.
    control.SetMonitorLevel(-14.4);
    settle();
    TestSupport::saveScreenshot(control, QStringLiteral("zone-control"));
}

} // namespace
