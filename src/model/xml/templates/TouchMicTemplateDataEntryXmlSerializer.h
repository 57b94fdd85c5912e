#pragma once
#include "model/records/TouchMicTemplateDataEntry.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateDataEntry>;

namespace Model::Serialization::MicTemplates {

// The "object" element of a data-entry field: the object's rows, then its own.
using TouchMicTemplateDataEntryXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateDataEntry>;

} // namespace Model::Serialization::MicTemplates
