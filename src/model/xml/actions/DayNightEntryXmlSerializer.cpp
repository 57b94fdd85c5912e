#include "model/xml/actions/DayNightEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::DayNightEntry;

const auto& dayNightEntryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<DayNightEntry>::Of(
        "day_night_entry",
        attribute<XmlForms::SchemaBool>("enabled", &DayNightEntry::Enabled, {.read = XmlRead::WhenRead}),
        attribute("weekday", &DayNightEntry::WeekDay, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::TimeSpanText>("day_start", &DayNightEntry::DayStart, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::TimeSpanText>("night_start", &DayNightEntry::NightStart, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::DayNightEntry> {
    static const auto& table() { return dayNightEntryRows(); }
};
template class XmlElementSerializer<::Model::DayNightEntry>;

} // namespace Model::Serialization
