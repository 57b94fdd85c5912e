#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlKindedListRow.h"

// Every page has its "objects", a list of each kind after the other; an object of no known kind
// is passed over, and a page without "objects" keeps its lists.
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
    kindedLists<"objects", "object", "type", &Record::Buttons, &Record::IconPanels, &Record::Pickers, &Record::DataEntries,
                &Record::FasWidgets>());
