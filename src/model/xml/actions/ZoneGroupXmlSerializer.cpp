#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <limits>

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node ZoneGroupXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& group = model();
    pugi::xml_node element = parent.append_child("zonegroup");
    X::SetAttribute(element, "id", QString::number(group.ID));
    X::WriteInstanceValueString(element, "Desc", group.Description);
    if (group.ZoneNumbers)
        X::WriteInstanceValueString(element, "zoneID", X::JoinIds(*group.ZoneNumbers));
    if (group.RemoteZoneGroups)
        for (const auto& remote : *group.RemoteZoneGroups)
            RemoteZoneGroupXmlSerializer(remote).AppendXml(element);
    return element;
}

void ZoneGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& group = model();
    // A group without a readable ID is not read at all: a negative one, and one beyond 32 bits.
    // The ID is kept whole, never cut to 16 bits where it could alias another group's;
    // validation refuses one the controller does not take.
    const auto id = X::ReadUint(element, "id");
    if (!id || *id > quint32(std::numeric_limits<qint32>::max()))
        return;
    group.ID = qint32(*id);
    group.Description = X::ReadValueAttributeFromChildElement(element, "Desc");
    if (const auto zones = X::ReadValueAttributeFromChildElement(element, "zoneID"); zones && !zones->isEmpty()) {
        QList<qint32> numbers;
        for (QStringView piece : X::SplitList(*zones))
            if (const auto number = X::ParseInt(piece))
                numbers.append(*number);
        group.ZoneNumbers = std::move(numbers);
    }
    QList<::Model::RemoteZoneGroup> remotes;
    for (const pugi::xml_node remoteElement : X::Descendants(element, "RemoteZG")) {
        RemoteZoneGroupXmlSerializer reader;
        reader.LoadXml(remoteElement);
        remotes.append(std::move(reader.model()));
    }
    if (!remotes.isEmpty())
        group.RemoteZoneGroups = std::move(remotes);
}

} // namespace Model::Serialization
