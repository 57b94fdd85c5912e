// The monitor-test document, its runs and external points.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/MonitorTestRunXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/RecordCompare.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization::Devices;
using Model::TimeSpan;
using Model::Devices::MonitorTestMeasurement;
using Model::Devices::MonitorTestRun;
using TestSupport::RecordsEqual;
using XmlTest::build;
using XmlTest::load;

// A run is written after the points whatever the record holds, and the device number goes out
// under two attribute names, so a reader that knows either one finds it.
TEST(MonitorTestXmlSerializer, WritesDeviceTwicePointsThenRuns)
{
    Model::Devices::MonitorTest test = ZoneFamilyFixtures::monitorTest();
    // Narrows the fixture to its second run, which has a name but no measurements. The new list is
    // built from a copy of that run before the old list is replaced.
    test.TestRuns = QList<MonitorTestRun>{test.TestRuns->at(1)};
    // The casing differs by element and is part of the format: external_points is "True",
    // sched_enable is "false".
    EXPECT_EQ(build<MonitorTestXmlSerializer>(test),
              R"(<montest deviceid="12" devid="12" ipaddress="10.0.0.50" macaddress="00:11:22:33:44:66" devhandle="99")"
              R"( external_points="True"><points><point id="1" type="line" zone_id="2" description="Stage left"/></points>)"
              R"(<test Desc="Empty" sequence="7" sched_enable="false" interval="0"/></montest>)");
    test = Model::Devices::MonitorTest();
    // A list that is set but empty still writes its points element, while the runs that were never
    // set write nothing. The device number has no unset state here, so it goes out as 0 twice.
    test.ExternalBrantisPoints = QList<Model::Devices::ExternalMonitorPoint>();
    EXPECT_EQ(build<MonitorTestXmlSerializer>(test), R"(<montest deviceid="0" devid="0"><points/></montest>)");
}

TEST(MonitorTestXmlSerializer, ReadsDeviceFromEitherAttribute)
{
    EXPECT_EQ(load<MonitorTestXmlSerializer>(R"(<montest devid="7"/>)").DeviceID, 7);
    // A deviceid that is no number counts as missing, so devid supplies 7. When both can be read,
    // as on the next line, deviceid wins with 5.
    EXPECT_EQ(load<MonitorTestXmlSerializer>(R"(<montest deviceid="x" devid="7"/>)").DeviceID, 7);
    EXPECT_EQ(load<MonitorTestXmlSerializer>(R"(<montest deviceid="5" devid="7"/>)").DeviceID, 5);
    // The root here is a wrapper, and the reader finds the montest element inside it.
    const auto wrapped = load<MonitorTestXmlSerializer>(R"(<response><montest devid="8"><test sequence="1"/></montest></response>)");
    EXPECT_EQ(wrapped.DeviceID, 8);
    EXPECT_EQ(wrapped.TestRuns->size(), 1);

    // Loading into a filled record does not clear it evenly. With neither device attribute present
    // the number stays 12, but the missing address is reset to none, and "yes" is no boolean, so
    // that flag becomes none too. An empty points element and the absence of test elements leave
    // the old lists of one and two entries in place.
    Model::Devices::MonitorTest kept = ZoneFamilyFixtures::monitorTest();
    const auto document = XmlTest::parse(R"(<montest external_points="yes"><points/></montest>)");
    MonitorTestXmlSerializer(kept).LoadXml(document.document_element());
    EXPECT_EQ(kept.DeviceID, 12);
    EXPECT_EQ(kept.IpAddress, std::nullopt);
    EXPECT_EQ(kept.HasExternalMonitorPoints, std::nullopt);
    EXPECT_EQ(kept.ExternalBrantisPoints->size(), 1);
    EXPECT_EQ(kept.TestRuns->size(), 2);
}

