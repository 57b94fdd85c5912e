// The fake controller itself: what later tests lean on.
#include "services/http/HttpError.h"
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/MORVDomainServicesoapClient.h"

#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/HubEndpoint.h"
#include "support/TaskWait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

using namespace DomainServices;
using DomainServices::Morv::MORVDomainServicesoapClient;
using TestSupport::FakeController;

namespace {

// Gives each test a running controller of its own and a client pointed at it, so recorded calls
// and injected failures do not carry over. The members depend on their order: they are built from
// top to bottom and destroyed in reverse.
class FakeControllerTest : public ::testing::Test {
protected:
    // Stands first so that the settings exist before the controller and the client and outlive
    // both.
    TestSupport::FakeSettings settings;
    FakeController controller;
    // Starts the controller while the members are being built, through a comma expression whose
    // value is simply true. It must stay between controller and client: the client's initialiser
    // asks for the address, and a start in SetUp would come too late for that.
    const bool started = (controller.start(), true);
    MORVDomainServicesoapClient client{MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap,
                                       controller.address()};
};

TEST_F(FakeControllerTest, RecordsTheOperationAndItsParametersAsSent)
{
    TestSupport::awaitTask(client.SetLevelAsync(QStringLiteral("10.0.0.3"), 4, Types::DeviceTypes::StationM33, QStringLiteral("Master"), 2, -6, std::nullopt));
    const QList<FakeController::Request> calls = controller.soapCalls(QStringLiteral("SetLevel"));
    // Stops the test here if the call was not recorded, because first() needs a list that is not
    // empty.
    ASSERT_EQ(calls.size(), 1);
    const FakeController::Request& call = calls.first();
    EXPECT_EQ(call.SoapService, QStringLiteral("MorvDomain"));
    QStringList names;
    for (const FakeController::SoapParameter& parameter : call.SoapParameters)
        names.append(parameter.Name);
    // Compares whole lists, so a missing, extra or reordered parameter fails; the seven names
    // follow the order of the arguments above.
    EXPECT_EQ(names, (QStringList{"ip", "deviceID", "deviceType", "name", "zoneId", "level", "nightTimeOffset"}));
    // The enum travels by its name, not by its number.
    EXPECT_EQ(call.Parameter(u"deviceType")->Text(), QStringLiteral("StationM33"));
    EXPECT_EQ(call.Parameter(u"level")->Text(), QStringLiteral("-6"));
    // The absent offset is still sent, as its name in the list above shows, but it carries no
    // text.
    EXPECT_FALSE(call.Parameter(u"nightTimeOffset")->Text().has_value()) << "nil";
}

TEST_F(FakeControllerTest, InjectedFailuresComeOnceOrAlways)
{
    // The false makes the failure last: both calls below throw, and only clearFailures lets the
    // third succeed.
    controller.failCall(QStringLiteral("StartEvent"), FakeController::Failure::WithStatus(500, false));
    EXPECT_THROW(TestSupport::awaitTask(client.StartEventAsync(1)), Helpers::HttpError);
    EXPECT_THROW(TestSupport::awaitTask(client.StartEventAsync(1)), Helpers::HttpError) << "always";
    controller.clearFailures();
    EXPECT_TRUE(TestSupport::awaitTask(client.StartEventAsync(1)).Success);

    // A refusal is an ordinary answer, so the client returns it with Success false and the message
    // instead of throwing.
    controller.setSoapResult(QStringLiteral("StopEvent"), FakeController::genericResponse(false, QStringLiteral("Event 1 is not running")));
    const GenericResponse refused = TestSupport::awaitTask(client.StopEventAsync(1));
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Message, QStringLiteral("Event 1 is not running"));
    EXPECT_FALSE(refused.Value.has_value());
}

// Each client keeps the cookies its own service set, and only those.
TEST_F(FakeControllerTest, EachClientHasItsOwnCookieJar)
{
    // A second client at the same address as the fixture's, so a jar shared per host would show up
    // below.
    DomainServices::Authentication::AuthenticationServicesoapClient authentication(
        DomainServices::Authentication::AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap,
        controller.address());
    // The path "/" makes the cookie valid for the whole host; only separate jars can then keep it
    // out of the other client's calls.
    controller.setAnswerHeaders(QStringLiteral("Login"), {{"Set-Cookie", "session=s1; Path=/"}});
    TestSupport::awaitTask(authentication.LoginAsync(QStringLiteral("ann"), QStringLiteral("pw"), false, QString()));
    TestSupport::awaitTask(authentication.GetUserAsync());
    TestSupport::awaitTask(client.RunSpecialCommandAsync(QStringLiteral("x")));
    // The sign-in went out before any cookie was set, the next call of the same client returns it,
    // and the other client sends none.
    EXPECT_FALSE(controller.soapCalls(QStringLiteral("Login")).first().Header("Cookie").has_value());
    EXPECT_EQ(controller.soapCalls(QStringLiteral("GetUser")).first().Header("Cookie"), "session=s1");
    EXPECT_FALSE(controller.soapCalls(QStringLiteral("RunSpecialCommand")).first().Header("Cookie").has_value());
}

