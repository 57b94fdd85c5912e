#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateObjectFactory.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <variant>

namespace Model::Serialization::MicTemplates {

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

// Every page has its "objects", a list of each kind after the other.
void writeObjects(pugi::xml_node element, const MT::TouchMicTemplatePage& page, bool)
{
    pugi::xml_node objects = element.append_child("objects");
    appendObjects(objects, page.Buttons);
    appendObjects(objects, page.IconPanels);
    appendObjects(objects, page.Pickers);
    appendObjects(objects, page.DataEntries);
    appendObjects(objects, page.FasWidgets);
}

// The objects go to the lists of their kinds; an object of no known kind is passed over. A page
// without "objects" keeps its lists.
void readObjects(XmlRowReader& reader, MT::TouchMicTemplatePage& page)
{
    const pugi::xml_node objects = reader.first("objects");
    if (!objects)
        return;
    ObjectSorter sorter;
    for (const pugi::xml_node objectElement : objects.children("object"))
        if (auto object = TouchMicTemplateObjectFactory::FromXElement(objectElement))
            std::visit(sorter, *object);
    sorter.store(page);
}

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplatePage,
    "template_page",
    attribute("type", &Record::PageTypeName, {.read = WhenRead}),
    attribute("number", &Record::PageNumber, {.read = WhenRead}),
    attribute("width", &Record::Width, {.read = WhenRead}),
    attribute("height", &Record::Height, {.read = WhenRead}),
    attribute("background_image_name", &Record::BackgroundImageName),
    attribute("vertical_background_image_name", &Record::VerticalBackgroundImageName),
    attribute("picker_id", &Record::PickerId),
    attribute("data_entry_id", &Record::DataEntryId),
    hook("objects", writeObjects, readObjects));
