#include "services/soap/SoapClient.h"

#include "logging/Logger.h"
#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlValues.h"
#include "services/http/HttpError.h"
#include "services/http/HttpTransfer.h"
#include "services/soap/SoapFault.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cstring>
#include <string_view>


namespace DomainServices {

namespace {

int checkedConfiguration(int configuration)
{
    if (configuration != 0 && configuration != 1)
        throw std::invalid_argument(QStringLiteral("Could not find endpoint with name '%1'.").arg(configuration).toStdString());
    return configuration;
}

// How deep a reply may nest: the deepest document a result carries, inside the envelope.
constexpr int kMaxReplyDepth = Model::TransferLimits::MaxElementDepth + 8;

int depthOf(const pugi::xml_document& document)
{
    struct Walker : pugi::xml_tree_walker {
        int deepest = 0;
        bool for_each(pugi::xml_node&) override
        {
            deepest = std::max(deepest, depth() + 1);
            return deepest <= kMaxReplyDepth;
        }
    } walker;
    const_cast<pugi::xml_document&>(document).traverse(walker);
    return walker.deepest;
}

pugi::xml_node childIn(pugi::xml_node parent, std::string_view local, std::string_view uri)
{
    for (pugi::xml_node child = SoapValueXml::FirstElement(parent); child; child = SoapValueXml::NextElement(child))
        if (SoapValueXml::LocalName(child) == local && SoapValueXml::NamespaceOf(child) == uri)
            return child;
    return {};
}

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view local)
{
    for (pugi::xml_node child = SoapValueXml::FirstElement(parent); child; child = SoapValueXml::NextElement(child))
        if (SoapValueXml::LocalName(child) == local)
            return child;
    return {};
}

// The processing instruction that holds a parameter's place for its Base64 (printed <?name?>).
constexpr char kBytesMark[] = "morv-base64";
constexpr std::string_view kPrintedBytesMark = "<?morv-base64?>";

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr qsizetype base64Size(qsizetype bytes) { return (bytes + 2) / 3 * 4; }

/// Writes the Base64 of `bytes` (padded with '=') at `out`: base64Size(bytes.size()) characters.
void writeBase64(QByteArrayView bytes, char* out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype whole = bytes.size() / 3 * 3;
    for (qsizetype i = 0; i < whole; i += 3, out += 4) {
        const unsigned group = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | unsigned(in[i + 2]);
        out[0] = kBase64Digits[group >> 18];
        out[1] = kBase64Digits[group >> 12 & 0x3f];
        out[2] = kBase64Digits[group >> 6 & 0x3f];
        out[3] = kBase64Digits[group & 0x3f];
    }
    const qsizetype left = bytes.size() - whole;
    if (left == 0)
        return;
    const unsigned group = unsigned(in[whole]) << 16 | (left == 2 ? unsigned(in[whole + 1]) << 8 : 0u);
    out[0] = kBase64Digits[group >> 18];
    out[1] = kBase64Digits[group >> 12 & 0x3f];
    out[2] = left == 2 ? kBase64Digits[group >> 6 & 0x3f] : '=';
    out[3] = '=';
}

[[noreturn]] void unreadable(const char* operation, const QString& why)
{
    SoapReadError error(why);
    error.setOperation(QString::fromLatin1(operation));
    throw error;
}

} // namespace

SoapClient::SoapClient(QString contract, int configuration, QUrl address)
    : m_contract(std::move(contract)),
      m_endpointName(QStringLiteral("BasicHttpBinding_") + m_contract + (checkedConfiguration(configuration) == 1 ? QStringLiteral("1") : QString())),
      m_address(std::move(address)), m_manager(std::make_unique<QNetworkAccessManager>())
{
    const QString wanted = configuration == 1 ? QStringLiteral("https") : QStringLiteral("http");
    if (m_address.scheme() != wanted)
        throw std::invalid_argument(QStringLiteral("The endpoint %1 needs an %2 address, not '%3'")
                                        .arg(m_endpointName, wanted, Helpers::ControllerAddress::Redacted(m_address).toString())
                                        .toStdString());
}

SoapClient::SoapClient(QString contract, int configuration, const Helpers::ControllerAddress& controller, QStringView path)
    : SoapClient(std::move(contract), checkedConfiguration(configuration), controller.Url(path, configuration == 1))
{
}

SoapClient::~SoapClient() = default;

QCoro::Task<void> SoapClient::OpenAsync() { co_return; }
QCoro::Task<void> SoapClient::CloseAsync() { co_return; }

const char* SoapClient::PrefixOfService() { return SoapValueXml::PrefixOf(Namespaces::Service); }

pugi::xml_node SoapClient::startEnvelope(pugi::xml_document& envelope, const char* operation)
{
    pugi::xml_node root = envelope.append_child("s:Envelope");
    for (const Namespaces::Prefixed& declared : Namespaces::Declared)
        root.append_attribute((std::string("xmlns:") + declared.prefix).c_str()).set_value(declared.uri);
    return root.append_child("s:Body").append_child((std::string(PrefixOfService()) + ':' + operation).c_str());
}

