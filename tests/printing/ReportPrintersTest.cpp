/*
 * Prints configuration objects to HTML and checks the rows that appear, vanish or change with the
 * object's settings. The fixture sets an English default locale and supplies the root on which the
 * objects are created. A test fills an object, prints it to a string and looks up a row through
 * valueOf, which parses the fragment and takes the text after the label. Where escaping or an
 * empty cell matters, the raw HTML is searched instead. Whole reports come from BuildReport on a
 * configuration local to the test, and ReportPath is checked by itself for the file names it
 * forms.
 */
#include "PrinterCase.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "printing/DevicePrinter.h"
#include "printing/MorvActionPrinter.h"
#include "printing/Print.h"
#include "support/FakeMorv.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace Printing;
using namespace PrintingTests;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using Types::ActionTypes;

namespace {

/// The value cell written after `label` in a printed fragment; nothing when the label is absent.
std::optional<QString> valueOf(const QString& fragment, const QString& label)
{
    // Parsing happens on every lookup, so malformed markup fails whichever test asks for a value.
    // The check does not stop the lookup, which goes on with the texts that were found.
    const ParsedReport parsed = parseReport(fragment);
    EXPECT_TRUE(parsed.errors.isEmpty()) << parsed.errors.join(u'\n').toStdString();
    // Compares whole text nodes and takes the first match: looking for "IP" does not stop at "IP
    // Address", but an earlier value cell with the same text as the label would be taken for it.
    const qsizetype at = parsed.texts.indexOf(label);
    if (at < 0)
        return std::nullopt;
    // An empty value cell has no text node: the next text is then the next label.
    return at + 1 < parsed.texts.size() ? parsed.texts[at + 1] : QString();
}

// Googletest builds a new fixture for every test, so no test sees objects that another one put on
// the root.
class ReportPrintersTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process and is not put back here. The root member is
    // initialised before this body runs, so it is created under the locale that was set before.
    ReportPrintersTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The action holds a plain pointer to the root and is not added to any list here. It must not
    // outlive the fixture, which holds for a local of a test body.
    std::shared_ptr<MorvAction> action(ActionTypes type)
    {
        auto a = std::make_shared<MorvAction>(root.get());
        a->SetID(7);
        a->SetType(type);
        return a;
    }
    Root root = TestSupport::FakeMorv::Create();
};

TEST_F(ReportPrintersTest, AnUnusedActionLeavesNothing)
{
    auto a = action(ActionTypes::Unused);
    // The description gives the action something printable, so an empty result must come from its
    // type and not from missing content.
    a->SetDescription(QStringLiteral("spare"));
    EXPECT_EQ(print<MorvActionPrinter>(a), QString());
}

TEST_F(ReportPrintersTest, ZonesAreSortedWithRepeatsKept)
{
    auto a = action(ActionTypes::Prerecorded);
    // The order matters: sorted as text, 12, 3, 7 would stay as it is, because "12" comes before
    // "3". The expected "3, 7, 12" therefore proves a sort by number.
    for (const qint32 zone : {12, 3, 7})
        a->AddZone(zone);
    EXPECT_EQ(valueOf(print<MorvActionPrinter>(a), QStringLiteral("Zones")), QStringLiteral("3, 7, 12"));
}

TEST_F(ReportPrintersTest, FaultRowsOnlyForTheTwoFaultTypesAndStartDelayAlways)
{
    struct Case {
        ActionTypes type;
        bool faultRows;
    };
    // Every type gets the same fault number and fault type, so a missing row can only follow from
    // the action's type. The type's number is added to a failure message to tell the rounds apart.
    for (const Case c : {Case{ActionTypes::FaultSet, true}, Case{ActionTypes::FaultClear, true}, Case{ActionTypes::Prerecorded, false}}) {
        auto a = action(c.type);
        a->SetFaultNumber(5);
        a->SetFaultType(2);
        const QString text = print<MorvActionPrinter>(a);
        EXPECT_EQ(valueOf(text, QStringLiteral("Fault Number")).has_value(), c.faultRows) << int(c.type);
        EXPECT_EQ(valueOf(text, QStringLiteral("Fault Type")).has_value(), c.faultRows) << int(c.type);
        // No start delay is set above, so this is the value of an untouched action: zero is
        // printed and not treated as missing.
        EXPECT_EQ(valueOf(text, QStringLiteral("Start Delay")), QStringLiteral("0"));
    }
}

TEST_F(ReportPrintersTest, BlankTextsAreLeftOut)
{
    auto a = action(ActionTypes::TTS);
    // White space alone counts as no text: three spaces and a single space both have to drop their
    // row, label included.
    a->SetTTSText(QStringLiteral("   "));
    a->SetIp(QStringLiteral(" "));
    const QString text = print<MorvActionPrinter>(a);
    EXPECT_FALSE(valueOf(text, QStringLiteral("TTS Text")));
    EXPECT_FALSE(valueOf(text, QStringLiteral("IP")));
    a->SetTTSText(hostile);
    // Looks at the raw HTML because valueOf returns text the parser has already decoded, which
    // would not show how the characters were written.
    EXPECT_TRUE(print<MorvActionPrinter>(a).contains(escaped));
}

