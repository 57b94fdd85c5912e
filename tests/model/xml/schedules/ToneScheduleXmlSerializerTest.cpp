// Elements of the tone schedule: templates, tones, days, day templates, changes and events.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/schedules/DayScheduleXmlSerializer.h"
#include "model/xml/schedules/DayTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneChangeXmlSerializer.h"
#include "model/xml/schedules/ToneEventXmlSerializer.h"
#include "model/xml/schedules/ToneTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::ToneSchedules;
using namespace Model::Serialization::ToneSchedules;
using Model::TimeSpan;
using TemplateFixtures::at;
using TestSupport::RecordsEqual;

namespace {

template <class Serializer, class Record> std::string build(const Record& record)
{
    return XmlTest::text(Serializer::BuildXml(record));
}

template <class Serializer, class Record> Record load(const char* xml, Record record = Record())
{
    const auto document = XmlTest::parse(xml);
    Serializer::LoadXml(record, document.document_element());
    return record;
}

// Present and empty, not absent.
template <class List> bool isEmptyList(const std::optional<List>& list) { return list && list->isEmpty(); }

} // namespace

TEST(ToneScheduleXml, TemplateAndToneGolden)
{
    EXPECT_EQ(build<ToneTemplateXmlSerializer>(TemplateFixtures::toneTemplate()),
              R"(<tone_template id="4" name="School day" color="#FF2080C0">)"
              R"(<tone id="1" enabled="True" name="Bell 1" take_id="41" chime_id="51" zone_group_id="61" time="07:05:00"/>)"
              R"(<tone id="2" enabled="True" name="Bell 2" take_id="42" chime_id="52" zone_group_id="62" time="12:30:15"/>)"
              R"(</tone_template>)");
    // An absent name is written empty and read back empty; a blank colour is left out.
    ToneTemplate bare;
    bare.TagColor = QStringLiteral("  ");
    EXPECT_EQ(build<ToneTemplateXmlSerializer>(bare), R"(<tone_template id="0" name=""/>)");
    const auto read = load<ToneTemplateXmlSerializer, ToneTemplate>(R"(<tone_template id="x" name=""/>)");
    EXPECT_EQ(read.Name, QString(""));
    EXPECT_EQ(read.ID, 0);
    EXPECT_TRUE(isEmptyList(read.Tones));

    Tone plain;
    plain.Time = TimeSpan::fromHms(26, 0, 0, 5'000'000);
    EXPECT_EQ(build<ToneXmlSerializer>(plain), R"(<tone id="0" enabled="False" time="1.02:00:00.5000000"/>)");
}

TEST(ToneScheduleXml, DayWritesItsListsSortedAndEventsOnlyWhenThereAreSome)
{
    auto day = TemplateFixtures::daySchedule();
    std::swap((*day.DayTemplates)[0], (*day.DayTemplates)[1]);
    day.Tones->prepend(TemplateFixtures::tone(2, TimeSpan::fromHms(10, 0, 0)));
    std::swap((*day.ToneEvents)[0], (*day.ToneEvents)[1]);
    EXPECT_EQ(build<DayScheduleXmlSerializer>(day),
              R"(<day date="03/14/2024 00:00:00">)"
              R"(<day_template template_id="4">)"
              R"(<tone_change action="Edit" enabled="False" tone_id="2" time="12:45:00" take_id="7" chime_id="8" zone_group_id="9"/>)"
              R"(<tone_change action="Delete" tone_id="1"/></day_template>)"
              R"(<day_template template_id="6"/>)"
              R"(<tone id="1" enabled="True" name="Bell 1" take_id="41" chime_id="51" zone_group_id="61" time="09:00:00"/>)"
              R"(<tone id="2" enabled="True" name="Bell 2" take_id="42" chime_id="52" zone_group_id="62" time="10:00:00"/>)"
              R"(<tone id="3" enabled="True" name="Bell 3" take_id="43" chime_id="53" zone_group_id="63" time="15:10:00"/>)"
              R"(<tone_events>)"
              R"(<tone_event enabled="True" template_id="4" tone_id="2" change_id="11" scheduled_time="03/14/2024 08:30:00" take_id="7" chime_id="8" zone_group_id="9"/>)"
              R"(<tone_event enabled="False" scheduled_time="03/14/2024 15:10:05"/>)"
              R"(</tone_events></day>)");

    DaySchedule empty;
    empty.ToneEvents = QList<ToneEvent>();
    EXPECT_EQ(build<DayScheduleXmlSerializer>(empty), R"(<day date="01/01/0001 00:00:00"/>)");
    const auto read = load<DayScheduleXmlSerializer, DaySchedule>(R"(<day date="12/31/2023 23:59:59"/>)");
    EXPECT_EQ(read.Date, at(2023, 12, 31, 23, 59, 59));
    EXPECT_TRUE(isEmptyList(read.ToneEvents));
    EXPECT_TRUE(isEmptyList(read.Tones));
    EXPECT_TRUE(isEmptyList(read.DayTemplates));
}

