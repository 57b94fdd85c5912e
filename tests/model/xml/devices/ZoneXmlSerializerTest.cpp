// Elements of zones, audio feeds, amplifier slots and external zones.
#include "model/xml/devices/AmpSlotXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/AudioFeedXmlSerializer.h"
#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"
#include "model/xml/devices/ZoneXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Model::Level;
using Model::OrderedMap;
using XmlTest::build;
using XmlTest::load;

namespace {

// Passing true asks BuildXml for the full form, which adds the Ambient and EQ elements; the
// default leaves them out. The result is text, so a caller that wants nodes has to parse it again.
std::string fullZone(const Model::Zone& zone) { return XmlTest::text(ZoneXmlSerializer(zone).BuildXml(true)); }

} // namespace

// The expected text fixes the attribute order byte for byte. The level pairs stand between
// Description and EmergencyOffset, each level followed at once by its boost, and BGMChannel comes
// after the last pair although its name resembles a level's.
TEST(ZoneXmlSerializer, WritesAttributesInOrderWithLevelPairsInMapOrder)
{
    Model::Zone zone = ZoneFamilyFixtures::zone();
    // Only the second trigger of the fixture is kept, so the fixture must hold at least two. The
    // new list is built from the old one before the assignment replaces it.
    zone.FaultTriggerKeys = QList<Model::FaultTriggerKey>{zone.FaultTriggerKeys->at(1)};
    EXPECT_EQ(build<ZoneXmlSerializer>(zone),
              R"(<Zone ID="2" IsEnabled="True" Number="102" Description="Lobby &quot;east&quot;")"
              R"( PagingLevel="3" PagingBoost="2" BGMLevel="-10" BGMBoost="0" BGMChannel="2" BGMEnable="False")"
              R"( EmergencyOffset="3" NighttimeOffset="-6" Delay="15" ActivationType="Pulsating" IsReversedPolarity="True">)"
              R"(<trigger deviceId="*" faultNumber="*" faultType="*" deviceFaultType="*"/></Zone>)");
    // A new zone shows which attributes do not depend on a value being set: ID, IsEnabled and
    // BGMChannel are written with their defaults, while the optional ones and the levels are left
    // out altogether.
    EXPECT_EQ(build<ZoneXmlSerializer>(Model::Zone()), R"(<Zone ID="0" IsEnabled="False" BGMChannel="0"/>)");

    // A level name from the data that is no attribute name would corrupt the element.
    zone.LevelsDictionary->insert(u"Paging=\"1\" x"_qs, Level{1.0, 0});
    EXPECT_THROW(ZoneXmlSerializer(zone).BuildXml(), ArgumentError);
}

// A level's boost is named after it with "Level" made "Boost": a name without "Level", or two
// names that give one boost name, would write one attribute twice, which XML forbids.
TEST(ZoneXmlSerializer, LevelNamesThatWouldRepeatAnAttributeAreRefused)
{
    // The boost name comes from replacing "Level" by "Boost". "Gain" has nothing to replace, so
    // level and boost would both be `Gain`. "ALevelBoost" and "ABoostLevel" both become
    // `ABoostBoost`. In the last case the boosts are PagingBoost, BGMBoost and Boost, which all
    // differ.
    const struct {
        QList<QString> keys;
        const char* attribute; // the attribute the error names; null when the zone is written
    } cases[] = {
        {{u"Gain"_qs}, "`Gain`"},
        {{u"PagingLevel"_qs, u"Trim"_qs}, "`Trim`"},
        {{u"ALevelBoost"_qs, u"ABoostLevel"_qs}, "`ABoostBoost`"},
        {{u"PagingLevel"_qs, u"BGMLevel"_qs, u"Level"_qs}, nullptr},
    };
    for (const auto& c : cases) {
        Model::Zone zone;
        zone.ID = 3;
        // The dictionary is optional and absent in a new zone, so it has to be created before
        // anything is inserted.
        zone.LevelsDictionary.emplace();
        for (const QString& key : c.keys)
            zone.LevelsDictionary->insert(key, Level{1.0, 2});
        // The zone is appended to a parent held by the test instead of being built as its own
        // document. The parent outlives the exception, and so can show whether a refused zone left
        // part of an element behind.
        pugi::xml_document document;
        pugi::xml_node parent = document.append_child("zones");
        if (!c.attribute) {
            EXPECT_NO_THROW(ZoneXmlSerializer(zone).AppendXml(parent)) << c.keys.join(u',').toStdString();
            continue;
        }
        try {
            ZoneXmlSerializer(zone).AppendXml(parent);
            ADD_FAILURE() << "written: " << XmlTest::text(document);
        } catch (const ArgumentError& error) {
            // The message has to name both the zone, by the ID set above, and the attribute,
            // because a user with many zones could not find the wrong level name otherwise.
            EXPECT_TRUE(error.message().contains(u"`Zone` 3"_qs)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.attribute))) << error.message().toStdString();
        }
        // A refusal must come without a trace in the parent: the names have to be checked before
        // the element is appended, or the element taken out again.
        EXPECT_FALSE(parent.first_child()) << "a half-written zone for " << c.keys.join(u',').toStdString();
    }
}

