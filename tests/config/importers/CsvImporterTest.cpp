/*
 * Feeds CSV texts to CsvImporter::ImportText and checks three results together: the devices left
 * in the root, the messages reported and the returned bool. The fixture gathers errors and
 * statuses through handlers registered with GUI::Messages, so a test imports first and then
 * compares the device list with both message lists. The cases separate a row that is refused while
 * its neighbours import, a malformed text that imports nothing, and a bad number that ends the
 * import part way.
 */
#include "config/importers/CsvImporter.h"

#include "config/devices/Device.h"
#include "core/Messages.h"
#include "support/FakeMorv.h"

#include <QObject>
#include <gtest/gtest.h>

using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Importers::CsvImporter;
using Types::DeviceTypes;

namespace {

// GoogleTest builds a new fixture for each test, so the root and both message lists start fresh. A
// test that imports several times in a loop has to reset what it compares.
class CsvImporterTest : public ::testing::Test {
protected:
    CsvImporterTest()
    {
        // The handlers capture this and append to the fixture's lists, so they must not be called
        // once the fixture is gone.
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&window, [this](const QString& text) { statuses.append(text); });
    }

    // True does not mean that every row was taken: refused rows are reported through errors and
    // the result stays true. False means a malformed text or an import that stopped early.
    bool import(const QString& text) { return CsvImporter::ImportText(root.get(), text); }

    // Returns a new list rather than a view of the root's, in the root's order, so a caller can
    // remove devices from the root while walking it. Entries that are not a Device are left out.
    QList<std::shared_ptr<Device>> devices()
    {
        QList<std::shared_ptr<Device>> all;
        for (const auto& d : root->DeviceList())
            if (auto device = std::dynamic_pointer_cast<Device>(d))
                all.append(device);
        return all;
    }
    // Puts a device in the root before the import, for rows to match. The returned pointer shares
    // the object with the root, so changes made by the import show through it.
    std::shared_ptr<Device> add(DeviceTypes type, const QString& description)
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetDescription(description);
        root->AddDevice(device);
        return device;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    QObject window;
    QStringList errors;
    QStringList statuses;
};

