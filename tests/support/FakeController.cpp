/*
 * Answers HTTP, SOAP and web socket traffic on a loopback port in place of a real controller. Each
 * request is recorded and announced first; then hub paths go to the hub endpoint, a failure
 * scripted for the path or operation takes effect, and otherwise soap() or dataService() builds
 * the answer. The answers come from members that the test sets and that the client's own posts and
 * uploads change, so a later read sees an earlier write. The test calls start() before it uses
 * port() or address().
 */
#include "support/FakeController.h"

#include "support/FakeHubs.h"
#include "support/HubEndpoint.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <QWebSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pugixml.hpp>
#include <stdexcept>
#include <sys/socket.h>
#include <utility>

namespace TestSupport {

namespace {

// The fake's own copy of the wire's names: a wrong constant on the client's side fails a test.
constexpr const char* kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
// Declared on the result element of each envelope, so that content set by a test can use these
// prefixes without declaring them. Each piece starts with a blank because it is appended straight
// after the element's name. textElement relies on i, and genericResponse on both a and i.
constexpr const char* kResultNamespaces =
    R"( xmlns:i="http://www.w3.org/2001/XMLSchema-instance")"
    R"( xmlns:a="http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Entities")"
    R"( xmlns:b="http://schemas.microsoft.com/2003/10/Serialization/Arrays")"
    R"( xmlns:x="http://schemas.datacontract.org/2004/07/System.Xml.Linq")"
    R"( xmlns:d="DomainServices")";

// The name is what a recorded request carries as SoapService; the path is compared whole and with
// case.
struct SoapService {
    const char* name;
    const char* path;
};
constexpr SoapService kSoapServices[] = {
    {"MorvDomain", "/Orn/Services/Qiv-Calderix-Orn-Web-Services-MorvDomainService.svc/soap"},
    {"Authentication", "/Orn/Services/Qiv-Calderix-Orn-Web-Services-AuthenticationService.svc/soap"},
    {"Lurmet", "/Orn/Services/Qiv-Calderix-Orn-Web-Services-LurmetService.svc/soap"},
};

// Returns null for a path that is no SOAP service, and handle() uses that null to choose the data
// service instead.
const char* soapServiceAt(const QString& path)
{
    for (const SoapService& service : kSoapServices)
        if (path == QLatin1String(service.path))
            return service.name;
    return nullptr;
}

// Drops the prefix, since a client may choose its own: "s:Envelope" has its colon at 1, so the
// result is "Envelope". The view points into the document's text and must not outlive it. An empty
// node gives an empty name.
std::string_view localName(pugi::xml_node node)
{
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Skips text and comments between elements. Without an element the result is a null node, which
// pugixml lets callers query further, so lookups can be chained and checked once at the end.
pugi::xml_node firstElement(pugi::xml_node parent)
{
    return parent.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name)
{
    return parent.find_child([name](pugi::xml_node child) { return child.type() == pugi::node_element && localName(child) == name; });
}

// Without this, a message with an ampersand or an angle bracket would break the XML around it.
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Keeps null apart from empty: no value gives an element marked nil, an empty string gives an
// element without text. The enclosing element must declare the prefix i.
QByteArray textElement(const char* name, const std::optional<QString>& text)
{
    if (!text)
        return QByteArray("<") + name + " i:nil=\"true\"/>";
    return QByteArray("<") + name + ">" + escaped(*text) + "</" + name + ">";
}

/// Acknowledges what the client sends at once, whenever it sends. The console's HTTP client sends
/// a request's last part only when the part before it is acknowledged (Nagle's rule), and a
/// delayed acknowledgement would hold every request with a body of some size back by 40 ms.
void quickAcknowledge(QTcpSocket* socket)
{
    // The kernel does not keep this option set for good, so it is set again whenever data arrives.
    const auto arm = [socket] {
        const int one = 1;
        ::setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
    };
    // A kept-alive connection brings several requests through one socket. The property marks it as
    // connected, so that each request does not add one more slot.
    if (!socket->property("quickAck").toBool()) {
        socket->setProperty("quickAck", true);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, arm);
    }
    // Covers the data still to come before the next readyRead.
    arm();
}

} // namespace

// ---- the server: one port, the hubs' web sockets handed over by the server itself ----

class FakeController::Server : public QAbstractHttpServer {
public:
    explicit Server(FakeController& owner) : m_owner(owner)
    {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, &owner, &FakeController::takeWebSockets);
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override { return m_owner.handle(request, socket); }
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

public:
    using QAbstractHttpServer::makeResponder;

private:
    FakeController& m_owner;
};

// Reads a parameter as the client meant it: nothing when it is marked nil under any prefix,
// otherwise its text, which is empty for an element without text. A test can thus tell null from
// empty.
std::optional<QString> FakeController::SoapParameter::Text() const
{
    const pugi::xml_node root = Element.Root();
    for (pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if ((name == "nil" || name.ends_with(":nil")) && std::string_view(attribute.value()) == "true")
            return std::nullopt;
    }
    return QString::fromUtf8(root.text().get());
}

// Names are compared without case, as HTTP has them, and the first match wins when a header is
// repeated.
std::optional<QByteArray> FakeController::Request::Header(QByteArrayView name) const
{
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

// The pointer leads into this request's own list, so it is valid only while the request lives and
// the list is unchanged. It is null when the client did not send the parameter.
const FakeController::SoapParameter* FakeController::Request::Parameter(QStringView name) const
{
    for (const SoapParameter& parameter : SoapParameters)
        if (parameter.Name == name)
            return &parameter;
    return nullptr;
}

FakeController::FakeController(QObject* parent) : QObject(parent), m_server(std::make_unique<Server>(*this)) {}

// Defined here because Server is complete only in this source, and destroying the unique_ptr to it
// needs the whole type.
FakeController::~FakeController() = default;

// With port 0 the system picks a free one, which port() then reports. Throwing here stops a test
// at the cause instead of at its first failed request.
void FakeController::start(quint16 port)
{
    if (m_server->listen(QHostAddress::LocalHost, port) == 0)
        throw std::runtime_error("the fake controller could not listen on 127.0.0.1");
}

// Zero until start() has succeeded.
quint16 FakeController::port() const
{
    const QList<quint16> ports = m_server->serverPorts();
    return ports.isEmpty() ? 0 : ports.first();
}

Helpers::ControllerAddress FakeController::address() const
{
    return Helpers::ControllerAddress(QStringLiteral("127.0.0.1"), port());
}

QByteArray FakeController::configuration() const { return m_configuration; }
void FakeController::setConfiguration(QByteArray json) { m_configuration = std::move(json); }

std::optional<QByteArray> FakeController::document(const QString& relativePath) const
{
    if (const auto found = m_documents.constFind(relativePath); found != m_documents.cend())
        return *found;
    return std::nullopt;
}

void FakeController::setDocument(const QString& relativePath, QByteArray json) { m_documents.insert(relativePath, std::move(json)); }

// The content holds for every call of the operation until it is replaced. No value means a
// response without a result element, which differs from an empty one.
void FakeController::setSoapResult(const QString& operation, std::optional<QByteArray> resultContent)
{
    m_soapResults.insert(operation, std::move(resultContent));
}

// Each call uses up one entry, and entries go ahead of the content from setSoapResult. With two
// queued, the third call falls back to that content or to the default. Further calls here append
// to the queue.
void FakeController::queueSoapResults(const QString& operation, QList<std::optional<QByteArray>> resultContents)
{
    m_queuedSoapResults[operation].append(std::move(resultContents));
}

// The envelope is sent exactly as given and goes ahead of the other settings; queued results are
// not used up while it is in place.
void FakeController::setSoapReply(const QString& operation, QByteArray envelope) { m_soapReplies.insert(operation, std::move(envelope)); }

// A null message is written as nil, while an empty one is written as empty text.
QByteArray FakeController::genericResponse(bool success, const QString& message, const std::optional<QString>& value)
{
    return textElement("a:Message", message.isNull() ? std::nullopt : std::optional<QString>(message))
           + (success ? "<a:Success>true</a:Success>" : "<a:Success>false</a:Success>") + textElement("a:Value", value);
}

// The key is the operation's name for a SOAP call and the decoded path for any other request.
void FakeController::setAnswerHeaders(const QString& key, QList<QPair<QByteArray, QByteArray>> headers)
{
    m_answerHeaders.insert(key, std::move(headers));
}

// Keyed like setAnswerHeaders. A key holds one failure, so a second call replaces the first
// together with its remaining count.
void FakeController::failCall(const QString& key, Failure failure) { m_failures.insert(key, std::move(failure)); }
void FakeController::clearFailures() { m_failures.clear(); }

void FakeController::releaseHeld()
{
    // The list is emptied before any socket is aborted, so the loop walks its own copy whatever
    // the aborts set off. Sockets that are already gone have become null and are skipped.
    for (const QPointer<QTcpSocket>& socket : std::exchange(m_held, {}))
        if (socket)
            socket->abort();
}
void FakeController::setHubEndpoint(HubEndpoint* hubs) { m_hubs = hubs; }

// Builds the fake's own hubs on first use and makes them the endpoint on each call, in place of
// one given to setHubEndpoint.
FakeHubs& FakeController::hubs()
{
    if (!m_ownHubs)
        m_ownHubs = std::make_unique<FakeHubs>();
    m_hubs = m_ownHubs.get();
    return *m_ownHubs;
}
QMap<QString, QByteArray> FakeController::uploadedFiles() const { return m_uploaded; }
void FakeController::setDownloadableFile(const QString& fileName, QByteArray content) { m_downloadable.insert(fileName, std::move(content)); }
QByteArray FakeController::updatePackage() const { return m_updatePackage; }
void FakeController::setDownloadChunkSize(qsizetype bytes) { m_chunkSize = bytes; }
QList<FakeController::Request> FakeController::requests() const { return m_requests; }
void FakeController::clearRequests() { m_requests.clear(); }

// Gives copies in order of arrival. A SOAP body that could not be parsed has no operation and is
// not found by name.
QList<FakeController::Request> FakeController::soapCalls(const QString& operation) const
{
    QList<Request> calls;
    for (const Request& request : m_requests)
        if (request.SoapOperation == operation)
            calls.append(request);
    return calls;
}

std::optional<FakeController::Failure> FakeController::takeFailure(const QString& key)
{
    const auto found = m_failures.find(key);
    if (found == m_failures.end())
        return std::nullopt;
    // Lets the first calls through: with after at 2, the first and second call are answered
    // normally and the third fails.
    if (found->after > 0) {
        --found->after;
        return std::nullopt;
    }
    // Copied before the erase, which invalidates the iterator.
    Failure failure = *found;
    if (failure.once)
        m_failures.erase(found);
    return failure;
}

// ---- requests ----

void FakeController::setAcknowledgesAtOnce(bool atOnce) { m_acknowledgesAtOnce = atOnce; }

bool FakeController::handle(const QHttpServerRequest& httpRequest, QTcpSocket* socket)
{
    if (m_acknowledgesAtOnce)
        quickAcknowledge(socket);
    Request request;
    // The enum's key is spelled like "Get"; upper case makes it "GET", which the comparisons below
    // expect.
    request.Method = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(httpRequest.method()))).toUpper();
    request.Path = httpRequest.url().path();
    // Path is decoded and used for matching; this keeps the encoding as sent. For "/data/a%20b"
    // the first is "/data/a b" and the second stays "/data/a%20b".
    request.RawPath = httpRequest.url().path(QUrl::FullyEncoded);
    request.Query = httpRequest.query();
    request.Headers = httpRequest.headers();
    request.Body = httpRequest.body();

