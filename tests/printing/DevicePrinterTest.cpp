#include "PrinterCase.h"

#include "config/devices/Device.h"
#include "printing/DevicePrinter.h"
#include "support/SiteLoad.h"
#include "support/ZoneFamilyFixtures.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace PrintingTests;
using Printing::DevicePrinter;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;
using Record = Model::Devices::Device;

Record device(qint32 id, DeviceTypes type)
{
    Record d;
    d.ID = id;
    d.Type = type;
    d.Location = hostile;
    return d;
}

/// A site of the local controller (system number 3) and `record`, loaded as a load does it; the
/// device printed.
QString printLoaded(const Record& record)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Model::Morv site;
    site.UId = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    auto local = ZoneFamilyFixtures::localController();
    local.ID = 1;
    local.SystemNumber = 3;
    site.Controllers = QList<Model::MorvController>{local};
    site.Devices = QList<Record>{record};
    const auto root = TestSupport::LoadSite(site);
    for (const auto& item : root->DeviceList())
        if (auto d = std::dynamic_pointer_cast<Device>(item); d && d->ID() == record.ID)
            return print<DevicePrinter>(d);
    ADD_FAILURE() << "device " << record.ID << " was not loaded";
    return {};
}

struct DeviceCase {
    const char* name;
    Record record;
    QString expected;
};

