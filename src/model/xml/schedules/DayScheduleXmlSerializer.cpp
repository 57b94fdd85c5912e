#include "model/xml/schedules/DayScheduleXmlSerializer.h"

#include "model/xml/schedules/DayTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneEventXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <algorithm>

namespace Model::Serialization::ToneSchedules {

namespace TS = ::Model::ToneSchedules;

namespace {

using TS::DaySchedule;

// The resolved events in a child of their own, in time order (equal times in list order); no
// events write no child.
void writeToneEvents(pugi::xml_node element, const DaySchedule& daySchedule, bool)
{
    if (!daySchedule.ToneEvents || daySchedule.ToneEvents->isEmpty())
        return;
    QList<const TS::ToneEvent*> order;
    order.reserve(daySchedule.ToneEvents->size());
    for (const TS::ToneEvent& toneEvent : *daySchedule.ToneEvents)
        order.append(&toneEvent);
    std::stable_sort(order.begin(), order.end(), [](const TS::ToneEvent* a, const TS::ToneEvent* b) {
        return a->DateAndTime.Ticks() < b->DateAndTime.Ticks();
    });
    pugi::xml_node events = element.append_child("tone_events");
    for (const TS::ToneEvent* toneEvent : order)
        ToneEventXmlSerializer::AppendXml(events, *toneEvent);
}

// A day without the child has no events.
void readToneEvents(XmlRowReader& reader, DaySchedule& daySchedule)
{
    QList<TS::ToneEvent> events;
    for (const pugi::xml_node child : reader.first("tone_events").children("tone_event"))
        ToneEventXmlSerializer::LoadXml(events.emplace_back(), child);
    daySchedule.ToneEvents = std::move(events);
}

} // namespace

} // namespace Model::Serialization::ToneSchedules

using namespace Model::Serialization::ToneSchedules; // the helpers the rows name
// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::DaySchedule, ToneSchedules::ToneScheduleXml::Expecting("day"),
    "day",
    attribute<XmlForms::InvariantDate>("date", &Record::Date, {.read = XmlRead::WhenRead}),
    items<DayTemplateXmlSerializer>("day_template", &Record::DayTemplates,
                                    [](const TS::DayTemplate& t) { return qint64(t.TemplateID); }),
    items<ToneXmlSerializer>("tone", &Record::Tones, [](const TS::Tone& t) { return qint64(t.ID); }),
    hook("tone_events", writeToneEvents, readToneEvents));
