// Every record of the tone-schedule, fault, station-template, telephone and trunk families
// survives JSON and XML unchanged.
#include "model/json/Json.h"
#include "model/xml/schedules/DayScheduleXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"
#include "model/xml/schedules/ToneTemplateXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "model/xml/telephone/TrunkXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"

#include <gtest/gtest.h>

using namespace Model;
using namespace Model::Serialization;
using TestSupport::RecordsEqual;

namespace {

pugi::xml_document reparse(const pugi::xml_document& written)
{
    const QByteArray text = XmlValues::ToXmlText(written.document_element());
    pugi::xml_document parsed;
    EXPECT_TRUE(parsed.load_buffer(text.constData(), std::size_t(text.size()))) << text.toStdString();
    return parsed;
}

template <class Record> void expectJsonRoundTrips(const Record& record)
{
    EXPECT_TRUE(RecordsEqual(record, Json::Read<Record>(Json::Write(record)))) << Json::Write(record).toStdString();
}

// Through the printed text, so escaping and parsing take part too.
template <class Serializer, class Record> void expectRoundTrips(const Record& record)
{
    expectJsonRoundTrips(record);
    const auto parsed = reparse(Serializer(record).BuildXml());
    Serializer reader;
    reader.LoadXml(parsed.document_element());
    EXPECT_TRUE(RecordsEqual(record, reader.model()));
}

// The tone-schedule serializers are static: BuildXml(record), LoadXml(record, element).
template <class Serializer, class Record> void expectStaticRoundTrips(const Record& record)
{
    expectJsonRoundTrips(record);
    const auto parsed = reparse(Serializer::BuildXml(record));
    Record read;
    Serializer::LoadXml(read, parsed.document_element());
    EXPECT_TRUE(RecordsEqual(record, read));
}

} // namespace

TEST(TemplateRecordRoundTrip, ToneSchedules)
{
    expectStaticRoundTrips<Serialization::ToneSchedules::ToneTemplateXmlSerializer>(TemplateFixtures::toneTemplate());
    // Written sorted: the fixture's lists are already in written order.
    expectStaticRoundTrips<Serialization::ToneSchedules::DayScheduleXmlSerializer>(TemplateFixtures::daySchedule());
}

TEST(TemplateRecordRoundTrip, FaultDescriptionsAndTriggerKeys)
{
    expectRoundTrips<FaultDescriptionManagerXmlSerializer>(TemplateFixtures::faultManager());
    FaultTriggerKey key;
    key.FaultType = 3;
    key.DeviceID = 2147483647;
    key.DeviceFaultType = Types::DeviceTypes::StationM33;
    key.FaultNumber = 0;
    expectRoundTrips<FaultTriggerKeyXmlSerializer>(key);
    expectRoundTrips<FaultTriggerKeyXmlSerializer>(FaultTriggerKey());
}

TEST(TemplateRecordRoundTrip, StationTemplates)
{
    expectRoundTrips<Serialization::MicTemplates::MicM33TemplateXmlSerializer>(TemplateFixtures::micM33Template());
    Model::MicTemplates::MicM33Template bare;
    bare.ButtonList = QList<Model::MicTemplates::MicM33Button>();
    bare.TextTableEntries = QList<Model::MicTemplates::MicM33TextTableEntry>();
    expectRoundTrips<Serialization::MicTemplates::MicM33TemplateXmlSerializer>(bare);
    expectRoundTrips<Serialization::MicTemplates::TouchMicTemplateXmlSerializer>(TemplateFixtures::touchTemplate());
}

TEST(TemplateRecordRoundTrip, TelephoneTemplatesAndTrunk)
{
    expectRoundTrips<TelephoneTemplateXmlSerializer>(TemplateFixtures::telephoneTemplate());
    expectRoundTrips<TrunkXmlSerializer>(TemplateFixtures::trunk());
    expectRoundTrips<TrunkXmlSerializer>(Trunk());
}
