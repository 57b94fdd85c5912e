#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33ScrollItem;

const auto& micM33ScrollItemRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<MicM33ScrollItem>::Of(
        "scroll_item",
        attribute("text", &MicM33ScrollItem::Text, {.read = XmlRead::WhenRead}),
        attribute("item_action", &MicM33ScrollItem::ItemActionID, {.read = XmlRead::WhenRead}),
        attribute("entry_code", &MicM33ScrollItem::EntryCode, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node MicM33ScrollItemXmlSerializer::AppendXml(pugi::xml_node parent) const { return micM33ScrollItemRows().Append(parent, model()); }

void MicM33ScrollItemXmlSerializer::LoadXml(pugi::xml_node element)
{
    micM33ScrollItemRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