TEST(MonitorTestRunXmlSerializer, GroupsMeasurementsByZoneAscending)
{
    MonitorTestRun run;
    run.Sequence = 1;
    run.StartTime = TimeSpan::fromHms(8, 30, 0);
    // 25 hours is written as one day and one hour, "1.01:00:00". The last argument counts
    // ten-millionths of a second, so 1234567 fills the seven decimals.
    run.EndTime = TimeSpan::fromHms(25, 0, 0, 1234567);
    // The zones come in the order 5, 2, 5 and must leave as one point for zone 2 and then one for
    // zone 5, with AmpOut still ahead of External. The zone 5 point says enabled="true" although
    // its first measurement is disabled, so the flag is not simply taken from the first one.
    run.Measurements = QList<MonitorTestMeasurement>{{u"AmpOut"_qs, 1.5, {}, {}, false, false, 5},
                                                     {u"AmpIn"_qs, {}, std::numeric_limits<double>::infinity(), 3, false, true, 2},
                                                     {u"External"_qs, {}, {}, 9, true, false, 5}};
    EXPECT_EQ(build<MonitorTestRunXmlSerializer>(run),
              R"(<test sequence="1" sched_enable="false" start_time="08:30:00" end_time="1.01:00:00.1234567" interval="0">)"
              R"(<point zone="2" linedriver="true" enabled="false"><AmpIn enabled="false" linedriver="true" test="INF" point_id="3"/></point>)"
              R"(<point zone="5" linedriver="false" enabled="true"><AmpOut enabled="false" linedriver="false" set="1.5"/>)"
              R"(<External enabled="true" linedriver="false" point_id="9"/></point></test>)");

    // The measurement's name becomes an XML element name, which cannot contain a blank. Such a
    // name, or none at all, is refused while building instead of producing a broken document.
    run.Measurements = QList<MonitorTestMeasurement>{{u"bad name"_qs, {}, {}, {}, false, false, 1}};
    EXPECT_THROW(MonitorTestRunXmlSerializer(run).BuildXml(), Model::Serialization::ArgumentError);
    run.Measurements = QList<MonitorTestMeasurement>{{std::nullopt, {}, {}, {}, false, false, 1}};
    EXPECT_THROW(MonitorTestRunXmlSerializer(run).BuildXml(), Model::Serialization::ArgumentError);
}

// A run without a name is written without "Desc"; it used to be dropped with its data on reading.
TEST(MonitorTestRunXmlSerializer, RunWithoutANameReadsBack)
{
    MonitorTestRun run = ZoneFamilyFixtures::monitorTest().TestRuns->at(0);
    run.Name.reset();
    const std::string xml = build<MonitorTestRunXmlSerializer>(run);
    EXPECT_EQ(xml.find("Desc"), std::string::npos);
    EXPECT_TRUE(RecordsEqual(run, load<MonitorTestRunXmlSerializer>(xml.c_str())));

    Model::Devices::MonitorTest test;
    test.TestRuns = QList<MonitorTestRun>{run};
    // The second round trip goes through the enclosing document, because the outer reader must
    // also keep a run that has no name.
    const auto back = load<MonitorTestXmlSerializer>(build<MonitorTestXmlSerializer>(test).c_str());
    ASSERT_TRUE(back.TestRuns);
    EXPECT_TRUE(RecordsEqual(run, back.TestRuns->at(0)));
}

// The sequence decides whether a run is read at all. If it is missing, negative or 256, one more
// than eight unsigned bits hold, then the name, interval and points that came with it are ignored
// too, and the result equals a default run.
TEST(MonitorTestRunXmlSerializer, UnreadableSequenceLeavesTheRunUnread)
{
    for (const char* xml : {R"(<test Desc="x" sequence="256" interval="5"><point zone="1"><AmpOut/></point></test>)",
                            R"(<test Desc="x" interval="5"/>)", R"(<test Desc="x" sequence="-1"/>)"}) {
        const auto run = load<MonitorTestRunXmlSerializer>(xml);
        EXPECT_TRUE(RecordsEqual(MonitorTestRun(), run)) << xml;
    }
    // The outer reader adds an entry for each of the two test elements, so positions in the list
    // match the document even when a run could not be read.
    const auto test = load<MonitorTestXmlSerializer>(R"(<montest><test sequence="256"/><test sequence="3"/></montest>)");
    ASSERT_EQ(test.TestRuns->size(), 2); // the unread run is still listed
    EXPECT_EQ(test.TestRuns->at(1).Sequence, 3);
}

