#include "model/xml/common/DataContractXml.h"

#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlValues.h"

#include <cstring>

namespace Model::Serialization {

namespace {

std::string_view prefixOf(std::string_view qualifiedName)
{
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
}

std::string_view localOf(std::string_view qualifiedName)
{
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// The namespace bound to `prefix` ("" for the default namespace) at `element`.
std::optional<QString> namespaceFor(pugi::xml_node element, std::string_view prefix)
{
    const std::string declaration = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
        if (const pugi::xml_attribute attribute = node.attribute(declaration.c_str()))
            return QString::fromUtf8(attribute.value());
    if (prefix.empty())
        return QString();
    return std::nullopt;
}

} // namespace

QString DataContractXml::NamespaceOf(pugi::xml_node element)
{
    return namespaceFor(element, prefixOf(element.name())).value_or(QString());
}

std::string_view DataContractXml::LocalName(pugi::xml_node element) { return localOf(element.name()); }

bool DataContractXml::IsNil(pugi::xml_node element)
{
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (localOf(name) != "nil" || prefixOf(name).empty())
            continue;
        if (namespaceFor(element, prefixOf(name)) == QLatin1String(InstanceNamespace))
            return parseBool(QString::fromUtf8(attribute.value())).value_or(false);
    }
    return false;
}

pugi::xml_node DataContractXml::appendRoot(pugi::xml_node parent, const char* name, const char* contractNamespace)
{
    pugi::xml_node root = parent.append_child(name);
    root.append_attribute("xmlns").set_value(contractNamespace);
    root.append_attribute("xmlns:i").set_value(InstanceNamespace);
    return root;
}

void DataContractXml::checkRoot(pugi::xml_node element, const char* name, const char* contractNamespace)
{
    if (LocalName(element) != std::string_view(name) || NamespaceOf(element) != QLatin1String(contractNamespace))
        throw XmlReadError(QStringLiteral("expected the element `%1` in the namespace \"%2\", not `%3` in \"%4\"")
                               .arg(QLatin1String(name), QLatin1String(contractNamespace),
                                    QString::fromUtf8(element.name()), NamespaceOf(element)));
}

void DataContractXml::appendValue(pugi::xml_node root, std::string_view name, const Written& value)
{
    pugi::xml_node element = root.append_child(std::string(name).c_str());
    if (value.nil)
        element.append_attribute("i:nil").set_value("true");
    else if (!value.text.isEmpty())
        XmlValues::SetText(element, value.text);
}

QString DataContractXml::textOf(pugi::xml_node element) { return XmlElementText::AllText(element); }

std::optional<bool> DataContractXml::parseBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == u"true" || trimmed == u"1")
        return true;
    if (trimmed == u"false" || trimmed == u"0")
        return false;
    return std::nullopt;
}

std::optional<qint32> DataContractXml::parseInt(const QString& text) { return XmlValues::ParseInt(text); }

} // namespace Model::Serialization
