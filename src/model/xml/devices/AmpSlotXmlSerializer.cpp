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

const auto& ampSlotRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<AmpSlot>::Of(
        "AmpSlot",
        reader(nullptr, readAmpType),
        attribute("ID", &AmpSlot::ID, {.read = XmlRead::WhenRead}),
        attribute("NumChannels", &AmpSlot::NumChannels),
        attribute<XmlForms::SchemaBool>("BackupEnabled", &AmpSlot::BackupEnabled),
        attribute<XmlForms::SchemaBool>("IsLineDriver", &AmpSlot::IsLineDriver),
        attribute("AmpType", &AmpSlot::AmpType, {.read = XmlRead::Never}));
    return table;
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::AmpSlot> {
    static const auto& table() { return Devices::ampSlotRows(); }
};
template class XmlElementSerializer<::Model::AmpSlot>;

} // namespace Model::Serialization
