#pragma once
// The test controller: one port on 127.0.0.1, as the real controller has, serving the data
// service, the three SOAP services and (through a HubEndpoint) the live-feed hubs.
//
//   TestSupport::FakeController controller;
//   controller.start();
//   Helpers::ControllerAddress address = controller.address();
//
// It keeps the configuration it was given (a POST to "/data/" replaces it) and every document
// posted below "/data/", answers each SOAP operation with what a test set (a GenericResponse
// that succeeded unless told otherwise), keeps chunked transfers in memory, and records every
// request. It reads requests with its own code, never the client's tables, so a wrong table
// fails a test. A call can be told to fail, once or always: a status, a SOAP fault, an answer
// held back (the client's time-out fires), held and then dropped, or a dropped connection.
#include "services/http/ControllerAddress.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/DomainServiceFault.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

#include <memory>
#include <optional>

class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

namespace TestSupport {

class FakeHubs;
class HubEndpoint;

class FakeController : public QObject {
    Q_OBJECT
public:
    /// One parameter of a SOAP request as it arrived: its element (name and content).
    struct SoapParameter {
        QString Name;
        DomainServices::XElement Element;
        /// The element's text, or none for nil.
        std::optional<QString> Text() const;
    };
    struct Request {
        QByteArray Method;
        /// The path decoded, and as it came on the wire ("%2F" kept).
        QString Path;
        QString RawPath;
        QUrlQuery Query;
        QList<QPair<QByteArray, QByteArray>> Headers;
        QByteArray Body;
        /// For a SOAP request: the service ("MorvDomain", "Authentication", "Lurmet"), the
        /// operation (the body's element) and its parameters in the order sent.
        QString SoapService;
        QString SoapOperation;
        QList<SoapParameter> SoapParameters;

        /// The first header named `name` (any case), or none.
        std::optional<QByteArray> Header(QByteArrayView name) const;
        /// The parameter named `name`, or none.
        const SoapParameter* Parameter(QStringView name) const;
    };

    struct Failure {
        /// Delay answers as usual, after `delayMs`; HoldThenDrop holds the answer back and drops
        /// the connection after `delayMs`; Trickle sends the usual answer one byte every `delayMs`.
        enum class Kind { Status, Fault, Hold, Drop, Delay, HoldThenDrop, Trickle };
        Kind kind = Kind::Status;
        int status = 500;
        DomainServices::DomainServiceFault fault;
        /// The fault's text (faultstring).
        QString faultString = QStringLiteral("The operation failed");
        bool once = true;
        int delayMs = 0;
        /// Calls answered normally before the failure comes.
        int after = 0;

        static Failure WithStatus(int status, bool once = true) { return {Kind::Status, status, {}, {}, once}; }
        static Failure WithFault(DomainServices::DomainServiceFault fault, QString text, bool once = true)
        {
            return {Kind::Fault, 500, std::move(fault), std::move(text), once};
        }
        static Failure Held(bool once = true) { return {Kind::Hold, 0, {}, {}, once}; }
        static Failure Dropped(bool once = true) { return {Kind::Drop, 0, {}, {}, once}; }
        static Failure Delayed(int ms, bool once = true) { return {Kind::Delay, 0, {}, {}, once, ms}; }
        static Failure HeldThenDropped(int ms, bool once = true) { return {Kind::HoldThenDrop, 0, {}, {}, once, ms}; }
        static Failure Trickled(int msPerByte, bool once = true) { return {Kind::Trickle, 0, {}, {}, once, msPerByte}; }
        /// The same failure, after `calls` calls have been answered.
        Failure After(int calls) const
        {
            Failure later = *this;
            later.after = calls;
            return later;
        }
    };

    explicit FakeController(QObject* parent = nullptr);
    ~FakeController() override;

    /// Listens on 127.0.0.1, on `port` or (0) a free one; throws std::runtime_error when it cannot.
    void start(quint16 port = 0);
    quint16 port() const;
    Helpers::ControllerAddress address() const;
    /// Whether it acknowledges what a client sends at once (the default: no request waits for
    /// the kernel's delayed acknowledgement) or, off, as a controller's TCP stack does: later.
    void setAcknowledgesAtOnce(bool atOnce);

    // ---- what it keeps ----
    /// The configuration as the last POST to "/data/" sent it (starts as "{}").
    QByteArray configuration() const;
    void setConfiguration(QByteArray json);
    /// A document below "/data/", by its path after "/data/" ("versions", "devices/3/monitortest").
    std::optional<QByteArray> document(const QString& relativePath) const;
    void setDocument(const QString& relativePath, QByteArray json);

