/*
 * Keeps the fake controller's stored SOAP results in step with a little state: the signed-in user,
 * the network, a clock offset and the stand-by connection count. The constructor stores the
 * results that hold from the start and hooks two signals; after that each arriving request passes
 * through answer(), which can replace a stored result, change the state, or both. Uploads are not
 * copied here but looked up in the controller by a prefixed key when a request names one. The
 * stand-by message goes out from two triggers, a grown connection count and a special command.
 */
#include "RoadAnswers.h"

#include "support/FakeHubs.h"
#include "support/LoadAnswers.h"

#include <QTimer>
#include <QtEndian>

namespace TestController {

namespace {

using Request = TestSupport::FakeController::Request;
using namespace std::chrono_literals;

constexpr auto PingInterval = 15s;
/// The controller's software: a version the console connects to.
constexpr const char* ControllerVersion = "14.2.0";
// Used both ways: GetSystemTime writes with it and SetSystemTime parses with it, so a change here
// alters both. It carries no zone, so a parsed time is taken as local time, like the clock it is
// compared with.
const QString ClockFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");
const Network LoopbackNetwork{QStringLiteral("127.0.0.1"), QStringLiteral("255.0.0.0"), QStringLiteral("0.0.0.0")};

// A missing parameter and one without text both come back as an empty string, so callers cannot
// tell them apart.
QString parameterText(const Request& request, QStringView name)
{
    const TestSupport::FakeController::SoapParameter* parameter = request.Parameter(name);
    return parameter ? parameter->Text().value_or(QString()) : QString();
}

// The results are XML put together by hand, so an ampersand or angle bracket in a name or address
// would break the element around it.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Without a user the list is empty and the count 0, which serves for a refused sign-in, a sign-out
// and a query while nobody is signed in. With one, the same name fills both DisplayName and Name.
QByteArray signedInAnswer(const std::optional<QString>& user)
{
    if (!user)
        return "<d:RootResults/><d:TotalCount>0</d:TotalCount>";
    return "<d:RootResults><a:ApplicationUser><a:DisplayName>" + escaped(*user) + "</a:DisplayName><a:Name>" + escaped(*user)
           + "</a:Name><a:Roles><b:string>WQR Installers</b:string></a:Roles></a:ApplicationUser></d:RootResults>"
             "<d:TotalCount>1</d:TotalCount>";
}

} // namespace

// The controller is held by reference and must outlive this object. m_network has to be settled
// here, before the body calls answerNetwork().
RoadAnswers::RoadAnswers(TestSupport::FakeController& controller, const Site& site)
    : m_controller(controller), m_network(site.OwnNetwork.value_or(LoopbackNetwork))
{
    TestSupport::AnswerLoadQuietly(controller, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"},
                                                                            {QStringLiteral("SoundcardMode"), "None"}}));
    controller.setConfiguration(site.Configuration);
    controller.setDocument(QStringLiteral("versions"), QByteArray(R"([{"ProductName":"WQR","Version":")") + ControllerVersion
                                                           + R"("},{"ProductName":"Orn","Version":")" + MORV_CONSOLE_VERSION + "\"}]");
    // Lists the controller has none of.
    for (const char* none : {"GetOnlineDevices", "GetBackupPaths", "GetLog"})
        controller.setSoapResult(QLatin1String(none), QByteArray());
    controller.setSoapResult(QStringLiteral("GetLevels"), "<d:TotalCount>0</d:TotalCount>");
    // This answer never depends on who was signed in, so it is stored once and answer() only has
    // to clear the user.
    controller.setSoapResult(QStringLiteral("Logout"), signedInAnswer(std::nullopt));
    answerNetwork();
    TestSupport::FakeHubs& hubs = controller.hubs();
    hubs.setPingInterval(PingInterval);
    // Only growth publishes: going from 1 to 2 connections does, from 2 to 1 does not. The lower
    // count is still stored, so that a connection that drops and comes back counts as new.
    connect(&hubs, &TestSupport::FakeHubs::connectionsChanged, this, [this, &hubs] {
        const int open = hubs.openConnections(QStringLiteral("skerrit"));
        if (open > m_skerritConnections)
            publishSkerrit();
        m_skerritConnections = open;
    });
    connect(&controller, &TestSupport::FakeController::requestArrived, this, &RoadAnswers::answer);
}

// The stored result is finished text, not a view of m_network, so this must run again after every
// change of the network.
void RoadAnswers::answerNetwork()
{
    m_controller.setSoapResult(QStringLiteral("GetNetworkProperties"),
                               "<a:NetworkDescription><a:Gateway>" + escaped(m_network.Gateway) + "</a:Gateway><a:IpAddress>"
                                   + escaped(m_network.IpAddress) + "</a:IpAddress><a:MacAddress>00:1d:c1:00:00:01</a:MacAddress>"
                                   "<a:Name>eth0</a:Name><a:Netmask>" + escaped(m_network.Netmask)
                                   + "</a:Netmask></a:NetworkDescription>");
}

void RoadAnswers::publishSkerrit()
{
    const QByteArray configuration = m_controller.configuration();
    // Reading the number parses the whole configuration, so it is done again only when the bytes
    // differ. An empty configuration matches the initial empty copy and leaves the number at 1,
    // the same default OwnControllerOf gives.
    if (configuration != m_readConfiguration) {
        m_systemNumber = OwnControllerOf(configuration).SystemNumber;
        m_readConfiguration = configuration;
    }
    m_controller.hubs().publish(QStringLiteral("skerrit"),
                                QByteArray(R"({"SystemNumber":)") + QByteArray::number(m_systemNumber) + R"(,"MorvActive":true})");
}

