// The devices page in a frame: adding by type and count, removing what the question named,
// identifying a display (offline and against the test controller), the CSV import, the filter box,
// the row buttons and the picture.
#include "ui/pages/PageFixture.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "services/repository/JolUnpacker.h"
#include "support/ConfigurationFixture.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/Screenshots.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/Devices.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/editors/devices/DeviceTypeSelector.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <sstream>

using ConfigurationObjects::Devices::Device;
using Platform::ContentDialogResult;
using Types::DeviceTypes;
using Views::Configuration::Devices;

namespace {

const QString DevicesTag = QStringLiteral("Configuration.Devices");

class DevicesPageTest : public PagesTest::PageFixture {
protected:
    DevicesPageTest() { system = add(std::make_shared<Repositories::InMemoryMorvContext>(root)); }

    std::shared_ptr<Device> addDevice(DeviceTypes type, const QString& description, const QString& ip = {})
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetDescription(description);
        if (!ip.isEmpty())
            device->SetIP(ip);
        root->AddDevice(device);
        return device;
    }
    QList<std::shared_ptr<Device>> devices() const
    {
        QList<std::shared_ptr<Device>> all;
        for (const auto& d : root->DeviceList())
            if (auto device = std::dynamic_pointer_cast<Device>(d))
                all.append(device);
        return all;
    }
    Devices* openPage() { return open<Devices>(DevicesTag, *system); }
    static Controls::DeviceTypeSelector* openSelector()
    {
        Controls::DeviceTypeSelector* dialog = nullptr;
        TestSupport::waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<Controls::DeviceTypeSelector*>(widget); found && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        });
        return dialog;
    }
    /// Sets the counts of the dialog's first rows, in row order; the others keep 0. Returns the
    /// types, each as often as it is to be added.
    static QList<std::optional<DeviceTypes>> setCounts(Controls::DeviceTypeSelector& dialog, const QList<int>& counts)
    {
        QList<std::optional<DeviceTypes>> expected;
        const auto rows = dialog.DeviceTypeCounters().value_or(QList<Controls::DeviceTypeSelector::CounterPtr>{});
        for (qsizetype i = 0; i < counts.size() && i < rows.size(); ++i) {
            rows[i]->SetNumberOfDevices(counts[i]);
            for (int k = 0; k < counts[i]; ++k)
                expected.append(rows[i]->DeviceType());
        }
        return expected;
    }
    static int shownRows(Devices& page) { return page.GrdDevices()->ItemsSource().value_or(QList<GUI::DataGrid::SourceItem>{}).size(); }

    std::shared_ptr<ConfigurationObjects::Morv> root = newRoot();
    std::shared_ptr<Repositories::InMemoryMorvContext> system;
    bool failThird = false;
};

} // namespace

