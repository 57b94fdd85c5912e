// The controller element, its bus entries, RTP transmitters and voices, languages and the
// stand-by document.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/controllers/BusEntryXmlSerializer.h"
#include "model/xml/root/LanguageEntryXmlSerializer.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"
#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"
#include "model/xml/controllers/SkerritConfigXmlSerializer.h"
#include "model/xml/controllers/TtsVoiceXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Types::AnnouncementControllerType;
using XmlTest::build;
using XmlTest::load;

TEST(MorvSystemXmlSerializer, LocalFormInItsOrder)
{
    // The whole text is compared, so the order of the children counts as much as their values. A
    // field without a value leaves out its attribute, as the second BusEntry does with its
    // description and the second RTPtx with its port, while a bus value of 0 is still written.
    EXPECT_EQ(build<MorvSystemXmlSerializer>(ZoneFamilyFixtures::localController()),
              R"(<system id="7"><Desc value="Main &amp; &lt;hall>"/><Type value="Morv"/><SystemNumber value="3"/>)"
              R"(<IsMe value="True"/><IgnoreBrantisMonitorTest value="True"/><UnicastAnnouncementReport value="False"/>)"
              R"(<EmergencyBundle value="43"/><IP instance="1" value="10.0.0.2"/><IP instance="2" value="10.0.0.3"/>)"
              R"(<Netmask value="255.255.0.0"/><Gateway value="10.0.0.1"/><BusRouterDeviceID value="50"/>)"
              R"(<SMTP_Server value="mail.example.org"/><email_address value="pa@example.org"/><user_name value="pa"/>)"
              R"(<password value="secret"/><SMTP_Port value="587"/><LCDPassword value="1234"/>)"
              R"(<BusEntry description="Input 1" instance="1" value="4"/><BusEntry instance="2" value="0"/>)"
              R"(<LocalBusPriorityID value="51"/><RemoteBusPriorityID value="42"/><ToneSchedulePriorityID value="52"/>)"
              R"(<SoundCardIP instance="1" value="10.0.2.1"/><SoundCardIP instance="2" value="10.0.2.2"/>)"
              R"(<Broadcast value="10.0.255.255"/><AASManagerIP value="10.0.0.9"/><TxBundle value="44"/><RemoteTX value="45"/>)"
              R"(<IsBGMSource value="True"/><BGMChannel value="47"/><SkerritID value="48"/><KillSkerrit value="False"/>)"
              R"(<BridgeDeviceID value="46"/><UseMultiM87K value="True"/><AudioTransport value="Dante"/><AudioBusId value="9"/>)"
              R"(<PushTake value="True"/><PushTakes value="True"/><PushConfig value="False"/><WCFPort value="4294967295"/>)"
              R"(<CalibrationTake value="49"/><IsM347 value="True"/><DHCPRangeLow value="10.0.1.1"/>)"
              R"(<DHCPRangeHigh value="10.0.1.200"/><DisableDhcpServer value="True"/>)"
              R"(<RTPtx ID="1" AudioIP="239.0.0.1" AudioPort="5004"/><RTPtx ID="2" AudioIP="239.0.0.2"/>)"
              R"(<TemplateID value="41"/><tts><installed_voices><voice><name>Anna</name><language>de-DE</language>)"
              R"(<gender>Female</gender><volume>80</volume><sample_rate>22050</sample_rate><speed>-3</speed>)"
              R"(<bit_rate>16</bit_rate></voice></installed_voices></tts></system>)");
}

