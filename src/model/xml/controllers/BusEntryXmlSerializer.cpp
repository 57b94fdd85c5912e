#include "model/xml/controllers/BusEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node BusEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& entry = model();
    pugi::xml_node element = parent.append_child("BusEntry");
    A::SetText(element, "description", entry.Description);
    A::SetNumber(element, "instance", entry.InputOutputNumber);
    A::SetOptional(element, "value", entry.BusNumber);
    return element;
}

void BusEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& entry = model();
    auto requireUint = [](const QString& text, const char* name) {
        const auto number = X::ParseUint(text);
        if (!number)
            throw XmlReadError(QStringLiteral("attribute `%1` of `BusEntry`: '%2' is not an unsigned integer")
                                   .arg(QLatin1StringView(name), text));
        return *number;
    };
    entry.Description = X::ReadAttributeValue(element, "description");
    const auto instance = X::ReadAttributeValue(element, "instance");
    if (!instance)
        throw XmlReadError(QStringLiteral("`BusEntry` has no attribute `instance`"));
    entry.InputOutputNumber = requireUint(*instance, "instance");
    const auto bus = X::ReadAttributeValue(element, "value");
    entry.BusNumber = bus ? std::optional<quint32>(requireUint(*bus, "value")) : std::nullopt;
}

} // namespace Model::Serialization
