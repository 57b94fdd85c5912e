#include "services/repository/JolUnpacker.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/root/Morv.h"
#include "core/IModelParser.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "support/ConfigurationFixture.h"
#include "support/TaskWait.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using Repositories::JolUnpacker;

namespace {

QByteArray textOf(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return QByteArray::fromStdString(text.str());
}

QStringList groupNames(const Model::Morv& record)
{
    QStringList names;
    for (const auto& group : record.UserGroups.value_or(QList<Model::UserGroup>()))
        names.append(group.Name.value_or(QString()));
    return names;
}

struct Doc {
    QString Path;
    QByteArray Xml;
};

/// A backup as the controller writes it: the documents under one element.
QByteArray backupOf(const QList<Doc>& documents)
{
    QByteArray text = "<?xml version=\"1.0\"?><backup created=\"today\">";
    for (const Doc& document : documents) {
        pugi::xml_document escape;
        escape.append_child("document").append_attribute("path").set_value(document.Path.toUtf8().constData());
        QByteArray open = textOf(escape);
        open.chop(2);  // "/>"
        text += open + ">" + document.Xml + "</document>";
    }
    return text + "<other/></backup>";
}

/// The site the backups carry, and its documents.
class JolUnpackerTest : public ::testing::Test {
protected:
    JolUnpackerTest() : site(ConfigurationFixture::build({.controllers = 1, .devices = 3, .zonesPerDevice = 2, .templates = 2}))
    {
        // An amplifier whose zones have ambient-noise control and sound masking.
        (*site.Devices)[0].Type = Types::DeviceTypes::PelkoAmpA;
    }

    QByteArray rootDocument() const { return textOf(Model::Serialization::MorvXmlSerializer(site).BuildXml()); }
    /// The root of `documents`, written back as a record.
    Model::Morv unpacked(const QList<Doc>& documents) const
    {
        lastRoot = JolUnpacker::GetConfigSystem(backupOf(documents));
        Model::Morv back;
        lastRoot->ApplyToModel(back);
        return back;
    }
    static const Model::Zone& zone(const Model::Morv& record, int device, int zone) { return (*(*record.Devices)[device].Zones)[zone]; }

    /// The monitor test of the last root's device `deviceId`, as a record.
    std::optional<Model::Devices::MonitorTest> monitorTest(qint32 deviceId) const
    {
        using ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner;
        const auto owner = std::dynamic_pointer_cast<IMonitorTestOwner>(lastRoot->DeviceByID(deviceId));
        auto* parser = owner ? dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<Model::Devices::MonitorTest>*>(owner->MonTest().get())
                             : nullptr;
        if (!parser)
            return std::nullopt;
        Model::Devices::MonitorTest record;
        parser->ApplyToModel(record);
        return record;
    }

    Model::Morv site;
    mutable std::shared_ptr<ConfigurationObjects::Morv> lastRoot;
};

} // namespace

// The root document is found by its file name in any letter case, whatever the folders before it
// and either separator; only the first of its name is read.
TEST_F(JolUnpackerTest, TheRootDocumentByItsFileName)
{
    const struct {
        const char* Path;
        bool Found;
    } rows[] = {
        {"morv.xml", true},
        {"C:\\Qiv\\Morv\\MORV.XML", true},
        {"/srv/wqr/Morv.Xml", true},
        {"D:\\backups/site\\morv.xml", true},
        {"morv.xml.bak", false},
        {"C:\\morv.xml\\other.xml", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Path);
        const Model::Morv back = unpacked({{QString::fromUtf8(row.Path), rootDocument()}});
        EXPECT_EQ(back.Devices.value_or(QList<Model::Devices::Device>()).size(), row.Found ? 3 : 0);
        EXPECT_EQ(back.UId.has_value() && *back.UId == *site.UId, row.Found);
    }
    Model::Morv second = site;
    second.Devices->removeLast();
    const Model::Morv back =
        unpacked({{QStringLiteral("a\\morv.xml"), rootDocument()},
                  {QStringLiteral("b\\morv.xml"), textOf(Model::Serialization::MorvXmlSerializer(second).BuildXml())}});
    EXPECT_EQ(back.Devices->size(), 3);
}

