#include "model/xml/faults/FaultDescriptionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlOwnTextRow.h"
#include "model/xml/faults/FaultFileDeviceID.h"

// The description is the element's own text; an empty one is none.
MORV_XML_ELEMENT_READ(::Model::FaultDescription, Model::Serialization::XmlElementChecks::Present(),
    "description",
    attribute("faultType", &Record::FaultType),
    attribute("faultNumber", &Record::FaultNumber),
    attribute("deviceFaultType", &Record::DeviceFaultType),
    attribute<FaultFileDeviceID>("deviceId", &Record::FaultDeviceID),
    ownText<&Record::Description>());
