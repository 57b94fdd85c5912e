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

using ::Model::FaultTriggerKey;

const auto& triggerRows()
{
    using namespace XmlRows;
    using XmlForms::OrAny;
    constexpr XmlWrite Always = XmlWrite::Always;
    static const auto table = XmlRowTable<FaultTriggerKey>::Of(
        "trigger",
        attribute<OrAny<FaultFileDeviceID>>("deviceId", &FaultTriggerKey::DeviceID, {.write = Always}),
        attribute<OrAny<XmlForms::Int>>("faultNumber", &FaultTriggerKey::FaultNumber, {.write = Always}),
        attribute<OrAny<XmlForms::Int>>("faultType", &FaultTriggerKey::FaultType, {.write = Always}),
        attribute<OrAny<XmlForms::Name<Types::DeviceTypes>>>("deviceFaultType", &FaultTriggerKey::DeviceFaultType,
                                                             {.write = Always}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::FaultTriggerKey> {
    static const auto& table() { return triggerRows(); }
};
template class XmlElementSerializer<::Model::FaultTriggerKey, XmlPrinting::AsText>;

} // namespace Model::Serialization
