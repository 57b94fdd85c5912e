#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33TextTableEntry;

const auto& micM33TextTableEntryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<MicM33TextTableEntry>::Of(
        "text_entry",
        attribute("id", &MicM33TextTableEntry::ID, {.read = XmlRead::WhenRead}),
        attribute("text", &MicM33TextTableEntry::Text, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

} // namespace Model::Serialization::MicTemplates

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::MicTemplates::MicM33TextTableEntry> {
    static const auto& table() { return MicTemplates::micM33TextTableEntryRows(); }
};
template class XmlElementSerializer<::Model::MicTemplates::MicM33TextTableEntry>;

} // namespace Model::Serialization