// An upload whose end call the controller refuses left no file there; the next one that succeeds does.
TEST_F(FakeControllerTest, AnUploadCountsOnlyOnceItsEndCallSucceeds)
{
    const QString end = QStringLiteral("EndTakeFileUpload");
    // Runs one whole upload, in the order begin, bytes, end, and returns the end call's answer.
    // The file name is the same each time, so the stored bytes tell which upload counted last.
    const auto upload = [this](const QByteArray& bytes) {
        TestSupport::awaitTask(client.BeginLargeFileUploadAsync());
        TestSupport::awaitTask(client.UploadLargeFileBytesAsync(bytes, qint32(bytes.size())));
        return TestSupport::awaitTask(client.EndTakeFileUploadAsync(1, QStringLiteral("chime.wav"), Types::TakeTypes::Chime));
    };
    // Queues a single refusal: the first end call uses it up and the second gets the usual
    // success.
    controller.queueSoapResults(end, {FakeController::genericResponse(false, QStringLiteral("disk full"))});
    EXPECT_FALSE(upload("ding").Success);
    EXPECT_TRUE(controller.uploadedFiles().isEmpty());
    EXPECT_TRUE(upload("dong").Success);
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:chime.wav")), "dong");
    // The reply is well-formed XML but holds no result element. The client throws on it, and the
    // fake must not count it as a success, so the file stays "dong".
    controller.setSoapReply(end, R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                                 R"(<EndTakeFileUploadResponse xmlns="http://tempuri.org/"/></s:Body></s:Envelope>)");
    EXPECT_ANY_THROW(upload("clang"));
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:chime.wav")), "dong") << "an answer without success";
}

// Chunks up and down, and the update package, give back the same bytes.
TEST_F(FakeControllerTest, ChunkedTransfersKeepTheBytes)
{
    // Not a multiple of the chunk size on purpose: 2,500,000 bytes make two full chunks of
    // 1,048,576 and a last one of 402,848.
    QByteArray take(2'500'000, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : take)
        byte = char(generator.bounded(256));
    const qsizetype chunk = 1'048'576;

    TestSupport::awaitTask(client.BeginLargeFileUploadAsync());
    for (qsizetype offset = 0; offset < take.size(); offset += chunk) {
        QByteArray piece = take.mid(offset, chunk);
        const qint32 count = qint32(piece.size());
        // Pads the last piece with 645,728 zero bytes while count stays 402,848; a fake that
        // ignored the count would store a file that is too long.
        piece.resize(chunk, '\0'); // a reused buffer: only `count` bytes count
        TestSupport::awaitTask(client.UploadLargeFileBytesAsync(piece, count));
    }
    TestSupport::awaitTask(client.EndTakeFileUploadAsync(1, QStringLiteral("chime.wav"), Types::TakeTypes::Chime));
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:chime.wav")), take);

    controller.setDownloadableFile(QStringLiteral("chime.wav"), take);
    controller.setDownloadChunkSize(chunk);
    TestSupport::awaitTask(client.BeginTakeFileDownloadAsync(QStringLiteral("chime.wav"), Types::TakeTypes::Chime));
    QByteArray downloaded;
    // The take needs four rounds, three with data and an empty one; the limit keeps a fake that
    // never sends an empty chunk from looping forever.
    for (int round = 0; round < 10; ++round) {
        // Passes the number of bytes received so far, which goes 0, 1,048,576, 2,097,152 and at
        // last 2,500,000, where nothing is left.
        const QByteArray piece = TestSupport::awaitTask(client.DownloadLargeFileAsync(qint32(downloaded.size())));
        if (piece.isEmpty())
            break;
        downloaded += piece;
    }
    EXPECT_EQ(downloaded, take) << "ends with an empty chunk";

    TestSupport::awaitTask(client.ResetUpdateFileAsync());
    // The pieces are joined in list order: 102,400 bytes and the next 50 make the first 102,450
    // bytes of the take.
    TestSupport::awaitTask(client.BuildUpdateFileAsync({take.left(102'400), take.mid(102'400, 50)}));
    TestSupport::awaitTask(client.SaveUpdateFileAsync());
    EXPECT_EQ(controller.updatePackage(), take.left(102'450));
}

// The data service keeps what it was given: the configuration and each per-device document.
TEST_F(FakeControllerTest, KeepsThePostedDocumentsAndRecordsTheLiveFeedPosts)
{
    QNetworkAccessManager manager;
    // Sends one request, waits until it has finished and returns its status with its body. The
    // reply is freed on return, so the body is read out before that.
    auto send = [&](const QByteArray& verb, const QUrl& url, const QByteArray& body = {}) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, verb, body));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return reply->isFinished(); }));
        return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    const Helpers::ControllerAddress address = controller.address();
    // Nothing has been posted at this address yet; after the post below the same request answers
    // 200 with the document.
    EXPECT_EQ(send("GET", address.DataService(u"devices/3/zones/1/eq")).first, 404);
    send("POST", address.DataService(u"devices/3/zones/1/eq"), R"({"ID":1})");
    EXPECT_EQ(send("GET", address.DataService(u"devices/3/zones/1/eq")), std::pair(200, QByteArray(R"({"ID":1})")));
    // This address answers with an empty list although nothing was posted to it, unlike the
    // per-device one.
    EXPECT_EQ(send("GET", address.DataService(u"versions")), std::pair(200, QByteArray("[]")));
    EXPECT_EQ(send("POST", address.LiveFeedPost(u"fault"), R"({"Id":4})").first, 200);
    EXPECT_EQ(controller.requests().last().Path, QStringLiteral("/livefeed/fault"));
    EXPECT_EQ(controller.requests().last().Body, R"({"Id":4})");
}