TEST_F(CsvImporterTest, RowsBecomeDevicesWhateverTheColumnOrderAndLineEnds)
{
    // Mixes CRLF, LF and a lone CR as line ends, with blank lines between and no line end after
    // the last row. The Unknown column is ignored without an error, and the spaces around 12 do no
    // harm.
    ASSERT_TRUE(import(QStringLiteral("Location,Description,NodeId,Type,Unknown,IpAddress\r\n"
                                      "\r\n"
                                      "Hall,Frame A, 12 ,BrantisAmpFrame,x,10.0.0.5\n"
                                      "\n"
                                      ",Frame B,,brantisampframe,,10.0.0.6\r"
                                      ",Frame C,,8,,10.0.0.7")));
    const auto all = devices();
    ASSERT_EQ(all.size(), 3);
    // The exact name, the lower-case name and the number 8 all select the same type.
    for (const auto& d : all)
        EXPECT_EQ(d->Type(), DeviceTypes::BrantisAmpFrame);
    EXPECT_EQ(all[0]->IP(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(all[0]->Description(), QStringLiteral("Frame A"));
    EXPECT_EQ(all[0]->Location(), QStringLiteral("Hall"));
    EXPECT_EQ(all[2]->Description(), QStringLiteral("Frame C"));
    ASSERT_EQ(statuses.size(), 3);
    EXPECT_EQ(statuses[0], QStringLiteral("Imported device (") + all[0]->DisplayString() + QStringLiteral(")"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CsvImporterTest, BadRowsAreReportedAndSkipped)
{
    // An unknown type and an empty one are reported with different texts, and only the first has
    // the "Error importing device" prefix. Neither makes the import return false.
    ASSERT_TRUE(import(QStringLiteral("Type,IpAddress,Description\n"
                                      "Loudhailer,10.0.0.1,Bad\n"
                                      ",10.0.0.2,No type\n"
                                      "CardAmpFrame,10.0.0.3,Good\n")));
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error importing device: Invalid device type: Loudhailer"),
                                   QStringLiteral("Must provide type")}));
    ASSERT_EQ(devices().size(), 1);
    EXPECT_EQ(devices()[0]->Description(), QStringLiteral("Good"));
}

TEST_F(CsvImporterTest, MalformedFilesImportNothing)
{
    // The errors member holds the expected messages and is compared with the fixture's list of the
    // same name; ran is the expected return value.
    struct Case {
        const char* name;
        const char* text;
        QStringList errors;
        bool ran;
    };
    const QString failed = CsvImporter::ImportFailedText;
    // Column names are case-sensitive, unlike type names, and a missing one is reported while the
    // import still returns true. In the second case the trailing comma gives four fields for three
    // columns, which also keeps out the valid row before it.
    const Case cases[] = {
        {"required name in other case", "Type,IpAddress,description\nMSG,10.0.0.1,x\n",
         {QStringLiteral("Invalid CSV definition.  Required column names: [Description, IpAddress, Type].  "
                         "Other valid column names: [MacAddress, Location, GroupName, NodeId, RoomNumber]")},
         true},
        {"one field too many, even empty", "Type,IpAddress,Description\nMSG,10.0.0.1,x\nMSG,10.0.0.2,y,\n", {failed}, false},
        {"empty file", "\r\n\n", {failed}, false},
        {"header only", "Type,IpAddress,Description\n", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_EQ(import(QString::fromUtf8(c.text)), c.ran);
        EXPECT_EQ(errors, c.errors);
        // No case may leave a device behind, so the loop clears only the errors between cases.
        EXPECT_TRUE(devices().isEmpty());
    }
}

// A column without a name keeps the places of the others and reads as nothing; a row holding a
// text the save cannot carry is refused with the column named, and the rows around it import.
TEST_F(CsvImporterTest, NamelessColumnsKeepTheirPlaceAndUncarriedTextsRefuseTheirRow)
{
    // The second row's cell is "Bell", U+0007 and "ring"; the fourth ends in U+0000. Both are
    // refused, yet the import returns true.
    ASSERT_TRUE(import(QStringLiteral("Type,,IpAddress,Description\n"
                                      "MSG,ignored,10.0.0.1,First\n"
                                      "MSG,,10.0.0.2,Bell\aring\n"
                                      "MSG,,10.0.0.3,Third\n")
                       + QStringLiteral("MSG,,10.0.0.4,Null") + QChar(0) + QStringLiteral("\n")));
    const auto all = devices();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]->IP(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(all[0]->Description(), QStringLiteral("First"));
    EXPECT_EQ(all[1]->Description(), QStringLiteral("Third"));
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error importing device: Description: the text holds U+0007, which the configuration documents cannot carry"),
                                   QStringLiteral("Error importing device: Description: the text holds U+0000, which the configuration documents cannot carry")}));
}