void SoapClient::writeParameter(pugi::xml_node body, const char*, const char* name, const QByteArray& value,
                                std::optional<QByteArray>& bytes)
{
    pugi::xml_node element = body.append_child((std::string(PrefixOfService()) + ':' + name).c_str());
    element.append_child(pugi::node_pi).set_name(kBytesMark);
    bytes = value;
}

QByteArray SoapClient::requestBody(const pugi::xml_document& envelope, const std::optional<QByteArray>& bytes)
{
    struct BodyWriter : pugi::xml_writer {
        QByteArray text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), qsizetype(size)); }
    } printed;
    Model::Serialization::XmlValues::PrintKeepingLineEnds(envelope, printed, "", pugi::format_raw | pugi::format_no_declaration);
    if (!bytes)
        return std::move(printed.text);
    // One buffer of the request's whole size: the envelope before the mark, the Base64, the rest.
    const qsizetype mark = printed.text.indexOf(QByteArrayView(kPrintedBytesMark.data(), qsizetype(kPrintedBytesMark.size())));
    if (mark < 0)
        throw std::logic_error("the envelope lost the mark of its bytes");
    const qsizetype encoded = base64Size(bytes->size());
    const qsizetype rest = printed.text.size() - mark - qsizetype(kPrintedBytesMark.size());
    QByteArray body(mark + encoded + rest, Qt::Uninitialized);
    char* out = body.data();
    std::memcpy(out, printed.text.constData(), size_t(mark));
    writeBase64(*bytes, out + mark);
    std::memcpy(out + mark + encoded, printed.text.constData() + mark + kPrintedBytesMark.size(), size_t(rest));
    return body;
}

void SoapClient::missingResult(const char* operation)
{
    unreadable(operation, QStringLiteral("the reply has no `%1Result` element").arg(QLatin1String(operation)));
}

QCoro::Task<SoapClient::Reply> SoapClient::sendAsync(const char* operation, QByteArray sent)
{
    QNetworkRequest request(m_address);
    request.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    request.setRawHeader("SOAPAction", QByteArray("\"") + Namespaces::Service + m_contract.toUtf8() + '/' + operation + '"');
    Logging::Logger::Debug("SOAP {Operation} on {Endpoint}", QString::fromLatin1(operation), m_endpointName);

    const Helpers::HttpResponse response =
        co_await Helpers::HttpTransfer::SendAsync(*m_manager, request, "POST", std::move(sent));

    auto document = std::make_shared<pugi::xml_document>();
    // A text of blanks alone is a text (the blanks between elements stay out of the tree).
    const pugi::xml_parse_result parsed =
        document->load_buffer(response.Body.constData(), size_t(response.Body.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
    const bool success = response.Status >= 200 && response.Status <= 299;
    if (!parsed) {
        response.EnsureSuccess();
        unreadable(operation, QStringLiteral("the reply is not XML (%1 at byte %2)").arg(QLatin1String(parsed.description())).arg(parsed.offset));
    }
    if (depthOf(*document) > kMaxReplyDepth)
        unreadable(operation, QStringLiteral("the reply nests deeper than %1 elements").arg(kMaxReplyDepth));
    const pugi::xml_node root = SoapValueXml::FirstElement(*document);
    const pugi::xml_node body = root && SoapValueXml::LocalName(root) == "Envelope" && SoapValueXml::NamespaceOf(root) == Namespaces::Envelope
                                    ? childIn(root, "Body", Namespaces::Envelope)
                                    : pugi::xml_node();
    if (!body) {
        response.EnsureSuccess();
        unreadable(operation, QStringLiteral("the reply is no SOAP envelope"));
    }
    if (const pugi::xml_node fault = childIn(body, "Fault", Namespaces::Envelope)) {
        std::optional<DomainServiceFault> detail;
        if (const pugi::xml_node element = childIn(childNamed(fault, "detail"), "DomainServiceFault", Namespaces::DomainServices)) {
            try {
                SoapValueXml::Read(element, detail.emplace());
            } catch (SoapReadError& error) {
                error.prependMember("DomainServiceFault");
                error.setOperation(QString::fromLatin1(operation));
                throw;
            }
        }
        throw SoapFault(QString::fromLatin1(operation), QString::fromUtf8(childNamed(fault, "faultcode").text().get()),
                        QString::fromUtf8(childNamed(fault, "faultstring").text().get()), std::move(detail));
    }
    if (!success)
        response.EnsureSuccess();
    const std::string name(operation);
    const pugi::xml_node answer = childIn(body, name + "Response", Namespaces::Service);
    if (!answer)
        unreadable(operation, QStringLiteral("the reply has no `%1Response` element").arg(QLatin1String(operation)));
    co_return Reply{document, childIn(answer, name + "Result", Namespaces::Service)};
}

} // namespace DomainServices
