/*
 * Answers lookups over a parsed root document by walking its device elements, keeping nothing
 * between calls. Both map queries number a zone as its device's "Start" plus the zone's "ID" minus
 * 1, so their keys agree. The access-code query also uses the type filter to pick its groups.
 * Numbers a query depends on go through one helper, which raises XmlReadError instead of skipping
 * them.
 */
#include "model/xml/root/MorvXmlExtensions.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"

#include <QHash>
#include <cstring>

namespace Model::Serialization {

using X = XmlValues;

namespace {

// A number the query cannot do without.
qint32 requiredNumber(const std::optional<QString>& text, const char* what, pugi::xml_node element)
{
    const auto value = text ? X::ParseInt(*text) : std::nullopt;
    // Missing and unreadable text both end here; the message tells them apart and names the device
    // by its "id", left empty when it has none.
    if (!value)
        throw XmlReadError(QStringLiteral("`%1` of device \"%2\": %3")
                               .arg(QLatin1String(what), X::ReadAttributeValue(element, "id").value_or(QString()),
                                    text ? QStringLiteral("'%1' is not a number").arg(*text)
                                         : QStringLiteral("missing")));
    return *value;
}

} // namespace

QList<pugi::xml_node> MorvXmlExtensions::GetDevicesOfType(const QList<pugi::xml_node>& devices,
                                                          const QList<Types::DeviceTypes>& types)
{
    // Types are compared as text, so a device with an unknown type is passed over and raises
    // nothing.
    QList<QString> names;
    for (const Types::DeviceTypes type : types)
        names.append(enumToString(type));
    QList<pugi::xml_node> found;
    for (const pugi::xml_node device : devices)
        if (const auto type = X::ReadValueAttributeFromChildElement(device, "Type"); type && names.contains(*type))
            found.append(device);
    return found;
}

QMap<qint32, QString> MorvXmlExtensions::GetZoneNames(pugi::xml_node root)
{
    QMap<qint32, QString> names;
    for (const pugi::xml_node device : X::Descendants(root, "device")) {
        const auto startText = X::ReadValueAttributeFromChildElement(device, "Start");
        if (!startText)
            continue;
        const qint32 start = requiredNumber(startText, "Start", device);
        for (const pugi::xml_node zone : device.children("Zone")) {
            const auto idText = X::ReadAttributeValue(zone, "ID");
            if (!idText)
                continue;
            // With "Start" 101, the zone with "ID" 3 gets number 103.
            const qint32 number = requiredNumber(idText, "Zone/ID", device) + start - 1;
            // Numbers can collide across devices: "Start" 1 with "ID" 5 and "Start" 5 with "ID" 1
            // both give 5.
            if (names.contains(number))
                throw XmlReadError(QStringLiteral("zone number %1 is given twice").arg(number));
            const auto description = X::ReadAttributeValue(zone, "Description");
            // The dereference relies on IsBlank holding for a missing description too.
            names.insert(number, X::IsBlank(description) ? QStringLiteral("Zone %1").arg(number) : *description);
        }
    }
    return names;
}

QMap<qint32, QList<qint32>> MorvXmlExtensions::GetAccessCodes(pugi::xml_node root)
{
    const QList<pugi::xml_node> devices = X::Descendants(root, "device");
    // The devices of each owner, in document order, so that each zone looks at its group's only.
    QHash<qint32, QList<pugi::xml_node>> byOwner;
    for (const pugi::xml_node device : devices)
        if (const auto owner = X::ReadInt(device, "OwnerDeviceID", "value"))
            byOwner[*owner].append(device);

    QMap<qint32, QList<qint32>> codes;
    const QList<pugi::xml_node> groups = GetDevicesOfType(
        devices, {Types::DeviceTypes::BroadcastGroup, Types::DeviceTypes::CobraNetGroup, Types::DeviceTypes::IPEndpointGroup});
    for (const pugi::xml_node group : groups) {
        const auto id = X::ReadInt(group, "id");
        const auto offset = X::ReadInt(group, "NodeIDOffset", "value");
        const qint32 start = requiredNumber(X::ReadValueAttributeFromChildElement(group, "Start"), "Start", group);
        const QList<pugi::xml_node> members = id ? byOwner.value(*id) : QList<pugi::xml_node>();
        for (const pugi::xml_node zone : group.children("Zone")) {
            // Read before the offset test, so a zone without "ID" raises even in a group that has
            // no "NodeIDOffset" and yields no codes.
            const qint32 zoneID = requiredNumber(X::ReadAttributeValue(zone, "ID"), "Zone/ID", group);
            if (!offset)
                continue;
            for (const pugi::xml_node member : members) {
                const auto node = X::ReadInt(member, "NodeID", "value");
                const auto code = X::ReadInt(member, "AccessCode", "value");
                // With "NodeIDOffset" 200, the member with "NodeID" 203 serves zone 3; if the
                // group's "Start" is 101, its code goes under 103.
                if (node && code && *node - *offset == zoneID) {
                    codes[start + zoneID - 1].append(*code);
                    // The first matching member in document order wins, so a zone element adds at
                    // most one code; a list grows when several zones share a number.
                    break;
                }
            }
        }
    }
    return codes;
}

} // namespace Model::Serialization
