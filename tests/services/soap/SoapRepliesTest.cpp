// What the console reads back: every value form, the faults, and each way a reply can be wrong.
#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/MORVDomainServicesoapClient.h"
#include "services/soap/SoapFault.h"

#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DomainServices;
using DomainServices::Morv::MORVDomainServicesoapClient;
using TestSupport::FakeController;

namespace {

class SoapReplies : public ::testing::Test {
protected:
    template <class T> T run(QCoro::Task<T> task) { return TestSupport::awaitTask(std::move(task)); }

    TestSupport::FakeSettings settings;
    FakeController controller;
    const bool started = (controller.start(), true);
    MORVDomainServicesoapClient client{MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap,
                                       controller.address()};
};

TEST_F(SoapReplies, EveryValueFormReadsBack)
{
    controller.setSoapResult(QStringLiteral("GetOnlineDevices"),
                             "<a:DiscoveredDevice><a:DanteModules><a:DanteModule><a:Name>d1</a:Name><a:Receivers><b:string>r1</b:string>"
                             "<b:string>r2</b:string></a:Receivers><a:Transmitters i:nil=\"true\"/></a:DanteModule></a:DanteModules>"
                             "<a:Description i:nil=\"true\"/><a:DeviceName>Lobby</a:DeviceName><a:FrameNumber>3</a:FrameNumber>"
                             "<a:GroupNumber i:nil=\"true\"/><a:ID>7</a:ID><a:IpAddresses><b:string>10.0.0.7</b:string></a:IpAddresses>"
                             "<a:IsHorizontal>true</a:IsHorizontal><a:IsOnline>1</a:IsOnline><a:Location></a:Location><a:Macs/>"
                             "<a:Model>M33</a:Model><a:Type>StationM33</a:Type><a:Version>2.1</a:Version><a:WEMBOType>WemboC</a:WEMBOType>"
                             "</a:DiscoveredDevice><a:DiscoveredDevice><a:ID>8</a:ID></a:DiscoveredDevice>");
    const QList<DiscoveredDevice> devices = run(client.GetOnlineDevicesAsync());
    ASSERT_EQ(devices.size(), 2);
    DiscoveredDevice expected;
    expected.DanteModules = QList<DanteModule>{{QStringLiteral("d1"), QList<QString>{QStringLiteral("r1"), QStringLiteral("r2")}, std::nullopt}};
    expected.DeviceName = QStringLiteral("Lobby");
    expected.FrameNumber = 3;
    expected.ID = 7;
    expected.IpAddresses = QList<QString>{QStringLiteral("10.0.0.7")};
    expected.IsHorizontal = true;
    expected.IsOnline = true;
    expected.Location = QStringLiteral("");
    expected.Macs = QList<QString>{};
    expected.Model = QStringLiteral("M33");
    expected.Type = Types::DeviceTypes::StationM33;
    expected.Version = QStringLiteral("2.1");
    expected.WEMBOType = Types::WEMBOType::WemboC;
    EXPECT_EQ(devices[0], expected);
    EXPECT_EQ(devices[1].ID, 8) << "missing members read as their defaults";
    EXPECT_FALSE(devices[1].DeviceName.has_value());

    // The base contract's member comes first, in its own namespace.
    controller.setSoapResult(QStringLiteral("GetLevels"),
                             "<d:TotalCount>2</d:TotalCount><d:RootResults><a:DeviceLevel><a:Level>-6.5</a:Level><a:Name>Master</a:Name>"
                             "<a:Zone i:nil=\"true\"/></a:DeviceLevel><a:DeviceLevel><a:Level>INF</a:Level><a:Zone>2</a:Zone></a:DeviceLevel></d:RootResults>");
    const QueryResultOfDeviceLevel levels = run(client.GetLevelsAsync(QStringLiteral("10.0.0.7"), Types::DeviceTypes::StationM33, {}, 1, {}));
    EXPECT_EQ(levels.TotalCount, 2);
    ASSERT_TRUE(levels.RootResults && levels.RootResults->size() == 2);
    EXPECT_EQ(levels.RootResults->at(0).Level, -6.5);
    EXPECT_FALSE(levels.RootResults->at(0).Zone.has_value());
    EXPECT_TRUE(std::isinf(levels.RootResults->at(1).Level));
    EXPECT_EQ(levels.RootResults->at(1).Zone, 2);

    controller.setSoapResult(QStringLiteral("GetSystemTime"), "2026-12-28T21:00:00");
    EXPECT_EQ(run(client.GetSystemTimeAsync()), QStringLiteral("2026-12-28T21:00:00"));
    controller.setSoapResult(QStringLiteral("GetTakeFileDuration"), "12.25");
    EXPECT_EQ(run(client.GetTakeFileDurationAsync(QStringLiteral("a.wav"))), 12.25);
    controller.setSoapResult(QStringLiteral("GetMicTemplateImage"), "iVBO\r\nRw0K");
    EXPECT_EQ(run(client.GetMicTemplateImageAsync(4)), QByteArray::fromBase64("iVBORw0K"));
    controller.setSoapResult(QStringLiteral("GetBackupPaths"), "<b:string>/a</b:string><b:string>/b</b:string>");
    EXPECT_EQ(run(client.GetBackupPathsAsync()), (QList<QString>{QStringLiteral("/a"), QStringLiteral("/b")}));
    controller.setSoapResult(QStringLiteral("GetLog"),
                             "<a:LogEntry><a:EntryType>Info</a:EntryType><a:Message>up</a:Message><a:Source i:nil=\"true\"/>"
                             "<a:Time>2026-12-28T21:00:00.5Z</a:Time></a:LogEntry>");
    const QList<LogEntry> log = run(client.GetLogAsync(QStringLiteral("System")));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].Time, *Model::DateTime::fromParts(2026, 12, 28, 21, 0, 0, 5'000'000, Model::DateTime::Kind::Utc));

    // An element result, with the namespaces it leans on from its result element.
    controller.setSoapResult(QStringLiteral("GetSkerritXml"), "<Skerrit Mode=\"1\"><a:Peer>x</a:Peer></Skerrit>");
    const std::optional<XElement> skerrit = run(client.GetSkerritXmlAsync());
    ASSERT_TRUE(skerrit.has_value());
    EXPECT_STREQ(skerrit->Root().name(), "Skerrit");
    EXPECT_EQ(XElement::Parse(skerrit->ToText()).Root().attribute("xmlns:a").value(),
              std::string("http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Entities"));
    controller.setSoapResult(QStringLiteral("GetSkerritXml"), std::nullopt);
    EXPECT_FALSE(run(client.GetSkerritXmlAsync()).has_value()) << "a missing element result reads as none";
    controller.setSoapResult(QStringLiteral("GetSkerritXml"), "");
    EXPECT_FALSE(run(client.GetSkerritXmlAsync()).has_value()) << "an empty element result reads as none";
}

