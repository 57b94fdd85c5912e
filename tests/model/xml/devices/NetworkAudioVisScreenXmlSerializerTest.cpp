// Dante modules and channels, CobraNet bundles, visual-sign screens and messages.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/CobranetReceiverXmlSerializer.h"
#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"
#include "model/xml/devices/DanteModuleXmlSerializer.h"
#include "model/xml/devices/DanteReceiverXmlSerializer.h"
#include "model/xml/devices/DanteTransmitterXmlSerializer.h"
#include "model/xml/devices/VisScreenMessageXmlSerializer.h"
#include "model/xml/devices/VisScreenXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using XmlTest::build;
using XmlTest::load;

namespace {

// Loads the text with a fresh serializer and returns the message of its refusal. If nothing is
// thrown the result is a null string, which differs from the messages expected below, and any
// other exception escapes and fails the test.
template <class Serializer> QString argumentErrorOf(const char* xml)
{
    // Parsed outside the try block and kept in a local, because the element passed to the reader
    // belongs to this document.
    const auto document = XmlTest::parse(xml);
    try {
        Serializer reader;
        reader.LoadXml(document.document_element());
    } catch (const ArgumentError& error) {
        // Checked here so that callers compare only the message. An ASSERT would not compile in a
        // function that returns a value.
        EXPECT_EQ(error.paramName(), u"el"_qs);
        return error.message();
    }
    return QString();
}

} // namespace

TEST(DanteModuleXmlSerializer, WritesNetworkThenReceiversThenTransmitters)
{
    // The second transmitter has no name, so its Name attribute is left out and not written empty.
    EXPECT_EQ(build<Devices::DanteModuleXmlSerializer>(ZoneFamilyFixtures::danteModule()),
              R"(<DanteModule Type="dante" Ip="10.0.3.1" Name="dante0" Mac="00:1d:c1:00:00:01" Subnet="255.255.255.0")"
              R"( Gateway="10.0.3.254" IsDynamicIp="true"><Receiver Number="3" Name="Rx 3"/>)"
              R"(<Transmitter Number="1" Name="Tx 1"/><Transmitter Number="2"/></DanteModule>)");
    // Without a network the address attributes disappear, and an empty receiver list leaves no
    // trace, unlike the empty points list of a monitor test. The type is written although this
    // record never sets one.
    Model::Devices::SubUnit bare;
    bare.Receivers = QList<Model::Devices::DanteReceiver>();
    EXPECT_EQ(build<Devices::DanteModuleXmlSerializer>(bare), R"(<DanteModule Type="dante"/>)");
}

TEST(DanteModuleXmlSerializer, AlwaysReadsADanteModuleWithNetwork)
{
    // Starts from a filled record with a foreign type, so that both the old "cobranet" and the
    // document's "other" have to give way to "dante".
    Model::Devices::SubUnit unit = ZoneFamilyFixtures::danteModule();
    unit.SubUnitType = u"cobranet"_qs;
    const auto document = XmlTest::parse(R"(<DanteModule Type="other" IsDynamicIp="TRUE"><Transmitter Number="8"/></DanteModule>)");
    Devices::DanteModuleXmlSerializer(unit).LoadXml(document.document_element());
    EXPECT_EQ(unit.SubUnitType, u"dante"_qs);
    ASSERT_TRUE(unit.Network);
    // The fixture's address is gone: network attributes missing from the element are reset, not
    // merged with the old ones.
    EXPECT_EQ(unit.Network->IpAddress, std::nullopt);
    EXPECT_TRUE(unit.Network->IsDynamicIp);
    EXPECT_EQ(unit.Receivers->size(), 1); // kept: the element has none
    // A channel list is replaced as a whole once the element has a channel of that kind, so the
    // fixture's two transmitters become the single number 8.
    ASSERT_EQ(unit.Transmitters->size(), 1);
    EXPECT_EQ(unit.Transmitters->at(0).Number, 8);
}

TEST(DanteModuleXmlSerializer, RefusesWrongNamesAndChannelsWithoutNumber)
{
    EXPECT_EQ(argumentErrorOf<Devices::DanteModuleXmlSerializer>("<Module/>"), u"Incorrect node name"_qs);
    EXPECT_EQ(argumentErrorOf<Devices::DanteReceiverXmlSerializer>(R"(<Transmitter Number="1"/>)"), u"Incorrect node name"_qs);
    // The transmitter reader words this refusal differently from the module and receiver readers.
    // Code that compares messages depends on both forms.
    EXPECT_EQ(argumentErrorOf<Devices::DanteTransmitterXmlSerializer>(R"(<Receiver Number="1"/>)"), u"Invalid node type"_qs);
    EXPECT_EQ(argumentErrorOf<Devices::DanteReceiverXmlSerializer>(R"(<Receiver Name="x"/>)"), u"Must provide Number attribute"_qs);
    // A Number that cannot be read gives the same message as one that is missing.
    EXPECT_EQ(argumentErrorOf<Devices::DanteTransmitterXmlSerializer>(R"(<Transmitter Number="x"/>)"),
              u"Must provide Number attribute"_qs);
    // The refusal of a nested channel reaches the caller of the module reader unchanged.
    EXPECT_EQ(argumentErrorOf<Devices::DanteModuleXmlSerializer>(R"(<DanteModule><Receiver/></DanteModule>)"),
              u"Must provide Number attribute"_qs);
}

