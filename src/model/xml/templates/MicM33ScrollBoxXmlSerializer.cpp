#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33ScrollBox;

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
        // An "items" element replaces the list, also when it holds none.
        wrappedList<MicM33ScrollItemXmlSerializer>("items", "scroll_item", &MicM33ScrollBox::ScrollItems));
    return table;
}

} // namespace

} // namespace Model::Serialization::MicTemplates

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::MicTemplates::MicM33ScrollBox> {
    static const auto& table() { return MicTemplates::scrollBoxRows(); }
};
template class XmlElementSerializer<::Model::MicTemplates::MicM33ScrollBox>;

} // namespace Model::Serialization
