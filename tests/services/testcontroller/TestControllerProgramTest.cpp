// The test controller as a program of its own: started as another process, it says its port,
// answers the console's clients, takes its commands and writes what it was sent to its log.
#include "services/http/ControllerAddress.h"
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/MORVDomainServicesoapClient.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::waitUntil;
using namespace std::chrono_literals;

namespace {

// Each test gets a program, a log folder and a network client of its own. A test calls start()
// first, since url() needs the port it stores; then get() and post() talk to the program over
// HTTP, command() over its standard input and output, and logLines() reads back what it logged.
// The helpers wait with a limit and return what they have when it runs out, so the checks are left
// to the tests.
class TestControllerProgram : public ::testing::Test {
protected:
    ~TestControllerProgram() override
    {
        // An ASSERT that fails leaves the test at once with the program still running. It is ended
        // here, in the destructor's body, because the members go afterwards: the program must be
        // gone before the folder holding its log is removed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    /// Starts the program; its port, or 0 when it said none.
    quint16 start(const QStringList& site = {QStringLiteral("--site"), QStringLiteral("small")})
    {
        // The log option follows whatever site options the test chose, and names the same path
        // that logLines() reads.
        process.start(TestPaths::TestControllerProgram(), site + QStringList{QStringLiteral("--log"), logPath});
        // This wait covers the start of the process as well, so it is longer than the 5 s for
        // later lines.
        const QByteArray first = line(30s);
        // A program that ended early or stayed silent gives an empty line and lands here too. The
        // tests compare the result with 0 and show its standard error.
        if (!first.startsWith("port "))
            return 0;
        // "port 49152" gives "49152" and so 49152. Text that is no number, or one above 65535,
        // converts to 0, the same value as for no port.
        port = first.mid(5).trimmed().toUShort();
        return port;
    }
    /// The next line it printed, without its line end.
    QByteArray line(std::chrono::milliseconds wait = 5s)
    {
        // The end of the process also ends the wait, so a program that crashed doesn't cost the
        // full time. After a timeout readLine() returns what is buffered, which may be nothing.
        waitUntil([this] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, wait);
        return process.readLine().trimmed();
    }
    // Takes the next printed line as the answer, so commands go strictly one at a time: an answer
    // left unread would be taken for that of the next command.
    QByteArray command(const QByteArray& text)
    {
        process.write(text + '\n');
        return line();
    }
    /// A request and its finished reply.
    std::unique_ptr<QNetworkReply> get(const QString& path)
    {
        // The caller owns the reply, which is also a child of the network manager. It must go
        // before the manager does; a local of a test body does, as the fixture outlives it.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url(path))));
        // The outcome of the wait isn't reported. A reply that got no answer in time comes back
        // unfinished, and its status() is 0.
        waitUntil([&] { return reply->isFinished(); });
        return reply;
    }
    std::unique_ptr<QNetworkReply> post(const QString& path, const QByteArray& body)
    {
        QNetworkRequest request(url(path));
        // Without a content type Qt warns and labels the body as form data.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        waitUntil([&] { return reply->isFinished(); });
        return reply;
    }
    // The path brings its own leading slash and may carry a query. It is filled in last, so a
    // percent sign and digit in it aren't taken for a place marker.
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)); }
    // 0 when no HTTP answer came, as the attribute is then unset; no expected status equals it.
    static int status(QNetworkReply& reply) { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    /// The log's lines once it has at least `count`.
    QList<QJsonObject> logLines(qsizetype count) const
    {
        QList<QJsonObject> lines;
        // The file grows while another process writes it, so each try reads it anew from the start
        // and drops the lines of the try before. If the count isn't reached in time, the lines of
        // the last try are returned, which is why callers check the size themselves.
        waitUntil([&] {
            lines.clear();
            QFile file(logPath);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            // The line end after the last entry leaves an empty piece behind it, which is no
            // entry.
            for (const QByteArray& text : file.readAll().split('\n'))
                if (!text.isEmpty())
                    lines.append(QJsonDocument::fromJson(text).object());
            return lines.size() >= count;
        });
        return lines;
    }

    TestSupport::FakeSettings settings{2000};
    // Must stay above logPath, whose initializer asks it for the path; members are initialized in
    // the order they are declared.
    QTemporaryDir folder;
    const QString logPath = folder.filePath(QStringLiteral("requests.jsonl"));
    QProcess process;
    quint16 port = 0;
    QNetworkAccessManager network;
};

