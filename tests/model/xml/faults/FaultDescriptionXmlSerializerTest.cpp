// The fault-description document and the fault trigger keys of relay zones.
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Model::FaultDescription;
using Model::FaultDescriptionManager;
using Model::FaultTriggerKey;
using Types::DeviceTypes;
using XmlTest::build;
using XmlTest::load;

TEST(FaultDescriptionManagerXml, DocumentGolden)
{
    // Each group is written from its own list, and a deviceId of "0" stands for the local system,
    // which the records hold as 2147483647. The empty `specific` element comes from a list that is
    // present but has no entries.
    EXPECT_EQ(build<FaultDescriptionManagerXmlSerializer>(TemplateFixtures::faultManager()),
              R"(<data><config><snmp><trap><endpoints><endpoint ip="10.0.0.5" port="162" community="traps"/></endpoints></trap></snmp></config>)"
              R"(<descriptions><generic><description faultType="1">Amplifier fault</description></generic><specific/>)"
              R"(<deviceTypeSpecific><description faultType="3" faultNumber="17" deviceFaultType="StationM33">Station &lt;keys&gt; &amp; co</description></deviceTypeSpecific>)"
              R"(<deviceSpecific><description faultType="3" faultNumber="17" deviceFaultType="StationM33" deviceId="0">Controller fan</description>)"
              R"(<description faultType="3" faultNumber="17" deviceFaultType="StationM33" deviceId="12">Lobby station</description></deviceSpecific>)"
              R"(<exceptions><description faultType="3" faultNumber="17" deviceFaultType="StationM33" deviceId="5">Ignored</description></exceptions>)"
              R"(</descriptions></data>)");
    // Absent lists write no element at all, unlike empty ones. The frame around them, `trap` and
    // `descriptions`, is written even so.
    EXPECT_EQ(build<FaultDescriptionManagerXmlSerializer>(FaultDescriptionManager()),
              R"(<data><config><snmp><trap/></snmp></config><descriptions/></data>)");
}

TEST(FaultDescriptionManagerXml, DeviceSpecificTextWithoutDeviceIsLeftOut)
{
    FaultDescriptionManager manager;
    FaultDescription noDevice;
    // In a record 0 means no device, while in the document "0" means the local system. Written
    // out, this entry would come back as a text for the local system, so the device group drops
    // it. The exceptions keep it and write the 0 as it stands.
    noDevice.FaultDeviceID = 0;
    noDevice.Description = QStringLiteral("dropped");
    manager.DeviceSpecificDescriptions = QList<FaultDescription>{noDevice};
    manager.FaultExceptions = QList<FaultDescription>{noDevice};
    EXPECT_EQ(build<FaultDescriptionManagerXmlSerializer>(manager),
              R"(<data><config><snmp><trap/></snmp></config><descriptions><deviceSpecific/>)"
              R"(<exceptions><description deviceId="0">dropped</description></exceptions></descriptions></data>)");
}

TEST(FaultDescriptionManagerXml, GroupsTheDocumentLacksKeepTheirLists)
{
    auto manager = TemplateFixtures::faultManager();
    // The reader fills the manager it is given, which starts with the fixture's lists, so a list
    // that survives the load can be told from one that was replaced.
    FaultDescriptionManagerXmlSerializer reader(manager);
    // The endpoint stands outside config/snmp/trap and the description one level deeper than
    // usual; both must be found. The empty `generic` element replaces its list by an empty one,
    // whereas the groups not mentioned keep theirs.
    const auto document = XmlTest::parse(
        R"(<data><other><endpoint ip="10.1.1.1"/></other>)"
        R"(<descriptions><generic/><specific><group><description faultNumber="4">Deep</description></group></specific></descriptions></data>)");
    reader.LoadXml(document.document_element());
    ASSERT_TRUE(manager.SnmpEndpoints);
    ASSERT_EQ(manager.SnmpEndpoints->size(), 1);
    EXPECT_EQ(manager.SnmpEndpoints->at(0).IP, QStringLiteral("10.1.1.1"));
    ASSERT_TRUE(manager.GenericDescriptions);
    EXPECT_TRUE(manager.GenericDescriptions->isEmpty());
    ASSERT_EQ(manager.SpecificDescriptions.value_or(QList<FaultDescription>()).size(), 1);
    EXPECT_EQ(manager.SpecificDescriptions->at(0).FaultNumber, 4);
    const auto fixture = TemplateFixtures::faultManager();
    EXPECT_TRUE(TestSupport::RecordsEqual(fixture.DeviceSpecificDescriptions, manager.DeviceSpecificDescriptions));
    EXPECT_TRUE(TestSupport::RecordsEqual(fixture.FaultExceptions, manager.FaultExceptions));

    // Without "descriptions" nothing of them changes, and without endpoints the endpoints stay.
    FaultDescriptionManagerXmlSerializer again(manager);
    const auto bare = XmlTest::parse("<data/>");
    again.LoadXml(bare.document_element());
    EXPECT_EQ(manager.SnmpEndpoints->size(), 1);
    // A null node must be accepted too; the test passes as long as nothing is thrown.
    again.LoadXml(pugi::xml_node());
}

