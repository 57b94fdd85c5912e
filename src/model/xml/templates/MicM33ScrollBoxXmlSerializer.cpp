#include "model/xml/templates/MicM33ScrollBoxXmlSerializer.h"

#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;
using Box = ::Model::MicTemplates::MicM33ScrollBox;

namespace {

// The palette-index attributes in the order they are written.
struct ColorAttribute {
    const char* name;
    std::optional<qint32> Box::*field;
};

constexpr ColorAttribute colorAttributes[] = {
    {"title_bg_color", &Box::TitleBackgroundColorID},
    {"item_bg_color", &Box::ItemBackgroundColorID},
    {"sel_item_bg_color", &Box::SelectedItemBackgroundColorID},
    {"title_text_color", &Box::TitleTextColorID},
    {"item_text_color", &Box::ItemTextColorID},
    {"sel_item_text_color", &Box::SelectedItemTextColorID},
};

} // namespace

pugi::xml_node MicM33ScrollBoxXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& box = model();
    pugi::xml_node element = parent.append_child("scroll_box");
    if (box.Title)
        X::SetAttribute(element, "title", *box.Title);
    if (box.Width)
        X::SetAttribute(element, "width", QString::number(*box.Width));
    for (const ColorAttribute& color : colorAttributes)
        if (const auto& value = box.*color.field)
            X::SetAttribute(element, color.name, QString::number(*value));
    if (box.ScrollItems) {
        pugi::xml_node items = element.append_child("items");
        for (const auto& item : *box.ScrollItems)
            MicM33ScrollItemXmlSerializer(item).AppendXml(items);
    }
    return element;
}

void MicM33ScrollBoxXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& box = model();
    if (const auto title = X::ReadAttributeValue(element, "title"))
        box.Title = title;
    if (const auto width = X::ReadInt(element, "width"))
        box.Width = width;
    for (const ColorAttribute& color : colorAttributes)
        if (const auto value = X::ReadInt(element, color.name))
            box.*color.field = value;
    if (const pugi::xml_node items = element.child("items")) {
        QList<::Model::MicTemplates::MicM33ScrollItem> list;
        for (const pugi::xml_node item : items.children("scroll_item"))
            MicM33ScrollItemXmlSerializer(list.emplace_back()).LoadXml(item);
        box.ScrollItems = std::move(list);
    }
}

} // namespace Model::Serialization::MicTemplates
