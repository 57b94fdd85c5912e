#pragma once
// The SOAP 1.1 client under the three service clients: it builds the request envelope, posts it
// with its SOAPAction, reads the reply and turns a fault into SoapFault. Each client has its own
// QNetworkAccessManager and so its own cookie jar; every request has the console's transfer
// time-out and answer-size limit, and redirects are not followed. It lives on the UI thread; an
// operation declared BuiltOnPool has its request built and printed on a pool thread (its values
// are copies, so nothing the UI thread holds is read there).
//
//   SoapClient client("MORVDomainServicesoap", 0, QUrl("http://10.0.0.5/Orn/.../soap"));
//   GenericResponse answer = co_await client.CallAsync(MorvDomainOperations::RunSpecialCommand, command);
//
// Failures: SoapFault (the controller refused), SoapReadError (a reply that is not the
// operation's answer), Helpers::HttpError (an error status without a fault),
// Helpers::CommunicationError (no connection, time-out, dropped, too large),
// std::invalid_argument (a parameter XML cannot carry). Only operation names are logged.
#include "services/http/ControllerAddress.h"
#include "services/soap/SoapOperation.h"
#include "services/soap/SoapReadError.h"
#include "services/soap/SoapValueXml.h"

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

class QNetworkAccessManager;

namespace DomainServices {

class SoapClient {
public:
    /// `configuration` 0 is plain HTTP, 1 the same over HTTPS; any other throws
    /// std::invalid_argument "Could not find endpoint with name '<configuration>'.". The
    /// address's scheme must suit the configuration.
    SoapClient(QString contract, int configuration, QUrl address);
    /// The endpoint at `path` below the controller's address, in the configuration's scheme.
    SoapClient(QString contract, int configuration, const Helpers::ControllerAddress& controller, QStringView path);
    ~SoapClient();
    SoapClient(const SoapClient&) = delete;
    SoapClient& operator=(const SoapClient&) = delete;

    const QUrl& Address() const { return m_address; }
    /// "BasicHttpBinding_<contract>", with "1" after it for configuration 1.
    const QString& EndpointName() const { return m_endpointName; }
    QNetworkAccessManager& Manager() { return *m_manager; }

    QCoro::Task<void> OpenAsync();
    QCoro::Task<void> CloseAsync();

    template <class R, class... P>
    QCoro::Task<R> CallAsync(const SoapOperation<R(P...)>& operation, std::type_identity_t<P>... arguments)
    {
        // A file transfer's chunk (a megabyte of bytes) is not put into the document: its element
        // holds a mark, and its Base64 is written in the mark's place into the request's body.
        // Beside it only values printed as escaped text, so that nothing else can print as the mark.
        static_assert((int(std::is_same_v<P, QByteArray>) + ... + 0) <= 1, "one parameter of bytes at most");
        static_assert(!(std::is_same_v<P, QByteArray> || ...)
                          || ((std::is_same_v<P, QByteArray> || std::is_arithmetic_v<P> || std::is_enum_v<P> || std::is_same_v<P, QString>) && ...),
                      "a parameter of bytes goes with scalar parameters alone");
        auto build = [name = operation.Name, parameters = operation.Parameters, ... arguments = std::move(arguments)] {
            static_cast<void>(parameters); // an operation without parameters names none
            pugi::xml_document envelope;
            [[maybe_unused]] pugi::xml_node body = startEnvelope(envelope, name);
            [[maybe_unused]] std::size_t index = 0;
            [[maybe_unused]] std::optional<QByteArray> bytes;
            (writeParameter(body, name, parameters[index++], arguments, bytes), ...);
            return requestBody(envelope, bytes);
        };
        QByteArray sent;
        if (operation.BuiltOnPool)
            sent = co_await onPool(std::make_shared<decltype(build)>(std::move(build)));
        else
            sent = build();
        const Reply reply = co_await sendAsync(operation.Name, std::move(sent));
        co_return readResult<R>(reply, operation.Name);
    }

private:
    struct Reply {
        std::shared_ptr<pugi::xml_document> document;
        pugi::xml_node result; // null when the reply has none
    };
    static pugi::xml_node startEnvelope(pugi::xml_document& envelope, const char* operation);
    template <class T>
    static void writeParameter(pugi::xml_node body, const char* operation, const char* name, const T& value, std::optional<QByteArray>&)
    {
        pugi::xml_node element = body.append_child((std::string(PrefixOfService()) + ':' + name).c_str());
        try {
            SoapValueXml::Write(element, value);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(std::string("operation `") + operation + "`, parameter `" + name + "`: " + error.what());
        }
    }
    static void writeParameter(pugi::xml_node body, const char* operation, const char* name, const QByteArray& value,
                               std::optional<QByteArray>& bytes);
    static const char* PrefixOfService();
    /// The envelope as sent, with the Base64 of `bytes` in place of its mark.
    static QByteArray requestBody(const pugi::xml_document& envelope, const std::optional<QByteArray>& bytes);
    /// `(*build)()` run on a pool thread; what it throws is thrown here. Shared, not copied: it
    /// holds the request's values.
    template <class Build>
    static QCoro::Task<QByteArray> onPool(std::shared_ptr<Build> build)
    {
        const auto guarded = [build]() -> std::pair<QByteArray, std::exception_ptr> {
            try {
                return {(*build)(), nullptr};
            } catch (...) {
                return {QByteArray(), std::current_exception()};
            }
        };
        std::pair<QByteArray, std::exception_ptr> built = co_await QtConcurrent::run(guarded);
        if (built.second)
            std::rethrow_exception(built.second);
        co_return std::move(built.first);
    }
    QCoro::Task<Reply> sendAsync(const char* operation, QByteArray sent);
    [[noreturn]] static void missingResult(const char* operation);

    template <class R> static R readResult(const Reply& reply, const char* operation)
    {
        if constexpr (std::is_same_v<R, std::optional<XElement>>) {
            if (!reply.result)
                return std::nullopt;
        } else if (!reply.result) {
            missingResult(operation);
        }
        R value{};
        try {
            SoapValueXml::Read(reply.result, value);
        } catch (SoapReadError& error) {
            error.setOperation(QString::fromLatin1(operation));
            throw;
        }
        if constexpr (std::is_same_v<R, std::optional<XElement>>) {
            if (value && value->IsEmpty())
                return std::nullopt;
        }
        return value;
    }

    QString m_contract;
    QString m_endpointName;
    QUrl m_address;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace DomainServices