TEST(MorvSystemXmlSerializer, RemoteFormInItsOrder)
{
    // Only IsMe differs from the local fixture, so every difference in the text comes from that
    // flag. The remote form leaves out the mail settings, LCDPassword, bus entries, priorities,
    // DHCP settings and TemplateID, though the fixture has them. It also has an order of its own:
    // SoundCardIP follows BridgeDeviceID, and RTPtx comes after tts instead of before it.
    Model::MorvController remote = ZoneFamilyFixtures::localController();
    remote.IsMe = false;
    EXPECT_EQ(build<MorvSystemXmlSerializer>(remote),
              R"(<system id="7"><Desc value="Main &amp; &lt;hall>"/><Type value="Morv"/><SystemNumber value="3"/>)"
              R"(<IsMe value="False"/><UnicastAnnouncementReport value="False"/><EmergencyBundle value="43"/>)"
              R"(<IP instance="1" value="10.0.0.2"/><IP instance="2" value="10.0.0.3"/><Netmask value="255.255.0.0"/>)"
              R"(<Gateway value="10.0.0.1"/><Broadcast value="10.0.255.255"/><AASManagerIP value="10.0.0.9"/>)"
              R"(<TxBundle value="44"/><RemoteTX value="45"/><BridgeDeviceID value="46"/>)"
              R"(<SoundCardIP instance="1" value="10.0.2.1"/><SoundCardIP instance="2" value="10.0.2.2"/>)"
              R"(<IsBGMSource value="True"/><BGMChannel value="47"/><SkerritID value="48"/><KillSkerrit value="False"/>)"
              R"(<UseMultiM87K value="True"/><AudioTransport value="Dante"/><AudioBusId value="9"/><PushTake value="True"/>)"
              R"(<PushTakes value="True"/><PushConfig value="False"/><WCFPort value="4294967295"/><IsM347 value="True"/>)"
              R"(<tts><installed_voices><voice><name>Anna</name><language>de-DE</language><gender>Female</gender>)"
              R"(<volume>80</volume><sample_rate>22050</sample_rate><speed>-3</speed><bit_rate>16</bit_rate></voice>)"
              R"(</installed_voices></tts><RTPtx ID="1" AudioIP="239.0.0.1" AudioPort="5004"/><RTPtx ID="2" AudioIP="239.0.0.2"/></system>)");
}

TEST(MorvSystemXmlSerializer, MinimalFormsAndStandByTypes)
{
    // Number, type, IsMe and transport are written even for a controller that was given nothing
    // else.
    Model::MorvController controller;
    controller.IsMe = true;
    EXPECT_EQ(build<MorvSystemXmlSerializer>(controller),
              R"(<system id="0"><Type value="Drisk"/><SystemNumber value="0"/><IsMe value="True"/>)"
              R"(<AudioTransport value="CNet"/><DisableDhcpServer value="False"/><tts><installed_voices/></tts></system>)");
    controller.IsMe = false;
    // An empty voice list leaves no tts element in the remote form, whereas the local form above
    // writes an empty installed_voices.
    controller.TtsVoices = QList<Model::TtsVoice>();
    controller.DhcpLowRange = u"10.0.0.1"_qs;
    EXPECT_EQ(build<MorvSystemXmlSerializer>(controller),
              R"(<system id="0"><Type value="Drisk"/><SystemNumber value="0"/><IsMe value="False"/><AudioTransport value="CNet"/></system>)");
    // Back in the local form, the range is still missing because only its lower end is set: one
    // end alone is not written. Searching for "DHCPRange" covers both element names by their
    // common beginning.
    controller.IsMe = true;
    EXPECT_EQ(build<MorvSystemXmlSerializer>(controller).find("DHCPRange"), std::string::npos);

    // For the two stand-by types the system number is left out even when it is set. The 5 is
    // therefore lost on a round trip, and the controller read back has 0.
    for (const auto type : {AnnouncementControllerType::MorvSkerrit, AnnouncementControllerType::OZDSkerrit}) {
        Model::MorvController standBy;
        standBy.Type = type;
        standBy.SystemNumber = 5;
        const std::string xml = build<MorvSystemXmlSerializer>(standBy);
        EXPECT_EQ(xml.find("SystemNumber"), std::string::npos) << xml;
        EXPECT_EQ(load<MorvSystemXmlSerializer>(xml.c_str()).SystemNumber, 0);
    }
    Model::MorvController withoutBus;
    withoutBus.IsMe = true;
    // The last field is absent, and the entry is dropped whole, description and instance included.
    withoutBus.BusEntries = QList<Model::AudioBusEntry>{{u"unassigned"_qs, 3, std::nullopt}};
    EXPECT_EQ(build<MorvSystemXmlSerializer>(withoutBus).find("BusEntry"), std::string::npos);
}