// Called before the request is answered: what is set here is its answer.
void RoadAnswers::answer(const Request& request)
{
    const QString& operation = request.SoapOperation;
    if (operation.isEmpty())
        return;
    // The service is checked first because GetUser exists in both branches: here it asks for the
    // session's user, below for a named account. Both store under the one name, so each request
    // must set its own result afresh.
    if (request.SoapService == u"Authentication") {
        if (operation == u"Login") {
            const QString name = parameterText(request, u"userName").trimmed();
            // A name of nothing but spaces signs nobody in and also drops whoever was signed in
            // before.
            m_user = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
            m_controller.setSoapResult(QStringLiteral("Login"), signedInAnswer(m_user));
        } else if (operation == u"Logout") {
            m_user.reset();
        } else if (operation == u"GetUser") {
            m_controller.setSoapResult(QStringLiteral("GetUser"), signedInAnswer(m_user));
        }
        return;
    }
    if (operation == u"GetUser") {
        // The account of whoever signed in; nobody else has one.
        const QString name = parameterText(request, u"userName");
        m_controller.setSoapResult(QStringLiteral("GetUser"), m_user && name == *m_user ? "<a:AdminRights>true</a:AdminRights><a:UserName>"
                                                                                             + escaped(name) + "</a:UserName>"
                                                                                       : QByteArray());
    } else if (operation == u"RunSpecialCommand") {
        // Answered first, then told on the stand-by hub.
        if (parameterText(request, u"command").contains(QLatin1String("SendSkerrit")))
            QTimer::singleShot(0, this, &RoadAnswers::publishSkerrit);
    } else if (operation == u"GetSystemTime") {
        const QDateTime now = QDateTime::currentDateTime().addMSecs(m_clockOffset.count());
        m_controller.setSoapResult(operation, now.toString(ClockFormat).toUtf8());
    } else if (operation == u"SetSystemTime") {
        const QDateTime set = QDateTime::fromString(parameterText(request, u"invariantTime"), ClockFormat);
        const bool read = set.isValid();
        // Keeping the difference rather than the time lets the clock run on. Set to 12:30:00 when
        // this machine says 10:00:00, the offset is 9,000,000 ms, and an hour later GetSystemTime
        // gives 13:30:00. A time that cannot be parsed leaves the offset as it was.
        if (read)
            m_clockOffset = std::chrono::milliseconds(QDateTime::currentDateTime().msecsTo(set));
        m_controller.setSoapResult(operation, TestSupport::FakeController::genericResponse(read, read ? QString() : QStringLiteral("Bad time")));
    } else if (operation == u"SetNetworkProperties") {
        // The order follows Network's fields: address, mask, gateway. All three are replaced at
        // once, so a parameter left out becomes empty.
        m_network = {parameterText(request, u"newIpAddress"), parameterText(request, u"netMask"), parameterText(request, u"gateway")};
        answerNetwork();
    } else if (operation == u"GetTakeFileDuration") {
        // An unknown name yields empty bytes, which are no WAV, so the answer is 0, as for a take
        // in another format.
        const QByteArray take = m_controller.uploadedFiles().value(QStringLiteral("take:") + parameterText(request, u"fileName"));
        m_controller.setSoapResult(operation, QByteArray::number(WavSeconds(take).value_or(0.0)));
    } else if (operation == u"GetHostedImage" || operation == u"GetMicTemplateImage" || operation == u"GetMicTemplateVerticalImage") {
        // An image uploaded is served back; the controller has no other.
        const QString file = operation == u"GetHostedImage"       ? QStringLiteral("alert:") + parameterText(request, u"fileName")
                             : operation == u"GetMicTemplateImage" ? QStringLiteral("template:") + parameterText(request, u"micTemplateId")
                                                                   : QStringLiteral("template-vertical:") + parameterText(request, u"micTemplateId");
        m_controller.setSoapResult(operation, m_controller.uploadedFiles().value(file).toBase64());
    } else if (operation == u"BeginTakeFileDownload") {
        const QString name = parameterText(request, u"fileName");
        // Both iterators below must come from one map that lives as long as they do, hence the
        // local.
        const QMap<QString, QByteArray> uploaded = m_controller.uploadedFiles();
        if (const auto take = uploaded.constFind(QStringLiteral("take:") + name); take != uploaded.cend())
            m_controller.setDownloadableFile(name, *take);
    }
}

// Walks the chunks after the 12-byte header, remembers the byte rate from "fmt " and divides by it
// on reaching "data". With 88200 bytes a second and 176400 bytes of data the result is 2.0.
std::optional<double> RoadAnswers::WavSeconds(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        // The byte rate is the four bytes at offset 8 of the chunk's body, so 12 bytes of body
        // must be present.
        if (id == "fmt " && at + 8 + 12 <= file.size())
            bytesPerSecond = qFromLittleEndian<quint32>(file.constData() + at + 8 + 8);
        if (id == "data") {
            // No "fmt " chunk before the data, or a rate of zero: there is nothing to divide by.
            if (bytesPerSecond == 0)
                return std::nullopt;
            // The size field may claim more than the file holds, so a cut-off file is measured by
            // the bytes present.
            const qsizetype available = std::min<qsizetype>(size, file.size() - at - 8);
            return double(available) / bytesPerSecond;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

} // namespace TestController