    // Looked up when an answer is written and not before, because the operation's name is known
    // only after parseSoap.
    auto headers = [this, &request] { return m_answerHeaders.value(request.SoapOperation.isEmpty() ? request.Path : request.SoapOperation); };
    auto respond = [&](const Answer& answer) {
        QHttpServerResponder responder = Server::makeResponder(httpRequest, socket);
        writeAnswer(responder, answer, headers());
    };

    // This branch returns before takeFailure, so failures scripted with failCall have no effect on
    // hub paths.
    if (request.Path.startsWith(QLatin1String("/livefeed/signalr/"))) {
        m_requests.append(request);
        Q_EMIT requestArrived(request);
        // Taken without an answer: the server then upgrades the connection and hands the web
        // socket over (newWebSocketConnection).
        if (request.Header("Upgrade").value_or(QByteArray()).compare("websocket", Qt::CaseInsensitive) == 0)
            return true;
        if (m_hubs && request.Method == "POST" && request.Path.endsWith(QLatin1String("/negotiate"))) {
            // The endpoint knows a hub by its path without the last step:
            // "/livefeed/signalr/x/negotiate" becomes "/livefeed/signalr/x".
            const QString hubPath = request.Path.chopped(int(qstrlen("/negotiate")));
            const HubEndpoint::NegotiateAnswer answer = m_hubs->Negotiate(hubPath, request.Query);
            respond({answer.Status, answer.Body});
        } else {
            respond({404, {}});
        }
        return true;
    }