TEST(ZoneXmlSerializer, FullFormAddsAmbientEqAndSoundMaskingInThatOrder)
{
    Model::Zone zone = ZoneFamilyFixtures::zone();
    // Without triggers the plain form has no child elements, so the children found further down
    // can come from the full form alone.
    zone.FaultTriggerKeys.reset();
    pugi::xml_document plain = ZoneXmlSerializer(zone).BuildXml();
    EXPECT_FALSE(plain.document_element().first_child());

    const auto full = XmlTest::parse(fullZone(zone).c_str());
    QStringList children;
    // Each child is noted as its name, a slash and its soundmask value. pugixml gives an empty
    // string for a missing attribute, so the ordinary equaliser reads "EQ/" and the sound masking
    // one "EQ/true", which tells two elements of one name apart.
    for (const pugi::xml_node child : full.document_element().children())
        children << QString::fromUtf8(child.name()) + u'/' + QString::fromUtf8(child.attribute("soundmask").value());
    EXPECT_EQ(children, (QStringList{u"Ambient/"_qs, u"EQ/"_qs, u"EQ/true"_qs}));
}

TEST(ZoneXmlSerializer, ReadsLevelsBoostsAndDefaults)
{
    // BGMBoost stands before BGMLevel here, so a boost cannot be placed until all levels are
    // known. The key order follows the level attributes, not the boosts. OtherBoost has no
    // OtherLevel and is dropped, and the unreadable ID and Number leave 0 and no value.
    const auto zone = load<ZoneXmlSerializer>(
        R"(<Zone ID="x" BGMBoost="4" PagingLevel="7" BGMLevel="-10" PagingBoost="2" OtherBoost="9" Number="n"/>)");
    EXPECT_EQ(zone.ID, 0);
    EXPECT_EQ(zone.Number, std::nullopt);
    EXPECT_FALSE(zone.IsEnabled);
    EXPECT_EQ(zone.BGMChannelIndex, 0);
    ASSERT_TRUE(zone.LevelsDictionary);
    EXPECT_EQ(zone.LevelsDictionary->keys(), (QList<QString>{u"PagingLevel"_qs, u"BGMLevel"_qs}));
    EXPECT_EQ(zone.LevelsDictionary->value(u"PagingLevel"_qs).CurrentBoost, 2);
    EXPECT_EQ(zone.LevelsDictionary->value(u"BGMLevel"_qs).CurrentValue, -10.0);
    EXPECT_EQ(zone.LevelsDictionary->value(u"BGMLevel"_qs).CurrentBoost, 4);

    // A boost alone creates no level, and with no level there is no dictionary: the result is
    // absent, not empty.
    EXPECT_EQ(load<ZoneXmlSerializer>(R"(<Zone ID="1" PagingBoost="3"/>)").LevelsDictionary, std::nullopt);

    // A repeated level keeps its first place and its last value; every "Boost" of a boost's name
    // stands for "Level".
    const auto odd = load<ZoneXmlSerializer>(
        R"(<Zone A_LevelLevel="1" PagingLevel="2" A_LevelLevel="3" A_BoostBoost="5" PagingBoost="oops"/>)");
    // A_BoostBoost belongs to A_LevelLevel because both parts of the name are turned back. The
    // level given as 1 and later as 3 ends as 3 but stays ahead of PagingLevel. The unreadable
    // boost "oops" counts as 0.
    ASSERT_TRUE(odd.LevelsDictionary);
    EXPECT_EQ(odd.LevelsDictionary->keys(), (QList<QString>{u"A_LevelLevel"_qs, u"PagingLevel"_qs}));
    EXPECT_EQ(odd.LevelsDictionary->value(u"A_LevelLevel"_qs).CurrentValue, 3.0);
    EXPECT_EQ(odd.LevelsDictionary->value(u"A_LevelLevel"_qs).CurrentBoost, 5);
    EXPECT_EQ(odd.LevelsDictionary->value(u"PagingLevel"_qs).CurrentBoost, 0);

    // Without level attributes the boosts go to the levels the record already holds.
    Model::Zone held;
    held.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{{u"PagingLevel"_qs, {4.0, 0}}};
    const auto boostOnly = XmlTest::parse(R"(<Zone ID="1" PagingBoost="6"/>)");
    // The serializer works on the record it was given, so loading changes held itself. The level
    // keeps its value 4 and only the boost goes from 0 to 6.
    ZoneXmlSerializer(held).LoadXml(boostOnly.document_element());
    EXPECT_EQ(held.LevelsDictionary->value(u"PagingLevel"_qs).CurrentValue, 4.0);
    EXPECT_EQ(held.LevelsDictionary->value(u"PagingLevel"_qs).CurrentBoost, 6);
}

