#include "RequestLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace TestController {

namespace {

bool hasElements(pugi::xml_node node)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

QString innerXml(pugi::xml_node node)
{
    std::ostringstream text;
    for (pugi::xml_node child : node.children())
        child.print(text, "", pugi::format_raw);
    return QString::fromStdString(text.str());
}

} // namespace

RequestLog::RequestLog(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the log " + path.toStdString() + ": " + m_file.errorString().toStdString());
}

QJsonObject RequestLog::LineOf(int seq, const TestSupport::FakeController::Request& request)
{
    QJsonArray parameters;
    for (const TestSupport::FakeController::SoapParameter& parameter : request.SoapParameters) {
        const std::optional<QString> text = parameter.Text();
        QJsonObject entry{{QStringLiteral("name"), parameter.Name}, {QStringLiteral("text"), text ? QJsonValue(*text) : QJsonValue()}};
        if (hasElements(parameter.Element.Root()))
            entry.insert(QStringLiteral("xml"), innerXml(parameter.Element.Root()));
        parameters.append(entry);
    }
    const auto orNull = [](const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); };
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString body = utf8(request.Body);
    const bool isText = !utf8.hasError();
    return {
        {QStringLiteral("seq"), seq},
        {QStringLiteral("method"), QString::fromLatin1(request.Method)},
        {QStringLiteral("path"), request.Path},
        {QStringLiteral("query"), request.Query.toString(QUrl::FullyEncoded)},
        {QStringLiteral("soapService"), orNull(request.SoapService)},
        {QStringLiteral("soapOperation"), orNull(request.SoapOperation)},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("body"), isText ? body : QString::fromLatin1(request.Body.toBase64())},
        {QStringLiteral("bodyEncoding"), isText ? QStringLiteral("text") : QStringLiteral("base64")},
    };
}

void RequestLog::Write(const TestSupport::FakeController::Request& request)
{
    m_file.write(QJsonDocument(LineOf(++m_seq, request)).toJson(QJsonDocument::Compact) + '\n');
    m_file.flush();
}

} // namespace TestController
