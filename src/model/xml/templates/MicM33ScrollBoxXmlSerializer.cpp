#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33ScrollBox;

void writeItems(pugi::xml_node element, const MicM33ScrollBox& box, bool)
{
    if (!box.ScrollItems)
        return;
    pugi::xml_node items = element.append_child("items");
    for (const auto& item : *box.ScrollItems)
        MicM33ScrollItemXmlSerializer(item).AppendXml(items);
}

// An "items" element replaces the list, also when it holds none.
void readItems(XmlRowReader& reader, MicM33ScrollBox& box)
{
    const pugi::xml_node items = reader.first("items");
    if (!items)
        return;
    QList<::Model::MicTemplates::MicM33ScrollItem> list;
    for (const pugi::xml_node item : items.children("scroll_item"))
        MicM33ScrollItemXmlSerializer(list.emplace_back()).LoadXml(item);
    box.ScrollItems = std::move(list);
}

const auto& scrollBoxRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<MicM33ScrollBox>::Of(
        "scroll_box",
        attribute("title", &MicM33ScrollBox::Title, {.read = XmlRead::WhenRead}),
        attribute("width", &MicM33ScrollBox::Width, {.read = XmlRead::WhenRead}),
        attribute("title_bg_color", &MicM33ScrollBox::TitleBackgroundColorID, {.read = XmlRead::WhenRead}),
        attribute("item_bg_color", &MicM33ScrollBox::ItemBackgroundColorID, {.read = XmlRead::WhenRead}),
        attribute("sel_item_bg_color", &MicM33ScrollBox::SelectedItemBackgroundColorID, {.read = XmlRead::WhenRead}),
        attribute("title_text_color", &MicM33ScrollBox::TitleTextColorID, {.read = XmlRead::WhenRead}),
        attribute("item_text_color", &MicM33ScrollBox::ItemTextColorID, {.read = XmlRead::WhenRead}),
        attribute("sel_item_text_color", &MicM33ScrollBox::SelectedItemTextColorID, {.read = XmlRead::WhenRead}),
        hook("items", writeItems, readItems));
    return table;
}

} // namespace

pugi::xml_node MicM33ScrollBoxXmlSerializer::AppendXml(pugi::xml_node parent) const { return scrollBoxRows().Append(parent, model()); }

void MicM33ScrollBoxXmlSerializer::LoadXml(pugi::xml_node element)
{
    scrollBoxRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
