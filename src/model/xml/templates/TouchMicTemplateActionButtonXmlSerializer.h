#pragma once
#include "model/records/TouchMicTemplateActionButton.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateActionButton>;

namespace Model::Serialization::MicTemplates {

// The "object" element of a action button: the object's rows, then its own.
using TouchMicTemplateActionButtonXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateActionButton>;

} // namespace Model::Serialization::MicTemplates
