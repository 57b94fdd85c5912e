#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"

#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::ExternalM920Zone;

const auto& externalZoneRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ExternalM920Zone>::Of(
        "ExtM920Zone",
        attribute("ID", &ExternalM920Zone::ID, {.read = XmlRead::WhenRead}),
        attribute("Description", &ExternalM920Zone::Description),
        attribute("NodeID", &ExternalM920Zone::NodeID),
        attribute("EntryCode", &ExternalM920Zone::EntryCode));
    return table;
}

} // namespace

pugi::xml_node ExternalM920ZoneXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return externalZoneRows().Append(parent, model());
}

void ExternalM920ZoneXmlSerializer::LoadXml(pugi::xml_node element) { externalZoneRows().Read(element, model()); }

} // namespace Model::Serialization::Devices
