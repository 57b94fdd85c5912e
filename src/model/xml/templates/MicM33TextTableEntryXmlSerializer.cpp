#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node MicM33TextTableEntryXmlSerializer::AppendXml(pugi::xml_node parent) const { return micM33TextTableEntryRows().Append(parent, model()); }

void MicM33TextTableEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    micM33TextTableEntryRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
