#include "model/xml/schedules/ToneTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlValues.h"

using namespace Model::Serialization::ToneSchedules; // the helpers the rows name
// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::ToneTemplate, ToneSchedules::ToneScheduleXml::Expecting("tone_template"),
    "tone_template",
    attribute("id", &Record::ID),
    attribute("name", &Record::Name, {.write = XmlWrite::Always}),
    attribute("color", &Record::TagColor, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    // The tones read replace the template's, none included.
    items<ToneXmlSerializer>("tone", &Record::Tones));
