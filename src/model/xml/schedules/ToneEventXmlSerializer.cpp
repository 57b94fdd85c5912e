#include "model/xml/schedules/ToneEventXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::ToneEvent, ToneSchedules::ToneScheduleXml::Expecting("tone_event"),
    "tone_event",
    attribute("enabled", &Record::IsEnabled, {.read = XmlRead::WhenRead}),
    attribute("template_id", &Record::TemplateID, {.read = XmlRead::WhenRead}),
    attribute("tone_id", &Record::ToneID, {.read = XmlRead::WhenRead}),
    attribute("change_id", &Record::ChangeID, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::InvariantDate>("scheduled_time", &Record::DateAndTime, {.read = XmlRead::WhenRead}),
    attribute("take_id", &Record::TakeID, {.read = XmlRead::WhenRead}),
    attribute("chime_id", &Record::ChimeID, {.read = XmlRead::WhenRead}),
    attribute("zone_group_id", &Record::ZoneGroupID, {.read = XmlRead::WhenRead}));