const DeviceCase deviceCases[] = {
    {"station with local button 2 and mic numbers 1, 2 and 24",
     [] {
         Record d = device(2, DeviceTypes::StationM33);
         d.MicLocal2ID = 5;
         QList<qint32> numbers(24, 0);
         numbers[0] = 101;
         numbers[1] = 102;
         numbers[23] = 124;
         d.MicNumbers = numbers;
         return d;
     }(),
     heading(2, "2: StationM33 Graphical Paging Station 101", true)
         + pairsTable({{"IP Address", "0.0.0.0"},
                       {"System Number", "3"},
                       {"MAC Address", ""},
                       {"Type", "StationM33"},
                       {"Device Handle", "9317"},
                       {"Emergency Paging Enabled", "False"},
                       {"Language", "English"},
                       {"Location", escaped},
                       {"Lock Enabled", "False"},
                       {"Test Mic Capsule", "False"},
                       {"Mic Local 2 ZoneGroup ID", "5"},
                       {"Model", "VFM"},
                       {"Mic Number", "101"},
                       {"Mic Number 2", "102"},
                       {"Mic Number 24", "124"},
                       {"BGM Channel Count", "1"},
                       {"Pallo 1 Type", "None"},
                       {"Pallo 2 Type", "None"},
                       {"Pallo 3 Type", "None"}})},
    {"amplifier frame whose zones have no duck level",
     [] {
         Record d = device(4, DeviceTypes::CardAmpFrame);
         Model::Zone audio = ZoneFamilyFixtures::zone();
         audio.Ambient.reset();
         audio.Eq.reset();
         audio.SoundMaskEq.reset();
         d.Zones = QList<Model::Zone>{audio};
         return d;
     }(),
     [] {
         // The frame is filled out to its twelve zones and inputs; none of its zones has a duck
         // level, so that cell stays empty.
         QList<std::pair<QString, QString>> pairs{{"IP Address", "0.0.0.0"},      {"Frame Number", "1"},
                                                  {"System Number", "3"},         {"MAC Address", ""},
                                                  {"Type", "CardAmpFrame"},       {"BGM Device ID", "0"},
                                                  {"Is BGM Source", "False"},     {"Location", escaped},
                                                  {"Logic Input Slot Count", "4"}, {"Mic Number", "255"}};
         QString channels = "None...";
         QList<QStringList> zones{{"2", "Lobby &quot;east&quot;", "None...", "True", "-10", "", "-20", "15"}};
         for (int n = 1; n <= 12; ++n) {
             if (n > 1)
                 pairs.append({QStringLiteral("Mic Number %1").arg(n), QString::number(254 + n)});
             channels += QStringLiteral(",Local %1").arg(n);
             if (n > 1)
                 zones.append({QString::number(n), QStringLiteral("Zone %1").arg(n), "None...", "True", "-20", "", "-20", "0"});
         }
         for (int n = 1; n <= 12; ++n)
             channels += QStringLiteral(",Lobby &quot;east&quot; Channel %1").arg(n);
         pairs.append({{"BGM Channel Count", "0"}, {"Start", "1"}, {"Channel Descriptions", channels}});
         return heading(2, "4: Lobby &quot;east&quot;", true) + pairsTable(pairs)
                + objectsTable(3, "Audio Zones", {"Number", "Description", "BGM Channel", "BGM Enable", "BGM Lvl", "Duck Lvl", "Overall Lvl", "Delay"},
                               zones);
     }()},
    {"telephone interface with a numbered and an unnumbered extension",
     [] {
         Record d = device(6, DeviceTypes::TelephoneInterface);
         Model::SipExtension numbered = ZoneFamilyFixtures::sipExtension();
         numbered.Extension = 201;
         Model::SipExtension unnumbered = ZoneFamilyFixtures::sipExtension();
         unnumbered.Extension.reset();
         d.SipExtensions = QList<Model::SipExtension>{numbered, unnumbered};
         return d;
     }(),
     heading(2, "6: TelephoneInterfaceA Telephone Interface 255", true)
         + pairsTable({{"IP Address", "0.0.0.0"},
                       {"System Number", "3"},
                       {"MAC Address", "Virtual"},
                       {"Type", "TelephoneInterface"},
                       {"Device Handle", "9471"},
                       {"Location", escaped},
                       {"Mic Number", "255"},
                       {"BGM Channel Count", "1"}})
         + objectsTable(3, "SIP Extensions", {"Ext", "Locked", "Template", "Action"}, {{"201", "True", "", ""}})},
    {"external M920 with its zones",
     [] {
         Record d = device(8, DeviceTypes::ExtM920);
         d.ExternalM920Zones = QList<Model::ExternalM920Zone>{ZoneFamilyFixtures::externalZone()};
         return d;
     }(),
     [] {
         // Filled out to four external zones and four audio zones without BGM channel or delay.
         QList<QStringList> external{{"1", "Far hall", "7", "6", "1"}};
         QList<QStringList> audio;
         for (int n = 1; n <= 4; ++n) {
             const QString number = QString::number(n);
             if (n > 1)
                 external.append({number, "Zone " + number, "0", "0", number});
             audio.append({number, "Zone " + number, "", "True", "-20", "", "-20", ""});
         }
         return heading(2, "8: External M920 Device 1", true)
                + pairsTable({{"IP Address", "0.0.0.0"},
                              {"System Number", "3"},
                              {"MAC Address", ""},
                              {"Type", "ExtM920"},
                              {"Location", escaped},
                              {"Mic Number", "1"},
                              {"Start", "1"}})
                + objectsTable(3, "External M920 Zones", {"ID", "Description", "Entry Code", "Node ID", "Number"}, external)
                + objectsTable(3, "Audio Zones",
                               {"Number", "Description", "BGM Channel", "BGM Enable", "BGM Lvl", "Duck Lvl", "Overall Lvl", "Delay"}, audio);
     }()},
    {"relay unit",
     [] {
         Record d = device(9, DeviceTypes::BrantisRelayB);
         Model::Zone relay;
         relay.ID = 3;
         relay.Number = 1;
         relay.Description = hostile;
         relay.ActivationType = Types::RelayTypes::Pulsating;
         d.Zones = QList<Model::Zone>{relay};
         return d;
     }(),
     [] {
         QList<QStringList> relays{{"3", escaped, "", "None..."}};
         for (int n = 2; n <= 16; ++n)
             relays.append({QString::number(n), QStringLiteral("Relay Zone %1").arg(n), "", "None..."});
         return heading(2, "9: " + escaped, true)
                + pairsTable({{"IP Address", "0.0.0.0"},
                              {"Frame Number", "1"},
                              {"System Number", "3"},
                              {"MAC Address", ""},
                              {"Type", "BrantisRelayB"},
                              {"Device Handle", "25600"},
                              {"Location", escaped},
                              {"Start", "1"},
                              {"Subunit", "1"}})
                + objectsTable(3, "Relay Zones", {"Number", "Description", "Activation Type", "Triggers"}, relays);
     }()},
};

class DevicePrinterTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(DevicePrinterTest, WritesTheWholeFragment)
{
    const DeviceCase& c = GetParam();
    expectFragment(Printed{printLoaded(c.record), c.expected});
}

INSTANTIATE_TEST_SUITE_P(Devices, DevicePrinterTest, testing::ValuesIn(deviceCases),
                         [](const auto& info) { return caseName(info); });

} // namespace
