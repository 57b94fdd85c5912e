// The monitor-test form against the test controller: opening, the load replacing the device's test,
// results merged by sequence, zone, point name and point number, bad results, live measurements,
// the test and set guards, the user-log line of a save, and the external points form.

#include "ui/pages/forms/MonTestForm.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "support/XmlTestText.h"
#include "ui/editors/montest/ExternalTestPointsEditor.h"
#include "ui/pages/forms/FormFixture.h"
#include "ui/pages/forms/MonTestExternalPointsForm.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::Device;
using TestSupport::FakeController;
using TestSupport::waitUntil;
using Views::Common::MonTestExternalPointsForm;
using Views::Common::MonTestForm;
namespace DI = ConfigurationObjects::Devices::Interfaces;

// Decodes the literal as UTF-8.
QString S(const char* text) { return QString::fromUtf8(text); }

// Sets up two devices that differ in their monitor points: device 4 has no external ones, device 5
// has them. The forms are plain pointers owned by the fixture, and a new opening replaces the form
// before it.
class MonTestFormTest : public PageTests::FormFixture {
protected:
    MonTestFormTest()
    {
        amp = addDevice(4, Types::DeviceTypes::BrantisAmpFrame, "10.0.0.4");
        expanded = addDevice(5, Types::DeviceTypes::BrantisAmpFrameMonPointsA, "10.0.0.5");
    }
    ~MonTestFormTest() override
    {
        // This runs before the base fixture is torn down, so the forms go while the devices and
        // the controller they were opened on still exist. Deleting a null pointer does nothing,
        // which covers tests that open just one of the forms, or none.
        delete page;
        delete points;
    }

    // Writes the device's test into a model record, from which the tests build both the stored
    // document and the results reply. The cast is to a reference, so a test of another class
    // throws std::bad_cast instead of giving a null.
    static Model::Devices::MonitorTest recordOf(const std::shared_ptr<Device>& device)
    {
        Model::Devices::MonitorTest record;
        dynamic_cast<ConfigurationObjects::Devices::MonitorTest&>(*device->MonTest()).ApplyToModel(record);
        return record;
    }
    /// The results reply the device would give for `record`.
    static QString resultsOf(const Model::Devices::MonitorTest& record)
    {
        // The form accepts the record only inside this root element;
        // BadResultsAreToldAndChangeNothing shows another root being refused.
        return S("<montestresults>") +
               QString::fromStdString(XmlTest::build<Model::Serialization::Devices::MonitorTestXmlSerializer>(record)) +
               S("</montestresults>");
    }
    // Sets the reply to the next device calls. The value carries the results text, the message the
    // reason of a refusal. It must be called before the step that sends.
    void answer(bool success, const QString& value = {}, const QString& message = {})
    {
        controller.setSoapResult(S("SendToDeviceConfigService"), FakeController::genericResponse(success, message, value));
    }
    void open(QVariant parameters)
    {
        // One form at a time: the earlier one is gone before its successor is made, so it cannot
        // react to the same device.
        delete page;
        page = new MonTestForm;
        page->resize(900, 640);
        navigate(*page, parameters);
    }
    // Asks the device for its test on each call, so after a load has replaced the test it returns
    // the new run. A pointer kept from before the load would still show the old one.
    static DI::IMonitorTest::RunPtr run(const std::shared_ptr<Device>& device, int index) { return device->MonTest()->TestRuns().at(index); }
    /// The first entry of the run with a zone and no point number.
    static std::shared_ptr<DI::IMonitorTestSubEntry> zoneEntry(const DI::IMonitorTest::RunPtr& of)
    {
        for (const auto& entry : of->SubEntries())
            if (!entry->PointId())
                return entry;
        // Reached when each entry has a point number. The callers assert on the result before
        // using it.
        return nullptr;
    }
    // PointId is optional, and an empty one compares unequal to any number, so entries without a
    // point number are passed over.
    static std::shared_ptr<DI::IMonitorTestSubEntry> pointEntry(const DI::IMonitorTest::RunPtr& of, qint32 point)
    {
        for (const auto& entry : of->SubEntries())
            if (entry->PointId() == point)
                return entry;
        return nullptr;
    }