TEST_F(SoapReplies, AnEmptyQueryResultSignsNobodyIn)
{
    Authentication::AuthenticationServicesoapClient authentication(
        Authentication::AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, controller.address());
    controller.setSoapResult(QStringLiteral("Login"), "<d:TotalCount>0</d:TotalCount>");
    const QueryResultOfApplicationUser none = run(authentication.LoginAsync(QStringLiteral("ann"), QStringLiteral("pw"), false, QString()));
    EXPECT_EQ(none.TotalCount, 0);
    EXPECT_FALSE(none.RootResults.has_value());

    controller.setSoapResult(QStringLiteral("GetUser"),
                             "<d:TotalCount>1</d:TotalCount><d:IncludedResults><a:anyType>x</a:anyType></d:IncludedResults><d:RootResults>"
                             "<a:ApplicationUser><a:DisplayName>Ann</a:DisplayName><a:Name>ann</a:Name><a:Roles><b:string>WQR Users</b:string>"
                             "</a:Roles></a:ApplicationUser></d:RootResults>");
    const QueryResultOfApplicationUser users = run(authentication.GetUserAsync());
    ASSERT_TRUE(users.RootResults && users.RootResults->size() == 1);
    EXPECT_EQ(users.RootResults->first().Roles, QList<QString>{QStringLiteral("WQR Users")});
    ASSERT_TRUE(users.IncludedResults.has_value());
    EXPECT_EQ(users.IncludedResults->size(), 1) << "items of any contract are kept as their XML";
}

TEST_F(SoapReplies, AFaultCarriesEveryField)
{
    DomainServiceFault full{17, QStringLiteral("Zone 4 is locked"), true,
                            QList<ValidationResultInfo>{{3, QStringLiteral("bad name"), QList<QString>{QStringLiteral("Name"), QStringLiteral("ID")},
                                                         QStringLiteral("at Check()")},
                                                        {0, std::nullopt, std::nullopt, std::nullopt}},
                            QStringLiteral("at Save()")};
    controller.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithFault(full, QStringLiteral("Refused")));
    try {
        run(client.RunSpecialCommandAsync(QStringLiteral("<SendAllConfig />")));
        ADD_FAILURE() << "the fault was not raised";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.Operation(), QStringLiteral("RunSpecialCommand"));
        EXPECT_EQ(fault.Code(), QStringLiteral("s:Client"));
        EXPECT_EQ(fault.Reason(), QStringLiteral("Refused"));
        ASSERT_TRUE(fault.Detail().has_value());
        EXPECT_EQ(*fault.Detail(), full);
    }

    const DomainServiceFault brief{0, QStringLiteral("No"), false, std::nullopt, std::nullopt};
    controller.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithFault(brief, QStringLiteral("No")));
    try {
        run(client.RunSpecialCommandAsync(QStringLiteral("x")));
        ADD_FAILURE() << "the fault was not raised";
    } catch (const SoapFault& fault) {
        ASSERT_TRUE(fault.Detail().has_value());
        EXPECT_EQ(*fault.Detail(), brief) << "only ErrorMessage and IsDomainException";
    }
}

