#pragma once
#include "model/records/TouchMicTemplateActionIcon.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateActionIcon>;

namespace MicTemplates {

// The "icon" element of an icon panel.
using TouchMicTemplateActionIconXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateActionIcon>;

} // namespace MicTemplates

} // namespace Model::Serialization
