#include "model/xml/actions/DayNightEntryXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::DayNightEntry;

// A time span in its constant form.
struct TimeOfDay {
    using Value = TimeSpan;
    static void write(pugi::xml_node node, const char* name, const TimeSpan& value)
    {
        XmlWriterExtensions::SetAttribute(node, name, value.toString());
    }
    static std::optional<TimeSpan> read(const char* text) { return XmlWriterExtensions::ParseTimeSpan(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return text; }
};

const auto& dayNightEntryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<DayNightEntry>::Of(
        "day_night_entry",
        attribute<XmlForms::SchemaBool>("enabled", &DayNightEntry::Enabled, {.read = XmlRead::WhenRead}),
        attribute("weekday", &DayNightEntry::WeekDay, {.read = XmlRead::WhenRead}),
        attribute<TimeOfDay>("day_start", &DayNightEntry::DayStart, {.read = XmlRead::WhenRead}),
        attribute<TimeOfDay>("night_start", &DayNightEntry::NightStart, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node DayNightEntryXmlSerializer::AppendXml(pugi::xml_node parent) const { return dayNightEntryRows().Append(parent, model()); }

void DayNightEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    dayNightEntryRows().Read(element, model());
}

} // namespace Model::Serialization
