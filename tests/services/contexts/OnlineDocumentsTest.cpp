// The per-device documents of the online context against the test controller: where each is
// read and written, what a hostile EQ tag or a negative ID becomes on the wire, and the saves'
// answers (posted, 404 followed by the SOAP operation, any other failure).
#include "support/OnlineFixture.h"

#include "model/json/Json.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

#include <functional>

using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using GenericResponse = DomainServices::GenericResponse;

namespace {

// The outage message, kept here so that the saves can check both that it appears and that it does
// not.
const QString OfflineText =
    QStringLiteral("Controller: Hall is offline.  Changes will be saved on this client only until the device recovers.");

// The IDs 12 and 3 are the ones in the document paths used below. The tag decides the last segment
// of the path: without one it is "eq".
Model::EQ eqRecord(std::optional<QString> tag)
{
    Model::EQ eq;
    eq.DeviceID = 12;
    eq.ZoneID = 3;
    eq.Gain = -4.5;
    eq.Bypass = true;
    eq.Tag = std::move(tag);
    Model::EQBand band;
    band.CenterFrequency = 1000;
    band.Gain = 3;
    // One band, so that the comparisons of JSON and XML also cover a nested list.
    eq.Bands = QList<Model::EQBand>{band};
    return eq;
}

Model::SoundMaskEQ soundMaskRecord()
{
    Model::SoundMaskEQ eq;
    eq.DeviceID = 12;
    eq.ZoneID = 3;
    eq.Gain = 2;
    // The angle brackets have to be escaped in XML but not in JSON, so both forms of the save are
    // put to the test.
    eq.Description = QStringLiteral("Lobby <pink>");
    return eq;
}

// Names its device and zone through the parent IDs, and brings a list of plain numbers into the
// comparisons.
Model::Devices::Ambient ambientRecord()
{
    Model::Devices::Ambient ambient;
    ambient.ParentDeviceID = 12;
    ambient.ParentZoneID = 3;
    ambient.SensorThreshold = 70;
    ambient.NoiseSensorIDs = QList<qint32>{4, 5};
    return ambient;
}

// Belongs to a device only; its path and its SOAP save have no zone.
Model::Devices::MonitorTest monTestRecord()
{
    Model::Devices::MonitorTest test;
    test.DeviceID = 12;
    test.IpAddress = QStringLiteral("10.0.0.12");
    return test;
}

class OnlineDocumentsTest : public TestSupport::OnlineFixture {};

} // namespace

