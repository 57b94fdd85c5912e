// The monitor test: its external points and their entries kept in step with the zones, the
// enable-all and disable-all commands, reading a record into a test that already has runs, and the
// record and document round trips.
#include "MonitorFixture.h"

#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/monitor/BrantisMonitorPoint.h"
#include "core/Messages.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/XmlTestText.h"

#include <QObject>

namespace MonitorTests {
namespace {

using Model::TimeSpan;
using Model::Devices::ExternalMonitorPoint;
using Model::Devices::MonitorTestMeasurement;

class MonitorTestStructure : public MonitorFixture {};

// Writes each point as "id>zone type", so "2>1 AmpOut" is point 2 on zone 1. A missing zone reads
// 0, and a missing type leaves nothing after the space.
QStringList pointsOf(MonitorTest& test)
{
    QStringList texts;
    for (const auto& point : test.ExternalMonitorPoints())
        texts.append(QStringLiteral("%1>%2 %3").arg(point->Id()).arg(point->TestZoneId().value_or(0)).arg(point->PointType().value_or(QString())));
    return texts;
}

TEST_F(MonitorTestStructure, ThreePointsPerZoneAndTheirEntriesInEveryRun)
{
    // Three points for each of the 4 zones make 12, numbered on across the zones: zone 1 has 1 to
    // 3, zone 4 has 10 to 12. In a run each zone then has 4 entries, its AmpOut and one per point,
    // which makes 16.
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 4);
    const auto test = testOf(*owner, {3, 2});
    test->MarkClean();
    test->BuildStructure();

    const QStringList points = pointsOf(*test);
    ASSERT_EQ(points.size(), 12);
    EXPECT_EQ(points.mid(0, 3), QStringList({"1>1 AmpOut", "2>1 AmpOut", "3>1 AmpOut"}));
    EXPECT_EQ(points.mid(9, 3), QStringList({"10>4 AmpOut", "11>4 AmpOut", "12>4 AmpOut"}));
    for (const auto& run : test->TestRuns()) {
        const QStringList entries = entriesOf(*run);
        ASSERT_EQ(entries.size(), 16);
        EXPECT_EQ(entries.mid(0, 4), QStringList({"1:AmpOut", "1:External#1", "1:External#2", "1:External#3"}));
        EXPECT_EQ(entries.mid(12, 4), QStringList({"4:AmpOut", "4:External#10", "4:External#11", "4:External#12"}));
    }
    EXPECT_FALSE(test->IsDirty()) << "points and entries made by the structure are not the test's own change";

    // A second pass finds nothing to do.
    const auto before = entriesOf(*test->TestRuns().at(0));
    // The entry itself is remembered, not just its text: the second pass has to keep the same
    // object and not put an equal one in its place.
    const auto firstEntry = test->TestRuns().at(0)->SubEntries().at(0);
    test->BuildStructure();
    EXPECT_EQ(entriesOf(*test->TestRuns().at(0)), before);
    EXPECT_EQ(test->TestRuns().at(0)->SubEntries().at(0), firstEntry);
    EXPECT_EQ(test->ExternalMonitorPoints().size(), 12);
}

TEST_F(MonitorTestStructure, APointMovedToAnotherZoneMovesItsEntries)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 2);
    const auto test = testOf(*owner, {1, 2});
    test->BuildStructure();
    // Index 1 is point 2 of zone 1. Its entry leaves zone 1 and goes after the entries zone 2
    // already has, so the order there is 4, 5, 6, 2 and not by id. Zone 1 gets no new point in its
    // place and stays at two.
    test->ExternalMonitorPoints().at(1)->SetTestZoneId(2);
    test->BuildStructure();
    for (const auto& run : test->TestRuns()) {
        EXPECT_EQ(entriesOf(*run), QStringList({"1:AmpOut", "1:External#1", "1:External#3", "2:AmpOut", "2:External#4",
                                                "2:External#5", "2:External#6", "2:External#2"}));
    }
}

TEST_F(MonitorTestStructure, AZoneOutOfUseLosesEveryEntry)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 2);
    const auto test = testOf(*owner, {1});
    auto& run = *test->TestRuns().at(0);
    // The structure makes no SpeakerCurrent entry of its own here; this one shows that entries put
    // in by hand go with the zone too.
    addEntry(run, 2, MonitorTest::PointTypeSpeakerCurrent);
    owner->ZoneList.at(1)->SetIsEnabled(false);
    test->BuildStructure();
    EXPECT_EQ(entriesOf(run), QStringList({"1:AmpOut", "1:External#1", "1:External#2", "1:External#3"}));
    EXPECT_EQ(test->ExternalMonitorPoints().size(), 6) << "the zone's points stay";
}

