#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Devices::ExternalMonitorPoint> {
    static const auto& table() { return Devices::pointRows(); }
};
template class XmlElementSerializer<::Model::Devices::ExternalMonitorPoint>;

} // namespace Model::Serialization
