#include "model/xml/schedules/ToneXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <cstring>

// Another element is not a tone, and leaves the record as it was.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::Tone, XmlElementChecks::OnlyNamed("tone"),
    "tone",
    attribute("id", &Record::ID),
    attribute("enabled", &Record::IsEnabled, {.read = XmlRead::WhenRead}),
    attribute("name", &Record::Name),
    attribute("take_id", &Record::TakeID, {.read = XmlRead::WhenRead}),
    attribute("chime_id", &Record::ChimeID, {.read = XmlRead::WhenRead}),
    attribute("zone_group_id", &Record::ZoneGroupID, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::TimeSpanText>("time", &Record::Time, {.read = XmlRead::WhenRead}));
