#include "model/xml/devices/AmpSlotXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::AmpSlot;

// A blank type, or one that names no member, reads as none.
void readAmpType(XmlRowReader& reader, AmpSlot& slot)
{
    const auto type = XmlValues::ReadAttributeValue(reader.element(), "AmpType");
    slot.AmpType = XmlValues::IsBlank(type) ? std::nullopt : Types::enumParse<Types::AmpTypes>(*type);
}

} // namespace

} // namespace Model::Serialization::Devices

using namespace Model::Serialization::Devices; // the helpers the rows name
MORV_XML_ELEMENT(::Model::AmpSlot,
    "AmpSlot",
    reader(nullptr, readAmpType),
    attribute("ID", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("NumChannels", &Record::NumChannels),
    attribute<XmlForms::SchemaBool>("BackupEnabled", &Record::BackupEnabled),
    attribute<XmlForms::SchemaBool>("IsLineDriver", &Record::IsLineDriver),
    attribute("AmpType", &Record::AmpType, {.read = XmlRead::Never}));
