/*
 * Ties a fault trigger key's four fields to the attributes of "trigger", with the device ID going
 * through the fault-file form, so 2147483647 in the record stands as 0 in the text.
 */
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/faults/FaultFileDeviceID.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlValues.h"

#include <cstring>

namespace Model::Serialization {

namespace {

using XmlForms::OrAny;

constexpr XmlWrite Always = XmlWrite::Always;

} // namespace

} // namespace Model::Serialization

// Keep the rows in this order: the zone read-ahead takes only triggers whose attributes stand in
// the written order.
MORV_XML_PRINTED_ELEMENT(::Model::FaultTriggerKey,
    "trigger",
    attribute<OrAny<FaultFileDeviceID>>("deviceId", &Record::DeviceID, {.write = Always}),
    attribute<OrAny<XmlForms::Int>>("faultNumber", &Record::FaultNumber, {.write = Always}),
    attribute<OrAny<XmlForms::Int>>("faultType", &Record::FaultType, {.write = Always}),
    attribute<OrAny<XmlForms::Name<Types::DeviceTypes>>>("deviceFaultType", &Record::DeviceFaultType,
                                                         {.write = Always}));
