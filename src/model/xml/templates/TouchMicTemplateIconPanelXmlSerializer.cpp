#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlListInRow.h"

using namespace Model::Serialization::MicTemplates; // the object's rows
// The icons of every "icons" child, in document order; none leave the list as it was.
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateIconPanel,
    "object",
    inherited<Record, touchMicTemplateObjectRows>(),
    listIn<"icons", "icon", &Record::Icons, XmlListShape{.read = XmlListRead::WhenItems, .everyWrapper = true}>(),
    attribute("text_color", &Record::IconTextColor));