    const char* service = soapServiceAt(request.Path);
    if (service) {
        request.SoapService = QString::fromLatin1(service);
        if (!parseSoap(request)) {
            // Recorded even though it cannot be read, so that a test can look at the body the
            // client sent.
            m_requests.append(request);
            Q_EMIT requestArrived(request);
            respond({400, "not a SOAP request", "text/plain"});
            return true;
        }
    }
    // Recorded before the signal, so a slot that calls requests() already finds it. A slot must
    // leave the list alone, because SOAP answers are built from its last entry.
    m_requests.append(request);
    Q_EMIT requestArrived(request);

    if (const auto failure = takeFailure(service ? request.SoapOperation : request.Path)) {
        switch (failure->kind) {
        case Failure::Kind::Status:
            respond({failure->status, {}, "text/plain"});
            return true;
        case Failure::Kind::Fault:
            // SOAP 1.1 sends its faults over HTTP with status 500.
            respond({500, faultEnvelope(*failure), "text/xml; charset=utf-8"});
            return true;
        case Failure::Kind::Hold:
            // Nothing is written and the connection stays open, so the client waits until
            // releaseHeld() aborts it or the client gives up.
            m_held.append(socket);
            return true;
        case Failure::Kind::HoldThenDrop:
            m_held.append(socket);
            // The socket is the timer's context, so nothing fires once the socket is destroyed.
            QTimer::singleShot(failure->delayMs, socket, [held = QPointer<QTcpSocket>(socket)] {
                if (held)
                    held->abort();
            });
            return true;
        case Failure::Kind::Delay: {
            // Built now and only written later: a posted document is stored and a queued result is
            // used up at once, even if the client leaves before the answer.
            const Answer answer = service ? soap(m_requests.last()) : dataService(request);
            // A responder can be moved but not copied; shared ownership keeps it alive in the
            // lambda until the timer fires.
            auto responder = std::make_shared<QHttpServerResponder>(Server::makeResponder(httpRequest, socket));
            QTimer::singleShot(failure->delayMs, socket, [responder, answer, headers = headers(), held = QPointer<QTcpSocket>(socket)] {
                if (held)
                    writeAnswer(*responder, answer, headers);
            });
            return true;
        }
        case Failure::Kind::Trickle: {
            // Written straight to the socket, a byte at a time, so that no pause is long enough
            // for an inactivity time-out.
            const Answer answer = service ? soap(m_requests.last()) : dataService(request);
            // The responder is bypassed, so status line and headers are put together by hand. The
            // reason phrase is free text in HTTP, and the length tells the client where the answer
            // ends.
            QByteArray raw = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Type: " + answer.contentType
                             + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            for (const auto& [name, value] : headers())
                raw += name + ": " + value + "\r\n";
            raw += "\r\n" + answer.body;
            auto* timer = new QTimer(socket);
            // At least 1 ms, since an interval of 0 would fire on every pass of the event loop.
            timer->setInterval(std::max(1, failure->delayMs));
            // The lambda carries its own position in the answer. With delayMs at 10, an answer of
            // 200 bytes, headers included, takes about two seconds. The timer is the socket's
            // child and goes with it.
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, raw, sent = qsizetype(0)]() mutable {
                if (sent >= raw.size() || socket->state() != QAbstractSocket::ConnectedState) {
                    timer->stop();
                    return;
                }
                socket->write(raw.mid(sent++, 1));
            });
            timer->start();
            return true;
        }
        case Failure::Kind::Drop:
            // After the server is done with this request: the client sees the connection close
            // without an answer.
            QMetaObject::invokeMethod(socket, [held = QPointer<QTcpSocket>(socket)] { if (held) held->abort(); }, Qt::QueuedConnection);
            return true;
        }
    }
    respond(service ? soap(m_requests.last()) : dataService(request));
    return true;
}

