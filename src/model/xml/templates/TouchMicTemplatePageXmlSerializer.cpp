#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateObjectFactory.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <variant>

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;
namespace MT = ::Model::MicTemplates;

namespace {

template <class T> void appendObjects(pugi::xml_node objects, const std::optional<QList<T>>& list)
{
    if (list)
        for (const T& object : *list)
            TouchMicTemplateObjectFactory::GetSerializer(object).AppendXml(objects);
}

// The page's list for each kind of object.
struct ObjectSorter {
    QList<MT::TouchMicTemplateActionButton> buttons;
    QList<MT::TouchMicTemplateIconPanel> iconPanels;
    QList<MT::TouchMicTemplateZonePicker> pickers;
    QList<MT::TouchMicTemplateDataEntry> dataEntries;
    QList<MT::TouchMicTemplateFasWidget> fasWidgets;

    void operator()(MT::TouchMicTemplateActionButton& o) { buttons.append(std::move(o)); }
    void operator()(MT::TouchMicTemplateIconPanel& o) { iconPanels.append(std::move(o)); }
    void operator()(MT::TouchMicTemplateZonePicker& o) { pickers.append(std::move(o)); }
    void operator()(MT::TouchMicTemplateDataEntry& o) { dataEntries.append(std::move(o)); }
    void operator()(MT::TouchMicTemplateFasWidget& o) { fasWidgets.append(std::move(o)); }

    template <class T> static std::optional<QList<T>> orAbsent(QList<T>& list)
    {
        return list.isEmpty() ? std::nullopt : std::optional<QList<T>>(std::move(list));
    }
    void store(MT::TouchMicTemplatePage& page)
    {
        page.Buttons = orAbsent(buttons);
        page.IconPanels = orAbsent(iconPanels);
        page.Pickers = orAbsent(pickers);
        page.DataEntries = orAbsent(dataEntries);
        page.FasWidgets = orAbsent(fasWidgets);
    }
};

} // namespace

pugi::xml_node TouchMicTemplatePageXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& page = model();
    pugi::xml_node element = parent.append_child("template_page");
    if (page.PageTypeName)
        X::SetAttribute(element, "type", *page.PageTypeName);
    X::SetAttribute(element, "number", QString::number(page.PageNumber));
    X::SetAttribute(element, "width", QString::number(page.Width));
    X::SetAttribute(element, "height", QString::number(page.Height));
    if (page.BackgroundImageName)
        X::SetAttribute(element, "background_image_name", *page.BackgroundImageName);
    if (page.VerticalBackgroundImageName)
        X::SetAttribute(element, "vertical_background_image_name", *page.VerticalBackgroundImageName);
    if (page.PickerId)
        X::SetAttribute(element, "picker_id", QString::number(*page.PickerId));
    if (page.DataEntryId)
        X::SetAttribute(element, "data_entry_id", QString::number(*page.DataEntryId));
    pugi::xml_node objects = element.append_child("objects");
    appendObjects(objects, page.Buttons);
    appendObjects(objects, page.IconPanels);
    appendObjects(objects, page.Pickers);
    appendObjects(objects, page.DataEntries);
    appendObjects(objects, page.FasWidgets);
    return element;
}

void TouchMicTemplatePageXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& page = model();
    if (const auto number = X::ReadInt(element, "number"))
        page.PageNumber = *number;
    if (const auto width = X::ReadInt(element, "width"))
        page.Width = *width;
    if (const auto height = X::ReadInt(element, "height"))
        page.Height = *height;
    if (const auto type = X::ReadAttributeValue(element, "type"))
        page.PageTypeName = type;
    page.PickerId = X::ReadInt(element, "picker_id");
    page.DataEntryId = X::ReadInt(element, "data_entry_id");
    page.BackgroundImageName = X::ReadAttributeValue(element, "background_image_name");
    page.VerticalBackgroundImageName = X::ReadAttributeValue(element, "vertical_background_image_name");
    const pugi::xml_node objects = element.child("objects");
    if (!objects)
        return;
    ObjectSorter sorter;
    for (const pugi::xml_node objectElement : objects.children("object"))
        if (auto object = TouchMicTemplateObjectFactory::FromXElement(objectElement))
            std::visit(sorter, *object);
    sorter.store(page);
}

} // namespace Model::Serialization::MicTemplates
