#include "services/soap/SoapValueXml.h"

#include "model/xml/common/DataContractXml.h"
#include "model/xml/common/XmlElementText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace DomainServices {

const char* SoapValueXml::PrefixOf(const char* uri)
{
    for (const Namespaces::Prefixed& declared : Namespaces::Declared)
        if (std::string_view(declared.uri) == uri)
            return declared.prefix;
    throw std::logic_error(std::string("no prefix is declared for the namespace ") + uri);
}

void SoapValueXml::SetNil(pugi::xml_node element)
{
    element.append_attribute("i:nil").set_value("true");
}

bool SoapValueXml::IsNil(pugi::xml_node element) { return Model::Serialization::DataContractXml::IsNil(element); }

std::string_view SoapValueXml::NamespaceOf(pugi::xml_node element)
{
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    // "xmlns" for no prefix, "xmlns:" + prefix otherwise; compared in place, as this runs for
    // every member of every contract read.
    auto declares = [prefix](std::string_view attribute) {
        if (!attribute.starts_with("xmlns"))
            return false;
        attribute.remove_prefix(5);
        return prefix.empty() ? attribute.empty() : attribute.size() == prefix.size() + 1 && attribute[0] == ':' && attribute.substr(1) == prefix;
    };
    for (pugi::xml_node scope = element; scope; scope = scope.parent())
        for (pugi::xml_attribute attribute = scope.first_attribute(); attribute; attribute = attribute.next_attribute())
            if (declares(attribute.name()))
                return attribute.value();
    return {};
}

std::string_view SoapValueXml::LocalName(pugi::xml_node element) { return Model::Serialization::DataContractXml::LocalName(element); }

pugi::xml_node SoapValueXml::FirstElement(pugi::xml_node parent)
{
    pugi::xml_node child = parent.first_child();
    while (child && child.type() != pugi::node_element)
        child = child.next_sibling();
    return child;
}

pugi::xml_node SoapValueXml::NextElement(pugi::xml_node element)
{
    pugi::xml_node next = element.next_sibling();
    while (next && next.type() != pugi::node_element)
        next = next.next_sibling();
    return next;
}

void SoapValueXml::setText(pugi::xml_node element, const QString& text)
{
    if (const auto problem = Model::TransferLimits::TextProblem(text))
        throw std::invalid_argument(problem->toStdString());
    element.text().set(text.toUtf8().constData());
}

QString SoapValueXml::textOf(pugi::xml_node element) { return Model::Serialization::XmlElementText::AllText(element); }

QString SoapValueXml::realText(double value, bool single)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The shortest text that reads back as the same value, of its own width.
    char text[64];
    const auto written = single ? std::to_chars(text, text + sizeof text, float(value)) : std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, written.ptr - text);
}

bool SoapValueXml::readBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("true") || trimmed == QLatin1String("1"))
        return true;
    if (trimmed == QLatin1String("false") || trimmed == QLatin1String("0"))
        return false;
    throw SoapReadError(QStringLiteral("'%1' is not a boolean").arg(text));
}

qint64 SoapValueXml::readSigned(const QString& text, qint64 low, qint64 high, const char* type)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw SoapReadError(QStringLiteral("'%1' is not an %2 (%3 to %4)").arg(text, QLatin1String(type)).arg(low).arg(high));
    return value;
}

quint64 SoapValueXml::readUnsigned(const QString& text, quint64 high, const char* type)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const quint64 value = trimmed.startsWith(u'-') ? 0 : trimmed.toULongLong(&ok);
    if (!ok || value > high)
        throw SoapReadError(QStringLiteral("'%1' is not an %2 (0 to %3)").arg(text, QLatin1String(type)).arg(high));
    return value;
}

double SoapValueXml::readReal(const QString& text, bool single)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("NaN"))
        return std::nan("");
    if (trimmed == QLatin1String("INF"))
        return INFINITY;
    if (trimmed == QLatin1String("-INF"))
        return -INFINITY;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || (single && std::fabs(value) > double(std::numeric_limits<float>::max())))
        throw SoapReadError(QStringLiteral("'%1' is not a %2").arg(text, single ? QStringLiteral("float") : QStringLiteral("double")));
    return value;
}

QByteArray SoapValueXml::readBase64(const QString& text)
{
    QByteArray compact = text.toLatin1();
    compact.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || compact.size() % 4 != 0)
        throw SoapReadError(QStringLiteral("the text is not Base64"));
    return *decoded;
}

Model::DateTime SoapValueXml::readDateTime(const QString& text)
{
    const auto value = Model::DateTime::parseIso(QStringView(text).trimmed());
    if (!value)
        throw SoapReadError(QStringLiteral("'%1' is not a date and time").arg(text));
    return *value;
}

void SoapValueXml::failNil()
{
    throw SoapReadError(QStringLiteral("nil is no value here"));
}

void SoapValueXml::appendCopy(pugi::xml_node parent, pugi::xml_node element)
{
    pugi::xml_node copy = parent.append_copy(element);
    // An element in no namespace stays in none below a parent with a default namespace.
    const std::string_view name = copy.name();
    if (name.find(':') == std::string_view::npos && !copy.attribute("xmlns")) {
        for (pugi::xml_node scope = parent; scope; scope = scope.parent())
            if (const pugi::xml_attribute found = scope.attribute("xmlns")) {
                if (*found.value())
                    copy.prepend_attribute("xmlns").set_value("");
                break;
            }
    }
}

XElement SoapValueXml::copyInScope(pugi::xml_node element)
{
    XElement copy(element);
    pugi::xml_node root = copy.Root();
    // The declarations the element leans on from above it go with it.
    for (pugi::xml_node scope = element.parent(); scope && scope.type() == pugi::node_element; scope = scope.parent())
        for (pugi::xml_attribute attribute : scope.attributes()) {
            const std::string_view name = attribute.name();
            if ((name == "xmlns" || name.starts_with("xmlns:")) && !root.attribute(attribute.name()))
                root.append_attribute(attribute.name()).set_value(attribute.value());
        }
    return copy;
}

} // namespace DomainServices
