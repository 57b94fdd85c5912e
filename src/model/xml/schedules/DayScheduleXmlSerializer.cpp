#include "model/xml/schedules/DayScheduleXmlSerializer.h"

#include "model/xml/schedules/DayTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneEventXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlListInRow.h"

namespace Model::Serialization::ToneSchedules {

namespace {

qint64 ticksOf(const ::Model::ToneSchedules::ToneEvent& toneEvent) { return toneEvent.DateAndTime.Ticks(); }

} // namespace

} // namespace Model::Serialization::ToneSchedules

using namespace Model::Serialization::ToneSchedules; // the helpers the rows name
// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::DaySchedule, ToneSchedules::ToneScheduleXml::Expecting("day"),
    "day",
    attribute<XmlForms::InvariantDate>("date", &Record::Date, {.read = XmlRead::WhenRead}),
    items<DayTemplateXmlSerializer>("day_template", &Record::DayTemplates,
                                    [](const ::Model::ToneSchedules::DayTemplate& t) { return qint64(t.TemplateID); }),
    items<ToneXmlSerializer>("tone", &Record::Tones, [](const ::Model::ToneSchedules::Tone& t) { return qint64(t.ID); }),
    // The resolved events in time order (equal times in list order); a day without them writes no
    // child, and one without the child has no events.
    listIn<"tone_events", "tone_event", &Record::ToneEvents, XmlListShape{.read = XmlListRead::Always, .leftOutEmpty = true}, ticksOf>());
