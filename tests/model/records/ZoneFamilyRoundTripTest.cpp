// Every record of the controller, SIP, zone, EQ, ambient, monitor-test, network-audio and
// visual-sign families survives JSON and XML unchanged.
#include "model/json/Json.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/AmpSlotXmlSerializer.h"
#include "model/xml/devices/AudioFeedXmlSerializer.h"
#include "model/xml/devices/CobranetReceiverXmlSerializer.h"
#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"
#include "model/xml/devices/DanteModuleXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"
#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"
#include "model/xml/root/LanguageEntryXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"
#include "model/xml/devices/SipExtensionXmlSerializer.h"
#include "model/xml/controllers/SkerritConfigXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/devices/VisScreenXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/devices/ZoneXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model;
using namespace Model::Serialization;
using namespace ZoneFamilyFixtures;
using Model::Serialization::XmlValues;
using TestSupport::RecordsEqual;

namespace {

template <class Record, class Set> Record make(Set set)
{
    Record record;
    set(record);
    return record;
}

template <class Record> void expectJsonRoundTrip(const Record& record)
{
    const QByteArray json = Json::Write(record);
    EXPECT_TRUE(RecordsEqual(record, Json::Read<Record>(json))) << "JSON: " << json.toStdString();
}

// Through the printed text, so escaping and parsing take part too.
template <class Record, class Write, class Read> void expectXmlRoundTrip(const Record& record, Write write, Read read)
{
    const QByteArray text = XmlValues::ToXmlText(write(record).document_element());
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(text.constData(), std::size_t(text.size())));
    Record back;
    read(back, parsed.document_element());
    EXPECT_TRUE(RecordsEqual(record, back)) << "XML: " << text.toStdString();
}

template <class Serializer, class Record> void expectRoundTrips(const Record& record)
{
    expectJsonRoundTrip(record);
    expectXmlRoundTrip(
        record, [](const Record& r) { return Serializer(r).BuildXml(); },
        [](Record& r, pugi::xml_node element) { Serializer(r).LoadXml(element); });
}

} // namespace

TEST(ZoneFamilyRoundTrip, Controllers)
{
    expectRoundTrips<MorvSystemXmlSerializer>(localController());
    expectRoundTrips<MorvSystemXmlSerializer>(remoteController());
    expectRoundTrips<MorvSystemXmlSerializer>(make<MorvController>([](MorvController& c) { c.IsMe = true; }));
    expectRoundTrips<LanguageEntryXmlSerializer>(LanguageEntry{true, 33, QStringLiteral("fr-FR"), QStringLiteral("Français")});
    expectRoundTrips<SkerritConfigXmlSerializer>(standBy());
}

TEST(ZoneFamilyRoundTrip, TelephoneAndIntercom)
{
    expectRoundTrips<SipExtensionXmlSerializer>(sipExtension());
    using Types::IntercomButtonActionType;
    const IntercomButtonAction buttons[] = {
        {1, IntercomButtonActionType::NormalRequest, 5, 6, {}, {}, {}, {}},
        {2, IntercomButtonActionType::EmergencyRequest, 5, {}, {}, {}, {}, {}},
        {3, IntercomButtonActionType::DialNumber, 5, 6, {}, QStringLiteral("100,200"), {}, {}},
        {4, IntercomButtonActionType::StartEvent, {}, 6, 8, {}, {}, {}},
        {5, IntercomButtonActionType::ActivateDeactivateGlobalAction, {}, {}, {}, {}, 9, Types::LogicStates::On},
        {6, IntercomButtonActionType::None, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& button : buttons)
        expectRoundTrips<IntercomButtonActionXmlSerializer>(button);
}

TEST(ZoneFamilyRoundTrip, ZonesInTheFullFormAndTheirParts)
{
    const Zone full = zone();
    expectJsonRoundTrip(full);
    expectXmlRoundTrip(
        full, [](const Zone& z) { return ZoneXmlSerializer(z).BuildXml(true); },
        [](Zone& z, pugi::xml_node element) { ZoneXmlSerializer(z).LoadXml(element); });
    expectRoundTrips<AudioFeedXmlSerializer>(audioFeed());
    expectRoundTrips<Serialization::Devices::AmpSlotXmlSerializer>(ampSlot());
    expectRoundTrips<Serialization::Devices::ExternalM920ZoneXmlSerializer>(externalZone());
}

TEST(ZoneFamilyRoundTrip, EqSoundMaskingAndAmbient)
{
    expectRoundTrips<EQXmlSerializer>(eq());
    expectRoundTrips<SoundMaskEQXmlSerializer>(soundMaskEq());
    expectRoundTrips<Serialization::Devices::AmbientXmlSerializer>(ambient());
    expectRoundTrips<Serialization::Devices::NoiseSensorGroupXmlSerializer>(sensorGroup());
}

TEST(ZoneFamilyRoundTrip, MonitorTests)
{
    expectRoundTrips<Serialization::Devices::MonitorTestXmlSerializer>(monitorTest());
}

TEST(ZoneFamilyRoundTrip, NetworkAudioAndVisualSigns)
{
    expectRoundTrips<Serialization::Devices::DanteModuleXmlSerializer>(danteModule());
    expectRoundTrips<Serialization::Devices::CobranetReceiverXmlSerializer>(Receiver{1, 33, QStringLiteral("BGM"), 8});
    expectRoundTrips<Serialization::Devices::CobranetTransmitterXmlSerializer>(Transmitter{2, 34, QStringLiteral("Local"), 4});
    expectRoundTrips<VisScreenXmlSerializer>(screen());
    expectJsonRoundTrip(Model::Devices::GlimsyPlaylist{3, QStringLiteral("Evacuate"), true, true});
}

TEST(ZoneFamilyJson, MapsKeepTheirOrderAndFlagsTheirNames)
{
    const QByteArray zoneJson = Json::Write(make<Zone>([](Zone& z) { z.LevelsDictionary = zone().LevelsDictionary; }));
    EXPECT_EQ(zoneJson.toStdString(),
              R"({"LevelsDictionary":{"PagingLevel":{"CurrentValue":3.0,"CurrentBoost":2},"BGMLevel":{"CurrentValue":-10.0}}})");
    const QByteArray screenJson = Json::Write(make<VisScreen>([](VisScreen& v) {
        v.AlertImageCategoryToImageID = screen().AlertImageCategoryToImageID;
        v.AlertImageCategoryToImageUri = screen().AlertImageCategoryToImageUri;
    }));
    EXPECT_EQ(screenJson.toStdString(), R"({"AlertImageCategoryToImageID":{"9":90,"1":10,"5":50},)"
                                        R"("AlertImageCategoryToImageUri":{"9":"http://10.0.0.1/images/90.png","1":null,"5":""}})");
    EXPECT_EQ(Json::Write(make<AudioFeed>([](AudioFeed& f) { f.FeedType = Types::AudioFeedTypes::fromInt(5); })).toStdString(),
              R"({"FeedType":"BGM, AnalogIn"})");
    EXPECT_EQ(Json::Read<AudioFeed>(R"({"feedtype":"analogin,bgm"})").FeedType.toInt(), 5);
    EXPECT_EQ(Json::Write(Model::Devices::SubUnit()).toStdString(), R"({"SubUnitType":"cobranet"})");
    EXPECT_EQ(Json::Read<Model::Devices::SubUnit>("{}").SubUnitType, QStringLiteral("cobranet"));
}