// Zones whose level attributes all have the common names are read by a shorter way than the
// others; each case here is read both ways (an uncommon level added last takes the other way) and
// must give the same levels.
TEST(ZoneXmlSerializer, CommonLevelNamesReadAsAnyOtherLevelNames)
{
    // The rows mix what could make the two ways differ: boosts before their levels, repeated
    // names, boosts without a level, unreadable or too large numbers, and names that merely begin
    // or end like a common one.
    const char* const cases[] = {
        R"(PagingLevel="3" PagingBoost="2" BGMLevel="-10" BGMBoost="0")",
        R"(PagingBoost="1" PagingLevel="2" BGMLevel="3" PagingLevel="4" PagingBoost="5" EmergencyBoost="7")",
        R"(OutputLevel="1.5" OutputBoost="x" InputLevel="-0" InputBoost="99999999999" NightLevel="2.5")",
        R"(EmergencyLevel="" NightBoost="4" NightLevel="q" EmergencyBoost="-3")",
        R"(PagingLevels="1" PagingLevel="2" Paging="3")",
        // Two names of one first letter, and more levels than a zone holds in itself.
        R"(OverallLevel="-6" OutputLevel="2" OverallBoost="3" OutputBoost="1" DuckLevel="-20" ToneLevel="-3" ToneBoost="2")",
        R"(ToneLevels="1" DuckBoost="5" DuckLevel="4" OverallLevelX="2" OverallLevel="7" Tone="1")",
    };
    for (const char* levels : cases) {
        const std::string plain = std::string(R"(<Zone ID="1" )") + levels + "/>";
        const std::string withOther = std::string(R"(<Zone ID="1" )") + levels + R"( ZZLevel="8"/>)";
        const auto common = load<ZoneXmlSerializer>(plain.c_str());
        auto other = load<ZoneXmlSerializer>(withOther.c_str());
        ASSERT_TRUE(common.LevelsDictionary) << levels;
        ASSERT_TRUE(other.LevelsDictionary) << levels;
        // This proves that ZZLevel was taken as a level and came last. The comparison below relies
        // on it, since it cuts the other zone's keys to the length of the common ones.
        EXPECT_EQ(other.LevelsDictionary->keys().takeLast(), u"ZZLevel"_qs);
        ASSERT_EQ(common.LevelsDictionary->keys(), other.LevelsDictionary->keys().mid(0, common.LevelsDictionary->size())) << levels;
        for (const auto& [key, level] : common.LevelsDictionary->entries()) {
            EXPECT_EQ(level.CurrentValue, other.LevelsDictionary->value(key).CurrentValue) << levels << " " << key.toStdString();
            EXPECT_EQ(level.CurrentBoost, other.LevelsDictionary->value(key).CurrentBoost) << levels << " " << key.toStdString();
        }
    }
}