TEST(MorvSystemXmlSerializer, ReadsDefaultsAndKeepsWhatItCannotRead)
{
    // Nothing here makes the read fail: the unreadable id gives 0, and the unreadable IsMe gives
    // true, not false. PushTakes stays absent although its element says True. Missing lists stay
    // absent instead of becoming empty.
    const auto bare = load<MorvSystemXmlSerializer>(R"(<system id="x"><PushTakes value="True"/><IsMe value="maybe"/></system>)");
    EXPECT_EQ(bare.ID, 0);
    EXPECT_TRUE(bare.IsMe);
    EXPECT_FALSE(bare.DisableDhcpServer);
    EXPECT_EQ(bare.PushTakes, std::nullopt);
    EXPECT_EQ(bare.BusEntries, std::nullopt);
    EXPECT_EQ(bare.TtsVoices, std::nullopt);

    // Loading into a filled object shows which values survive. An unknown type, a blank transport
    // and a system number that is no number leave the old ones in place.
    Model::MorvController kept = ZoneFamilyFixtures::localController();
    const auto document = XmlTest::parse(
        R"(<system><Type value="Mainframe"/><AudioTransport value=" "/><SystemNumber value="two"/><IP value="1.1.1.1"/>)"
        R"(<IP instance="2" value="2.2.2.2"/><tts><installed_voices/></tts></system>)");
    MorvSystemXmlSerializer(kept).LoadXml(document.document_element());
    EXPECT_EQ(kept.Type, AnnouncementControllerType::Morv);
    EXPECT_EQ(kept.AudioTransport, Types::AudioTransportType::Dante);
    EXPECT_EQ(kept.SystemNumber, 3);
    // An IP without an instance counts as the first address.
    EXPECT_EQ(kept.IP, u"1.1.1.1"_qs);
    EXPECT_EQ(kept.IP2, u"2.2.2.2"_qs);
    // The document has no Desc, and that clears the old description: missing text is not treated
    // like an unreadable value. An empty installed_voices, on the other hand, leaves the fixture's
    // one voice where it was.
    EXPECT_EQ(kept.Description, std::nullopt);
    EXPECT_EQ(kept.TtsVoices->size(), 1);
    EXPECT_EQ(load<MorvSystemXmlSerializer>(R"(<system><Type value="morvskerrit"/></system>)").Type,
              AnnouncementControllerType::MorvSkerrit);
}

TEST(MorvSystemXmlSerializer, MalformedChildrenFailTheRead)
{
    // Unlike the controller's own fields, its bus entries and voices are read strictly. A missing
    // or negative instance, a value or volume that is no number, an unknown gender and an empty
    // bit_rate each end the whole read with an XmlReadError.
    const char* bad[] = {
        R"(<system><BusEntry value="1"/></system>)",
        R"(<system><BusEntry instance="-1"/></system>)",
        R"(<system><BusEntry instance="1" value="x"/></system>)",
        R"(<system><tts><installed_voices><voice><gender>Robot</gender></voice></installed_voices></tts></system>)",
        R"(<system><tts><installed_voices><voice><volume>loud</volume></voice></installed_voices></tts></system>)",
        R"(<system><tts><installed_voices><voice><bit_rate/></voice></installed_voices></tts></system>)",
    };
    for (const char* xml : bad) {
        const auto document = XmlTest::parse(xml);
        Model::MorvController controller;
        EXPECT_THROW(MorvSystemXmlSerializer(controller).LoadXml(document.document_element()), XmlReadError) << xml;
    }
    // Gender matches in any letter case. An empty language element gives a present, empty text,
    // while the missing name stays absent.
    const auto voice = load<TtsVoiceXmlSerializer>(R"(<voice><gender>female</gender><language/></voice>)");
    EXPECT_EQ(voice.Gender, Types::Genders::Female);
    EXPECT_EQ(voice.LanguageCode, QString());
    EXPECT_EQ(voice.Name, std::nullopt);

    // The element is named RTP and not RTPtx, as the writer names it. Being handed the wrong
    // element is an ArgumentError, a different type from the XmlReadError for bad content, so a
    // handler for one does not stand in for the other.
    const auto document = XmlTest::parse(R"(<RTP ID="1"/>)");
    Model::RtpTransmitter transmitter;
    EXPECT_THROW(RtpTransmitterXmlSerializer(transmitter).LoadXml(document.document_element()), ArgumentError);
}

