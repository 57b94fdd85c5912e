// A measuring point of a run: values that are never cleared, the one last selected entry, the
// line-driver flag from the frame's slots, and the zone-wide enabled flag of a CobraNet Dusko
// processor.
#include "MonitorFixture.h"

#include "config/devices/Device.h"
#include "config/devices/AudioSource.h"

#include <QSignalSpy>

namespace MonitorTests {
namespace {

class MonitorTestEntries : public MonitorFixture {
public:
    // Takes the first argument of each recorded signal, the property name, in the order raised, so
    // a test can check the sequence as well as the names.
    static QStringList namesOf(const QSignalSpy& changes)
    {
        QStringList names;
        for (const auto& change : changes)
            names.append(change.at(0).toString());
        return names;
    }
};

TEST_F(MonitorTestEntries, AMissingValueNeverClearsOne)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 1);
    const auto test = testOf(*owner, {1});
    const auto entry = addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeAmpIn);
    entry->SetTestValue(-12.5);
    entry->MarkClean();
    // The spy starts after MarkClean, so it sees nothing of the set-up, and the clean state makes
    // the first real change raise IsDirty too.
    QSignalSpy raised(entry.get(), &GUI::QivViewModelBase::PropertyChanged);
    entry->SetTestValue(std::nullopt);
    EXPECT_EQ(entry->TestValue(), -12.5);
    EXPECT_EQ(raised.size(), 0);
    EXPECT_FALSE(entry->IsDirty());

    // The value is kept to three decimals: -1.23456 becomes -1.235. IsDirty is raised ahead of
    // SetValue, and Deviation and IsFaulted follow because both depend on the set value.
    entry->SetSetValue(-1.23456);
    EXPECT_EQ(entry->SetValue(), -1.235);
    EXPECT_EQ(namesOf(raised), QStringList({"IsDirty", "SetValue", "Deviation", "IsFaulted"}));

    // A merge takes the other's values only where this entry has none, and its point and flag.
    MonitorTestSubEntry other(test->TestRuns().at(0).get(), 1, MonitorTest::PointTypeAmpIn);
    other.SetTestValue(-40.0);
    other.SetSetValue(-50.0);
    other.SetPointId(9);
    other.SetIsEnabled(false);
    // This entry has no values and takes both from the other, while the first entry already has
    // both and keeps them.
    MonitorTestSubEntry fresh(test->TestRuns().at(0).get(), 1, MonitorTest::PointTypeAmpIn);
    entry->MergeFrom(static_cast<IMonitorTestSubEntry&>(other));
    fresh.MergeFrom(static_cast<IMonitorTestSubEntry&>(other));
    EXPECT_EQ(entry->TestValue(), -12.5);
    EXPECT_EQ(entry->SetValue(), -1.235);
    EXPECT_EQ(entry->PointId(), 9);
    EXPECT_FALSE(entry->IsEnabled());
    EXPECT_EQ(fresh.TestValue(), -40.0);
    EXPECT_EQ(fresh.SetValue(), -50.0);
}

TEST_F(MonitorTestEntries, TheLastSelectedEntryIsHeldWeakly)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 1);
    const auto test = testOf(*owner, {1});
    auto& run = *test->TestRuns().at(0);
    const auto a = addEntry(run, 1, MonitorTest::PointTypeAmpIn);
    const auto b = addEntry(run, 1, MonitorTest::PointTypeAmpOut);
    a->SetIsLastSelectedEntry(true);
    b->SetIsLastSelectedEntry(true);
    EXPECT_FALSE(a->IsLastSelectedEntry()) << "selecting B clears A";
    EXPECT_TRUE(b->IsLastSelectedEntry());

    // The selected entry goes away with its run (a reloaded test); the next selection must not
    // reach it.
    {
        // This run is not in the test's list and has another sequence. Selecting its entry still
        // clears b, so the selection is shared across runs and not kept per run. The run is
        // declared before its entry because the entry is built on a plain pointer to it.
        MonitorTestRun gone(test.get(), QStringLiteral("Gone"), 2);
        auto doomed = std::make_shared<MonitorTestSubEntry>(&gone, 1, MonitorTest::PointTypeAmpIn);
        std::weak_ptr<MonitorTestSubEntry> watch = doomed;
        doomed->SetIsLastSelectedEntry(true);
        EXPECT_FALSE(b->IsLastSelectedEntry());
        // This pointer is the entry's one owner here, so the weak pointer expires only if the
        // selection holds no shared one. Selecting a afterwards has to cope with a previous entry
        // that no longer exists.
        doomed.reset();
        EXPECT_TRUE(watch.expired()) << "the selection does not keep the entry alive";
    }
    a->SetIsLastSelectedEntry(true);
    EXPECT_TRUE(a->IsLastSelectedEntry());
    a->SetIsLastSelectedEntry(false);
    EXPECT_FALSE(a->IsLastSelectedEntry());
    b->SetIsLastSelectedEntry(false);
}

TEST_F(MonitorTestEntries, LineDriverFollowsTheSlotBehindTheZone)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 6);
    // Each slot of this frame carries two zones, so the slot number is (zone + 1) / 2 in whole
    // numbers: 4 gives 2, 5 and 6 give 3, and 9 gives 5, which the three slots here do not reach.
    owner->addSlot(AmpTypes::DualChannel);
    owner->addSlot(AmpTypes::DualChannel);
    owner->addSlot(AmpTypes::DualChannelLineDriver);
    const auto test = testOf(*owner, {1});
    auto& run = *test->TestRuns().at(0);
    EXPECT_TRUE(addEntry(run, 5, MonitorTest::PointTypeAmpOut)->IsLineDriver()) << "zones 5 and 6 sit on slot 3";
    EXPECT_TRUE(addEntry(run, 6, MonitorTest::PointTypeAmpOut)->IsLineDriver());
    EXPECT_FALSE(addEntry(run, 4, MonitorTest::PointTypeAmpOut)->IsLineDriver());
    EXPECT_FALSE(addEntry(run, 9, MonitorTest::PointTypeAmpOut)->IsLineDriver()) << "no slot 5";

    const auto card = frame(DeviceTypes::CardAmpFrame, 2);
    card->addSlot(AmpTypes::AmpCardLine);
    const auto cardTest = testOf(*card, {1});
    EXPECT_FALSE(addEntry(*cardTest->TestRuns().at(0), 1, MonitorTest::PointTypeAmpOut)->IsLineDriver())
        << "only Brantis frames report it";
}