// A zone's triggers are read without their serializer where they have its four attributes in
// order; every case must read as the serializer reads it, and be counted by an open repeat check.
TEST(ZoneXmlSerializer, TriggersReadAsTheirSerializerReadsThem)
{
    // The first two triggers have the four attributes in order and nothing more. The others leave
    // that form by swapped attributes, an extra one, unreadable values, or missing ones. All seven
    // must read alike through either way.
    const char* const triggers[] = {
        R"(<trigger deviceId="0" faultNumber="9" faultType="3" deviceFaultType="StationM33"/>)",
        R"(<trigger deviceId="*" faultNumber="*" faultType="*" deviceFaultType="*"/>)",
        R"(<trigger faultNumber="1" deviceId="12" faultType="2" deviceFaultType="*"/>)",
        R"(<trigger deviceId="12" faultNumber="1" faultType="2" deviceFaultType="*" extra="1"/>)",
        R"(<trigger deviceId="12" faultNumber="x" faultType="2" deviceFaultType="NoSuchType"/>)",
        R"(<trigger deviceId="12"/>)",
        R"(<trigger/>)",
    };
    std::string all = R"(<Zone ID="1">)";
    QList<Model::FaultTriggerKey> expected;
    for (const char* trigger : triggers) {
        all += trigger;
        expected.append(load<FaultTriggerKeyXmlSerializer>(trigger));
    }
    // The added element of another name must become no trigger and must not be counted either.
    const auto document = XmlTest::parse((all + "<other/></Zone>").c_str());
    Model::Zone zone;
    // The check has to be open before the zone is read, since it counts elements while the read
    // goes on. Its function picks out the trigger elements, so the count can be compared with the
    // seven triggers.
    XmlRepeatCheck check([](pugi::xml_node element) { return std::strcmp(element.name(), "trigger") == 0; });
    ZoneXmlSerializer(zone).LoadXml(document.document_element());
    ASSERT_TRUE(zone.FaultTriggerKeys);
    ASSERT_EQ(zone.FaultTriggerKeys->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(TestSupport::RecordsEqual((*zone.FaultTriggerKeys)[i], expected[i])) << triggers[i];
    EXPECT_EQ(check.count(), size_t(expected.size()));
    // Written back as their serializer writes them, and none gives an absent list.
    EXPECT_NE(build<ZoneXmlSerializer>(zone).find(triggers[0]), std::string::npos);
    EXPECT_EQ(load<ZoneXmlSerializer>(R"(<Zone ID="1"/>)").FaultTriggerKeys, std::nullopt);

    // The second deviceId stands where the quick way would expect faultNumber. The error must
    // still name the repeated attribute, and it carries no offset because the element was already
    // parsed and its text is not at hand.
    const auto twice = XmlTest::parse(R"(<Zone ID="1"><trigger deviceId="1" deviceId="2" faultType="3" deviceFaultType="*"/></Zone>)");
    try {
        ZoneXmlSerializer(zone).LoadXml(twice.document_element());
        ADD_FAILURE() << "a trigger with an attribute twice was read";
    } catch (const XmlReadError& error) {
        EXPECT_EQ(error.message(), u"the element `trigger` has the attribute `deviceId` twice"_qs);
    }
}

// Levels are written as reals; a fraction used to read back as 0.
TEST(ZoneXmlSerializer, LevelWithAFractionKeepsItsNearestWholeValue)
{
    // Halves go to the even neighbour: -12.5 becomes -12, -13.5 becomes -14 and 2.5 becomes 2.
    // Other fractions go to the nearest whole number, blanks and exponents are accepted, and text
    // that is no number, NaN included, gives 0.
    struct Case {
        const char* text;
        double level;
    } cases[] = {{"-12.5", -12.0}, {"-13.5", -14.0}, {"2.5", 2.0}, {"-12.4", -12.0}, {"-11.6", -12.0},
                 {"1E+1", 10.0}, {"  -7 ", -7.0}, {"loud", 0.0}, {"", 0.0}, {"NaN", 0.0}};
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<Zone ID="1" PagingLevel=")") + c.text + R"("/>)";
        const auto zone = load<ZoneXmlSerializer>(xml.c_str());
        ASSERT_TRUE(zone.LevelsDictionary) << c.text;
        EXPECT_EQ(zone.LevelsDictionary->value(u"PagingLevel"_qs).CurrentValue, c.level) << c.text;
    }
}