TEST(CobranetBundleXmlSerializers, WriteTypeUnlessBlankAndReadLeniently)
{
    EXPECT_EQ(build<Devices::CobranetReceiverXmlSerializer>(Model::Receiver{1, 33, u"BGM"_qs, 8}),
              R"(<Receiver ID="1" Type="BGM" Bundle="33" NumChannels="8"/>)");
    // A type made only of blanks counts as blank and is left out.
    EXPECT_EQ(build<Devices::CobranetTransmitterXmlSerializer>(Model::Transmitter{2, 34, u" "_qs, 4}),
              R"(<Transmitter ID="2" Bundle="34" NumChannels="4"/>)");
    // These readers accept any element name and keep old values where they find nothing usable: ID
    // is missing and stays 5, Bundle "x" stays 6. An empty Type is present, however, so it
    // overwrites "Local".
    Model::Receiver receiver{5, 6, u"Local"_qs, 7};
    const auto document = XmlTest::parse(R"(<Anything Bundle="x" NumChannels="2" Type=""/>)");
    Devices::CobranetReceiverXmlSerializer(receiver).LoadXml(document.document_element());
    EXPECT_EQ(receiver.ID, 5);
    EXPECT_EQ(receiver.Bundle, 6);
    EXPECT_EQ(receiver.NumberOfChannels, 2);
    EXPECT_EQ(receiver.TypeString, QString());
}

TEST(VisScreenXmlSerializer, WritesAttributesMessagesAndEntriesInMapOrder)
{
    // The entries leave in the order 9, 1, 5, which is the map's own order and not sorted. A path
    // of none omits ImagePath, as for category 1, while an empty path is written as "", as for
    // category 5.
    EXPECT_EQ(build<VisScreenXmlSerializer>(ZoneFamilyFixtures::screen()),
              R"(<VisScreen SignID="1" ZoneID="2" DisplayID="3" Top="7" Left="-5" Width="640" Height="480">)"
              R"(<VisScreenMessage ID="1"><Format value="text"/><Count value="3"/><Priority value="2"/><HoldTime value="30"/>)"
              R"(<RefreshRate value="10"/><URL value="http://10.0.0.1/m/1"/></VisScreenMessage>)"
              R"(<AlertImageEntry CategoryID="9" ImageID="90" ImagePath="http://10.0.0.1/images/90.png"/>)"
              R"(<AlertImageEntry CategoryID="1" ImageID="10"/><AlertImageEntry CategoryID="5" ImageID="50" ImagePath=""/></VisScreen>)");
}

TEST(VisScreenXmlSerializer, ReadsEntriesWithBothNumbersAndRefusesDuplicates)
{
    // The entry for category 3 has no ImageID and is skipped without an error, and the others keep
    // their document order, 2 before 1.
    const auto screen = load<VisScreenXmlSerializer>(
        R"(<VisScreen Top="x"><AlertImageEntry CategoryID="2" ImageID="20" ImagePath="p"/><AlertImageEntry CategoryID="3"/>)"
        R"(<AlertImageEntry CategoryID="1" ImageID="10"/></VisScreen>)");
    EXPECT_EQ(screen.Top, 0);
    ASSERT_TRUE(screen.AlertImageCategoryToImageID && screen.AlertImageCategoryToImageUri);
    EXPECT_EQ(screen.AlertImageCategoryToImageID->keys(), (QList<qint32>{2, 1}));
    EXPECT_EQ(screen.AlertImageCategoryToImageUri->value(2), u"p"_qs);
    // Category 1 has no path but still gets a key holding none, so both maps cover the same
    // categories.
    EXPECT_TRUE(screen.AlertImageCategoryToImageUri->contains(1));
    EXPECT_EQ(screen.AlertImageCategoryToImageUri->value(1), std::nullopt);

    // The only entry lacks its category, so nothing replaces the three old ones. Plain attributes
    // behave differently: the missing SignID is reset to none.
    Model::VisScreen kept = ZoneFamilyFixtures::screen();
    const auto none = XmlTest::parse(R"(<VisScreen><AlertImageEntry ImageID="1"/></VisScreen>)");
    VisScreenXmlSerializer(kept).LoadXml(none.document_element());
    EXPECT_EQ(kept.AlertImageCategoryToImageID->size(), 3);
    EXPECT_EQ(kept.SignID, std::nullopt);

    // A repeated category is refused; neither the first nor the last image silently wins.
    const auto twice = XmlTest::parse(
        R"(<VisScreen><AlertImageEntry CategoryID="4" ImageID="1"/><AlertImageEntry CategoryID="4" ImageID="2"/></VisScreen>)");
    EXPECT_THROW(VisScreenXmlSerializer(kept).LoadXml(twice.document_element()), XmlReadError);
}

TEST(VisScreenMessageXmlSerializer, LeavesOutBlankValuesAndReadsThemAsNone)
{
    // Priority 0 is a real value and is written, whereas the blank format and the empty address
    // are dropped. Reading back therefore gives none for both, not the original blank strings.
    Model::VisScreenMessage message{std::nullopt, 0, u"  "_qs, std::nullopt, std::nullopt, QString(), 4};
    const std::string xml = build<VisScreenMessageXmlSerializer>(message);
    EXPECT_EQ(xml, R"(<VisScreenMessage ID="4"><Priority value="0"/></VisScreenMessage>)");
    const auto back = load<VisScreenMessageXmlSerializer>(xml.c_str());
    EXPECT_EQ(back.Format, std::nullopt);
    EXPECT_EQ(back.MessageUrl, std::nullopt);
    EXPECT_EQ(back.Priority, 0);
    EXPECT_EQ(load<VisScreenMessageXmlSerializer>(R"(<X><Count value="many"/></X>)").Count, std::nullopt);
}