enum class Raised { Read, Http, Communication, Unreadable };

struct BadReply {
    const char* name;
    std::function<void(FakeController&)> arrange;
    std::function<QCoro::Task<void>(MORVDomainServicesoapClient&)> call;
    Raised raised;
    const char* says; // a part of the message
    // The request's overall deadline; none but the trickle's is meant to be reached, so the others
    // keep a long one that a loaded machine does not reach either.
    int deadlineMs = 60'000;
};

template <class T> QCoro::Task<void> discard(QCoro::Task<T> task)
{
    co_await std::move(task);
}

auto runSpecialCommand = [](MORVDomainServicesoapClient& c) { return discard(c.RunSpecialCommandAsync(QStringLiteral("x"))); };
auto result(const char* operation, std::optional<QByteArray> content)
{
    return [=](FakeController& f) { f.setSoapResult(QString::fromLatin1(operation), content); };
}
auto reply(const char* operation, QByteArray envelope)
{
    return [=](FakeController& f) { f.setSoapReply(QString::fromLatin1(operation), envelope); };
}

/// The first half of a gzip stream of a whole reply: the body ends before its compressed data does.
QByteArray cutGzip()
{
    const QByteArray envelope = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><RunSpecialCommandResponse )"
                                R"(xmlns="http://tempuri.org/"><RunSpecialCommandResult>)" + QByteArray(400, 'x') +
                                R"(</RunSpecialCommandResult></RunSpecialCommandResponse></s:Body></s:Envelope>)";
    const QByteArray zlib = qCompress(envelope);
    // qCompress: a 4-byte length, a 2-byte zlib header, the raw deflate data, a 4-byte checksum.
    const QByteArray deflate = zlib.mid(6, zlib.size() - 10);
    const QByteArray gzip = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + deflate;
    return gzip.left(gzip.size() / 2);
}

