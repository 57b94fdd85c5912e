#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"
#include "services/http/QivRequests.h"
#include "services/soap/contracts/NetworkDescription.h"
#include "services/soap/contracts/TakeFormatEntry.h"
#include "services/soap/contracts/VersionInfo.h"

#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

using DomainServices::NetworkDescription;
using Helpers::CommunicationError;
using Helpers::HttpError;
using TestSupport::FakeController;

namespace {

class QivRequests : public ::testing::Test {
protected:
    void SetUp() override { controller.start(); }
    QUrl url(QStringView relative = {}) const { return controller.address().DataService(relative); }

    TestSupport::FakeSettings settings;
    FakeController controller;
    QNetworkAccessManager manager;
};

TEST_F(QivRequests, AGetSendsTheTwoJsonHeadersAndNoCredentials)
{
    controller.setDocument(QStringLiteral("network"), R"({"IpAddress":"10.0.0.2","Name":"eth0"})");
    const NetworkDescription read = TestSupport::awaitTask(Helpers::QivGetAsync<NetworkDescription>(manager, url(u"network")));
    EXPECT_EQ(read.IpAddress, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(read.Name, QStringLiteral("eth0"));

    const FakeController::Request sent = controller.requests().last();
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Path, QStringLiteral("/data/network"));
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("Accept"), "application/json");
    EXPECT_FALSE(sent.Header("Authorization").has_value());
    QList<QByteArray> names;
    for (const auto& header : sent.Headers)
        names.append(header.first.toLower());
    EXPECT_LT(names.indexOf("content-type"), names.indexOf("accept")) << "in this order";

    controller.setDocument(QStringLiteral("versions"), R"([{"ProductName":"Core","Version":"4.2"},{"ProductName":"Web"}])");
    const auto versions = TestSupport::awaitTask(Helpers::QivGetAsync<QList<DomainServices::VersionInfo>>(manager, url(u"versions")));
    ASSERT_EQ(versions.size(), 2);
    EXPECT_EQ(versions[0].Version, QStringLiteral("4.2"));
    EXPECT_FALSE(versions[1].Version.has_value());
}

TEST_F(QivRequests, APostSendsBasicCredentialsFromTheSettings)
{
    EXPECT_EQ(settings->DataServiceUserName(), QStringLiteral("qiv"));
    EXPECT_EQ(settings->DataServicePassword(), QStringLiteral("korbal"));
    TestSupport::awaitTask(Helpers::QivPostAsync(manager, url(), NetworkDescription{{}, QStringLiteral("10.0.0.9"), {}, {}, {}}));
    EXPECT_EQ(controller.requests().last().Header("Authorization"), "Basic " + QByteArray("qiv:korbal").toBase64());
    EXPECT_EQ(controller.configuration(), R"({"IpAddress":"10.0.0.9"})") << "the POST replaces the kept configuration";

    settings->SetDataServiceUserName(QStringLiteral("site"));
    settings->SetDataServicePassword(QStringLiteral("s3cret:x"));
    const Helpers::HttpResponse answer = TestSupport::awaitTask(Helpers::QivPostAsync(manager, url(u"devices/3/monitortest"), DomainServices::TakeFormatEntry{}));
    EXPECT_EQ(answer.Status, 200);
    const FakeController::Request sent = controller.requests().last();
    EXPECT_EQ(sent.Header("Authorization"), "Basic " + QByteArray("site:s3cret:x").toBase64());
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("Accept"), "application/json");
    EXPECT_EQ(sent.Body, "{}") << "a record with nothing set still posts an object";
    QList<QByteArray> names;
    for (const auto& header : sent.Headers)
        names.append(header.first.toLower());
    EXPECT_LT(names.indexOf("authorization"), names.indexOf("content-type"));
    EXPECT_LT(names.indexOf("content-type"), names.indexOf("accept"));
    EXPECT_EQ(controller.document(QStringLiteral("devices/3/monitortest")), "{}");
}