TEST_F(MonitorTestStructure, WithoutAnExpansionThePointsGoAndTheRunsStay)
{
    // A frame without the expansion, and a device that cannot take one.
    for (const auto type : {DeviceTypes::BrantisAmpFrame, DeviceTypes::PelkoAmpB}) {
        const auto owner = frame(type, 2);
        const auto test = testOf(*owner, {1});
        addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeAmpIn);
        // Put in by hand so that the pass has a point to remove. The AmpIn entry above is not an
        // external one and has to survive.
        test->AddExternalMonitorPoint(std::make_shared<ConfigurationObjects::Devices::BrantisMonitorPoint>(test.get()));
        test->BuildStructure();
        EXPECT_TRUE(test->ExternalMonitorPoints().isEmpty());
        EXPECT_EQ(entriesOf(*test->TestRuns().at(0)), QStringList({"1:AmpIn"}));
        EXPECT_FALSE(test->HasExternalMonitorPoints());

        // The record carries a list that is present but empty. That differs from a missing list,
        // which ParseModel takes as no word on the points and so leaves the test's own in place.
        Model::Devices::MonitorTest record;
        test->ApplyToModel(record);
        EXPECT_EQ(record.HasExternalMonitorPoints, false);
        ASSERT_TRUE(record.ExternalBrantisPoints.has_value());
        EXPECT_TRUE(record.ExternalBrantisPoints->isEmpty());
    }
}

TEST_F(MonitorTestStructure, PointTypesInFirstSeenOrder)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 1);
    const auto test = testOf(*owner, {1, 2});
    // AmpOut occurs in both runs and is listed once, at the place where it first turns up.
    addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeAmpOut);
    addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeExternal, 4);
    addEntry(*test->TestRuns().at(1), 1, MonitorTest::PointTypeAmpOut);
    EXPECT_EQ(test->PointTypes(), QStringList({"AmpOut", "External"}));
    EXPECT_EQ(test->DisplayString(), QStringLiteral("Device: Monitor Test"));
    EXPECT_EQ(MonitorTestRun(test.get()).DisplayString(), QStringLiteral("Device: Monitor Test Sequence 0"));
}

class MonitorTestCommands : public MonitorFixture {};

TEST_F(MonitorTestCommands, EnableAllCountsTheEntriesItChanges)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 4);
    const auto test = testOf(*owner, {1, 2});
    for (const auto& run : test->TestRuns()) {
        for (qint32 zone = 1; zone <= 4; ++zone)
            addEntry(*run, zone, MonitorTest::PointTypeAmpOut);
    }
    QObject context;
    QStringList statuses;
    GUI::Messages::RegisterStatusHandler(&context, [&](const QString& text) { statuses.append(text); });

    // No run has been chosen yet, so the getter falls back to the first. New entries of this
    // family start enabled, which leaves check-all nothing to do and check-none all four.
    EXPECT_EQ(test->CurrentlySelectedTestRun(), test->TestRuns().at(0)) << "the first run until one is chosen";
    EXPECT_FALSE(test->CheckAllCommand().CanExecute()) << "every entry is enabled";
    EXPECT_TRUE(test->CheckNoneCommand().CanExecute());

    const auto run = test->TestRuns().at(1);
    int checkAllChanges = 0;
    // Connected after the entries were made, so their creation is not counted. The expected 4 is
    // one for the selection plus three for the entries: the signal comes with each change,
    // although the answer is already true from the first disabled entry on.
    QObject::connect(&test->CheckAllCommand(), &GUI::RelayCommand::CanExecuteChanged, &context, [&] { ++checkAllChanges; });
    test->MarkClean();
    test->SetCurrentlySelectedTestRun(run);
    EXPECT_FALSE(test->GetIsDirty()) << "a selection is no change";
    for (int i = 0; i < 3; ++i)
        run->SubEntries().at(i)->SetIsEnabled(false);
    EXPECT_EQ(checkAllChanges, 4) << "the selection and each entry's change";
    EXPECT_TRUE(test->CheckAllCommand().CanExecute());

    test->CheckAllCommand().Execute();
    EXPECT_EQ(statuses, QStringList({"Enabled 3 entries"}));
    EXPECT_EQ(test->CountCheckedEntries(false), 0);
    // Execute may be called with nothing left to do; it then changes no entry and sends no status.
    test->CheckAllCommand().Execute();
    EXPECT_EQ(statuses.size(), 1) << "nothing to enable: no status";

    test->CheckNoneCommand().Execute();
    EXPECT_EQ(statuses.last(), QStringLiteral("Disabled 4 entries"));
    EXPECT_EQ(entriesOf(*test->TestRuns().at(0)).size(), 4);
    EXPECT_EQ(test->TestRuns().at(0)->SubEntries().at(0)->IsEnabled(), true) << "the other run is left alone";
}