// A stand-in for the hubs: the fake only routes to them.
class RecordingHubs : public TestSupport::HubEndpoint {
public:
    // Notes the hub path and query it was given; the fake passes the status and body on as the
    // HTTP answer.
    NegotiateAnswer Negotiate(const QString& hubPath, const QUrlQuery& query) override
    {
        negotiated.append(hubPath + u'?' + query.toString());
        return {200, R"({"connectionToken":"t1"})"};
    }
    void Accept(QWebSocket* socket, const QString& hubPath, const QUrlQuery& query) override
    {
        accepted.append(hubPath + u'?' + query.toString());
        // Takes ownership of the socket and keeps it for as long as this object lives; destroying
        // it at the end of Accept would close the connection.
        sockets.emplace_back(socket);
        socket->sendTextMessage(QStringLiteral("hello"));
    }
    QStringList negotiated, accepted;
    std::vector<std::unique_ptr<QWebSocket>> sockets;
};

TEST_F(FakeControllerTest, HandsTheHubRequestsToItsHubEndpoint)
{
    QNetworkAccessManager manager;
    const QUrl hub = controller.address().Hub(u"fault");
    QUrl negotiate = hub;
    // Adds the negotiate step to the hub's path; the endpoint is later given the path without it.
    negotiate.setPath(hub.path() + QStringLiteral("/negotiate"));
    negotiate.setQuery(QStringLiteral("negotiateVersion=1"));
    // Used twice with the same request, before and after an endpoint is set, so only the endpoint
    // can explain the different answers.
    auto post = [&] {
        QNetworkRequest request(negotiate);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return reply->isFinished(); }));
        return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    EXPECT_EQ(post().first, 404) << "no hubs yet";

    RecordingHubs hubs;
    controller.setHubEndpoint(&hubs);
    EXPECT_EQ(post(), std::pair(200, QByteArray(R"({"connectionToken":"t1"})")));
    EXPECT_EQ(hubs.negotiated, QStringList{QStringLiteral("/livefeed/signalr/faulthub?negotiateVersion=1")});

    // Hides the fixture's SOAP client of the same name for the rest of this test.
    QWebSocket client;
    QStringList received;
    // Connected before the socket opens, so the greeting cannot arrive unheard.
    QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& text) { received.append(text); });
    QUrl socketUrl = hub;
    // QWebSocket needs a web socket scheme; the token from the negotiate answer then goes along as
    // the id.
    socketUrl.setScheme(QStringLiteral("ws"));
    socketUrl.setQuery(QStringLiteral("id=t1"));
    client.open(socketUrl);
    // The greeting is sent at the end of Accept, so once it is here the handshake is done and the
    // accepted list is filled.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !received.isEmpty(); })) << client.errorString().toStdString();
    EXPECT_EQ(hubs.accepted, QStringList{QStringLiteral("/livefeed/signalr/faulthub?id=t1")});
    EXPECT_EQ(received, QStringList{QStringLiteral("hello")});
    client.close();
}

} // namespace