TEST(LanguageEntryXmlSerializer, WritesInOrderAndReadsStrictly)
{
    // The attributes do not follow the order of the fields, and this flag is written in lower
    // case, unlike the True and False of the controller's elements. An entry without texts still
    // writes its code and its flag.
    EXPECT_EQ(build<LanguageEntryXmlSerializer>(Model::LanguageEntry{true, 33, u"fr-FR"_qs, u"French"_qs}),
              R"(<Language Desc="French" LangCode="fr-FR" QIV_Code="33" voskel_enabled="true"/>)");
    EXPECT_EQ(build<LanguageEntryXmlSerializer>(Model::LanguageEntry()), R"(<Language QIV_Code="0" voskel_enabled="false"/>)");

    // The two missing attributes are treated differently: the flag falls back to false, but the
    // code keeps its old 4. Anyone who loads into a used object has to reckon with both.
    Model::LanguageEntry language{true, 4, {}, {}};
    const auto document = XmlTest::parse(R"(<Language Desc="x"/>)");
    LanguageEntryXmlSerializer(language).LoadXml(document.document_element());
    EXPECT_FALSE(language.VOSKELEnabled);
    EXPECT_EQ(language.QIVCode, 4);
    // Attributes that are present but unreadable make the read fail; "1" is not taken as a
    // boolean.
    for (const char* xml : {R"(<Language QIV_Code="q"/>)", R"(<Language voskel_enabled="1"/>)"}) {
        const auto bad = XmlTest::parse(xml);
        EXPECT_THROW(LanguageEntryXmlSerializer(language).LoadXml(bad.document_element()), XmlReadError) << xml;
    }
}

TEST(SkerritConfigXmlSerializer, StandByDocument)
{
    // One element mixes two spellings: monitor is written as True or False, alive and active in
    // lower case. The second system has no addresses, so both attributes are left out.
    EXPECT_EQ(build<SkerritConfigXmlSerializer>(ZoneFamilyFixtures::standBy()),
              R"(<Skerrit><systems><system ipaddress="10.1.0.1" soundcardip="10.1.0.5" number="12" monitor="True")"
              R"( alive="false" active="true"/><system number="13" monitor="False" alive="true" active="false"/></systems></Skerrit>)");
    // An absent list and an empty one are kept apart: without a list there is no systems element,
    // and an empty systems element reads back as a present list of size 0.
    EXPECT_EQ(build<SkerritConfigXmlSerializer>(Model::SkerritConfig()), "<Skerrit/>");
    EXPECT_EQ(load<SkerritConfigXmlSerializer>("<Skerrit/>").RemoteSystems, std::nullopt);
    EXPECT_EQ(load<SkerritConfigXmlSerializer>("<Skerrit><systems/></Skerrit>").RemoteSystems->size(), 0);

    // The fields start with values opposite to what a careless read would give. The number is
    // unsigned, so -2 cannot be read and 4 stays; "no" is no boolean, so monitor stays true.
    // "FALSE" is read in any letter case, and the missing active keeps its value. An empty address
    // becomes a present, empty text.
    Model::RemoteMorvSystem system{4, true, {}, {}, true, true};
    const auto document = XmlTest::parse(R"(<system number="-2" monitor="no" alive="FALSE" ipaddress=""/>)");
    RemoteMorvSystemXmlSerializer(system).LoadXml(document.document_element());
    EXPECT_EQ(system.SystemNumber, 4u);
    EXPECT_TRUE(system.Monitor);
    EXPECT_FALSE(system.IsAlive);
    EXPECT_TRUE(system.MorvActive);
    EXPECT_EQ(system.IpAddress, QString());
}