// The order of the requests is part of the test: the log is checked by index at the end, so a
// request added in between shifts the entries after it.
TEST_F(TestControllerProgram, ServesTheSiteAnswersTheConsoleAndLogsEveryRequest)
{
    ASSERT_NE(start(), 0) << process.readAllStandardError().toStdString();
    const Helpers::ControllerAddress address(QStringLiteral("127.0.0.1"), port);

    // The data service: the site, and the versions naming the console's own.
    const auto site = get(QStringLiteral("/data/"));
    EXPECT_EQ(status(*site), 200);
    const QJsonObject record = QJsonDocument::fromJson(site->readAll()).object();
    EXPECT_EQ(record.value(QStringLiteral("Devices")).toArray().size(), 6);
    const auto versions = get(QStringLiteral("/data/versions"));
    EXPECT_EQ(status(*versions), 200);
    const QJsonArray products = QJsonDocument::fromJson(versions->readAll()).array();
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].toObject().value(QStringLiteral("ProductName")).toString(), QStringLiteral("WQR"));

    // Whoever signs in is an installer, and the current user until signing out.
    DomainServices::Authentication::AuthenticationServicesoapClient authentication(
        DomainServices::Authentication::AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, address);
    const auto nobody = TestSupport::awaitTask(authentication.GetUserAsync());
    // Nobody being signed in may arrive as no list or as an empty one; both are accepted.
    EXPECT_FALSE(nobody.RootResults && !nobody.RootResults->isEmpty());
    const auto signedIn = TestSupport::awaitTask(authentication.LoginAsync(QStringLiteral("dana"), QStringLiteral("pw"), false, QString()));
    ASSERT_TRUE(signedIn.RootResults && signedIn.RootResults->size() == 1);
    EXPECT_EQ(signedIn.RootResults->first().Name, QStringLiteral("dana"));
    EXPECT_EQ(signedIn.RootResults->first().Roles, QList<QString>{QStringLiteral("WQR Installers")});
    const auto current = TestSupport::awaitTask(authentication.GetUserAsync());
    ASSERT_TRUE(current.RootResults && current.RootResults->size() == 1);
    EXPECT_EQ(current.RootResults->first().Name, QStringLiteral("dana"));

    // The clock and the network of a controller.
    DomainServices::Morv::MORVDomainServicesoapClient domain(
        DomainServices::Morv::MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, address);
    // A missing answer becomes an empty string, which is no valid time and fails the next check.
    const QString time = TestSupport::awaitTask(domain.GetSystemTimeAsync()).value_or(QString());
    EXPECT_TRUE(QDateTime::fromString(time, QStringLiteral("MM/dd/yyyy HH:mm:ss")).isValid()) << time.toStdString();
    const QList<DomainServices::NetworkDescription> networks = TestSupport::awaitTask(domain.GetNetworkPropertiesAsync());
    ASSERT_EQ(networks.size(), 1);
    EXPECT_EQ(networks[0].IpAddress, QStringLiteral("10.0.0.2")) << "the site's local controller's";

    // A body that is no UTF-8 is logged as Base64.
    const QByteArray binary("\xff\xfe\x00\x01", 4);
    // The length 4 given above keeps the zero byte in the array; without it the text would end
    // before that byte.
    EXPECT_EQ(status(*post(QStringLiteral("/data/devices/1/monitortest"), binary)), 200);

    // One entry for each request so far: 0 the site, 1 the versions, 2 GetUser, 3 Login, 4
    // GetUser, 5 GetSystemTime, 6 GetNetworkProperties, 7 the binary post.
    const QList<QJsonObject> lines = logLines(8);
    // Stops the test here if entries are missing, since the indices up to 7 are used below. It
    // also shows that nothing was logged twice.
    ASSERT_EQ(lines.size(), 8);
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].value(QStringLiteral("seq")).toInt(), i + 1);
    EXPECT_EQ(lines[0].value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
    EXPECT_EQ(lines[0].value(QStringLiteral("path")).toString(), QStringLiteral("/data/"));
    // The key has to be there with a null value: an absent key reads as undefined, for which
    // isNull() is false.
    EXPECT_TRUE(lines[0].value(QStringLiteral("soapOperation")).isNull());
    EXPECT_EQ(lines[1].value(QStringLiteral("path")).toString(), QStringLiteral("/data/versions"));
    const QJsonObject login = lines[3];
    EXPECT_EQ(login.value(QStringLiteral("soapService")).toString(), QStringLiteral("Authentication"));
    EXPECT_EQ(login.value(QStringLiteral("soapOperation")).toString(), QStringLiteral("Login"));
    const QJsonArray parameters = login.value(QStringLiteral("parameters")).toArray();
    ASSERT_EQ(parameters.size(), 4);
    // Compares the whole object, so a further member beside name and text would fail.
    EXPECT_EQ(parameters[0].toObject(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("userName")}, {QStringLiteral("text"), QStringLiteral("dana")}}));
    EXPECT_EQ(login.value(QStringLiteral("bodyEncoding")).toString(), QStringLiteral("text"));
    // Matches from the element's local name on, so the namespace prefix in the envelope may be
    // anything.
    EXPECT_TRUE(login.value(QStringLiteral("body")).toString().contains(QStringLiteral("userName>dana</"))) << login.value(QStringLiteral("body")).toString().toStdString();
    EXPECT_EQ(lines[5].value(QStringLiteral("soapService")).toString(), QStringLiteral("MorvDomain"));
    EXPECT_EQ(lines[5].value(QStringLiteral("soapOperation")).toString(), QStringLiteral("GetSystemTime"));
    const QJsonObject posted = lines[7];
    EXPECT_EQ(posted.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(posted.value(QStringLiteral("bodyEncoding")).toString(), QStringLiteral("base64"));
    EXPECT_EQ(QByteArray::fromBase64(posted.value(QStringLiteral("body")).toString().toLatin1()), binary);

    EXPECT_EQ(command("stop"), "ok");
    // It may have ended while the answer to the command was awaited.
    ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished());
    // Checked before the exit code, which means something only after a normal exit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// The answer to each command is awaited before the request it is meant for, so the two can't