// Whatever a tag contains, it may fill only the last segment of the path and must not lead to
// another document.
TEST_F(OnlineDocumentsTest, EveryPartOfAPathStaysOneSegment)
{
    struct Row {
        const char* Name;
        // Reduced to a yes or no, so that loads with different record types fit into one table.
        std::function<QCoro::Task<bool>(ConnectedMorvContext&)> Load; // whether a record came back
        const char* Wire;                                             // the path sent; null: nothing sent
    };
    // Returns a coroutine lambda whose captures live in the lambda and not in the coroutine's
    // frame. The lambda is stored in the table, which outlasts the awaited task.
    auto eq = [](qint32 device, QString tag, qint32 zone) {
        return [=](ConnectedMorvContext& c) -> QCoro::Task<bool> { co_return (co_await c.LoadEqAsync(device, tag, zone)).has_value(); };
    };
    // A slash becomes %2F, and a percent sign becomes %25, so "%2e%2e" travels as "%252e%252e" and
    // is read back as those same characters. Dots are not escaped in a path, and a segment of only
    // one or two dots would be taken as a step within it, so such a tag sends nothing.
    const Row rows[] = {
        {"EQ without tag", eq(12, QString(), 3), "/data/devices/12/zones/3/eq"},
        {"EQ with an empty tag", eq(12, QStringLiteral(""), 3), "/data/devices/12/zones/3/eq"},
        {"line-out EQ", eq(12, QStringLiteral("lineout"), 3), "/data/devices/12/zones/3/lineout"},
        {"tag climbing up", eq(12, QStringLiteral("../../../versions"), 3), "/data/devices/12/zones/3/..%2F..%2F..%2Fversions"},
        {"tag with query and fragment", eq(12, QStringLiteral("eq?x=1#y"), 3), "/data/devices/12/zones/3/eq%3Fx%3D1%23y"},
        {"tag with escapes", eq(12, QStringLiteral("%2e%2e"), 3), "/data/devices/12/zones/3/%252e%252e"},
        {"tag of dots", eq(12, QStringLiteral(".."), 3), nullptr},
        {"tag of one dot", eq(12, QStringLiteral("."), 3), nullptr},
        {"negative IDs", eq(-1, QString(), -2), "/data/devices/-1/zones/-2/eq"},
        {"sound-masking EQ", [](ConnectedMorvContext& c) -> QCoro::Task<bool> { co_return (co_await c.LoadSoundMaskAsync(0, 4)).has_value(); },
         "/data/devices/0/zones/4/soundmaskeq"},
        {"ambient", [](ConnectedMorvContext& c) -> QCoro::Task<bool> { co_return (co_await c.LoadAmbientAsync(5, 6)).has_value(); },
         "/data/devices/5/zones/6/ambient"},
        {"monitor test", [](ConnectedMorvContext& c) -> QCoro::Task<bool> { co_return (co_await c.LoadMonTestAsync(7)).has_value(); },
         "/data/devices/7/monitortest"},
    };
    auto context = online();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        errors.clear();
        // The fake has no such document: 404, which is a refusal, not an outage.
        EXPECT_FALSE(awaitTask(row.Load(*context)));
        const auto sent = controller.requests();
        if (row.Wire) {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].Method, "GET");
            // Compares the path as it was sent. Once decoded, "%2F" and a real slash would look
            // the same.
            EXPECT_EQ(sent[0].RawPath, QLatin1String(row.Wire));
        } else {
            EXPECT_TRUE(sent.isEmpty());
        }
        // Holds for the tags of dots as well: a load that is turned down before sending does not
        // count as an outage.
        EXPECT_EQ(context->State(), ControllerState::Online);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// Three ways for a load to end: the record, a body that cannot be read, and no answer at all. The