// The side documents: each by its name or path segment (letter case and separators aside) lands
// on the object it names; a document of no kind, or for an object the root lacks, changes nothing.
TEST_F(JolUnpackerTest, SideDocumentsLandOnTheirObjects)
{
    using namespace Model::Serialization;
    Model::Morv sides = site;
    Model::EQ eq = *zone(site, 0, 1).Eq;
    eq.DeviceID = 1;
    eq.Gain = -4.5;
    Model::SoundMaskEQ mask;
    mask.DeviceID = 1;
    mask.ZoneID = 2;
    mask.Gain = -12.5;
    Model::Devices::Ambient ambient;
    ambient.ParentDeviceID = 1;
    ambient.ParentZoneID = 1;
    ambient.SensorThreshold = 61;
    Model::MicTemplates::TouchMicTemplate touch = (*site.TouchMicTemplates)[1];
    touch.Name = QStringLiteral("Lobby panel");
    Model::MicTemplates::TouchMicTemplate stranger = touch;
    stranger.ID = 99;
    stranger.Name = QStringLiteral("Nobody's");
    Model::EQ nowhere = eq;
    nowhere.DeviceID = 77;

    const auto xml = [](const pugi::xml_document& document) { return textOf(document); };
    const Model::Morv baseline = unpacked({{QStringLiteral("morv.xml"), rootDocument()}});
    ASSERT_TRUE(monitorTest(1) && monitorTest(1)->TestRuns && !monitorTest(1)->TestRuns->isEmpty());
    Model::Devices::MonitorTest monitor = *monitorTest(1);
    (*monitor.TestRuns)[0].Interval = 45;
    const struct {
        const char* Name;
        QList<Doc> Documents;
        std::function<void(const Model::Morv&)> Check;
    } rows[] = {
        {"user groups", {{QStringLiteral("C:\\x\\GROUP.xml"), xml(MorvXmlSerializer(sides).BuildGroupXML())}},
         [&](const Model::Morv& back) { EXPECT_EQ(groupNames(back), groupNames(site)); }},
        {"logins", {{QStringLiteral("x/MicPassword.XML"), xml(MorvXmlSerializer(sides).BuildMicPasswordXML())}},
         [&](const Model::Morv& back) { EXPECT_EQ(back.MicPasswords->size(), site.MicPasswords->size()); }},
        {"tone schedules", {{QStringLiteral("ToneSchedules.xml"), xml(MorvXmlSerializer(sides).BuildToneScheduleXML())}},
         [&](const Model::Morv& back) { EXPECT_EQ(back.ToneTemplates->size(), site.ToneTemplates->size()); }},
        {"fault supervision",
         {{QStringLiteral("c:\\morv\\SystemSupervisionConfig.xml"), xml(FaultDescriptionManagerXmlSerializer(*site.FaultDescriptionManager).BuildXml())}},
         [&](const Model::Morv& back) { EXPECT_TRUE(back.FaultDescriptionManager.has_value()); }},
        {"a touch template",
         {{QStringLiteral("C:\\MORV\\Templates\\Touch\\2.xml"), xml(MicTemplates::TouchMicTemplateXmlSerializer(touch).BuildXml())},
          {QStringLiteral("C:\\morv\\templates\\touch\\99.xml"), xml(MicTemplates::TouchMicTemplateXmlSerializer(stranger).BuildXml())}},
         [&](const Model::Morv& back) {
             ASSERT_EQ(back.TouchMicTemplates->size(), 2);
             EXPECT_EQ((*back.TouchMicTemplates)[1].Name, QStringLiteral("Lobby panel"));
         }},
        {"an EQ", {{QStringLiteral("/opt/Morv/EQ/1_2.xml"), xml(EQXmlSerializer(eq).BuildXml())}},
         [&](const Model::Morv& back) {
             EXPECT_EQ(zone(back, 0, 1).Eq->Gain, -4.5);
             EXPECT_EQ(zone(back, 0, 0).Eq->Gain, zone(baseline, 0, 0).Eq->Gain);
         }},
        {"a sound-masking EQ", {{QStringLiteral("C:\\morv\\eq\\1_2_SoundMask.xml"), xml(SoundMaskEQXmlSerializer(mask).BuildXml())}},
         [&](const Model::Morv& back) {
             ASSERT_TRUE(zone(back, 0, 1).SoundMaskEq.has_value());
             EXPECT_EQ(zone(back, 0, 1).SoundMaskEq->Gain, -12.5);
             EXPECT_EQ(zone(back, 0, 1).Eq->Gain, zone(baseline, 0, 1).Eq->Gain);
         }},
        {"ambient-noise settings", {{QStringLiteral("C:\\morv\\Ambient\\1_1.xml"), xml(Devices::AmbientXmlSerializer(ambient).BuildXml())}},
         [&](const Model::Morv& back) {
             ASSERT_TRUE(zone(back, 0, 0).Ambient.has_value());
             EXPECT_EQ(zone(back, 0, 0).Ambient->SensorThreshold, 61);
         }},
        {"a monitor test", {{QStringLiteral("C:\\morv\\MonTest1.xml"), xml(Devices::MonitorTestXmlSerializer(monitor).BuildXml())}},
         [&](const Model::Morv&) {
             const auto test = monitorTest(1);
             ASSERT_TRUE(test.has_value());
             EXPECT_EQ(test->TestRuns->first().Interval, 45u);
         }},
        {"an EQ of no device, and documents of no kind",
         {{QStringLiteral("C:\\morv\\eq\\77_2.xml"), xml(EQXmlSerializer(nowhere).BuildXml())},
          {QStringLiteral("C:\\morv\\settings.xml"), "<settings/>"},
          {QStringLiteral("C:\\eq\\1_2.xml"), xml(EQXmlSerializer(eq).BuildXml())}},
         [&](const Model::Morv& back) { EXPECT_EQ(zone(back, 0, 1).Eq->Gain, zone(baseline, 0, 1).Eq->Gain); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QList<Doc> documents{{QStringLiteral("C:\\morv\\morv.xml"), rootDocument()}};
        documents.append(row.Documents);
        row.Check(unpacked(documents));
    }
}

// Without a root document the root keeps its built-in state; side data for objects it does not
// define is dropped, the rest applies.
TEST_F(JolUnpackerTest, ABackupWithoutItsRootDocument)
{
    const Model::Morv back = unpacked({{QStringLiteral("group.xml"), textOf(Model::Serialization::MorvXmlSerializer(site).BuildGroupXML())},
                                       {QStringLiteral("morv\\eq\\1_1.xml"), textOf(Model::Serialization::EQXmlSerializer(*zone(site, 0, 0).Eq).BuildXml())}});
    EXPECT_EQ(groupNames(back), groupNames(site));
    EXPECT_FALSE(back.Devices && !back.Devices->isEmpty());
}

// The sound card follows the root document's devices: Dante before CobraNet; the switcher and the
// CobraNet-Dante bridge count for neither.
TEST_F(JolUnpackerTest, TheSoundCardFollowsTheDevices)
{
    using ConfigurationObjects::Devices::Device;
    using Types::DeviceTypes;
    using Types::SoundcardTypes;
    const auto firstOnlyIn = [](const QList<DeviceTypes>& wanted, const QList<DeviceTypes>& not_) {
        for (const DeviceTypes type : wanted)
            if (!not_.contains(type) && type != DeviceTypes::TovekSwitcher && type != DeviceTypes::AudioBridgeCobranetDante)
                return type;
        return DeviceTypes::NetAmpA;
    };
    const DeviceTypes cobranet = firstOnlyIn(Device::CobranetDeviceTypes(), Device::DanteDeviceTypes());
    const DeviceTypes dante = firstOnlyIn(Device::DanteDeviceTypes(), Device::CobranetDeviceTypes());
    ASSERT_TRUE(Device::CobranetDeviceTypes().contains(cobranet));
    ASSERT_TRUE(Device::DanteDeviceTypes().contains(dante));
    DeviceTypes plain = DeviceTypes::StationM33;
    for (const DeviceTypes type : {DeviceTypes::StationM33, DeviceTypes::LogicInputA, DeviceTypes::QivIPSpeaker, DeviceTypes::NetAmpA})
        if (!Device::DanteDeviceTypes().contains(type) && !Device::CobranetDeviceTypes().contains(type))
            plain = type;
    ASSERT_FALSE(Device::CobranetDeviceTypes().contains(plain) || Device::DanteDeviceTypes().contains(plain));
    const struct {
        const char* Name;
        QList<DeviceTypes> Devices;
        SoundcardTypes Expected;
    } rows[] = {
        {"no devices", {}, SoundcardTypes::None},
        {"plain devices", {plain}, SoundcardTypes::None},
        {"Dante", {DeviceTypes::NetAmpA, dante}, SoundcardTypes::DanteSoundcard8Channel},
        {"CobraNet", {DeviceTypes::NetAmpA, cobranet}, SoundcardTypes::CobranetSoundcard8Channel},
        {"both", {cobranet, dante}, SoundcardTypes::DanteSoundcard8Channel},
        {"only the switcher and the bridge", {DeviceTypes::TovekSwitcher, DeviceTypes::AudioBridgeCobranetDante}, SoundcardTypes::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Model::Morv record;
        record.UId = QUuid::createUuid();
        QList<Model::Devices::Device> devices;
        for (const DeviceTypes type : row.Devices) {
            Model::Devices::Device device;
            device.ID = qint32(devices.size() + 1);
            device.Type = type;
            devices.append(device);
        }
        if (!devices.isEmpty())
            record.Devices = devices;
        const auto root = JolUnpacker::GetConfigSystem(
            backupOf({{QStringLiteral("morv.xml"), textOf(Model::Serialization::MorvXmlSerializer(record).BuildXml())}}));
        EXPECT_EQ(root->SoundcardType(), row.Expected);
    }
}

// The documents of a backup: path, file name and element, in order; the file name after the last
// separator of either kind.
TEST_F(JolUnpackerTest, DocumentsAndTheirFileNames)
{
    const auto documents = JolUnpacker::GenerateDocuments(
        "<b><document path=\"C:\\morv\\eq/1_1.xml\"><EQ/></document><x/><document><!-- c --><a/>text</document>"
        "<document path=\"plain\"><p/></document></b>");
    ASSERT_EQ(documents.size(), 3);
    EXPECT_EQ(documents[0].Filename, QStringLiteral("1_1.xml"));
    EXPECT_EQ(QLatin1String(documents[0].Element.name()), QLatin1String("EQ"));
    EXPECT_EQ(documents[1].Path, QString());
    EXPECT_EQ(documents[1].Filename, QString());
    EXPECT_EQ(QLatin1String(documents[1].Element.name()), QLatin1String("a"));
    EXPECT_EQ(documents[2].Filename, QStringLiteral("plain"));
    EXPECT_EQ(JolUnpacker::PullDocuments(documents, QStringLiteral("MORV\\EQ\\")).size(), 1);
    EXPECT_EQ(JolUnpacker::PullDocuments(documents, QStringLiteral("morv/eq/")).size(), 1);
    EXPECT_EQ(JolUnpacker::PullDocuments(documents, QStringLiteral("ambient")).size(), 0);
}

// Malformed backups fail the whole reading with an error naming what is wrong; none crashes.
TEST_F(JolUnpackerTest, MalformedBackupsFail)
{
    const struct {
        const char* Name;
        QByteArray Text;
        const char* Says;
    } rows[] = {
        {"empty", "", "not well-formed"},
        {"not XML", "morv.xml", "not well-formed"},
        {"two roots", "<a/><b/>", "not well-formed"},
        {"a document without an element", "<b><document path=\"morv.xml\">text</document></b>", "holds 0 elements, not one"},
        {"a document with two", "<b><document path=\"x\"><a/><b/></document></b>", "`document` #1 (path \"x\") holds 2 elements, not one"},
        {"a document its reader refuses",
         "<b><document path=\"morv.xml\">" + rootDocument() + "</document><document path=\"C:\\ToneSchedules.xml\"><days/></document></b>",
         "the tone schedules \"C:\\ToneSchedules.xml\": "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        try {
            JolUnpacker::GetConfigSystem(row.Text);
            ADD_FAILURE() << "read";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(row.Says), std::string::npos) << error.what();
        }
    }
}