// overtake each other on their separate channels.
TEST_F(TestControllerProgram, FailsHoldsAndDropsAsItIsTold)
{
    ASSERT_NE(start({QStringLiteral("--site"), QStringLiteral("empty")}), 0) << process.readAllStandardError().toStdString();
    const auto empty = get(QStringLiteral("/data/"));
    EXPECT_EQ(status(*empty), 200);
    EXPECT_TRUE(empty->readAll().isEmpty()) << "a controller without a configuration";

    // A status or a delay, once.
    EXPECT_EQ(command("fail /data/ 503"), "ok");
    // The temporary reply lives until the end of the full expression, long enough for status() to
    // read it.
    EXPECT_EQ(status(*get(QStringLiteral("/data/"))), 503);
    EXPECT_EQ(command("delay /data/ 50"), "ok");
    // The 200 also shows that the 503 was used up by the one request before.
    EXPECT_EQ(status(*get(QStringLiteral("/data/"))), 200);
    EXPECT_EQ(status(*get(QStringLiteral("/data/"))), 200);
    // Always, until cleared.
    EXPECT_EQ(command("fail /data/versions 500 always"), "ok");
    EXPECT_EQ(status(*get(QStringLiteral("/data/versions"))), 500);
    EXPECT_EQ(status(*get(QStringLiteral("/data/versions"))), 500);
    EXPECT_EQ(command("clear"), "ok");
    EXPECT_EQ(status(*get(QStringLiteral("/data/versions"))), 200);

    // A connection dropped at once, after a while, or when released; each of its own (Qt's client
    // sends a request again on a kept connection that closed without an answer).
    struct Case {
        const char* name;
        QByteArray command;
        // True when the connection stays open until the release command, false when the program
        // closes it unasked.
        bool released;
    };
    const Case cases[] = {
        {"dropped", "drop /data/", false},
        {"held, then dropped", "holddrop /data/ 50", false},
        {"held until released", "hold /data/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(command(c.command), "ok");
        // A count of 0 is met as soon as the file can be read, so this takes the present number of
        // lines without waiting for more.
        const qsizetype before = logLines(0).size();
        QTcpSocket socket;
        QByteArray answered;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answered += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Written while the socket is still connecting; Qt buffers the bytes and sends them once
        // connected. The empty line at the end completes the request.
        socket.write("GET /data/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // The log is the only sign of arrival here, as no answer will come. It also shows that a
        // held request is logged before it is let go.
        ASSERT_EQ(logLines(before + 1).size(), before + 1) << "the request arrived";
        // Only this case can be caught open for certain; in the other two the program may have
        // closed the connection already.
        if (c.released) {
            EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
            EXPECT_EQ(command("release"), "ok");
        }
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_TRUE(answered.isEmpty()) << answered.toStdString();
        // A normal answer on the same path shows that the rule went with the one connection.
        EXPECT_EQ(status(*get(QStringLiteral("/data/"))), 200) << "once";
    }

    // A SOAP call fails by its operation's name.
    DomainServices::Morv::MORVDomainServicesoapClient domain(
        DomainServices::Morv::MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap,
        Helpers::ControllerAddress(QStringLiteral("127.0.0.1"), port));
    EXPECT_EQ(command("fault SaveUserLogAction"), "ok");
    EXPECT_ANY_THROW(TestSupport::awaitTask(domain.SaveUserLogActionAsync(QStringLiteral("dana"), QStringLiteral("Saved"))));
    // The same call again succeeds, so the fault was for one call only.
    EXPECT_TRUE(TestSupport::awaitTask(domain.SaveUserLogActionAsync(QStringLiteral("dana"), QStringLiteral("Saved"))).Success);

    const struct {
        QByteArray command;
        const char* says;
    } refused[] = {
        {"fail /data/", "usage: fail <key> <status> [always]"},
        {"fail /data/ 999", "is no HTTP status"},
        {"delay /data/ soon", "is no count of milliseconds"},
        {"hold /data/ later", "usage: hold <key> [always]"},
        {"publish fault FaultMessageReceived {\"a\":1}", "no JSON array"},
        {"reboot", "unknown command \"reboot\""},
    };
    // Each answer needs the "error " prefix and the given piece somewhere in it, so the wording
    // around the piece may change.
    for (const auto& r : refused) {
        const QByteArray answer = command(r.command);
        EXPECT_TRUE(answer.startsWith("error ") && answer.contains(r.says)) << r.command.toStdString() << " -> " << answer.toStdString();
    }

    // The end of the input stops it.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
}

// The steps depend on each other: negotiating gives the token, the token opens the socket, and the
// handshake must be answered before the publishing is tested.
TEST_F(TestControllerProgram, PublishesToTheOpenConnectionsOfAHub)
{
    ASSERT_NE(start(), 0) << process.readAllStandardError().toStdString();
    const auto negotiated = post(QStringLiteral("/livefeed/signalr/announcementhub/negotiate?negotiateVersion=1"), {});
    ASSERT_EQ(status(*negotiated), 200);
    const QString token = QJsonDocument::fromJson(negotiated->readAll()).object().value(QStringLiteral("connectionToken")).toString();
    QWebSocket socket;
    QStringList received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) { received.append(text); });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/livefeed/signalr/announcementhub?id=%2").arg(port).arg(token)));
    ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    // SignalR's JSON protocol ends each message with the character 0x1e; the handshake names the
    // protocol and its version.
    socket.sendTextMessage(QStringLiteral("{\"protocol\":\"json\",\"version\":1}\x1e"));
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    // An empty object accepts the handshake. Taking it out empties the list, so the next wait ends
    // only with a new message.
    EXPECT_EQ(received.takeFirst(), QStringLiteral("{}\x1e")) << "the handshake";

    // The JSON holds blanks, so everything after the target's name counts as the arguments.
    EXPECT_EQ(command(R"(publish announcement AnnouncementMessageReceived [{"ZoneNumbers": [1, 2]}])"), "ok");
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    // The closing 0x1e is cut off first, as the parser would reject it and give an empty object.
    const QJsonObject invocation = QJsonDocument::fromJson(received.first().chopped(1).toUtf8()).object();
    // Type 1 is an invocation in the SignalR protocol.
    EXPECT_EQ(invocation.value(QStringLiteral("type")).toInt(), 1);
    EXPECT_EQ(invocation.value(QStringLiteral("target")).toString(), QStringLiteral("AnnouncementMessageReceived"));
    EXPECT_EQ(invocation.value(QStringLiteral("arguments")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("ZoneNumbers"), QJsonArray{1, 2}}}}));
    socket.close();
}

} // namespace
