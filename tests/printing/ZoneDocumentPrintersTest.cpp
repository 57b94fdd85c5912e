/*
 * Loads a small site from model records and checks how the ambient, EQ and monitor test documents
 * of its device are printed. The fixture's load builds the records, turns them into configuration
 * objects and returns the device; the tests reach the first zone or the monitor test from there
 * and print it. Fragments are compared whole or searched for the headings and rows in question.
 * The last test creates documents without an owner and expects printing to throw.
 */
#include "PrinterCase.h"

#include "config/devices/Device.h"
#include "config/devices/ambient/CrovelAmbient.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "printing/AmbientPrinter.h"
#include "printing/EqObjectPrinter.h"
#include "printing/MonitorTestPrinter.h"
#include "support/SiteLoad.h"
#include "support/ZoneFamilyFixtures.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace PrintingTests;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;
using Types::DeviceTypes;

/// A loaded site of one device of `type` whose first zone carries the ambient and EQ fixtures
/// (sensors 4, 9 and 12; bands numbered 7, 3 and 9 by their own IDs) and which has the monitor
/// test fixture (its second run has no frequency).
class ZoneDocumentPrintersTest : public testing::Test {
protected:
    ZoneDocumentPrintersTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // On success returns the device with ID 4 from the newly loaded site. A failed search is
    // recorded but does not stop the test, so callers must check for null before using the result.
    std::shared_ptr<Device> load(DeviceTypes type, const QList<qint32>& sensors = {4, 9, 12})
    {
        Model::Devices::Device d;
        d.ID = 4;
        d.Type = type;
        Model::Zone zone = ZoneFamilyFixtures::zone();
        // The fixture zone has to come with its ambient and EQ records, because both are changed
        // in place here.
        zone.Ambient->NoiseSensorIDs = sensors;
        zone.Eq->Bands = QList<Model::EQBand>{ZoneFamilyFixtures::band(7), ZoneFamilyFixtures::band(3), ZoneFamilyFixtures::band(9)};
        d.Zones = QList<Model::Zone>{zone};
        d.MonitorTest = ZoneFamilyFixtures::monitorTest();
        Model::Morv site;
        site.UId = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        auto local = ZoneFamilyFixtures::localController();
        local.ID = 1;
        site.Controllers = QList<Model::MorvController>{local};
        site.Devices = QList<Model::Devices::Device>{d};
        // Replaces the site of an earlier call. A test that loads twice has to print the first
        // device before the second load, as the fixture then lets go of the site it came from.
        root = TestSupport::LoadSite(site);
        // The list holds items through a more general type, so the cast skips those that are not a
        // Device.
        for (const auto& item : root->DeviceList())
            if (auto device = std::dynamic_pointer_cast<Device>(item); device && device->ID() == 4)
                return device;
        ADD_FAILURE() << "no device 4";
        return nullptr;
    }

    // Held by the fixture so that the site stays alive while a test works with the device taken
    // from it.
    std::shared_ptr<ConfigurationObjects::Morv> root;
};

// Prints the ambient document of the first zone; the device must have at least one. A zone that
// cannot own an ambient, or has none, gives an empty string, which then fails the caller's
// comparison.
QString ambientOf(Device& device)
{
    auto* zone = dynamic_cast<IAmbientOwner*>(device.Zones().front().get());
    return zone && zone->Ambient() ? print<Printing::AmbientPrinter>(zone->Ambient()) : QString();
}

// The zone's name contains quotation marks, so the heading has to show them escaped in both
// places. The number after the colon is the zone's ID, 2, as in the "Zone ID" row.
const QString ambientHeading = heading(2, "Ambient analysis for Lobby &quot;east&quot; (Lobby &quot;east&quot;:2)", true);

// Only the Brantis kind prints its sensors and slave; the other kinds never do, whatever they
// store. The sensor numbers are joined by single commas.
TEST_F(ZoneDocumentPrintersTest, TheSensorRowsBelongToTheBrantisAmbientOnly)
{
    auto crovel = load(DeviceTypes::CardAmpFrame);
    ASSERT_TRUE(crovel);
    // The sensors 4, 9 and 12 are stored here too, yet the expected table has eight rows. The
    // Brantis table below has eleven, with the sensor and slave rows between "Limit Gain Range"
    // and "Release Seconds".
    expectFragment({ambientOf(*crovel), ambientHeading
                                            + pairsTable({{"Device ID", "4"},
                                                          {"Zone ID", "2"},
                                                          {"Attack Seconds", "2"},
                                                          {"Calibration Constant", "94"},
                                                          {"Limit Gain Range", "12"},
                                                          {"Release Seconds", "8"},
                                                          {"Scaling Constant", "1"},
                                                          {"Sensor Threshold", "50"}})});
    auto brantis = load(DeviceTypes::BrantisAmpFrame);
    ASSERT_TRUE(brantis);
    expectFragment({ambientOf(*brantis), ambientHeading
                                             + pairsTable({{"Device ID", "4"},
                                                           {"Zone ID", "2"},
                                                           {"Attack Seconds", "2"},
                                                           {"Calibration Constant", "94"},
                                                           {"Limit Gain Range", "12"},
                                                           {"Noise Sensor IDs", "4,9,12"},
                                                           {"Slave Device ID", "21"},
                                                           {"Slave Zone ID", "5"},
                                                           {"Release Seconds", "8"},
                                                           {"Scaling Constant", "1"},
                                                           {"Sensor Threshold", "50"}})});
}