TEST_F(MonitorTestEntries, AnEntryOfAZoneOutOfUseReadsDisabled)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 2);
    const auto test = testOf(*owner, {1});
    const auto entry = addEntry(*test->TestRuns().at(0), 2, MonitorTest::PointTypeAmpIn);
    // Index 1 is zone 2, the entry's zone. The getter combines the zone's flag with the entry's
    // own, and ApplyToModel writes that combined reading, so the record says disabled while the
    // entry's own flag is still true.
    owner->ZoneList.at(1)->SetIsEnabled(false);
    EXPECT_FALSE(entry->IsEnabled());
    Model::Devices::MonitorTestRun record;
    std::dynamic_pointer_cast<MonitorTestRun>(test->TestRuns().at(0))->ApplyToModel(record);
    EXPECT_FALSE(record.Measurements->at(0).IsEnabled);
    owner->ZoneList.at(1)->SetIsEnabled(true);
    EXPECT_TRUE(entry->IsEnabled()) << "the entry's own flag was kept";
}

// Q_OBJECT in a .cpp file needs the .moc include at the end of this file; without it the class has
// no meta-object code to link with.
class FakeFeed : public ConfigurationObjects::Devices::AudioSource {
    Q_OBJECT

public:
    // The cast gives the null a type, which selects the constructor; the feed has no device behind
    // it.
    FakeFeed() : AudioSource(static_cast<ConfigurationObjects::Devices::Interfaces::IAudioSourceDevice*>(nullptr)) {}
    QString DisplayString() override { return QStringLiteral("Input"); }
};

/// A processor whose inputs the test gives.
class DuskoProcessor : public ConfigurationObjects::Devices::Device {
    Q_OBJECT

public:
    using Device::Device;
    using FeedPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>;
    const GUI::ReadOnlyObservableList<FeedPtr>& AudioFeeds() override { return m_feedView; }

    // Must stay declared above m_feedView: members are initialised in the order of declaration,
    // and the view is built from this list.
    GUI::ObservableList<FeedPtr> Feeds;

private:
    GUI::ReadOnlyObservableList<FeedPtr> m_feedView{Feeds};
};

TEST_F(MonitorTestEntries, ACobranetDuskoSwitchesAZoneInEveryRun)
{
    auto device = std::make_shared<DuskoProcessor>(root.get());
    device->SetType(DeviceTypes::DuskoCobranet);
    for (qint32 id = 1; id <= 2; ++id)
        device->AddZone(std::make_shared<AudioZone>(device.get(), id, std::nullopt));
    const auto feed = std::make_shared<FakeFeed>();
    device->Feeds.Append(feed);
    auto test = std::make_shared<MonitorTest>(static_cast<ConfigurationObjects::Devices::Interfaces::IDevice*>(device.get()));
    // Two runs with two zones each, so index 0 is zone 1 and index 1 is zone 2 in both. entry(1,
    // 0) below is therefore zone 1 of the second run.
    for (const quint8 sequence : {1, 2}) {
        auto run = std::make_shared<MonitorTestRun>(test.get(), QStringLiteral("Run"), sequence);
        test->AddTestRun(run);
        for (qint32 zone = 1; zone <= 2; ++zone)
            addEntry(*run, zone, MonitorTest::PointTypeChannelOut);
    }
    const auto entry = [&](int run, int index) { return test->TestRuns().at(run)->SubEntries().at(index); };
    EXPECT_FALSE(entry(0, 0)->IsEnabled()) << "new entries of the processor start disabled";

    // Marked clean and then watched, so the notices and the dirty flag checked below come from the
    // switch alone.
    feed->MarkClean();
    QSignalSpy feedChanges(feed.get(), &GUI::QivViewModelBase::PropertyChanged);
    entry(1, 0)->SetIsEnabled(true);
    EXPECT_TRUE(entry(0, 0)->IsEnabled());
    EXPECT_TRUE(entry(1, 0)->IsEnabled());
    EXPECT_FALSE(entry(0, 1)->IsEnabled()) << "the other zone stays";
    EXPECT_FALSE(entry(1, 1)->IsEnabled());
    // Checks the first three notices and their order and ignores what follows. The feed announces
    // the change yet stays clean.
    EXPECT_EQ(namesOf(feedChanges).mid(0, 3), QStringList({"IsEnabled", "FeedType", "MicNumber"}));
    EXPECT_FALSE(feed->IsDirty());

    // Other devices keep each entry's flag to itself.
    const auto brantis = frame(DeviceTypes::BrantisAmpFrame, 1);
    const auto other = testOf(*brantis, {1, 2});
    const auto first = addEntry(*other->TestRuns().at(0), 1, MonitorTest::PointTypeAmpIn);
    const auto second = addEntry(*other->TestRuns().at(1), 1, MonitorTest::PointTypeAmpIn);
    first->SetIsEnabled(false);
    EXPECT_TRUE(second->IsEnabled());
}

} // namespace
} // namespace MonitorTests

#include "MonitorTestSubEntryTest.moc"