    std::shared_ptr<Device> amp;
    std::shared_ptr<Device> expanded;
    // Both forms are owned here and stay null until a test opens them.
    MonTestForm* page = nullptr;
    MonTestExternalPointsForm* points = nullptr;
};

// Each refused opening must show its one text and leave the form without a device.
TEST_F(MonTestFormTest, OpeningByParameters)
{
    struct Case {
        const char* Name;
        QVariantList Parameters;
        const char* Error;
    };
    // The text "4" spells the ID of an existing device and is still refused, so the ID has to
    // arrive as a number. 77 is a number, but just 4 and 5 were added, so it fails in the lookup
    // and gets the other text.
    const QList<Case> cases{
        {"no id", {}, "Monitor/test device id not provided"},
        {"a text id", {S("4")}, "Monitor/test device id not provided"},
        {"unknown device", {77}, "Could not find mon/test device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        open(c.Parameters);
        EXPECT_EQ(errors, QStringList{S(c.Error)});
        EXPECT_FALSE(page->MonTestDevice());
    }
}

// Two sources meet here. The stored document sets the first run to 45 minutes from 06:30, then the
// results set 30 minutes and give no start time. Ending at 30 minutes and 06:30 shows that the
// load came first and that the results were merged into it, not put in its place.
TEST_F(MonTestFormTest, TheLoadReplacesTheTestAndTheResultsMergeIntoIt)
{
    ASSERT_GE(amp->MonTest()->TestRuns().size(), 2);
    // Read before the load, to check afterwards that the merged run is still the same one.
    const quint8 first = run(amp, 0)->Sequence();
    // The controller's document: the first run every 45 minutes from 06:30.
    Model::Devices::MonitorTest stored = recordOf(amp);
    (*stored.TestRuns)[0].Interval = 45;
    (*stored.TestRuns)[0].StartTime = Model::TimeSpan::fromHms(6, 30, 0);
    // Has to be in place before the form opens, since opening starts the load.
    controller.setDocument(QStringLiteral("devices/4/monitortest"), Model::Json::Write(stored));

    // The device's results: the first run without a start time, one entry measured; a run the
    // device does not have.
    Model::Devices::MonitorTest results = recordOf(amp);
    auto& measuredRun = (*results.TestRuns)[0];
    measuredRun.Interval = 30;
    // With no start time in the results, the run has to keep the 06:30 of the load.
    measuredRun.StartTime.reset();
    auto& measurements = *measuredRun.Measurements;
    ASSERT_FALSE(measurements.isEmpty());
    // Finds the first measurement without a point number; the loop stops as soon as measured is no
    // longer -1. Such an entry is matched by zone and point name.
    qsizetype measured = -1;
    for (qsizetype i = 0; i < measurements.size() && measured < 0; ++i)
        if (!measurements[i].PointId)
            measured = i;
    ASSERT_GE(measured, 0);
    // The two values differ, so a merge that mixed up test and set value would be noticed.
    measurements[measured].TestValue = 5.5;
    measurements[measured].SetValue = 6.25;
    // The append below may move the runs: what the checks need is copied first.
    const Model::Devices::MonitorTestMeasurement measuredEntry = measurements[measured];
    // A full copy of the measured run under sequence 99. The merge has to pass over it without an
    // error, which the empty error list at the end confirms.
    Model::Devices::MonitorTestRun unknown = measuredRun;
    unknown.Sequence = 99;
    results.TestRuns->append(unknown);
    answer(true, resultsOf(results));

    // Taken before opening, so the wait below can tell the loaded test from the one the device
    // started with.
    const auto before = amp->MonTest();
    open(QVariantList{4});
    // Both conditions are needed. A new test object alone means that the load has arrived, and its
    // interval would still be 45; 30 appears once the results are merged.
    ASSERT_TRUE(waitUntil([&] { return amp->MonTest() != before && run(amp, 0)->Interval() == 30; })) << joined(errors);
    const auto merged = run(amp, 0);
    EXPECT_EQ(merged->Sequence(), first);
    EXPECT_EQ(merged->StartTime(), std::optional(Model::TimeSpan::fromHms(6, 30, 0))) << "a run without a start time keeps its own";
    // Looks the entry up by the same keys as the merge: zone, point name and no point number. A
    // measurement without a name counts as one with an empty name.
    std::shared_ptr<DI::IMonitorTestSubEntry> entry;
    for (const auto& candidate : merged->SubEntries())
        if (candidate->ZoneId() == measuredEntry.ZoneId && candidate->PointName() == measuredEntry.PointName.value_or(QString()) &&
            !candidate->PointId())
            entry = candidate;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->TestValue(), std::optional(5.5));
    EXPECT_EQ(entry->SetValue(), std::optional(6.25));
    const auto asked = sent();
    // Opening asks the device once for its results, and the request carries the device's address
    // and ID.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(S("<montestresults ipaddress=\"10.0.0.4\" id=\"4\""))) << asked[0].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    TestSupport::saveScreenshot(*page, S("montest-form"));
}