const BadReply kBadReplies[] = {
    {"NotXml", reply("RunSpecialCommand", "<s:Envelope"), runSpecialCommand, Raised::Read, "operation `RunSpecialCommand`: the reply is not XML"},
    {"NoEnvelope", reply("RunSpecialCommand", "<Envelope><Body/></Envelope>"), runSpecialCommand, Raised::Read, "no SOAP envelope"},
    {"NoResponseElement", reply("RunSpecialCommand", R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body/></s:Envelope>)"),
     runSpecialCommand, Raised::Read, "no `RunSpecialCommandResponse` element"},
    {"NoValueResult", result("RunSpecialCommand", std::nullopt), runSpecialCommand, Raised::Read,
     "operation `RunSpecialCommand`: the reply has no `RunSpecialCommandResult` element"},
    {"BadBase64", result("DownloadLargeFile", "AB$C"), [](auto& c) { return discard(c.DownloadLargeFileAsync(0)); }, Raised::Read,
     "operation `DownloadLargeFile`: the text is not Base64"},
    {"NumberOutOfRange", result("GetLevels", "<d:TotalCount>2147483648</d:TotalCount>"),
     [](auto& c) { return discard(c.GetLevelsAsync(QString(), Types::DeviceTypes::Unknown, {}, 0, {})); }, Raised::Read,
     "member `TotalCount`: '2147483648' is not an int"},
    {"ByteOutOfRange", result("GetApplicationSettings", "<a:NumberingScheme>256</a:NumberingScheme>"),
     [](auto& c) { return discard(c.GetApplicationSettingsAsync()); }, Raised::Read, "member `NumberingScheme`: '256' is not an unsignedByte"},
    {"UnknownEnumName", result("GetOnlineDevices", "<a:DiscoveredDevice/><a:DiscoveredDevice><a:Type>Toaster</a:Type></a:DiscoveredDevice>"),
     [](auto& c) { return discard(c.GetOnlineDevicesAsync()); }, Raised::Read, "operation `GetOnlineDevices`, member `[1].Type`: 'Toaster'"},
    {"NotABoolean", result("GetUser", "<a:AdminRights>maybe</a:AdminRights>"), [](auto& c) { return discard(c.GetUserAsync(QStringLiteral("ann"))); },
     Raised::Read, "member `AdminRights`: 'maybe' is not a boolean"},
    {"NilForAValue", result("GetApplicationSettings", "<a:Permissions><a:ADIntegration i:nil=\"true\"/></a:Permissions>"),
     [](auto& c) { return discard(c.GetApplicationSettingsAsync()); }, Raised::Read, "member `Permissions.ADIntegration`: nil is no value here"},
    {"NestedTooDeep", result("GetSkerritXml", QByteArray("<e>").repeated(400) + QByteArray("</e>").repeated(400)),
     [](auto& c) { return discard(c.GetSkerritXmlAsync()); }, Raised::Read, "nests deeper than"},
    {"StatusWithoutFault", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithStatus(503)); },
     runSpecialCommand, Raised::Http, "answered 503"},
    {"Redirect", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithStatus(307)); },
     runSpecialCommand, Raised::Http, "answered 307"},
    {"HeldPastTheTimeOut", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Held()); },
     runSpecialCommand, Raised::Communication, "No answer in time"},
    {"DroppedConnection", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Dropped(false)); },
     runSpecialCommand, Raised::Communication, "The connection dropped"},
    {"TooLarge", result("GetSystemTime", QByteArray(70000, 'x')), [](auto& c) { return discard(c.GetSystemTimeAsync()); }, Raised::Communication,
     "too large"},
    // Every member in a namespace the contract does not use: no all-default record.
    {"MembersOfAnotherNamespace",
     result("GetLevels", R"(<z:Success xmlns:z="urn:elsewhere">true</z:Success><z:TotalCount xmlns:z="urn:elsewhere">3</z:TotalCount>)"),
     [](auto& c) { return discard(c.GetLevelsAsync(QString(), Types::DeviceTypes::Unknown, {}, 0, {})); }, Raised::Read,
     "operation `GetLevels`: none of the members of `QueryResultOfDeviceLevel`"},
    // A byte every 20 ms never pauses long enough for the transfer time-out; the deadline ends it.
    {"TricklesPastTheDeadline", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Trickled(20)); },
     runSpecialCommand, Raised::Communication, "did not complete within 300 ms", 300},
    // A 200 answer whose gzip body does not decompress is an answer that cannot be read, never
    // "no answer in time".
    {"BrokenGzipBody",
     [](FakeController& f) {
         f.setAnswerHeaders(QStringLiteral("RunSpecialCommand"), {{"Content-Encoding", "gzip"}});
         f.setSoapReply(QStringLiteral("RunSpecialCommand"), QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8) + QByteArray(200, 'z'));
     },
     runSpecialCommand, Raised::Read, "operation `RunSpecialCommand`: the reply is not XML"},
    {"CutGzipBody",
     [](FakeController& f) {
         f.setAnswerHeaders(QStringLiteral("RunSpecialCommand"), {{"Content-Encoding", "gzip"}});
         f.setSoapReply(QStringLiteral("RunSpecialCommand"), cutGzip());
     },
     runSpecialCommand, Raised::Read, "operation `RunSpecialCommand`: the reply is not XML"},
};

class BadReplies : public ::testing::TestWithParam<BadReply> {};

TEST_P(BadReplies, FailWithTheirTypeAndSayWhere)
{
    const BadReply& bad = GetParam();
    TestSupport::FakeSettings settings;
    settings->SetMaxControllerReplyBytes(65536);
    // The trickle's is shorter than the transfer time-out (400 ms): a trickled status line counts
    // as no progress.
    settings->SetControllerRequestDeadlineMs(bad.deadlineMs);
    FakeController controller;
    controller.start();
    bad.arrange(controller);
    MORVDomainServicesoapClient client(MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, controller.address());
    std::string message;
    Raised raised{};
    try {
        TestSupport::awaitTask(bad.call(client));
        ADD_FAILURE() << "the reply was taken";
        return;
    } catch (const SoapReadError& error) {
        raised = Raised::Read;
        message = error.what();
    } catch (const Helpers::HttpError& error) {
        raised = Raised::Http;
        message = error.what();
    } catch (const Helpers::CommunicationError& error) {
        raised = Raised::Communication;
        message = error.what();
    } catch (const Logging::LocatedException& error) {
        raised = Raised::Unreadable;
        message = error.what();
    }
    EXPECT_EQ(int(raised), int(bad.raised)) << message;
    EXPECT_NE(message.find(bad.says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Table, BadReplies, ::testing::ValuesIn(kBadReplies), [](const auto& info) { return std::string(info.param.name); });

} // namespace