TEST(MonitorTestRunXmlSerializer, ReadsTimesAndEnabledFallbacks)
{
    MonitorTestRun run;
    // Values set beforehand show which attributes keep the old value on bad input: the start time
    // is replaced, while the interval stays 60 because "-5" cannot be read as unsigned.
    run.StartTime = TimeSpan::fromHms(1, 0, 0);
    run.Interval = 60;
    const auto document = XmlTest::parse(
        R"(<test sequence="2" start_time="1900-01-01T07:15:00" end_time="later" interval="-5" frequency="4294967296">)"
        R"(<point zone="3" enabled="false"><AmpOut/><AmpIn enabled="1"/></point><point><AmpOut/></point>)"
        R"(<point zone="4"><SpeakerCurrent linedriver=" TRUE "/></point></test>)");
    MonitorTestRunXmlSerializer(run).LoadXml(document.document_element());
    // Only the time of day is taken from a full date and time; the date part is dropped.
    EXPECT_EQ(run.StartTime, TimeSpan::fromHms(7, 15, 0));
    EXPECT_EQ(run.EndTime, std::nullopt);
    EXPECT_EQ(run.Interval, 60u);
    // 4294967296 is 2 to the power of 32, one more than 32 unsigned bits hold, so it reads as none
    // instead of wrapping to 0.
    EXPECT_EQ(run.Frequency, std::nullopt);
    EXPECT_EQ(run.Name, std::nullopt);
    // The document has four measurement elements, but the one under the point without a zone is
    // skipped.
    ASSERT_EQ(run.Measurements->size(), 3);
    // Enabled is looked up in three steps. AmpIn has its own "1", AmpOut takes "false" from its
    // point, and SpeakerCurrent finds neither and defaults to true. Its linedriver value " TRUE "
    // is accepted despite the case and the blanks around it.
    const QList<MonitorTestMeasurement> expected{{u"AmpOut"_qs, {}, {}, {}, false, false, 3},
                                                 {u"AmpIn"_qs, {}, {}, {}, true, false, 3},
                                                 {u"SpeakerCurrent"_qs, {}, {}, {}, true, true, 4}};
    EXPECT_TRUE(RecordsEqual(expected, *run.Measurements));
    const auto noPoints = load<MonitorTestRunXmlSerializer>(R"(<test sequence="0"/>)");
    // A readable run without points gets an empty list, not an unset one, and sequence 0 counts as
    // readable.
    ASSERT_TRUE(noPoints.Measurements);
    EXPECT_TRUE(noPoints.Measurements->isEmpty());
}

TEST(MonitorTestRunXmlSerializer, MalformedMeasurementFailsAfterTheAttributes)
{
    // Each entry spoils one value. Unlike the run's own times and interval, these are strict: a
    // decimal comma, an empty number, "2.0" for an integer and "yes" for a boolean all throw.
    const char* bad[] = {R"(<point zone="z"><AmpOut/></point>)", R"(<point zone="1"><AmpOut set="1,5"/></point>)",
                         R"(<point zone="1"><AmpOut test=""/></point>)", R"(<point zone="1"><AmpOut point_id="2.0"/></point>)",
                         R"(<point zone="1"><AmpOut enabled="yes"/></point>)", R"(<point zone="1"><AmpOut linedriver="2"/></point>)",
                         R"(<point zone="1" enabled="maybe"><AmpOut/></point>)"};
    for (const char* point : bad) {
        const std::string xml = std::string(R"(<test Desc="Run" sequence="4" days="Mon">)") + point + "</test>";
        const auto document = XmlTest::parse(xml.c_str());
        // Declared outside the throwing statement so that what was stored before the failure can
        // be checked.
        MonitorTestRun run;
        EXPECT_THROW(MonitorTestRunXmlSerializer(run).LoadXml(document.document_element()), Model::Serialization::XmlReadError)
            << point;
        // The run's attributes are stored before its points are read, so a failed load leaves the
        // record partly filled. A caller that catches the error must not take the run as
        // unchanged.
        EXPECT_EQ(run.Name, u"Run"_qs) << point;
        EXPECT_EQ(run.DaysOfWeek, u"Mon"_qs) << point;
    }
}
