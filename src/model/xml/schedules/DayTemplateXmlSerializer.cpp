#include "model/xml/schedules/DayTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneChangeXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlElementRegistration.h"

using namespace Model::Serialization::ToneSchedules; // the helpers the rows name
// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::DayTemplate, ToneSchedules::ToneScheduleXml::Expecting("day_template"),
    "day_template",
    attribute("template_id", &Record::TemplateID, {.read = XmlRead::WhenRead}),
    items<ToneChangeXmlSerializer>("tone_change", &Record::ToneChanges));