TEST(FaultDescriptionXml, ReadsEveryFieldAndTheLocalSystem)
{
    // Device "0" becomes the local system's 2147483647, the blanks around 7 are dropped, and the
    // unreadable number leaves no value. The description joins the text of nested elements, so the
    // markup inside it disappears.
    const auto local = load<FaultDescriptionXmlSerializer>(
        R"(<description deviceId="0" deviceFaultType="stationm33" faultType=" 7 " faultNumber="x">Fan <b>stopped</b></description>)");
    EXPECT_EQ(local.FaultDeviceID, 2147483647);
    EXPECT_EQ(local.DeviceFaultType, DeviceTypes::StationM33);
    EXPECT_EQ(local.FaultType, 7);
    EXPECT_EQ(local.FaultNumber, std::nullopt);
    EXPECT_EQ(local.Description, QStringLiteral("Fan stopped"));

    // The record starts filled, and an element without attributes or text must bring every field
    // back to that of a new record. Nothing of an earlier load may remain.
    FaultDescription filled = TemplateFixtures::faultDescription(4, QStringLiteral("old"));
    FaultDescriptionXmlSerializer reader(filled);
    const auto empty = XmlTest::parse("<description/>");
    reader.LoadXml(empty.document_element());
    EXPECT_TRUE(TestSupport::RecordsEqual(FaultDescription(), filled));
    // A device type may also be given by its number.
    EXPECT_EQ(load<FaultDescriptionXmlSerializer>(R"(<description deviceFaultType="1"/>)").DeviceFaultType,
              DeviceTypes::StationM33);
}

TEST(FaultTriggerKeyXml, WritesEveryAttributeWithStarsForAnyValue)
{
    struct Case {
        const char* name;
        FaultTriggerKey key;
        const char* xml;
    };
    // The members of the key stand in the order fault type, device, device type, fault number,
    // which is not the order of the attributes: {1, 12, none, 5} is written with deviceId 12 first
    // and faultType 1 third. A fault number of 0 is a real value and gets no star.
    const Case cases[] = {
        {"only a fault type", {3, std::nullopt, std::nullopt, std::nullopt},
         R"(<trigger deviceId="*" faultNumber="*" faultType="3" deviceFaultType="*"/>)"},
        {"the local system", {std::nullopt, 2147483647, DeviceTypes::StationM33, 0},
         R"(<trigger deviceId="0" faultNumber="0" faultType="*" deviceFaultType="StationM33"/>)"},
        {"another device", {1, 12, std::nullopt, 5}, R"(<trigger deviceId="12" faultNumber="5" faultType="1" deviceFaultType="*"/>)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(build<FaultTriggerKeyXmlSerializer>(c.key), c.xml) << c.name;
        // The same text is read back, so a star must return as no value and device "0" as
        // 2147483647.
        EXPECT_TRUE(TestSupport::RecordsEqual(c.key, load<FaultTriggerKeyXmlSerializer>(c.xml))) << c.name;
    }
}

TEST(FaultTriggerKeyXml, ReadsTheDeviceMappingAndAssignsEveryField)
{
    struct Case {
        const char* deviceId;
        std::optional<qint32> expected;
    };
    // Both "0" and the large number itself mean the local system. Text is taken whole or not at
    // all: "12a" gives no device, not 12, while "-1" is an ordinary number.
    const Case cases[] = {{"0", 2147483647}, {"2147483647", 2147483647}, {"12", 12}, {"*", std::nullopt}, {"", std::nullopt},
                          {"-1", -1}, {"12a", std::nullopt}};
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<trigger deviceId=")") + c.deviceId + R"("/>)";
        EXPECT_EQ(load<FaultTriggerKeyXmlSerializer>(xml.c_str()).DeviceID, c.expected) << c.deviceId;
    }
    // All four fields are set beforehand. Attributes that are missing, or hold a star, must clear
    // theirs, so that a reused key does not keep a narrower condition than the document states.
    FaultTriggerKey key{1, 2, DeviceTypes::StationM33, 4};
    FaultTriggerKeyXmlSerializer reader(key);
    const auto document = XmlTest::parse(R"(<trigger deviceFaultType="stationM33" faultNumber="*"/>)");
    reader.LoadXml(document.document_element());
    EXPECT_TRUE(TestSupport::RecordsEqual(FaultTriggerKey{std::nullopt, std::nullopt, DeviceTypes::StationM33, std::nullopt}, key));
}
