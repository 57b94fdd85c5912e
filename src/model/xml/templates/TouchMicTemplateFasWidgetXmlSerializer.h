#pragma once
#include "model/records/TouchMicTemplateFasWidget.h"
#include "model/xml/common/XmlElementSerializer.h"

extern template class Model::Serialization::XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateFasWidget>;

namespace Model::Serialization::MicTemplates {

// The "object" element of a flight-information widget: the object's rows, then its own.
using TouchMicTemplateFasWidgetXmlSerializer = XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateFasWidget>;

} // namespace Model::Serialization::MicTemplates
