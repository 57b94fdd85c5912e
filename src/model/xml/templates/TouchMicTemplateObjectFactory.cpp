#include "model/xml/templates/TouchMicTemplateObjectFactory.h"

#include "model/xml/common/XmlKindedListRow.h"

namespace Model::Serialization::MicTemplates {

std::optional<::Model::MicTemplates::TouchMicTemplatePageObject> TouchMicTemplateObjectFactory::FromXElement(pugi::xml_node element)
{
    return XmlKinds::readOneOf<::Model::MicTemplates::TouchMicTemplatePageObject>(element, "type");
}

} // namespace Model::Serialization::MicTemplates
