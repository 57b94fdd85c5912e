#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::MicTemplates

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::MicTemplates::MicM33ScrollItem> {
    static const auto& table() { return MicTemplates::micM33ScrollItemRows(); }
};
template class XmlElementSerializer<::Model::MicTemplates::MicM33ScrollItem>;

} // namespace Model::Serialization