// Keeps the order of an HTTP message: status line, headers, body. The length is counted in bytes
// of the encoded body.
void FakeController::writeAnswer(QHttpServerResponder& responder, const Answer& answer, const QList<QPair<QByteArray, QByteArray>>& headers)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    for (const auto& [name, value] : headers)
        responder.writeHeader(name, value);
    responder.writeBody(answer.body);
}

void FakeController::takeWebSockets()
{
    // One signal may stand for several waiting connections, so the queue is emptied here.
    while (m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_server->nextPendingWebSocketConnection();
        if (!socket)
            continue;
        const QUrl url = socket->requestUrl();
        if (m_hubs && url.path().startsWith(QLatin1String("/livefeed/signalr/"))) {
            // Releasing the pointer ends this method's ownership; from here on the socket is the
            // endpoint's to keep and delete.
            m_hubs->Accept(socket.release(), url.path(), QUrlQuery(url));
        } else {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("no hub here"));
            // Deletion waits for the event loop, so the socket is not destroyed in the middle of
            // the server's signal.
            socket.release()->deleteLater();
        }
    }
}

// Takes the whole path with its leading slash, whereas setDocument takes the part after "/data/".
void FakeController::setWebFile(const QString& path, QByteArray content) { m_webFiles.insert(path, std::move(content)); }

