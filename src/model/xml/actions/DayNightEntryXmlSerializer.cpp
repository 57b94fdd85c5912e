/*
 * Maps a day and night entry to a "day_night_entry" element. The enabled flag and both start times
 * name their own text forms, while the weekday uses the default one.
 */
#include "model/xml/actions/DayNightEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::DayNightEntry,
    "day_night_entry",
    attribute<XmlForms::SchemaBool>("enabled", &Record::Enabled, {.read = XmlRead::WhenRead}),
    attribute("weekday", &Record::WeekDay, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::TimeSpanText>("day_start", &Record::DayStart, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::TimeSpanText>("night_start", &Record::NightStart, {.read = XmlRead::WhenRead}));