TEST(ZoneXmlSerializer, ActivationTypeAndSoundMaskFlagAreStrict)
{
    // Names match without regard to case, and a number is taken as the value of the enumeration
    // itself.
    EXPECT_EQ(load<ZoneXmlSerializer>(R"(<Zone ActivationType="momentary"/>)").ActivationType, Types::RelayTypes::Momentary);
    EXPECT_EQ(load<ZoneXmlSerializer>(R"(<Zone ActivationType="7"/>)").ActivationType, Types::RelayTypes(7));

    Model::Zone zone;
    // The zone is filled as its attributes are read, with no way back: Description is already
    // stored when ActivationType fails, and IsReversedPolarity is never reached. A caller that
    // needs all or nothing must load into a copy.
    const auto badType = XmlTest::parse(R"(<Zone ID="4" Description="kept" ActivationType="blink" IsReversedPolarity="true"/>)");
    EXPECT_THROW(ZoneXmlSerializer(zone).LoadXml(badType.document_element()), XmlReadError);
    EXPECT_EQ(zone.Description, u"kept"_qs);
    EXPECT_EQ(zone.IsReversedPolarity, std::nullopt);

    // The flag decides the target: " 1 " is true once its blanks are dropped and fills
    // SoundMaskEq, while a missing flag and "FALSE" both fill Eq. The gain of 1 is therefore
    // replaced by 5.
    const auto eqs = load<ZoneXmlSerializer>(
        R"(<Zone><EQ soundmask=" 1 " id="3" gain="2"/><EQ gain="1"/><EQ soundmask="FALSE" gain="5"/></Zone>)");
    ASSERT_TRUE(eqs.SoundMaskEq && eqs.Eq);
    EXPECT_EQ(eqs.SoundMaskEq->Index, 3);
    EXPECT_EQ(eqs.Eq->Gain, 5.0); // a later EQ replaces an earlier one
    // An unreadable flag is refused, not taken as false, since the equaliser would otherwise
    // silently replace the ordinary one.
    const auto badFlag = XmlTest::parse(R"(<Zone><EQ soundmask="yes"/></Zone>)");
    EXPECT_THROW(ZoneXmlSerializer(zone).LoadXml(badFlag.document_element()), XmlReadError);
}

TEST(AudioFeedXmlSerializer, WritesFeedTypeAsNumberAndLevelAsExactReal)
{
    Model::AudioFeed feed = ZoneFamilyFixtures::audioFeed();
    feed.EQ.reset();
    // The value -0.1 has no exact binary form, so the writer has to choose the digits "-0.1" and
    // not a longer expansion. Negative infinity further down is written "-INF", the XML Schema
    // spelling.
    feed.InputLevel = Level{-0.1, 6};
    EXPECT_EQ(build<AudioFeedXmlSerializer>(feed),
              R"(<ChannelDescription ID="1" Description="Mic in" FeedType="5" InputLevel="-0.1" InputLevelBoost="6")"
              R"( PhantomPower="True" BGMInputIndex="2"/>)");
    feed = Model::AudioFeed();
    feed.InputLevel = Level{-std::numeric_limits<double>::infinity(), 0};
    feed.EQ = Model::EQ();
    EXPECT_EQ(build<AudioFeedXmlSerializer>(feed),
              R"(<ChannelDescription ID="0" FeedType="0" InputLevel="-INF" InputLevelBoost="0">)"
              R"(<InputEQ><EQ devid="0" zoneid="0" bypass="False" gain="0"/></InputEQ></ChannelDescription>)");
}