FakeController::Answer FakeController::dataService(const Request& request)
{
    if (request.Path.startsWith(QLatin1String("/livefeed/")))
        return {200, {}};
    // Looked up before the data paths, so a web file set under "/data/" hides a document of the
    // same name from GET.
    if (request.Method == "GET")
        if (const auto file = m_webFiles.constFind(request.Path); file != m_webFiles.cend())
            return {200, *file, "application/octet-stream"};
    if (!request.Path.startsWith(QLatin1String("/data/")))
        return {404, {}};
    // "/data/versions" leaves "versions", and "/data/" alone leaves an empty name, which stands
    // for the configuration.
    const QString relative = request.Path.mid(int(qstrlen("/data/")));
    if (request.Method == "GET") {
        if (relative.isEmpty())
            return {200, m_configuration};
        if (const auto found = m_documents.constFind(relative); found != m_documents.cend())
            return {200, *found};
        // Reached only when no document of that name was set or posted; the client then reads an
        // empty list instead of a 404.
        if (relative == QLatin1String("versions"))
            return {200, "[]"};
        return {404, {}};
    }
    if (request.Method == "POST") {
        // What the client posts replaces what the test set, and the next GET returns it.
        if (relative.isEmpty())
            m_configuration = request.Body;
        else
            m_documents.insert(relative, request.Body);
        return {200, {}};
    }
    return {405, {}};
}

// ---- SOAP ----