TEST_F(ReportPrintersTest, AMinimalDeviceWithoutLocalSystemPrintsTheAlwaysRows)
{
    auto device = std::make_shared<Device>(root.get());
    device->SetID(4);
    const QString text = print<DevicePrinter>(device);
    EXPECT_EQ(valueOf(text, QStringLiteral("System Number")), QStringLiteral("1"));
    // For these two rows the label's presence is enough. With an empty cell valueOf would return
    // the next label, so comparing its text would say little.
    EXPECT_TRUE(valueOf(text, QStringLiteral("IP Address")));
    EXPECT_TRUE(valueOf(text, QStringLiteral("Location")));
    EXPECT_FALSE(valueOf(text, QStringLiteral("Bus Manager IP")));
    EXPECT_FALSE(text.contains(QStringLiteral("Audio Zones")));
}

TEST_F(ReportPrintersTest, EmergencyPagingOffHidesItsStoredValues)
{
    auto device = std::make_shared<Device>(root.get());
    device->SetID(4);
    device->SetType(Types::DeviceTypes::StationM33);
    device->SetEmergencyPagingEnabled(false);
    // Bundle and entry code are stored while paging is off. Switching it on later without setting
    // them again shows that the rows were hidden and the values kept.
    device->SetEmergencyPagingBundle(9);
    device->SetEmergencyPagingEntryCode(12);
    QString text = print<DevicePrinter>(device);
    EXPECT_EQ(valueOf(text, QStringLiteral("Emergency Paging Enabled")), QStringLiteral("False"));
    EXPECT_FALSE(valueOf(text, QStringLiteral("Emergency Paging Bundle")));
    EXPECT_FALSE(valueOf(text, QStringLiteral("Emergency Paging Entry Code")));
    device->SetEmergencyPagingEnabled(true);
    // The earlier string is a snapshot, so the device has to be printed again after the change.
    text = print<DevicePrinter>(device);
    EXPECT_EQ(valueOf(text, QStringLiteral("Emergency Paging Bundle")), QStringLiteral("9"));
    EXPECT_EQ(valueOf(text, QStringLiteral("Emergency Paging Entry Code")), QStringLiteral("12"));
}

TEST_F(ReportPrintersTest, AnExternalBrantisZoneWithoutAddressShowsTheNullAddress)
{
    auto device = std::make_shared<Device>(root.get());
    device->SetID(4);
    // The type decides here: the device without a set type, in the test of the minimal device, has
    // no "Bus Manager IP" row, while this one shows the row although no address was given.
    device->SetType(Types::DeviceTypes::ExtBrantisZone);
    EXPECT_EQ(valueOf(print<DevicePrinter>(device), QStringLiteral("Bus Manager IP")), QStringLiteral("0.0.0.0"));
}

// The empty configuration: the local system, the fault descriptions, and the built-in zone groups
// the root always completes its list with.
TEST_F(ReportPrintersTest, TheEmptyConfigurationPrintsOnlyTheAlwaysSections)
{
    ConfigurationObjects::Morv empty;
    const QString report = Views::Print::BuildReport(empty);
    ASSERT_TRUE(report.startsWith(QStringLiteral("<html><head><style>")));
    ASSERT_TRUE(report.endsWith(QStringLiteral("</body></html>")));
    const qsizetype local = report.indexOf(QStringLiteral("Local System"));
    const qsizetype faults = report.indexOf(QStringLiteral(">Fault Descriptions<"));
    EXPECT_GE(local, 0);
    // Also proves that the fault descriptions exist, since indexOf gives -1 for a missing text and
    // that is never greater than a found position.
    EXPECT_GT(faults, local);
    // The angle brackets limit the search to an element whose whole text is the title. The bare
    // word may occur in the styles or inside a longer text without failing the test.
    for (const char* absent : {"Devices", "External Systems", "Alert Images", "Actions", "Events", "Email Lists", "User Groups",
                               "Mic Password", "Ambient Objects", "EQ Objects"})
        EXPECT_FALSE(report.contains(QLatin1String(">") + QLatin1String(absent) + QLatin1String("<"))) << absent;
}

