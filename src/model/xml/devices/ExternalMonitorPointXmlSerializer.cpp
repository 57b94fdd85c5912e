#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::Devices::ExternalMonitorPoint;

const auto& pointRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ExternalMonitorPoint>::Of(
        "point",
        attribute("id", &ExternalMonitorPoint::Id),
        attribute("type", &ExternalMonitorPoint::PointType),
        attribute("zone_id", &ExternalMonitorPoint::ZoneId),
        attribute("description", &ExternalMonitorPoint::Description));
    return table;
}

} // namespace

pugi::xml_node ExternalMonitorPointXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return pointRows().Append(parent, model());
}

void ExternalMonitorPointXmlSerializer::LoadXml(pugi::xml_node element) { pointRows().Read(element, model()); }

} // namespace Model::Serialization::Devices