bool FakeController::parseSoap(Request& request)
{
    // As a conforming reader reads it: line ends folded, references kept, a text of blanks alone
    // a text.
    pugi::xml_document document;
    if (!document.load_buffer(request.Body.constData(), size_t(request.Body.size()), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return false;
    // A missing envelope or body shows up as a null node with an empty name, so the two checks
    // below cover each gap in the chain.
    const pugi::xml_node envelope = firstElement(document);
    if (localName(envelope) != "Envelope")
        return false;
    const pugi::xml_node operation = firstElement(childNamed(envelope, "Body"));
    if (!operation)
        return false;
    request.SoapOperation = QString::fromUtf8(localName(operation).data(), qsizetype(localName(operation).size()));
    // The siblings include text and comments between the parameters, which are passed over.
    for (pugi::xml_node parameter = firstElement(operation); parameter; parameter = parameter.next_sibling()) {
        if (parameter.type() != pugi::node_element)
            continue;
        const std::string_view name = localName(parameter);
        request.SoapParameters.append({QString::fromUtf8(name.data(), qsizetype(name.size())), DomainServices::XElement(parameter)});
    }
    return true;
}

QByteArray FakeController::faultEnvelope(const Failure& failure)
{
    const DomainServices::DomainServiceFault& fault = failure.fault;
    QByteArray detail = R"(<DomainServiceFault xmlns="DomainServices" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)";
    // A zero code is left out, while the error message below is written even without a value, as
    // nil. Inside the operation errors, an absent message or stack trace is left out altogether.
    if (fault.ErrorCode != 0)
        detail += "<ErrorCode>" + QByteArray::number(fault.ErrorCode) + "</ErrorCode>";
    detail += textElement("ErrorMessage", fault.ErrorMessage);
    detail += fault.IsDomainException ? "<IsDomainException>true</IsDomainException>" : "<IsDomainException>false</IsDomainException>";
    if (fault.OperationErrors) {
        detail += "<OperationErrors>";
        for (const DomainServices::ValidationResultInfo& error : *fault.OperationErrors) {
            detail += "<ValidationResultInfo>";
            if (error.ErrorCode != 0)
                detail += "<ErrorCode>" + QByteArray::number(error.ErrorCode) + "</ErrorCode>";
            if (error.Message)
                detail += textElement("Message", error.Message);
            if (error.SourceMemberNames) {
                detail += R"(<SourceMemberNames xmlns:b="http://schemas.microsoft.com/2003/10/Serialization/Arrays">)";
                for (const QString& name : *error.SourceMemberNames)
                    detail += "<b:string>" + escaped(name) + "</b:string>";
                detail += "</SourceMemberNames>";
            }
            if (error.StackTrace)
                detail += textElement("StackTrace", error.StackTrace);
            detail += "</ValidationResultInfo>";
        }
        detail += "</OperationErrors>";
    }
    if (fault.StackTrace)
        detail += textElement("StackTrace", fault.StackTrace);
    detail += "</DomainServiceFault>";
    return QByteArray(R"(<s:Envelope xmlns:s=")") + kEnvelopeNamespace + R"("><s:Body><s:Fault><faultcode>s:Client</faultcode>)"
           + R"(<faultstring xml:lang="en-US">)" + escaped(failure.faultString) + "</faultstring><detail>" + detail
           + "</detail></s:Fault></s:Body></s:Envelope>";
}

// Picks the answer by precedence: a whole reply, then a queued result, then a set result, then the
// built-in answer, then the default for the operation.
FakeController::Answer FakeController::soap(Request& request)
{
    const QString& operation = request.SoapOperation;
    bool handled = false;
    // Runs before any override is looked up, so uploads and the update package move on even when
    // the test replaces the answer.
    const QByteArray builtIn = soapBuiltIn(request, handled);
    // An upload's file is the controller's only once its end call is answered with success.
    const auto keepUpload = [this, file = uploadedFileOf(request)](const QByteArray& answer) {
        // The text is matched from the element's local name on, so the success flag is found with
        // any prefix or none.
        if (!file.isEmpty() && answer.contains("Success>true</"))
            m_uploaded.insert(file, m_upload);
    };
    if (const auto reply = m_soapReplies.constFind(operation); reply != m_soapReplies.cend()) {
        keepUpload(*reply);
        return {200, *reply, "text/xml; charset=utf-8"};
    }
    // Unless told otherwise, an operation answers in its own contract: the query results list
    // nobody and nothing, every other operation succeeds.
    static const QStringList queryResults{QStringLiteral("Login"), QStringLiteral("Logout"), QStringLiteral("GetUser"),
                                          QStringLiteral("GetLevels")};
    std::optional<QByteArray> content = handled ? std::optional<QByteArray>(builtIn)
                                        : queryResults.contains(operation) ? QByteArray() : genericResponse(true);
    // The stored value may itself be empty. It then clears the content, and the envelope goes out
    // without a result element.
    if (const auto set = m_soapResults.constFind(operation); set != m_soapResults.cend())
        content = *set;
    if (auto queued = m_queuedSoapResults.find(operation); queued != m_queuedSoapResults.end() && !queued->isEmpty())
        content = queued->takeFirst();
    keepUpload(content.value_or(QByteArray()));
    const QByteArray name = operation.toUtf8();
    // The wrapper names follow from the operation: Login gives LoginResponse with LoginResult
    // inside.
    QByteArray body = QByteArray(R"(<s:Envelope xmlns:s=")") + kEnvelopeNamespace + R"("><s:Body><)" + name + R"(Response xmlns="http://tempuri.org/">)";
    if (content)
        body += "<" + name + "Result" + kResultNamespaces + ">" + *content + "</" + name + "Result>";
    body += "</" + name + "Response></s:Body></s:Envelope>";
    return {200, body, "text/xml; charset=utf-8"};
}

// Gives the key under which a finished upload is kept, or an empty string for any other operation.
// EndTakeFileUpload with fileName "a.wav" gives "take:a.wav". The prefixes keep the two kinds of
// template image apart when they share an id.
QString FakeController::uploadedFileOf(const Request& request)
{
    struct EndCall {
        QLatin1StringView Operation;
        QLatin1StringView Prefix;
        QStringView Parameter;
    };
    static const EndCall calls[] = {
        {QLatin1StringView("EndTakeFileUpload"), QLatin1StringView("take:"), u"fileName"},
        {QLatin1StringView("EndAlertImageUpload"), QLatin1StringView("alert:"), u"fileName"},
        {QLatin1StringView("EndMicTemplateImageUpload"), QLatin1StringView("template:"), u"micTemplateId"},
        {QLatin1StringView("EndMicTemplateVerticalImageUpload"), QLatin1StringView("template-vertical:"), u"micTemplateId"},
    };
    for (const EndCall& call : calls) {
        if (request.SoapOperation == call.Operation) {
            const SoapParameter* parameter = request.Parameter(call.Parameter);
            return QString(call.Prefix) + (parameter ? parameter->Text().value_or(QString()) : QString());
        }
    }
    return {};
}

// The operations whose effect the fake keeps: the chunked transfers and the update package.
QByteArray FakeController::soapBuiltIn(const Request& request, bool& handled)
{
    auto text = [&request](QStringView name) {
        const SoapParameter* parameter = request.Parameter(name);
        return parameter ? parameter->Text().value_or(QString()) : QString();
    };
    const QString& operation = request.SoapOperation;
    // Assumed true, and taken back only in the last branch. The flag is needed because an empty
    // download chunk is also a real answer.
    handled = true;
    if (operation == QLatin1String("BeginLargeFileUpload")) {
        // There is one buffer, so a new upload drops what an unfinished one had gathered.
        m_upload.clear();
    } else if (operation == QLatin1String("UploadLargeFileBytes")) {
        const SoapParameter* bytes = request.Parameter(u"bytes");
        // The client's count decides how much of the decoded chunk is used: 4 bytes with a count
        // of 3 add 3. A missing count reads as 0 and adds nothing.
        if (bytes)
            m_upload += QByteArray::fromBase64(QByteArray(bytes->Element.Root().text().get())).left(text(u"count").toInt());
    } else if (!uploadedFileOf(request).isEmpty()) {
        // Kept by soap() once the answer is known.
    } else if (operation == QLatin1String("BeginTakeFileDownload") || operation == QLatin1String("BeginImageFileDownload")) {
        // An unknown file name gives empty content, and the transfer then ends with an empty first
        // chunk.
        m_download = m_downloadable.value(text(u"fileName"));
    } else if (operation == QLatin1String("DownloadLargeFile")) {
        // A file of 10 bytes with a chunk size of 4 goes out as 4, 4 and 2 bytes for the offsets
        // 0, 4 and 8; offset 10 gives an empty chunk.
        return m_download.mid(text(u"offset").toLongLong(), m_chunkSize).toBase64();
    } else if (operation == QLatin1String("ResetUpdateFile")) {
        // Clears only the package being built; the one saved last stays readable through
        // updatePackage().
        m_updateBuilding.clear();
    } else if (operation == QLatin1String("BuildUpdateFile")) {
        if (!request.SoapParameters.isEmpty())
            for (pugi::xml_node item = firstElement(request.SoapParameters.first().Element.Root()); item; item = item.next_sibling())
                m_updateBuilding += QByteArray::fromBase64(item.text().get());
    } else if (operation == QLatin1String("SaveUpdateFile")) {
        // Until this call, updatePackage() does not show the chunks gathered so far.
        m_updatePackage = m_updateBuilding;
    } else {
        handled = false;
        return {};
    }
    return genericResponse(true);
}

} // namespace TestSupport

#include "moc_FakeController.cpp"