// Each way a request can fail reaches the caller as its own type, so a refusal can be told from
// an outage.
TEST_F(QivRequests, EachFailureHasItsType)
{
    auto get = [&](const QUrl& where) { return TestSupport::awaitTask(Helpers::QivGetAsync<NetworkDescription>(manager, where)); };
    auto post = [&](const QUrl& where) { return TestSupport::awaitTask(Helpers::QivPostAsync(manager, where, NetworkDescription{})); };

    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(500));
    try {
        get(url());
        ADD_FAILURE() << "a 500 answer was taken";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Status(), 500);
        EXPECT_EQ(error.Url(), url());
    }
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(500));
    EXPECT_THROW(post(url()), HttpError);
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(302));
    EXPECT_THROW(get(url()), HttpError) << "a redirect is not followed";

    auto expectCommunication = [&](auto call, CommunicationError::Kind kind, const char* what) {
        try {
            call();
            ADD_FAILURE() << what << ": no error";
        } catch (const CommunicationError& error) {
            EXPECT_EQ(error.kind(), kind) << what << ": " << error.what();
        }
    };
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::Held());
    expectCommunication([&] { get(url()); }, CommunicationError::Kind::TimedOut, "held GET");
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::Held());
    expectCommunication([&] { post(url()); }, CommunicationError::Kind::TimedOut, "held POST");
    // Always: the network layer sends a GET once more when a kept-alive connection closes.
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::Dropped(false));
    expectCommunication([&] { get(url()); }, CommunicationError::Kind::Dropped, "dropped GET");
    expectCommunication([&] { post(url()); }, CommunicationError::Kind::Dropped, "dropped POST");
    controller.clearFailures();

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 unused = closed.serverPort();
    closed.close();
    expectCommunication([&] { get(Helpers::ControllerAddress(QStringLiteral("127.0.0.1"), unused).DataService()); },
                        CommunicationError::Kind::NoConnection, "no controller");

    settings->SetMaxControllerReplyBytes(64);
    controller.setConfiguration(QByteArray(200, ' ') + "{}");
    expectCommunication([&] { get(url()); }, CommunicationError::Kind::TooLarge, "too large");
    settings->SetMaxControllerReplyBytes(1 << 20);

    controller.setConfiguration(R"({"IpAddress":{}})");
    try {
        get(url());
        ADD_FAILURE() << "a body that is not the record was taken";
    } catch (const Model::Json::JsonError& error) {
        EXPECT_EQ(error.path(), QStringLiteral("IpAddress"));
    }
    controller.setConfiguration("<html/>");
    EXPECT_THROW(get(url()), Model::Json::JsonError);

    controller.setConfiguration("{}");
    EXPECT_NO_THROW(get(url())) << "every failure above was injected once";
}

TEST(ControllerAddress, BuildsEveryUrlFromTheHost)
{
    using Helpers::ControllerAddress;
    struct Row {
        ControllerAddress address;
        QString data, hub, soap;
    };
    const Row rows[] = {
        {ControllerAddress(QStringLiteral("10.1.2.3")), QStringLiteral("http://10.1.2.3/data/devices/3/zones/1/eq"),
         QStringLiteral("http://10.1.2.3/livefeed/signalr/faulthub"), QStringLiteral("http://10.1.2.3/Orn/x.svc/soap")},
        {ControllerAddress(QStringLiteral("fd00::5")), QStringLiteral("http://[fd00::5]/data/devices/3/zones/1/eq"),
         QStringLiteral("http://[fd00::5]/livefeed/signalr/faulthub"), QStringLiteral("http://[fd00::5]/Orn/x.svc/soap")},
        {ControllerAddress(QStringLiteral("[fd00::5]"), 8080), QStringLiteral("http://[fd00::5]:8080/data/devices/3/zones/1/eq"),
         QStringLiteral("http://[fd00::5]:8080/livefeed/signalr/faulthub"), QStringLiteral("http://[fd00::5]:8080/Orn/x.svc/soap")},
        {ControllerAddress(QStringLiteral(" controller.site "), 81), QStringLiteral("http://controller.site:81/data/devices/3/zones/1/eq"),
         QStringLiteral("http://controller.site:81/livefeed/signalr/faulthub"), QStringLiteral("http://controller.site:81/Orn/x.svc/soap")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.address.DataService(u"devices/3/zones/1/eq").toString(), row.data);
        EXPECT_EQ(row.address.Hub(u"fault").toString(), row.hub);
        EXPECT_EQ(row.address.Url(u"/Orn/x.svc/soap").toString(), row.soap);
    }
    EXPECT_EQ(ControllerAddress(QStringLiteral("10.1.2.3")).DataService({}, true).toString(), QStringLiteral("https://10.1.2.3/data/"));
    EXPECT_EQ(ControllerAddress(QStringLiteral("10.1.2.3")).LiveFeedPost(u"fault").toString(), QStringLiteral("http://10.1.2.3/livefeed/fault"));
    for (const char* bad : {"", "a/b", "user@host", "10.0.0.1:80", "ho st", "http://x"})
        EXPECT_THROW(ControllerAddress(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

TEST(ControllerAddress, ReadsTheTextAnOnlineContextIsGiven)
{
    using Helpers::ControllerAddress;
    struct Row {
        const char* text;
        const char* url;
    };
    const Row rows[] = {
        {"10.0.0.5", "http://10.0.0.5/x"},           {"10.0.0.5:8080", "http://10.0.0.5:8080/x"},
        {"fd00::5", "http://[fd00::5]/x"},           {"[fd00::5]", "http://[fd00::5]/x"},
        {"[fd00::5]:8080", "http://[fd00::5]:8080/x"}, {"controller.site:81", "http://controller.site:81/x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ControllerAddress::FromText(QString::fromLatin1(row.text)).Url(u"/x").toString(), QString::fromLatin1(row.url)) << row.text;
    for (const char* bad : {"", "10.0.0.5:0", "10.0.0.5:99999", "a/b"})
        EXPECT_THROW(ControllerAddress::FromText(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

} // namespace