TEST_F(ZoneDocumentPrintersTest, AnEmptySensorListHasNoRow)
{
    // The empty braces replace the default sensor list, while the rest of the zone stays the same.
    auto brantis = load(DeviceTypes::BrantisAmpFrame, {});
    ASSERT_TRUE(brantis);
    const QString text = ambientOf(*brantis);
    EXPECT_FALSE(text.contains(QStringLiteral("Noise Sensor IDs"))) << text.toStdString();
    // The slave row shows that this is still the Brantis form and that just the sensor row was
    // dropped.
    EXPECT_TRUE(text.contains(QStringLiteral("Slave Zone ID")));
}

// The bands are counted as they are written, whatever their own numbers (here 7, 3 and 9 among
// the bands the zone fills in).
TEST_F(ZoneDocumentPrintersTest, EqBandsAreNumberedAsWritten)
{
    auto device = load(DeviceTypes::CardAmpFrame);
    ASSERT_TRUE(device);
    auto* zone = dynamic_cast<IEQOwner*>(device->Zones().front().get());
    ASSERT_TRUE(zone && zone->EQ());
    const QString text = print<Printing::EqObjectPrinter>(zone->EQ());
    // The EQ heading names the zone once, followed by device and zone number as "4:2", and the
    // bands heading must come directly after it.
    EXPECT_TRUE(text.startsWith(heading(2, "EQ for Lobby &quot;east&quot; (4:2)", true) + heading(3, "EQ Bands", false)));
    QList<int> numbers;
    // Matches a row whose first cell is nothing but digits, so a row starting with other text is
    // not counted.
    QRegularExpression firstCell(QStringLiteral("<tr><td>(\\d+)</td>"));
    for (auto match = firstCell.globalMatch(text); match.hasNext();)
        numbers.append(match.next().captured(1).toInt());
    // Stops here when too few bands were found; with an empty list the loop below would check
    // nothing and pass.
    ASSERT_GE(numbers.size(), 3);
    // The first cell must count 1, 2, 3 and so on without a gap. Printing the bands' own numbers
    // 7, 3 and 9 would break the sequence.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i + 1);
    // The third cell is empty but still written, which keeps 3000 in its column.
    EXPECT_TRUE(text.contains(QStringLiteral("<td>HiPass</td><td>None</td><td></td><td>3000</td>")));
    EXPECT_EQ(parseReport(text).errors, QStringList());
}

TEST_F(ZoneDocumentPrintersTest, ARunWithoutFrequencyIsHeadedByItsNameAndHz)
{
    auto device = load(DeviceTypes::CardAmpFrame);
    ASSERT_TRUE(device && device->MonTest());
    const QString text = print<Printing::MonitorTestPrinter>(device->MonTest());
    EXPECT_TRUE(text.startsWith(heading(2, "MonTest for Device ID: 4", true)));
    EXPECT_TRUE(text.contains(heading(3, "Nightly 20000Hz", false)));
    // Without a frequency the heading keeps the name, a space and "Hz", where the other run reads
    // "Nightly 20000Hz". Missing times and days leave empty cells, and their rows remain.
    // Searching for heading and table as one text also proves that they adjoin.
    EXPECT_TRUE(text.contains(heading(3, "Empty Hz", false) + pairsTable({{"Sequence", "7"},
                                                                          {"Schedule Enabled", "False"},
                                                                          {"Start Time", ""},
                                                                          {"End Time", ""},
                                                                          {"Days of Week", ""},
                                                                          {"Interval", "5"}})))
        << text.toStdString();
    EXPECT_EQ(parseReport(text).errors, QStringList());
}

// A document cut from its zone or device cannot be headed: the report fails, naming what is
// missing, and the print page turns that into "Error printing".
TEST_F(ZoneDocumentPrintersTest, ADocumentWithoutItsZoneOrDeviceFailsTheReport)
{
    // Created with a null owner, so there is no zone from which a heading could be formed.
    auto ambient = std::make_shared<ConfigurationObjects::Devices::Ambient::CrovelAmbient>(nullptr);
    EXPECT_THROW(print<Printing::AmbientPrinter>(std::static_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient>(ambient)),
                 std::runtime_error);
    auto test = std::make_shared<ConfigurationObjects::Devices::MonitorTest>(static_cast<ConfigurationObjects::Devices::Interfaces::IDevice*>(nullptr));
    // Written out as try and catch because the message is compared too, and EXPECT_THROW checks
    // the type alone.
    try {
        print<Printing::MonitorTestPrinter>(std::static_pointer_cast<ConfigurationObjects::Devices::Interfaces::IMonitorTest>(test));
        // Reached only when printing returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "a monitor test without device printed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "a monitor test has no device");
    }
}

} // namespace