TEST(ToneScheduleXml, EqualKeysKeepTheirListOrder)
{
    DaySchedule day;
    day.Tones = QList<Tone>{TemplateFixtures::tone(5, {}), TemplateFixtures::tone(5, {})};
    (*day.Tones)[0].Name = QStringLiteral("first");
    (*day.Tones)[1].Name = QStringLiteral("second");
    const std::string xml = build<DayScheduleXmlSerializer>(day);
    EXPECT_LT(xml.find("first"), xml.find("second"));
}

TEST(ToneScheduleXml, ReadersSkipWhatDoesNotParse)
{
    Tone kept;
    kept.IsEnabled = true;
    kept.Time = TimeSpan::fromHms(1, 2, 3);
    kept.TakeID = 9;
    const auto tone = load<ToneXmlSerializer>(R"(<tone enabled="maybe" time="soon" take_id="" chime_id="4x"/>)", kept);
    EXPECT_EQ(tone.ID, 0);
    EXPECT_EQ(tone.Name, std::nullopt);
    EXPECT_TRUE(tone.IsEnabled);
    EXPECT_EQ(tone.Time, TimeSpan::fromHms(1, 2, 3));
    EXPECT_EQ(tone.TakeID, 9);
    EXPECT_EQ(tone.ChimeID, std::nullopt);
    // A tone element under another name leaves the record as it was.
    EXPECT_TRUE(RecordsEqual(kept, load<ToneXmlSerializer, Tone>(R"(<bell id="3" name="x"/>)", kept)));
    EXPECT_TRUE((load<ToneXmlSerializer, Tone>(R"(<tone enabled=" TRUE "/>)").IsEnabled));

    const auto event = load<ToneEventXmlSerializer, ToneEvent>(
        R"(<tone_event enabled="true" scheduled_time="3/4/2024 7:05:09" tone_id="" zone_group_id="12"/>)");
    EXPECT_EQ(event.DateAndTime, at(2024, 3, 4, 7, 5, 9));
    EXPECT_EQ(event.ToneID, std::nullopt);
    EXPECT_EQ(event.ZoneGroupID, 12);
}

TEST(ToneScheduleXml, ChangeActionIsReadInItsExactCase)
{
    struct Case {
        const char* action;
        Types::ToneChangeActions expected;
    };
    const Case cases[] = {
        {"Delete", Types::ToneChangeActions::Delete},
        {"delete", Types::ToneChangeActions::Edit},
        {"DELETE", Types::ToneChangeActions::Edit},
        {"1", Types::ToneChangeActions::Delete},
        {"Remove", Types::ToneChangeActions::Edit},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<tone_change action=")") + c.action + R"(" time="00:00:30"/>)";
        const auto change = load<ToneChangeXmlSerializer, ToneChange>(xml.c_str());
        EXPECT_EQ(change.Action, c.expected) << c.action;
        EXPECT_EQ(change.Time, TimeSpan::fromHms(0, 0, 30));
    }
}

TEST(ToneScheduleXml, CheckingReadersRefuseOtherElements)
{
    const auto wrong = XmlTest::parse("<other/>");
    const auto element = wrong.document_element();
    const auto expectRefused = [&](auto load) {
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const Model::Serialization::ArgumentError& error) {
            EXPECT_EQ(error.paramName(), QStringLiteral("el"));
        }
    };
    ToneTemplate toneTemplate;
    toneTemplate.ID = 5;
    expectRefused([&] { ToneTemplateXmlSerializer::LoadXml(toneTemplate, element); });
    EXPECT_EQ(toneTemplate.ID, 5);
    DaySchedule day;
    expectRefused([&] { DayScheduleXmlSerializer::LoadXml(day, element); });
    DayTemplate dayTemplate;
    expectRefused([&] { DayTemplateXmlSerializer::LoadXml(dayTemplate, element); });
    ToneChange change;
    expectRefused([&] { ToneChangeXmlSerializer::LoadXml(change, element); });
    ToneEvent event;
    expectRefused([&] { ToneEventXmlSerializer::LoadXml(event, element); });
}