TEST_F(MonitorTestCommands, WithoutRunsNothingIsSelectedAndNothingCanRun)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 2);
    // Called without sequences, testOf leaves the test without runs, so the fallback to the first
    // run has to give null instead of reaching into an empty list.
    const auto test = testOf(*owner);
    EXPECT_EQ(test->CurrentlySelectedTestRun(), nullptr);
    EXPECT_FALSE(test->CheckAllCommand().CanExecute());
    EXPECT_FALSE(test->CheckNoneCommand().CanExecute());
}

class MonitorTestRecord : public MonitorFixture {
public:
    // Builds a run record whose interval 30 and days 26 differ from the defaults 5 and 1234567, so
    // a check can tell a run the record reached from one it left alone. The measurements are
    // missing by default, not an empty list.
    static Model::Devices::MonitorTestRun runRecord(quint8 sequence, std::optional<QList<MonitorTestMeasurement>> measurements = {})
    {
        Model::Devices::MonitorTestRun record;
        record.Sequence = sequence;
        record.Name = QStringLiteral("Parsed %1").arg(sequence);
        record.Interval = 30;
        record.DaysOfWeek = QStringLiteral("26");
        record.Measurements = std::move(measurements);
        return record;
    }
};

TEST_F(MonitorTestRecord, RunsMergeBySequenceAndRunsTheRecordLeavesOutStay)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrame, 2);
    const auto test = testOf(*owner, {1, 2, 3});
    const auto kept = addEntry(*test->TestRuns().at(0), 1, MonitorTest::PointTypeAmpIn);
    kept->SetTestValue(-12.5);

    Model::Devices::MonitorTest record;
    // The fields go by position: the set value first, then the test value. The kept entry has only
    // a test value, so it takes -10.0 from this measurement and refuses -30.0. The first of the
    // two flags is the enabled one.
    MonitorTestMeasurement measured{MonitorTest::PointTypeAmpIn, -10.0, -30.0, std::nullopt, false, true, 1};
    MonitorTestMeasurement added{MonitorTest::PointTypeSpeakerCurrent, std::nullopt, -4.0, std::nullopt, true, false, 2};
    // Run 2 is left out and run 3 comes twice. Both records of run 3 have to find the existing run
    // by its sequence, so the test still has three runs afterwards.
    record.TestRuns = QList<Model::Devices::MonitorTestRun>{runRecord(1, QList{measured, added}), runRecord(3), runRecord(3)};
    test->ParseModel(record);

    ASSERT_EQ(test->TestRuns().size(), 3) << "nothing added, run 2 kept";
    EXPECT_EQ(test->TestRuns().at(1)->Interval(), 5u) << "run 2 is not in the record";
    const auto first = test->TestRuns().at(0);
    EXPECT_EQ(first->Name(), QStringLiteral("Run 1")) << "a merge keeps the run's name";
    EXPECT_EQ(first->Interval(), 30u);
    EXPECT_EQ(first->DaysOfWeek(), QStringLiteral("26"));
    EXPECT_EQ(test->TestRuns().at(2)->DaysOfWeek(), QStringLiteral("26")) << "both records of run 3 went into run 3";
    EXPECT_EQ(entriesOf(*first), QStringList({"1:AmpIn", "2:SpeakerCurrent"}));
    EXPECT_EQ(kept->TestValue(), -12.5) << "a value already there is kept";
    EXPECT_EQ(kept->SetValue(), -10.0) << "a value missing is taken";
    EXPECT_FALSE(kept->IsEnabled());
}

TEST_F(MonitorTestRecord, MissingListsLeaveTheirPartAlone)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 1);
    const auto test = testOf(*owner, {1});
    test->BuildStructure();
    // The description marks this point, so the check after the empty record would notice if the
    // point had been replaced by a new one.
    test->ExternalMonitorPoints().at(0)->SetDescription(QStringLiteral("Lobby"));
    test->ParseModel(Model::Devices::MonitorTest{});
    EXPECT_EQ(test->TestRuns().size(), 1);
    EXPECT_EQ(test->ExternalMonitorPoints().at(0)->Description(), QStringLiteral("Lobby"));

    // A run record without measurements adds no entries; the structure puts its own back.
    Model::Devices::MonitorTest record;
    // Sequence 7 matches no run, so it is added as a second one. No BuildStructure call follows
    // here: ParseModel itself leaves the new run with the structure's entries for zone 1.
    record.TestRuns = QList<Model::Devices::MonitorTestRun>{runRecord(7)};
    test->ParseModel(record);
    ASSERT_EQ(test->TestRuns().size(), 2);
    EXPECT_EQ(entriesOf(*test->TestRuns().at(1)), QStringList({"1:AmpOut", "1:External#1", "1:External#2", "1:External#3"}));
}

