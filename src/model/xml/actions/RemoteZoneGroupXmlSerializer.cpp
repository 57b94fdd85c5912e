#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::RemoteZoneGroup;

const auto& remoteZoneGroupRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<RemoteZoneGroup>::Of(
        "RemoteZG",
        attribute("SystemID", &RemoteZoneGroup::SystemNumber, {.read = XmlRead::WhenRead}),
        attribute("RemoteZGID", &RemoteZoneGroup::ZoneGroupID, {.read = XmlRead::WhenRead}),
        attribute("Description", &RemoteZoneGroup::Name, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node RemoteZoneGroupXmlSerializer::AppendXml(pugi::xml_node parent) const { return remoteZoneGroupRows().Append(parent, model()); }

void RemoteZoneGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    remoteZoneGroupRows().Read(element, model());
}

} // namespace Model::Serialization