// last two both give no record and differ only in the context's state.
TEST_F(OnlineDocumentsTest, ALoadGivesTheControllersRecordOrNone)
{
    const Model::EQ lineOut = eqRecord(QStringLiteral("lineout"));
    controller.setDocument(QStringLiteral("devices/12/zones/3/lineout"), Model::Json::Write(lineOut));
    controller.setDocument(QStringLiteral("devices/12/monitortest"), Model::Json::Write(monTestRecord()));
    // The body is valid JSON, but the threshold is a text where the record holds a number.
    controller.setDocument(QStringLiteral("devices/12/zones/3/ambient"), "{\"SensorThreshold\": \"loud\"}");
    auto context = online();

    const auto read = awaitTask(context->LoadEqAsync(12, QStringLiteral("lineout"), 3));
    ASSERT_TRUE(read);
    // Compares the written forms, which covers every member that is written, the bands included.
    EXPECT_EQ(Model::Json::Write(*read), Model::Json::Write(lineOut));
    const auto test = awaitTask(context->LoadMonTestAsync(12));
    ASSERT_TRUE(test);
    EXPECT_EQ(Model::Json::Write(*test), Model::Json::Write(monTestRecord()));
    // A body that is not the record: none, and no message.
    EXPECT_FALSE(awaitTask(context->LoadAmbientAsync(12, 3)));
    // The controller did answer, so an unreadable body leaves the context Online.
    EXPECT_EQ(context->State(), ControllerState::Online);

    // Unreachable: none, no message, and Offline.
    controller.failCall(QStringLiteral("/data/devices/12/monitortest"), FakeController::Failure::Dropped(false));
    EXPECT_FALSE(awaitTask(context->LoadMonTestAsync(12)));
    EXPECT_EQ(context->State(), ControllerState::Offline);
    // Nothing has cleared the errors since the start, so this covers the unreadable body and the
    // dropped connection together.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Saves five documents under four outcomes each. Only a 404 may lead to the SOAP operation; after
// any other failure a second attempt must not be made.
TEST_F(OnlineDocumentsTest, ASaveIsPostedOrFallsBackToSoapOnlyOn404)
{
    struct Document {
        const char* Name;
        QString Path;      // below "/data/"
        QString Operation; // the SOAP save a 404 leads to
        // Whether the SOAP save must carry a zoneID; for the monitor test it must be absent.
        bool HasZone;
        QByteArray Json;
        // The XML that the serializer gives for the same record, against which the body of the
        // SOAP save is checked.
        std::string Xml;
        // Each lambda holds its own copy of the record and stays in the table until its task is
        // done.
        std::function<QCoro::Task<GenericResponse>(ConnectedMorvContext&)> Save;
    };
    const Model::EQ eq = eqRecord(std::nullopt);
    const Model::EQ named = eqRecord(QStringLiteral("lineout"));
    const Model::SoundMaskEQ mask = soundMaskRecord();
    const Model::Devices::Ambient ambient = ambientRecord();
    const Model::Devices::MonitorTest test = monTestRecord();
    using namespace Model::Serialization;
    const Document documents[] = {
        {"EQ without tag", QStringLiteral("devices/12/zones/3/eq"), QStringLiteral("SaveEqXml"), true, Model::Json::Write(eq),
         XmlTest::build<EQXmlSerializer>(eq), [eq](ConnectedMorvContext& c) { return c.SaveEqAsync(12, 3, eq); }},
        {"EQ with its tag", QStringLiteral("devices/12/zones/3/lineout"), QStringLiteral("SaveEqXml"), true, Model::Json::Write(named),
         XmlTest::build<EQXmlSerializer>(named), [named](ConnectedMorvContext& c) { return c.SaveEqAsync(12, 3, named); }},
        {"sound-masking EQ", QStringLiteral("devices/12/zones/3/soundmaskeq"), QStringLiteral("SaveSoundMaskXml"), true, Model::Json::Write(mask),
         XmlTest::build<SoundMaskEQXmlSerializer>(mask), [mask](ConnectedMorvContext& c) { return c.SaveSoundMaskAsync(12, 3, mask); }},
        {"ambient", QStringLiteral("devices/12/zones/3/ambient"), QStringLiteral("SaveAmbientXml"), true, Model::Json::Write(ambient),
         XmlTest::build<Devices::AmbientXmlSerializer>(ambient), [ambient](ConnectedMorvContext& c) { return c.SaveAmbientAsync(12, 3, ambient); }},
        {"monitor test", QStringLiteral("devices/12/monitortest"), QStringLiteral("SaveMonTestXml"), false, Model::Json::Write(test),
         XmlTest::build<Devices::MonitorTestXmlSerializer>(test), [test](ConnectedMorvContext& c) { return c.SaveMonTestAsync(12, test); }},
    };
    enum class Outcome { Posted, NotFound, Refused, Unreachable };
    for (const Document& document : documents) {
        for (const Outcome outcome : {Outcome::Posted, Outcome::NotFound, Outcome::Refused, Outcome::Unreachable}) {
            SCOPED_TRACE(testing::Message() << document.Name << ", outcome " << int(outcome));
            // A new controller for each of the twenty combinations, so requests, documents and
            // failures start out empty.
            FakeController fake;
            fake.start();
            // Names both the call that is made to fail and the path that the post must have.
            const QString key = QStringLiteral("/data/") + document.Path;
            if (outcome == Outcome::NotFound)
                fake.failCall(key, FakeController::Failure::WithStatus(404));
            if (outcome == Outcome::Refused)
                fake.failCall(key, FakeController::Failure::WithStatus(500));
            if (outcome == Outcome::Unreachable)
                fake.failCall(key, FakeController::Failure::Dropped(false));
            // The controller's own answer to the older operation reaches the caller as it is.
            fake.setSoapResult(document.Operation, FakeController::genericResponse(false, QStringLiteral("kept the old one")));
            errors.clear();
            // The context is first set up by the fixture and then pointed at this round's
            // controller, so only the save itself shows up there.
            auto context = online();
            context->SetIpAddress(addressText(fake));

            const GenericResponse answer = awaitTask(document.Save(*context));
            const auto posts = fake.requests();
            ASSERT_FALSE(posts.isEmpty());
            EXPECT_EQ(posts[0].Method, "POST");
            EXPECT_EQ(posts[0].Path, key);
            // The post comes first and with the same body in all four outcomes, also when SOAP
            // follows.
            EXPECT_EQ(posts[0].Body, document.Json);
            const auto soap = fake.soapCalls(document.Operation);
            switch (outcome) {
            case Outcome::Posted:
                EXPECT_TRUE(answer.Success);
                EXPECT_EQ(fake.document(document.Path), document.Json);
                EXPECT_TRUE(soap.isEmpty());
                break;
            // The braces are needed because this case declares a variable, which the later cases
            // could not jump past.
            case Outcome::NotFound: {
                EXPECT_FALSE(answer.Success);
                // The refusal set up above comes through unchanged, so a fallback does not turn
                // into a success just because it was sent.
                EXPECT_EQ(answer.Message, QStringLiteral("kept the old one"));
                ASSERT_EQ(soap.size(), 1);
                EXPECT_EQ(soap[0].Parameter(u"devID")->Text(), QStringLiteral("12"));
                // Compares presence with the expectation, so a zoneID that should not be there
                // fails as well. The text is read only once it is known to exist.
                EXPECT_EQ(soap[0].Parameter(u"zoneID") != nullptr, document.HasZone);
                if (document.HasZone) {
                    EXPECT_EQ(soap[0].Parameter(u"zoneID")->Text(), QStringLiteral("3"));
                }
                // Copied into a document of its own, so that it is written out in the same way as
                // the expected XML.
                pugi::xml_document sent;
                sent.append_copy(soap[0].Parameter(u"xml")->Element.Root().first_child());
                EXPECT_EQ(XmlTest::text(sent), document.Xml);
                break;
            }
            case Outcome::Refused:
                EXPECT_FALSE(answer.Success);
                // The caller can read the status in the message; the 500 is not hidden behind a
                // general text.
                EXPECT_TRUE(answer.Message.value_or(QString()).contains(QStringLiteral("500")));
                EXPECT_TRUE(soap.isEmpty());
                break;
            case Outcome::Unreachable:
                EXPECT_FALSE(answer.Success);
                // With the connection gone, the SOAP operation is not even tried.
                EXPECT_TRUE(soap.isEmpty());
                break;
            }
            // Waits for pending reports, so that an offline text shown late would still be found.
            settle();
            // Only an unreachable controller is an outage: the 404 shows no offline text.
            EXPECT_EQ(errors.contains(OfflineText), outcome == Outcome::Unreachable) << errors.join(u'\n').toStdString();
            EXPECT_EQ(context->State(), outcome == Outcome::Unreachable ? ControllerState::Offline : ControllerState::Online);
        }
    }
}

// The tag comes from the record when saving, so the rules for the path have to hold here as they
// do for a load.
TEST_F(OnlineDocumentsTest, AHostileTagIsNeverPostedElsewhere)
{
    auto context = online();
    const GenericResponse dots = awaitTask(context->SaveEqAsync(12, 3, eqRecord(QStringLiteral(".."))));
    // The save fails before anything is sent, so the fixture's controller has seen no request.
    EXPECT_FALSE(dots.Success);
    EXPECT_TRUE(controller.requests().isEmpty());

    const GenericResponse climbing = awaitTask(context->SaveEqAsync(12, 3, eqRecord(QStringLiteral("../../../"))));
    EXPECT_TRUE(climbing.Success);
    // The first save sent nothing, so this single request is the second save.
    ASSERT_EQ(controller.requests().size(), 1);
    // The trailing slash is escaped too, and the whole tag stays in the segment after the zone.
    EXPECT_EQ(controller.requests()[0].RawPath, QStringLiteral("/data/devices/12/zones/3/..%2F..%2F..%2F"));
    // The controller's configuration, which lies outside the zone's documents, is unchanged.
    EXPECT_EQ(controller.configuration(), "{}");
}