TEST_F(CsvImporterTest, QuotedCellsAndBlankHeaderCellsKeepEveryCellInItsColumn)
{
    struct Case {
        const char* name;
        const char* text;
        QString description;
        std::optional<QString> location;
        QString ip;
    };
    // Inside quotes, commas and line ends are text and a doubled quote stands for one. A quote
    // that does not begin its cell, as in 5" speaker, is ordinary text.
    const Case cases[] = {
        {"a quoted comma", "Type,IpAddress,Description,Location\nMSG,10.0.0.1,\"Server, east\"\n", QStringLiteral("Server, east"),
         std::nullopt, QStringLiteral("10.0.0.1")},
        {"a doubled quote and a quoted line end", "Type,IpAddress,Description,Location\r\nMSG,10.0.0.1,\"Rack \"\"A\"\"\r\nrow\",Hall\r\n",
         QStringLiteral("Rack \"A\"\r\nrow"), QStringLiteral("Hall"), QStringLiteral("10.0.0.1")},
        {"a blank header cell names no column", "Type,,IpAddress,Description\nMSG,ignored,10.0.0.1,x\n", QStringLiteral("x"),
         std::nullopt, QStringLiteral("10.0.0.1")},
        {"a quote inside a cell is text", "Type,IpAddress,Description\nMSG,10.0.0.1,5\" speaker\n", QStringLiteral("5\" speaker"),
         std::nullopt, QStringLiteral("10.0.0.1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's device, as the size check below expects exactly one.
        for (const auto& device : devices())
            root->RemoveDevice(device);
        errors.clear();
        ASSERT_TRUE(import(QString::fromUtf8(c.text)));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(devices().size(), 1);
        EXPECT_EQ(devices()[0]->Description(), c.description);
        // An absent location and an empty one count as equal here.
        EXPECT_EQ(devices()[0]->Location().value_or(QString()), c.location.value_or(QString()));
        EXPECT_EQ(devices()[0]->IP(), c.ip);
    }
}

TEST_F(CsvImporterTest, MacAddressAndTypeFindTheDeviceToUpdate)
{
    auto existing = add(DeviceTypes::BrantisAmpFrame, QStringLiteral("Old"));
    existing->SetMACAddress(QStringLiteral("00:1A:2B:3C:4D:5E"));
    // Read back from the device because the stored form differs from the one set. Both %1 markers
    // below receive it.
    const QString stored = existing->MACAddress().value_or(QString());
    ASSERT_TRUE(import(QStringLiteral("Type,IpAddress,Description,MacAddress\n"
                                      "BrantisAmpFrame,10.0.0.9,Renamed,%1\n"
                                      "CardAmpFrame,10.0.0.8,Other type,%1\n"
                                      "BrantisAmpFrame,10.0.0.7,As written,00:1A:2B:3C:4D:5E\n")
                           .arg(stored)));
    const auto all = devices();
    // Only the first row updates the existing device. The second has its address but another type,
    // and the third has the address in the unconverted form, which does not match, so each makes a
    // new device.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], existing);
    EXPECT_EQ(existing->Description(), QStringLiteral("Renamed"));
    EXPECT_EQ(existing->IP(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(all[1]->Type(), DeviceTypes::CardAmpFrame);
    EXPECT_NE(all[1]->MACAddress(), existing->MACAddress()) << "a new device does not take the row's address";
    EXPECT_EQ(all[2]->Description(), QStringLiteral("As written"));
}

TEST_F(CsvImporterTest, GroupNamesFindOrMakeTheGroup)
{
    auto signs = add(DeviceTypes::SignGroup, QStringLiteral("Lobby"));
    ASSERT_TRUE(import(QStringLiteral("Type,IpAddress,Description,GroupName\n"
                                      "Display,10.0.1.1,Sign 1,Lobby\n"
                                      "Display,10.0.1.2,Sign 2,Platform\n"
                                      "Display,10.0.1.3,Sign 3,Platform\n"
                                      "BrantisAmpFrame,10.0.1.4,Frame,Platform\n")));
    // The order is Lobby, Sign 1, Sign 2, the new Platform group, Sign 3, Frame: a new group comes
    // after the sign that first named it, and Sign 3 reuses it.
    const auto all = devices();
    ASSERT_EQ(all.size(), 6) << "one new sign group, four imported devices";
    EXPECT_EQ(all[1]->OwnerDevice(), signs);
    auto platform = all[3];
    EXPECT_EQ(platform->Type(), DeviceTypes::SignGroup);
    EXPECT_EQ(platform->Description(), QStringLiteral("Platform"));
    EXPECT_EQ(all[2]->OwnerDevice(), platform);
    EXPECT_EQ(all[4]->OwnerDevice(), platform);
    // The amplifier frame gets no owner, although a sign group with the name in its row exists by
    // then.
    EXPECT_EQ(all[5]->OwnerDevice(), nullptr);
    EXPECT_EQ(statuses.size(), 4) << "a new group reports nothing of its own";
}

TEST_F(CsvImporterTest, BadNumberStopsTheImportAtItsRow)
{
    // RoomNumber " +7 " is read as 7 despite the spaces and the sign. The NodeId "two" fails, and
    // the third row is never imported.
    EXPECT_FALSE(import(QStringLiteral("Type,IpAddress,Description,Location,NodeId,RoomNumber\n"
                                       "NetSpeaker,10.0.0.1,First,Here,1, +7 \n"
                                       "MSG,10.0.0.2,Second,There,two,\n"
                                       "MSG,10.0.0.3,Third,,,\n")));
    const auto all = devices();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]->AccessCode(), 7);
    // The failing row's device is already in the list with its description and location, and it
    // stays there.
    EXPECT_EQ(all[1]->Description(), QStringLiteral("Second"));
    EXPECT_EQ(all[1]->Location(), QStringLiteral("There"));
    EXPECT_EQ(errors, QStringList{CsvImporter::ImportFailedText});
    // Only the first row reports a status, so the device left by the failing row is not announced
    // as imported.
    EXPECT_EQ(statuses.size(), 1);
}

} // namespace