// Hands each reply straight to the callback, so the cases need no request to the controller. The
// interval of the first run serves as the sign that nothing was merged.
TEST_F(MonTestFormTest, BadResultsAreToldAndChangeNothing)
{
    open(QVariantList{4});
    struct Case {
        const char* Name;
        std::optional<DomainServices::GenericResponse> Reply;
        QStringList Errors;
    };
    // Builds a reply in which a null value or message stays unset. That keeps "no value" apart
    // from a reply whose value is present but unusable.
    const auto reply = [](bool success, const char* value, const char* message = nullptr) {
        DomainServices::GenericResponse r;
        r.Success = success;
        if (value)
            r.Value = S(value);
        if (message)
            r.Message = S(message);
        return std::optional(r);
    };
    const QString improper = S("Improper response from Device Config Service");
    // The texts follow how far a reply gets: none at all, refused with the device's reason, or
    // accepted but not readable as results. The last row has the right root and nothing in it,
    // which counts as an empty result and not as an error.
    const QList<Case> cases{
        {"no reply", std::nullopt, {S("No response from Device Config Service")}},
        {"refused", reply(false, nullptr, "Frame offline"), {S("Error getting monitor test results from frame: Frame offline")}},
        {"no XML", reply(true, "not xml <"), {improper}},
        {"no value", reply(true, nullptr), {improper}},
        {"another root", reply(true, "<results><montest/></results>"), {improper}},
        {"no montest child", reply(true, "<montestresults/>"), {}},
    };
    const quint32 interval = run(amp, 0)->Interval();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        page->GetMonTestResultsCallback(c.Reply);
        EXPECT_EQ(errors, c.Errors) << joined(errors);
        EXPECT_EQ(run(amp, 0)->Interval(), interval);
    }
}