TEST_F(MonitorTestRecord, PointsAreReplacedAndAPointOfNoZoneStays)
{
    const auto owner = frame(DeviceTypes::BrantisAmpFrameMonPointsA, 1);
    const auto test = testOf(*owner, {1});
    test->BuildStructure();
    Model::Devices::MonitorTest record;
    // Point 2 comes with its own type, and the structure leaves that type alone. Point 40 names
    // zone 9, which this one-zone frame does not have. The resulting list starts in the record's
    // order, and what the structure adds goes to the end.
    record.ExternalBrantisPoints = QList<ExternalMonitorPoint>{{2, 1, QStringLiteral("SpeakerCurrent"), QStringLiteral("Stage")},
                                                                {40, 9, QStringLiteral("AmpOut"), std::nullopt}};
    test->ParseModel(record);
    // Points 1 and 3 of zone 1 come back from the structure; point 40 names no zone.
    EXPECT_EQ(pointsOf(*test), QStringList({"2>1 SpeakerCurrent", "40>9 AmpOut", "1>1 AmpOut", "3>1 AmpOut"}));
    // Index 1 is point 40. It keeps its zone id 9, but no zone object stands behind it, and the
    // run gets no entry for it.
    EXPECT_EQ(test->ExternalMonitorPoints().at(1)->TestZone(), nullptr);
    EXPECT_EQ(entriesOf(*test->TestRuns().at(0)), QStringList({"1:AmpOut", "1:External#1", "1:External#2", "1:External#3"}));
}

TEST_F(MonitorTestRecord, ARecordComesBackThroughTheTestAndTheDocument)
{
    // A frame with the expansion, and a Pelko amplifier, each as the defaults and a parse leave it.
    for (const auto type : {DeviceTypes::BrantisAmpFrameMonPointsA, DeviceTypes::PelkoAmpA}) {
        const auto owner = frame(type, 2);
        owner->Addresses = QStringList{QStringLiteral("10.0.0.8")};
        auto first = std::dynamic_pointer_cast<MonitorTest>(owner->MonTest());
        // ASSERT and not EXPECT: the next lines use the pointer, so a failed cast must end the
        // test here.
        ASSERT_NE(first, nullptr);
        const auto entry = first->TestRuns().at(0)->SubEntries().at(1);
        entry->SetSetValue(-10.25);
        entry->SetTestValue(-11.5);
        first->TestRuns().at(0)->SetStartTime(TimeSpan::fromHms(8, 30, 0));
        first->TestRuns().at(0)->SetScheduleEnabled(true);

        Model::Devices::MonitorTest written;
        // This record already holds the values as the family's getters read them, so reading it
        // into a second test and writing it out again must change nothing.
        first->ApplyToModel(written);
        EXPECT_EQ(written.DeviceID, 12);
        EXPECT_EQ(written.IpAddress, QStringLiteral("10.0.0.8"));

        // Into a new test of the same device and back.
        auto second = std::make_shared<MonitorTest>(owner.get());
        second->ParseModel(written);
        Model::Devices::MonitorTest again;
        second->ApplyToModel(again);
        EXPECT_TRUE(TestSupport::RecordsEqual(written, again)) << owner->DeviceTypeName().toStdString();

        // The controller's document (which groups the points by zone) read into a third test
        // gives the same document.
        using Model::Serialization::Devices::MonitorTestXmlSerializer;
        // Document is compared with document, not record with record, because grouping by zone
        // need not keep the order the points have in the list.
        const std::string xml = XmlTest::build<MonitorTestXmlSerializer>(written);
        auto third = std::make_shared<MonitorTest>(owner.get());
        third->ParseModel(XmlTest::load<MonitorTestXmlSerializer>(xml.c_str()));
        Model::Devices::MonitorTest fromDocument;
        third->ApplyToModel(fromDocument);
        EXPECT_EQ(XmlTest::build<MonitorTestXmlSerializer>(fromDocument), xml);
    }
}

} // namespace
} // namespace MonitorTests