TEST(AudioFeedXmlSerializer, ReadsTolerantlyButChecksNameAndInputEq)
{
    // Unlike a zone's level, which becomes 0 when unreadable, a feed's unreadable InputLevel
    // leaves no level at all.
    const auto feed = load<AudioFeedXmlSerializer>(R"(<ChannelDescription ID="q" InputLevel="high" FeedType="x"/>)");
    EXPECT_EQ(feed.DeviceIndex, 0);
    EXPECT_FALSE(feed.InputLevel);
    EXPECT_EQ(feed.FeedType.toInt(), 0);
    const auto fraction = load<AudioFeedXmlSerializer>(R"(<ChannelDescription InputLevel="-12.5"/>)");
    ASSERT_TRUE(fraction.InputLevel);
    EXPECT_EQ(fraction.InputLevel->CurrentValue, -12.0);
    // A boost without InputLevel does create the level here, whereas a zone drops a boost that has
    // no level.
    EXPECT_EQ(load<AudioFeedXmlSerializer>(R"(<ChannelDescription InputLevelBoost="3"/>)").InputLevel->CurrentBoost, 3);

    // The index 9 serves twice: it shows that a wrong element name is refused before anything is
    // stored, and it appears in the messages below, because those elements have no ID of their own
    // and the record keeps its old one.
    Model::AudioFeed kept;
    kept.DeviceIndex = 9;
    const auto wrongName = XmlTest::parse(R"(<Channel ID="1"/>)");
    try {
        AudioFeedXmlSerializer(kept).LoadXml(wrongName.document_element());
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.message(), u"Incorrect node type"_qs);
        EXPECT_EQ(error.paramName(), u"el"_qs);
    }
    EXPECT_EQ(kept.DeviceIndex, 9);
    for (const char* xml : {R"(<ChannelDescription><InputEQ/></ChannelDescription>)",
                            R"(<ChannelDescription><InputEQ><EQ/><EQ/></InputEQ></ChannelDescription>)"}) {
        const auto document = XmlTest::parse(xml);
        try {
            AudioFeedXmlSerializer(kept).LoadXml(document.document_element());
            ADD_FAILURE() << "no error: " << xml;
        } catch (const XmlReadError& error) {
            EXPECT_EQ(error.message(), u"`InputEQ` of `ChannelDescription` 9 must hold exactly one element"_qs) << xml;
        }
    }
    // Only elements count towards the one that InputEQ must hold, so a comment beside the
    // equaliser does no harm.
    const auto commented = load<AudioFeedXmlSerializer>(
        R"(<ChannelDescription><InputEQ><!-- x --><EQ gain="2"/></InputEQ></ChannelDescription>)");
    EXPECT_EQ(commented.EQ->Gain, 2.0);
}

TEST(AmpSlotXmlSerializer, WritesLowerCaseBooleansAndReadsAmpTypeOrNone)
{
    EXPECT_EQ(build<Devices::AmpSlotXmlSerializer>(ZoneFamilyFixtures::ampSlot()),
              R"(<AmpSlot ID="4" NumChannels="2" BackupEnabled="true" IsLineDriver="true" AmpType="AmpCardHigh"/>)");
    // One slot is loaded again and again. An empty, unknown or missing AmpType clears the value,
    // while an unreadable or missing ID leaves the 4 from the fixture in place.
    Model::AmpSlot slot = ZoneFamilyFixtures::ampSlot();
    for (const char* xml : {R"(<AmpSlot ID="x" AmpType=""/>)", R"(<AmpSlot AmpType="huge"/>)", R"(<AmpSlot/>)"}) {
        const auto document = XmlTest::parse(xml);
        Devices::AmpSlotXmlSerializer(slot).LoadXml(document.document_element());
        EXPECT_EQ(slot.AmpType, std::nullopt) << xml;
        EXPECT_EQ(slot.ID, 4) << xml;
    }
    // The reader takes "True" although the writer gives "true", and takes a plain number as the
    // amplifier type.
    const auto read = load<Devices::AmpSlotXmlSerializer>(R"(<AmpSlot AmpType="9" BackupEnabled="True"/>)");
    EXPECT_EQ(read.AmpType, Types::AmpTypes(9));
    EXPECT_TRUE(read.BackupEnabled);
}

TEST(ExternalM920ZoneXmlSerializer, WritesAndReadsOptionalAttributes)
{
    EXPECT_EQ(build<Devices::ExternalM920ZoneXmlSerializer>(ZoneFamilyFixtures::externalZone()),
              R"(<ExtM920Zone ID="5" Description="Far hall" NodeID="6" EntryCode="7"/>)");
    // The zone starts filled, so the test can tell cleared from kept: missing optional attributes
    // clear their fields, but an ID that cannot be read leaves the old 5.
    Model::ExternalM920Zone zone = ZoneFamilyFixtures::externalZone();
    const auto document = XmlTest::parse(R"(<ExtM920Zone ID="?" NodeID="1"/>)");
    Devices::ExternalM920ZoneXmlSerializer(zone).LoadXml(document.document_element());
    EXPECT_EQ(zone.ID, 5);
    EXPECT_EQ(zone.Description, std::nullopt);
    EXPECT_EQ(zone.EntryCode, std::nullopt);
}