TEST_F(DevicesPageTest, AddAppendsEachChosenTypeItsCountOfTimesInOrder)
{
    Devices* page = openPage();
    ASSERT_TRUE(page);
    bool done = false;
    QObject::connect(page, &Devices::CommandFinished, page, [&] { done = true; });
    page->findChild<QPushButton*>(QStringLiteral("BtnAddNewDevice"))->click();
    Controls::DeviceTypeSelector* dialog = openSelector();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title(), QStringLiteral("Add New Device(s)"));
    EXPECT_FALSE(dialog->SingleSelectionMode());
    EXPECT_EQ(dialog->Context(), system.get());
    const auto expected = setCounts(*dialog, {3, 0, 2});
    dialog->PrimaryButton()->click();
    ASSERT_EQ(expected.size(), 5) << "the dialog offers three types";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));

    QList<std::optional<DeviceTypes>> types;
    for (const auto& device : devices())
        types.append(device->Type());
    EXPECT_EQ(types, expected) << "each type its count of times, in the dialog's order";
    EXPECT_EQ(shownRows(*page), 5) << "the grid follows the list";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DevicesPageTest, ACancelledDialogAddsNothingAndAFailureKeepsWhatWasAdded)
{
    Devices* page = openPage();
    ASSERT_TRUE(page);
    // The list refuses a third device: the two before it stay.
    int inserts = 0;
    const GUI::ListSubscription refuse = root->DeviceList().Subscribe(&receiver, [&](const auto& change) {
        if (change.Action == GUI::ListChangeAction::Insert && change.Phase == GUI::ListChangePhase::Before && failThird && ++inserts == 3)
            throw std::runtime_error("the list is full");
    });
    struct Case {
        const char* name;
        QList<int> counts;
        bool confirm;
        bool fail;
        int added;
        QStringList errors;
    };
    const Case cases[] = {
        {"cancelled", {2}, false, false, 0, {}},
        {"a count of none beside a count of one", {0, 1}, true, false, 1, {}},
        {"the third device fails", {4}, true, true, 2, {QStringLiteral("Error adding new device")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        failThird = c.fail;
        inserts = 0;
        const auto before = devices().size();
        ASSERT_TRUE(finished(*page, [&] {
            page->btnAddNewDevice_Click();
            Controls::DeviceTypeSelector* dialog = openSelector();
            ASSERT_TRUE(dialog);
            setCounts(*dialog, c.counts);
            (c.confirm ? dialog->PrimaryButton() : dialog->SecondaryButton())->click();
        }));
        EXPECT_EQ(devices().size() - before, c.added);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(DevicesPageTest, RemoveDeletesTheDeviceTheQuestionNamed)
{
    const auto named = addDevice(DeviceTypes::Display, QStringLiteral("Lobby sign"));
    const auto other = addDevice(DeviceTypes::Display, QStringLiteral("Gate sign"));
    Devices* page = openPage();
    ASSERT_TRUE(page);

    // No: nothing changes.
    root->SetCurrentlySelectedDevice(named);
    dialogs->Answers = {ContentDialogResult::Secondary};
    ASSERT_TRUE(finished(*page, [&] { page->btnRemoveDevice_Click(); }));
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("Are you sure you wish to delete ") + named->DisplayString() + QStringLiteral("?"));
    EXPECT_EQ(devices().size(), 2);

    // Yes, after the selection moved while the question was open: the named device goes.
    dialogs->HoldOpen = true;
    bool done = false;
    QObject::connect(page, &Devices::CommandFinished, page, [&] { done = true; });
    page->btnRemoveDevice_Click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return dialogs->Open == 1; }));
    root->SetCurrentlySelectedDevice(other);
    dialogs->Answer(ContentDialogResult::Primary);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    EXPECT_EQ(devices(), (QList<std::shared_ptr<Device>>{other}));

    // A device removed meanwhile is not removed again, nor another one in its place.
    done = false;
    root->SetCurrentlySelectedDevice(other);
    page->btnRemoveDevice_Click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return dialogs->Open == 1; }));
    root->RemoveDevice(other);
    const auto third = addDevice(DeviceTypes::Display, QStringLiteral("Third"));
    root->SetCurrentlySelectedDevice(third);
    dialogs->Answer(ContentDialogResult::Primary);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    EXPECT_EQ(devices(), (QList<std::shared_ptr<Device>>{third}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DevicesPageTest, IdentifyAsksTheControllerOnlyOnline)
{
    const auto sign = addDevice(DeviceTypes::Display, QStringLiteral("Lobby sign"), QStringLiteral("10.0.0.42"));
    Devices* page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(finished(*page, [&] { page->btnIdentify_Click(sign); }));
    EXPECT_TRUE(errors.isEmpty()) << "offline: nothing, and nothing reported";

    TestSupport::FakeController controller;
    controller.start();
    auto onlineRoot = newRoot();
    auto online = add(std::make_shared<Repositories::ConnectedMorvContext>(onlineRoot));
    online->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
    auto display = std::make_shared<Device>(onlineRoot.get(), DeviceTypes::Display);
    display->SetIP(QStringLiteral("10.0.0.43"));
    onlineRoot->AddDevice(display);
    Devices* onlinePage = open<Devices>(DevicesTag, *online);
    ASSERT_TRUE(onlinePage);
    ASSERT_TRUE(finished(*onlinePage, [&] { onlinePage->btnIdentify_Click(display); }));
    const auto calls = controller.soapCalls(QStringLiteral("IdentifyDisplay"));
    ASSERT_EQ(calls.size(), 1);
    ASSERT_TRUE(calls[0].Parameter(u"ip"));
    EXPECT_EQ(calls[0].Parameter(u"ip")->Text(), std::optional<QString>(QStringLiteral("10.0.0.43")));
    EXPECT_TRUE(errors.isEmpty());

    controller.failCall(QStringLiteral("IdentifyDisplay"), TestSupport::FakeController::Failure::WithFault({}, QStringLiteral("Refused")));
    ASSERT_TRUE(finished(*onlinePage, [&] { onlinePage->btnIdentify_Click(display); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error identifying display")});
    EXPECT_FALSE(Devices::OffersIdentify(*std::make_shared<Device>(onlineRoot.get(), DeviceTypes::CardAmpFrame)));
    EXPECT_TRUE(Devices::OffersIdentify(*display));
}

TEST_F(DevicesPageTest, CsvFilesAreImportedOrReportedAndEarlierDevicesStay)
{
    const auto earlier = addDevice(DeviceTypes::Display, QStringLiteral("Earlier"));
    Devices* page = openPage();
    ASSERT_TRUE(page);
    QTemporaryDir folder;
    const QString failed = QStringLiteral("Error importing Devices CSV.");
    struct Case {
        const char* name;
        QByteArray content;
        QStringList descriptions; // of the devices added
        QStringList errors;
    };
    const Case cases[] = {
        {"header only", "Type,IpAddress,Description\r\n", {}, {}},
        {"CR LF and blank lines", "Type,IpAddress,Description\r\n\r\nDisplay,10.0.1.1,One\r\n\r\n\r\nDisplay,10.0.1.2,Two\r\n",
         {QStringLiteral("One"), QStringLiteral("Two")}, {}},
        {"a blank header cell", "Type,,IpAddress,Description\nDisplay,skipped,10.0.1.3,Three\n", {QStringLiteral("Three")}, {}},
        {"a quoted comma", "Type,IpAddress,Description\nDisplay,10.0.1.4,\"Four, east\"\n", {QStringLiteral("Four, east")}, {}},
        {"too many cells", "Type,IpAddress,Description\nDisplay,10.0.1.5,Five,extra\n", {}, {failed}},
        {"a node number that is no number", "Type,IpAddress,Description,NodeId\nDisplay,10.0.1.6,Six,1\nDisplay,10.0.1.7,Seven,x\n",
         {QStringLiteral("Six"), QStringLiteral("Seven")}, {failed}},
        {"an empty file", "", {}, {failed}},
        {"not UTF-8", "Type,IpAddress,Description\nDisplay,10.0.1.8,\xff\xfe\n", {}, {failed}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("devices%1.csv").arg(index++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        errors.clear();
        const auto before = devices();
        pickers->Answers = {path};
        ASSERT_TRUE(finished(*page, [&] { page->btnImportDevices_Click(); }));
        QStringList added;
        for (const auto& device : devices())
            if (!before.contains(device))
                added.append(device->Description().value_or(QString()));
        EXPECT_EQ(added, c.descriptions);
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(devices().contains(earlier));
    }
    ASSERT_FALSE(pickers->Asked.isEmpty());
    ASSERT_EQ(pickers->Asked[0].size(), 1);
    EXPECT_EQ(pickers->Asked[0][0].Extensions, QStringList{QStringLiteral(".csv")});

    // A cancelled picker ends the command without a word.
    errors.clear();
    const auto before = devices().size();
    pickers->Answers = {std::nullopt};
    ASSERT_TRUE(finished(*page, [&] { page->btnImportDevices_Click(); }));
    EXPECT_EQ(devices().size(), before);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DevicesPageTest, TheFilterBoxNarrowsTheGridAndTheRowsOpenTheForms)
{
    const auto lobby = addDevice(DeviceTypes::Display, QStringLiteral("Lobby sign"), QStringLiteral("10.0.0.11"));
    addDevice(DeviceTypes::Display, QStringLiteral("Gate sign"), QStringLiteral("10.0.0.12"));
    auto owned = addDevice(DeviceTypes::Display, QStringLiteral("Lobby inner"));
    owned->SetOwnerDeviceID(lobby->ID());
    Devices* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(shownRows(*page), 2) << "a device with an owner is not listed";
    page->FilterBox()->setText(QStringLiteral("LOBBY"));
    EXPECT_EQ(page->DeviceFilterString(), QStringLiteral("LOBBY"));
    EXPECT_EQ(shownRows(*page), 1);
    page->FilterBox()->setText(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(shownRows(*page), 2);
    page->SetDeviceFilterString(QString());
    EXPECT_EQ(page->FilterBox()->text(), QString());

    // Selecting a row selects the device in the root; Edit opens it.
    page->GrdDevices()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(root->DeviceList().at(0)));
    EXPECT_EQ(root->CurrentlySelectedDevice(), lobby);
    page->btnEditDevice_Click();
    auto* form = startedPage<Views::Common::DeviceEditorForm>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->EditDevice(), lobby);
    ASSERT_TRUE(frame.GoBack());
    settle();

    // The Edit actions button of a row opens that row's device.
    page = startedPage<Devices>();
    ASSERT_TRUE(page);
    auto* grid = page->GrdDevices();
    int column = -1;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->itemDelegateForColumn(i) && grid->itemDelegateForColumn(i)->objectName() == QLatin1String("BtnEditActions"))
            column = i;
    ASSERT_GE(column, 0);
    frame.show();
    settle();
    const QRect cell = grid->visualRect(grid->model()->index(1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto* actions = startedPage<Views::Common::DeviceActionsEditor>();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->EditDevice(), devices().at(1));
}

// The filter keeps the devices' texts from one keystroke to the next: a device edited after that,
// or one whose summary names a device edited after that, filters by its new texts.
TEST_F(DevicesPageTest, TheFilterFollowsAnEditMadeAfterItFiltered)
{
    const auto switcher = addDevice(DeviceTypes::TovekSwitcher, QStringLiteral("Zebra rack"));
    const auto amp = addDevice(DeviceTypes::PelkoAmpA, QStringLiteral("Walrus amp"));
    amp->SetTovekDevice(switcher);
    addDevice(DeviceTypes::Display, QStringLiteral("Gate sign"));
    Devices* page = openPage();
    ASSERT_TRUE(page);
    const auto shown = [page](const QString& filter) {
        page->FilterBox()->setText(filter);
        QStringList names;
        for (const auto& item : page->GrdDevices()->ItemsSource().value_or(QList<GUI::DataGrid::SourceItem>{}))
            names.append(qobject_cast<Device*>(item.Object)->DisplayString());
        return names;
    };
    const QStringList both{QStringLiteral("Zebra rack"), QStringLiteral("Walrus amp")};
    ASSERT_EQ(shown(QStringLiteral("zebra")), both) << "the amplifier's summary names its switcher's description";
    ASSERT_EQ(shown(QStringLiteral("gate")), QStringList{QStringLiteral("Gate sign")});

    switcher->SetDescription(QStringLiteral("Quokka rack"));
    amp->SetDescription(QStringLiteral("Otter amp"));
    struct Case {
        QString filter;
        QStringList shown;
    };
    const Case cases[] = {
        {QStringLiteral("quokka"), {QStringLiteral("Quokka rack"), QStringLiteral("Otter amp")}},
        {QStringLiteral("zebra"), {}},
        {QStringLiteral("otter"), {QStringLiteral("Otter amp")}},
        {QStringLiteral("walrus"), {}},
        {QStringLiteral("gate"), {QStringLiteral("Gate sign")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(shown(c.filter), c.shown);
    }
}

// Every device of a backup of the six-device site arrives; the one that belongs to another
// device is not in the list, and the page says so by name.
TEST_F(DevicesPageTest, ADeviceThatBelongsToAnotherIsNamedBelowTheList)
{
    const Model::Morv site = ConfigurationFixture::build({.devices = 6});
    pugi::xml_document document = Model::Serialization::MorvXmlSerializer(site).BuildXml();
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    const QByteArray backup = "<backup><document path=\"morv.xml\">" + QByteArray::fromStdString(text.str()) + "</document></backup>";
    root = Repositories::JolUnpacker::GetConfigSystem(backup);
    system = add(std::make_shared<Repositories::InMemoryMorvContext>(root));
    ASSERT_EQ(root->DeviceList().size(), 6) << "the import keeps every device";

    Devices* page = openPage();
    ASSERT_TRUE(page);
    frame.resize(1100, 720);
    frame.show();
    settle();
    EXPECT_EQ(shownRows(*page), 5);
    auto* note = page->findChild<QLabel*>(QStringLiteral("TxtUnlistedDevices"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Not listed, as they belong to another device: Floor 0 <4>, of Floor 0 <3>."));
    EXPECT_TRUE(page->rect().contains(note->geometry()));
    TestSupport::saveScreenshot(frame, QStringLiteral("devices-page-owned"));

    // Freed from its owner it is listed, and the note goes.
    std::dynamic_pointer_cast<Device>(root->DeviceByID(5))->SetOwnerDeviceID(std::nullopt);
    page->SetDeviceFilterString(QStringLiteral("floor"));
    page->SetDeviceFilterString(QString());
    settle();
    EXPECT_EQ(shownRows(*page), 6);
    root->RemoveDevice(root->DeviceByID(6));
    settle();
    EXPECT_FALSE(note->isVisible());
}

TEST_F(DevicesPageTest, EditAndRemoveNeedASelectedDeviceAndEnterOpensTheSelectedRow)
{
    Devices* page = openPage();
    ASSERT_TRUE(page);
    auto* edit = page->findChild<QPushButton*>(QStringLiteral("BtnEditDevice"));
    auto* remove = page->findChild<QPushButton*>(QStringLiteral("BtnRemoveDevice"));
    ASSERT_TRUE(edit && remove);
    EXPECT_FALSE(edit->isEnabled()) << "an empty list has nothing to edit";
    EXPECT_FALSE(remove->isEnabled());

    const auto hall = addDevice(DeviceTypes::CardAmpFrame, QStringLiteral("Hall amplifier"), QStringLiteral("10.0.0.20"));
    settle();
    EXPECT_FALSE(edit->isEnabled()) << "nothing selected yet";
    page->GrdDevices()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(root->DeviceList().at(0)));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    frame.show();
    page->GrdDevices()->setFocus();
    page->GrdDevices()->setCurrentIndex(page->GrdDevices()->model()->index(0, 0));
    QTest::keyClick(page->GrdDevices(), Qt::Key_Return);
    auto* form = startedPage<Views::Common::DeviceEditorForm>();
    ASSERT_TRUE(form) << "Return opens the row as a double click does";
    EXPECT_EQ(form->EditDevice(), hall);
}

TEST_F(DevicesPageTest, TheColumnsFitTheirTextAndTheInformationTakesTheRest)
{
    addDevice(DeviceTypes::BrantisLogicIo, QStringLiteral("Plant room logic and voltage inputs, east wing"), QStringLiteral("10.0.0.31"));
    addDevice(DeviceTypes::CardAmpFrame, QStringLiteral("Hall amplifier"), QStringLiteral("10.0.0.20"));
    Devices* page = openPage();
    ASSERT_TRUE(page);
    frame.show();
    settle();
    auto* grid = page->GrdDevices();
    const QFontMetrics metrics = grid->fontMetrics();
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        for (int column : {0, 1}) {
            const QString text = grid->model()->index(row, column).data().toString();
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(text)) << "elided: " << text.toStdString();
        }
    int information = -1, editActions = -1;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        if (grid->model()->headerData(i, Qt::Horizontal).toString() == QLatin1String("Information"))
            information = i;
        if (grid->itemDelegateForColumn(i) && grid->itemDelegateForColumn(i)->objectName() == QLatin1String("BtnEditActions"))
            editActions = i;
    }
    ASSERT_GE(information, 0);
    ASSERT_GE(editActions, 0);
    EXPECT_LT(grid->columnWidth(editActions), metrics.horizontalAdvance(QStringLiteral("Edit Actions")) * 2)
        << "the button column is as wide as its button";
    EXPECT_GT(grid->columnWidth(information), grid->columnWidth(editActions));
    TestSupport::saveScreenshot(frame, QStringLiteral("devices-page-columns"));
}

TEST_F(DevicesPageTest, Picture)
{
    const QString names[] = {QStringLiteral("Lobby sign"), QStringLiteral("Gate sign"), QStringLiteral("Hall amplifier")};
    const DeviceTypes types[] = {DeviceTypes::Display, DeviceTypes::Display, DeviceTypes::CardAmpFrame};
    for (int i = 0; i < 3; ++i) {
        auto device = addDevice(types[i], names[i], QStringLiteral("10.0.0.%1").arg(20 + i));
        device->SetLocation(i == 2 ? QStringLiteral("Basement") : QStringLiteral("Entrance"));
    }
    Devices* page = openPage();
    ASSERT_TRUE(page);
    frame.show();
    settle();
    const QString path = TestSupport::saveScreenshot(frame, QStringLiteral("devices-page"));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(DevicesPageTest, AmplifiersAddedTogetherAreNumberedInTheOrderAdded)
{
    root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    Devices* page = openPage();
    ASSERT_TRUE(page);
    bool done = false;
    QObject::connect(page, &Devices::CommandFinished, page, [&] { done = true; });
    page->findChild<QPushButton*>(QStringLiteral("BtnAddNewDevice"))->click();
    Controls::DeviceTypeSelector* dialog = openSelector();
    ASSERT_TRUE(dialog);
    const auto rows = dialog->DeviceTypeCounters().value_or(QList<Controls::DeviceTypeSelector::CounterPtr>{});
    bool found = false;
    for (const auto& row : rows) {
        if (!found && row->DeviceType() == DeviceTypes::CardAmpFrame) {
            row->SetNumberOfDevices(2);
            found = true;
        }
    }
    ASSERT_TRUE(found) << "a Dante system offers the card amplifier frame";
    dialog->PrimaryButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    frame.show();
    settle();
    // The grid has shown them (and read their numbers) before this reads them.
    const auto added = devices();
    ASSERT_EQ(added.size(), 2);
    // A card amplifier frame has twelve zones: the first added takes frame 1 and zones 1 to 12,
    // the second frame 2 and zones 13 to 24.
    EXPECT_EQ(added[0]->FrameNumber(), 1);
    EXPECT_EQ(added[1]->FrameNumber(), 2);
    EXPECT_EQ(added[0]->Start(), 1);
    EXPECT_EQ(added[1]->Start(), 13);
}