// Passes messages to the form directly and checks which entry takes the values. The rows run on
// the same run without a reset, so each takes its own snapshot of the values first.
TEST_F(MonTestFormTest, LiveMeasurementsFindTheirEntry)
{
    open(QVariantList{5});
    const auto of = run(expanded, 0);
    const auto zoned = zoneEntry(of);
    ASSERT_TRUE(zoned);
    // The two external rows need points 5 and 12 to exist; without them the expected entry would
    // be null, which the table reads as "nothing changes".
    ASSERT_TRUE(pointEntry(of, 5));
    ASSERT_TRUE(pointEntry(of, 12));
    struct Case {
        const char* Name;
        qint32 Device;
        quint8 Sequence;
        QString Point;
        std::optional<double> Test, Set;
        std::shared_ptr<DI::IMonitorTestSubEntry> Entry; // null: nothing changes
        std::optional<double> TestAfter, SetAfter;
    };
    const quint8 seq = of->Sequence();
    // The number after "External" picks the point, and numbers above 400 lose 400 first:
    // External405 is point 405 - 400 = 5, while External12 is point 12. A message with just a set
    // value of 3.5 writes 3.5 to the test value too. The last three rows must match nothing,
    // because of the point name, the device and the run.
    const QList<Case> cases{
        {"external above 400", 5, seq, S("External405"), 1.5, std::nullopt, pointEntry(of, 5), 1.5, std::nullopt},
        {"external", 5, seq, S("External12"), 2.5, std::nullopt, pointEntry(of, 12), 2.5, std::nullopt},
        {"a set value alone sets both", 5, seq, zoned->PointName(), std::nullopt, 3.5, zoned, 3.5, 3.5},
        {"external without a number", 5, seq, S("Externalx"), 9.0, std::nullopt, nullptr, {}, {}},
        {"another device", 4, seq, zoned->PointName(), 9.0, std::nullopt, nullptr, {}, {}},
        {"an unknown run", 5, quint8(seq + 50), zoned->PointName(), 9.0, std::nullopt, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The values of all entries before the message, so that a message without a match can be
        // shown to have changed none of them.
        QList<std::pair<std::optional<double>, std::optional<double>>> values;
        for (const auto& entry : of->SubEntries())
            values.append({entry->TestValue(), entry->SetValue()});
        LiveFeed::Messages::MonTestMessage message;
        message.DeviceID = c.Device;
        message.Sequence = c.Sequence;
        // Every row carries the zone of the zoned entry, so the external rows must be told apart
        // by their point name.
        message.ZoneID = zoned->ZoneId();
        message.PointName = c.Point;
        message.TestValue = c.Test;
        message.SetValue = c.Set;
        page->ReceiveMonTestMessage(message);
        if (!c.Entry) {
            QList<std::pair<std::optional<double>, std::optional<double>>> after;
            for (const auto& entry : of->SubEntries())
                after.append({entry->TestValue(), entry->SetValue()});
            EXPECT_EQ(after, values);
            continue;
        }
        EXPECT_EQ(c.Entry->TestValue(), c.TestAfter);
        // A row without an expected set value leaves that value unchecked.
        if (c.SetAfter) {
            EXPECT_EQ(c.Entry->SetValue(), c.SetAfter);
        }
        // The entry that took the latest measurement is also marked as the last selected one.
        EXPECT_TRUE(c.Entry->IsLastSelectedEntry());
    }
}

TEST_F(MonTestFormTest, ShowingTheFormCancelsTheEditAndTakesTheFeedsMeasurements)
{
    connected->RefreshLiveDataFeed();
    open(QVariantList{4});
    const auto of = run(amp, 0);
    // The edit starts after opening and before showing, so it is the showing that has to end it.
    amp->MonTest()->BeginEdit();
    ASSERT_TRUE(amp->MonTest()->IsEditing());
    page->show();
    settle();
    EXPECT_FALSE(amp->MonTest()->IsEditing()) << "showing the form cancels the edit in progress";

    // A message published before the form's connection is open would reach nobody, and the wait
    // below would run out.
    ASSERT_TRUE(waitUntil([&] { return controller.hubs().openConnections(S("montest")) == 1; }));
    const auto entry = zoneEntry(of);
    ASSERT_TRUE(entry);
    // The point name goes into the JSON as it stands, so it must hold no character that needs
    // escaping there.
    controller.hubs().publish(S("montest"), QStringLiteral(R"({"DeviceID":4,"Sequence":%1,"ZoneID":%2,"PointName":"%3","TestValue":4.5})")
                                                .arg(of->Sequence())
                                                .arg(entry->ZoneId())
                                                .arg(entry->PointName())
                                                .toUtf8());
    ASSERT_TRUE(waitUntil([&] { return entry->TestValue() == std::optional(4.5); }));
    EXPECT_TRUE(entry->IsLastSelectedEntry());

    // Hidden, the form takes no more.
    page->hide();
    settle();
    controller.hubs().publish(S("montest"), QStringLiteral(R"({"DeviceID":4,"Sequence":%1,"ZoneID":%2,"PointName":"%3","TestValue":9.5})")
                                                .arg(of->Sequence())
                                                .arg(entry->ZoneId())
                                                .arg(entry->PointName())
                                                .toUtf8());
    // That nothing happens cannot be waited for, so the message gets 200 ms to arrive. Its 9.5
    // differs from the 4.5 already shown, so taking it would be visible.
    pump(200);
    EXPECT_EQ(entry->TestValue(), std::optional(4.5));
}

// Walks the guards in turn: a test start that is sent, then both commands on a disabled device,
// then a set while offline. The two guards differ in what they tell: a disabled device gives an
// error for each command, offline gives none.
TEST_F(MonTestFormTest, TestAndSetKeepTheirGuards)
{
    open(QVariantList{4});
    // Opening has already asked for results; without this the count of one below would include
    // that request.
    controller.clearRequests();
    TestSupport::awaitTask(page->MonTestCtrlTestStart(run(amp, 0)));
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].contains(S("<RunTest devid=\"4\" IP=\"10.0.0.4\""))) << sent()[0].toStdString();

    amp->SetDisabled(true);
    controller.clearRequests();
    errors.clear();
    TestSupport::awaitTask(page->MonTestCtrlTestStart(run(amp, 0)));
    TestSupport::awaitTask(page->MonTestCtrlSetStart(run(amp, 0)));
    EXPECT_EQ(errors, (QStringList{S("Device disabled"), S("Device disabled")}));
    // Enabled again, so that being offline is the one thing left to stop the set.
    amp->SetDisabled(false);
    connected->SetState(Repositories::ControllerState::Offline);
    errors.clear();
    TestSupport::awaitTask(page->MonTestCtrlSetStart(run(amp, 0)));
    EXPECT_TRUE(errors.isEmpty()) << "a set offline does nothing";
    // The requests were last cleared before the disabled calls, so this covers those two as well
    // as the offline one.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(MonTestFormTest, ApplyWritesTheUserLogLine)
{
    open(QVariantList{4});
    controller.clearRequests();
    // The apply needs a successful reply from the device service; an empty value is enough for it.
    answer(true);
    TestSupport::awaitTask(page->BtnApplyClick());
    // The log line is waited for separately, even though the click's task has already ended.
    ASSERT_TRUE(waitUntil([&] { return !controller.soapCalls(S("SaveUserLogAction")).isEmpty(); }));
    const auto logged = controller.soapCalls(S("SaveUserLogAction"))[0];
    // Collects the texts of all parameters, so the checks do not depend on their order. A
    // parameter without text becomes an empty string.
    QStringList texts;
    for (const auto& parameter : logged.SoapParameters)
        texts << parameter.Text().value_or(QString());
    EXPECT_TRUE(texts.contains(S("Changed montest settings for device id:4 named: ") + amp->DisplayString())) << joined(texts);
    EXPECT_TRUE(texts.contains(S("ops")));
    ASSERT_EQ(sent().size(), 1);
    // Apply asks the device to make the settings permanent.
    EXPECT_TRUE(sent()[0].contains(S("MakePerm=\"True\"")));
}

TEST_F(MonTestFormTest, TheExternalPointsForm)
{
    struct Case {
        const char* Name;
        QVariantList Parameters;
        const char* Error; // null: opens with the points
    };
    // Device 4 exists but has no external points, so it fails later than an unusable ID and with
    // another text. "5" as text is refused although device 5 has points.
    const QList<Case> cases{
        {"with points", {5}, nullptr},
        {"without points", {4}, "Could not find external monitor points"},
        {"no id", {S("5")}, "No mon/test device id provided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        delete points;
        points = new MonTestExternalPointsForm;
        navigate(*points, c.Parameters);
        if (c.Error) {
            EXPECT_EQ(errors, QStringList{S(c.Error)});
            EXPECT_TRUE(points->ExternalTestPoints().isEmpty());
        } else {
            EXPECT_TRUE(errors.isEmpty()) << joined(errors);
            EXPECT_EQ(points->ExternalTestPoints().size(), expanded->MonTest()->ExternalMonitorPoints().size());
            // Without this, equal sizes of zero would pass the check above.
            EXPECT_FALSE(points->ExternalTestPoints().isEmpty());
        }
    }
}

} // namespace
