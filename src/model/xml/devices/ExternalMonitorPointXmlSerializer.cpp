#include "model/xml/devices/ExternalMonitorPointXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::Devices::ExternalMonitorPoint,
    "point",
    attribute("id", &Record::Id),
    attribute("type", &Record::PointType),
    attribute("zone_id", &Record::ZoneId),
    attribute("description", &Record::Description));
