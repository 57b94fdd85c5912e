#pragma once
#include "model/records/TouchMicTemplateIconPanel.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateIconPanel>;

namespace Model::Serialization::MicTemplates {

// The "object" element of a icon panel with its "icons": the object's rows, then its own.
using TouchMicTemplateIconPanelXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateIconPanel>;

} // namespace Model::Serialization::MicTemplates