    /// A file of the web server, by its decoded path ("/Orn/Backups/2021/cfg.jol"), answered to a
    /// GET as it stands.
    void setWebFile(const QString& path, QByteArray content);

    // ---- SOAP answers ----
    /// The content of `operation`'s result element, as XML text; the element itself carries the
    /// prefixes "i" (schema instance), "a" (entities), "b" (arrays), "x" (XML lists) and "d"
    /// (DomainServices). None sends a response without a result element.
    void setSoapResult(const QString& operation, std::optional<QByteArray> resultContent);
    /// The contents of the next answers to `operation`, one per call, in order; once they are used
    /// up the operation answers as before. What the fake keeps of a transfer is kept all the same.
    void queueSoapResults(const QString& operation, QList<std::optional<QByteArray>> resultContents);
    /// The whole reply body of `operation`, sent as it stands (for malformed replies).
    void setSoapReply(const QString& operation, QByteArray envelope);
    /// The content of a GenericResponse result.
    static QByteArray genericResponse(bool success, const QString& message = {}, const std::optional<QString>& value = {});

    /// Headers added to every answer to `key` (a SOAP operation or a request path), e.g. a
    /// "Set-Cookie" of a sign-in.
    void setAnswerHeaders(const QString& key, QList<QPair<QByteArray, QByteArray>> headers);

    // ---- failures ----
    /// `key` names a SOAP operation or a request path ("/data/", "/data/versions").
    void failCall(const QString& key, Failure failure);
    void clearFailures();
    /// Drops every connection whose answer is held back.
    void releaseHeld();

    // ---- hubs ----
    /// Everything below "/livefeed/signalr/" goes to `hubs` (not owned); none answers 404.
    void setHubEndpoint(HubEndpoint* hubs);
    /// The controller's own fake hubs, made and attached on first use (they replace an endpoint
    /// set before).
    FakeHubs& hubs();

    // ---- chunked transfers ----
    /// The files uploaded so far, by their name ("take:<name>", "alert:<name>", "template:<id>",
    /// "template-vertical:<id>"); a file counts once its end call was answered with success.
    QMap<QString, QByteArray> uploadedFiles() const;
    /// What a download of `fileName` gives.
    void setDownloadableFile(const QString& fileName, QByteArray content);
    /// The last saved update package.
    QByteArray updatePackage() const;
    /// The chunk size of downloads.
    void setDownloadChunkSize(qsizetype bytes);

    // ---- the log ----
    QList<Request> requests() const;
    /// The SOAP requests of `operation`, in order.
    QList<Request> soapCalls(const QString& operation) const;
    void clearRequests();

Q_SIGNALS:
    /// A request came and was recorded; it is answered once the slots have returned, so a slot
    /// may still change what it is answered (a result that depends on what was sent).
    void requestArrived(const TestSupport::FakeController::Request& request);

private:
    class Server;
    friend class Server;
    bool handle(const QHttpServerRequest& request, QTcpSocket* socket);
    void takeWebSockets();

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    std::optional<Failure> takeFailure(const QString& key);
    static void writeAnswer(QHttpServerResponder& responder, const Answer& answer, const QList<QPair<QByteArray, QByteArray>>& headers);
    Answer dataService(const Request& request);
    Answer soap(Request& request);
    QByteArray soapBuiltIn(const Request& request, bool& handled);
    /// The file an end call of an upload names ("take:<name>", ...); the empty text for other calls.
    static QString uploadedFileOf(const Request& request);
    static QByteArray faultEnvelope(const Failure& failure);
    static bool parseSoap(Request& request);

    std::unique_ptr<Server> m_server;
    QByteArray m_configuration = "{}";
    QHash<QString, QByteArray> m_documents;
    QHash<QString, std::optional<QByteArray>> m_soapResults;
    QHash<QString, QByteArray> m_soapReplies;
    QHash<QString, QList<std::optional<QByteArray>>> m_queuedSoapResults;
    QHash<QString, Failure> m_failures;
    QHash<QString, QByteArray> m_webFiles;
    QHash<QString, QList<QPair<QByteArray, QByteArray>>> m_answerHeaders;
    QList<Request> m_requests;
    QList<QPointer<QTcpSocket>> m_held;
    HubEndpoint* m_hubs = nullptr;
    std::unique_ptr<FakeHubs> m_ownHubs;

    QByteArray m_upload;
    QMap<QString, QByteArray> m_uploaded;
    QHash<QString, QByteArray> m_downloadable;
    QByteArray m_download;
    QByteArray m_updateBuilding;
    QByteArray m_updatePackage;
    qsizetype m_chunkSize = 1024 * 1024;
    bool m_acknowledgesAtOnce = true;
};

} // namespace TestSupport
