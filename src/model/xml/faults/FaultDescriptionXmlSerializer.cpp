#include "model/xml/faults/FaultDescriptionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/faults/FaultFileDeviceID.h"

namespace Model::Serialization {

namespace {

using ::Model::FaultDescription;

// The description is the element's own text; an empty one is none.
void writeText(pugi::xml_node element, const FaultDescription& description, bool)
{
    if (description.Description)
        XmlValues::SetText(element, *description.Description);
}

void readText(XmlRowReader& reader, FaultDescription& description)
{
    const QString text = XmlElementText::AllText(reader.element());
    description.Description = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

const auto& descriptionRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<FaultDescription>::Of(
        "description",
        attribute("faultType", &FaultDescription::FaultType),
        attribute("faultNumber", &FaultDescription::FaultNumber),
        attribute("deviceFaultType", &FaultDescription::DeviceFaultType),
        attribute<FaultFileDeviceID>("deviceId", &FaultDescription::FaultDeviceID),
        hook(nullptr, writeText, readText));
    return table;
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT_OF_READ(::Model::FaultDescription, Model::Serialization::descriptionRows(), Model::Serialization::XmlElementChecks::Present());
