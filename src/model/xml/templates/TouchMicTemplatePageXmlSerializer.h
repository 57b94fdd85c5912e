#pragma once
#include "model/records/TouchMicTemplatePage.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::TouchMicTemplatePage>;

namespace MicTemplates {

// The "template_page" element with its "objects", kind by kind.
using TouchMicTemplatePageXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplatePage>;

} // namespace MicTemplates

} // namespace Model::Serialization
