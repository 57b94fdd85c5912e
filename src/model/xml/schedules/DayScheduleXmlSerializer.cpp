#include "model/xml/schedules/DayScheduleXmlSerializer.h"

#include "model/xml/schedules/DayTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneEventXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <algorithm>

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;
namespace TS = ::Model::ToneSchedules;

namespace {

// The items in ascending key, equal keys in list order, without copying the items.
template <class Item, class Key> QList<const Item*> sortedBy(const QList<Item>& items, Key key)
{
    QList<const Item*> order;
    order.reserve(items.size());
    for (const Item& item : items)
        order.append(&item);
    std::stable_sort(order.begin(), order.end(), [&](const Item* a, const Item* b) { return key(*a) < key(*b); });
    return order;
}

} // namespace

pugi::xml_node DayScheduleXmlSerializer::AppendXml(pugi::xml_node parent, const TS::DaySchedule& daySchedule)
{
    pugi::xml_node element = parent.append_child("day");
    X::SetDate(element, "date", daySchedule.Date, X::DateForm::Invariant);
    if (daySchedule.DayTemplates)
        for (const TS::DayTemplate* dayTemplate :
             sortedBy(*daySchedule.DayTemplates, [](const TS::DayTemplate& t) { return t.TemplateID; }))
            DayTemplateXmlSerializer::AppendXml(element, *dayTemplate);
    if (daySchedule.Tones)
        for (const TS::Tone* tone : sortedBy(*daySchedule.Tones, [](const TS::Tone& t) { return t.ID; }))
            ToneXmlSerializer::AppendXml(element, *tone);
    if (daySchedule.ToneEvents && !daySchedule.ToneEvents->isEmpty()) {
        pugi::xml_node events = element.append_child("tone_events");
        for (const TS::ToneEvent* toneEvent :
             sortedBy(*daySchedule.ToneEvents, [](const TS::ToneEvent& e) { return e.DateAndTime.Ticks(); }))
            ToneEventXmlSerializer::AppendXml(events, *toneEvent);
    }
    return element;
}

pugi::xml_document DayScheduleXmlSerializer::BuildXml(const TS::DaySchedule& daySchedule)
{
    pugi::xml_document document;
    AppendXml(document, daySchedule);
    return document;
}

void DayScheduleXmlSerializer::LoadXml(TS::DaySchedule& daySchedule, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "day");
    if (const auto date = X::ReadAttribute(element, "date", X::ParseDateTime))
        daySchedule.Date = *date;
    QList<TS::DayTemplate> dayTemplates;
    for (const pugi::xml_node child : element.children("day_template"))
        DayTemplateXmlSerializer::LoadXml(dayTemplates.emplace_back(), child);
    daySchedule.DayTemplates = std::move(dayTemplates);
    QList<TS::Tone> tones;
    for (const pugi::xml_node child : element.children("tone"))
        ToneXmlSerializer::LoadXml(tones.emplace_back(), child);
    daySchedule.Tones = std::move(tones);
    QList<TS::ToneEvent> events;
    for (const pugi::xml_node child : element.child("tone_events").children("tone_event"))
        ToneEventXmlSerializer::LoadXml(events.emplace_back(), child);
    daySchedule.ToneEvents = std::move(events);
}

} // namespace Model::Serialization::ToneSchedules