TEST_F(ReportPrintersTest, AReportPathIsOnlyEverInsideItsFolder)
{
    const struct {
        QString Name;
        const char* File;
    } cases[] = {
        {QStringLiteral("Site 1"), "Site 1"},
        {QStringLiteral("a/b"), "a_b"},
        {QStringLiteral(".."), "Report"},
        {QStringLiteral("."), "Report"},
        {QStringLiteral("../x"), "___x"},
        {QStringLiteral("..\\x"), "___x"},
        {QStringLiteral("Main & <hall>"), "Main _ _hall_"},
        {QStringLiteral("$(reboot)"), "_(reboot)"},
        {QStringLiteral("-h"), "_h"},
        {QStringLiteral("c:x"), "c_x"},
        {QStringLiteral("tab\there"), "tab_here"},
        {QStringLiteral("10.0.0.5:8080"), "10.0.0.5_8080"},
        {QStringLiteral(" "), "Report"},
        {QString(), "Report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Views::Print::ReportPath(QStringLiteral("/d/u"), c.Name), QStringLiteral("/d/u/") + QString::fromUtf8(c.File) + QStringLiteral(".html"))
            << c.Name.toStdString();
}

} // namespace

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

// Where a person would look: the report of a small site as the desktop's HTML renderer shows it,
// written to report-station.png in the temporary folder.
TEST(ReportPicture, TheReportOfASmallSiteRenders)
{
    // Declared before the device, which keeps a plain pointer to it.
    ConfigurationObjects::Morv site;
    auto device = std::make_shared<Device>(&site);
    device->SetID(3);
    device->SetType(Types::DeviceTypes::StationM33);
    device->SetLocation(QStringLiteral("Lobby & <Hall>"));
    site.AddDevice(device);
    const QString report = Views::Print::BuildReport(site);
    QTextDocument document;
    document.setHtml(report);
    // The width must be set before the size is read, because the height follows from how the text
    // wraps.
    document.setTextWidth(900);
    // The height is cut at 2400 pixels, so a longer report shows its beginning only and the image
    // stays of bounded size.
    QImage image(900, int(std::min<qreal>(document.size().height(), 2400)), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the document does not have to paint every one of
    // them.
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    // Ends the painting before the image is saved, while the painter is still in scope.
    painter.end();
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Lobby & <Hall>")));
    EXPECT_TRUE(image.save(QDir::temp().filePath(QStringLiteral("report-station.png"))));
}

} // namespace

#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/ScheduledAction.h"
#include "printing/EventPrinter.h"
#include "printing/GlobalActionPrinter.h"
#include "printing/ScheduledActionPrinter.h"

namespace {

TEST_F(ReportPrintersTest, WeekdaysAreDigitsInWeekOrderAndNoneLeavesTheRowEmpty)
{
    auto schedule = std::make_shared<ConfigurationObjects::ScheduledAction>(root.get());
    schedule->SetID(2);
    // Clears all seven days through member function pointers, so the test does not depend on which
    // days a new schedule starts with.
    for (auto day : {&ConfigurationObjects::ScheduledAction::SetSunday, &ConfigurationObjects::ScheduledAction::SetMonday,
                     &ConfigurationObjects::ScheduledAction::SetTuesday, &ConfigurationObjects::ScheduledAction::SetWednesday,
                     &ConfigurationObjects::ScheduledAction::SetThursday, &ConfigurationObjects::ScheduledAction::SetFriday,
                     &ConfigurationObjects::ScheduledAction::SetSaturday})
        (schedule.get()->*day)(false);
    const QString none = print<ScheduledActionPrinter>(schedule);
    // Searches the markup because an empty cell has no text node, and valueOf would return the
    // following label.
    EXPECT_TRUE(none.contains(QStringLiteral("Days of Week</span></td><td><span class=\"propVal\"></span>"))) << none.toStdString();
    // Set out of week order on purpose: Friday, Monday, Wednesday must still give "246", the
    // digits 2, 4 and 6 of a week counted from Sunday as 1.
    schedule->SetFriday(true);
    schedule->SetMonday(true);
    schedule->SetWednesday(true);
    EXPECT_EQ(valueOf(print<ScheduledActionPrinter>(schedule), QStringLiteral("Days of Week")), QStringLiteral("246"));
}

TEST_F(ReportPrintersTest, AnEventWithoutActionsHasNoActionList)
{
    auto event = std::make_shared<ConfigurationObjects::Event>(root.get());
    event->SetID(5);
    const QString text = print<EventPrinter>(event);
    EXPECT_EQ(valueOf(text, QStringLiteral("Requires Ack")), QStringLiteral("False"));
    EXPECT_FALSE(valueOf(text, QStringLiteral("Action List")));
}

// A global action whose own action is unused prints its pairs and the effect heading only.
TEST_F(ReportPrintersTest, AGlobalActionWhoseActionIsUnusedPrintsOnlyItsPairsAndHeading)
{
    auto global = std::make_shared<ConfigurationObjects::GlobalAction>(root.get());
    global->SetID(9);
    global->SetDescription(hostile);
    // An unused action prints as an empty string, so nothing may follow the effect heading in the
    // expected fragment.
    auto owned = action(ActionTypes::Unused);

    global->SetOwnedAction(owned);
    expectFragment({print<GlobalActionPrinter>(global),
                    pairsTable({{"ID", "9"}, {"Description", escaped}}) + heading(3, "Global Action Effect:", false)});
}

} // namespace
