// The device editor's rows beyond the plain fields: the pickers filled from the system, the list
// grids and their row buttons, the zone filter boxes and the edit that focus begins.

#include "config/actions/MorvAction.h"
#include "config/actions/UserGroup.h"
#include "config/devices/Device.h"
#include "config/devices/RelayZone.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/Messages.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/editors/ambient/ZoneTriggerDialog.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/controls/QivComboBox.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::DeviceEditor;
using ConfigurationObjects::Devices::Device;
using GUI::DataGrid::QivDataGrid;
using Types::DeviceTypes;
namespace DI = ConfigurationObjects::Devices::Interfaces;

// Clicks the cell of `row` in the grid's last column, where the row buttons are.
void clickRowButton(QivDataGrid& grid, int row)
{
    // The grid needs at least one column and the row has to exist, otherwise the index is invalid
    // and there is no cell to click.
    const QModelIndex cell = grid.model()->index(row, grid.model()->columnCount() - 1);
    // A row outside the visible part has no usable rectangle to click in, so it is scrolled into
    // view first. The rectangle is in viewport coordinates, hence the click on the viewport and
    // not on the grid.
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
}

// Tests pick devices by index: 0 has the relay zones, 1 is the telephone interface, 2 the station,
// 3 the amplifier frame, 4 the speaker and 5 the audio input. The editor comes last and so is
// destroyed before the window and context it works with.
struct DeviceEditorRowsTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::LIR, 1, {}},
                                                             {DeviceTypes::TelephoneInterface, 2, {}},
                                                             {DeviceTypes::StationM33, 3, {}},
                                                             {DeviceTypes::CardAmpFrame, 4, {}},
                                                             {DeviceTypes::YAVIK, 5, {}},
                                                             {DeviceTypes::AudioInputA, 6, {}}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    TestSupport::RecordingWindow window;
    DeviceEditor editor;

    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        context->SetMainWindow(&window);
        editor.SetContext(context.get());
        editor.resize(900, 1400);
        // The editor is really shown, and tall, because the tests send mouse clicks and move the
        // focus, which need widgets that are laid out and visible.
        editor.show();
    }
    void TearDown() override { GUI::Messages::SetDialogHost(previousHost); }
    template <class W>
    W* child(const char* name) const
    {
        // Looks a widget up by its object name and type. The result is null if either differs, so
        // the name has to match the one the editor assigns.
        return editor.findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(DeviceEditorRowsTest, RelayZoneRowButtonOpensTheTriggerDialog)
{
    editor.SetEditDevice(site.Devices[0]);
    QivDataGrid* grid = editor.RelayZonesGrid();
    ASSERT_FALSE(grid->isHidden());
    ASSERT_EQ(grid->model()->rowCount(), 8);
    // The row's zone travels in the button cell's user data as a pointer to the interface. Reading
    // it as another pointer type could give null, so the type here has to match what the grid
    // stores.
    const QVariant tag = grid->model()->index(2, grid->model()->columnCount() - 1).data(Qt::UserRole);
    EXPECT_EQ(tag.value<std::shared_ptr<DI::IRelayZone>>(), site.Devices[0]->Zones().at(2)) << "the button holds its row's zone";

    clickRowButton(*grid, 2);
    Controls::Devices::ZoneTriggerDialog* dialog = nullptr;
    // The dialog may open after the click has returned, so the top-level widgets are searched
    // until a visible one turns up.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<Controls::Devices::ZoneTriggerDialog*>(widget); open && open->isVisible())
                dialog = open;
        return dialog != nullptr;
    }));
    EXPECT_EQ(dialog->EditZone(), site.Devices[0]->Zones().at(2));
    // The dialog is closed and pending events are processed while zone, context and editor still
    // exist.
    dialog->reject();
    QCoreApplication::processEvents();
}

TEST_F(DeviceEditorRowsTest, ExtensionGridsSelectAndOpenTheirActions)
{
    auto phone = site.Devices[1];
    editor.SetEditDevice(phone);
    // The prompting extension is added first, which makes it entry 0 of the device's extensions in
    // the check below. Each button adds one row to its own grid.
    editor.btnAddPromptingExtension_Click();
    editor.btnAddDirectExtension_Click();
    auto* direct = child<QivDataGrid>("GrdDirectExtensionsGrid");
    auto* prompting = child<QivDataGrid>("GrdPromptExtensionsGrid");
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(direct->model()->rowCount(), 1);
    ASSERT_EQ(prompting->model()->rowCount(), 1);

    // Cleared first, so that the selection checked next can only have come from selecting the row.
    phone->SetCurrentlySelectedPromptingSIPExtension(nullptr);
    prompting->selectRow(0);
    EXPECT_EQ(phone->CurrentlySelectedPromptingSIPExtension(), phone->SIPExtensions().at(0));

    // The extension is taken from the device's current selection without selecting a row first, so
    // adding the direct extension must have left it selected. A null here would break the last
    // check.
    const auto extension = phone->CurrentlySelectedDirectActionSIPExtension();
    clickRowButton(*direct, 0);
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits[0].Page, "Views::Common::ActionEditorForm");
    EXPECT_EQ(window.Visits[0].Parameters, QVariantList{*extension->DefinedActionID()});
}

TEST_F(DeviceEditorRowsTest, PalloGridsFollowThePortType)
{
    auto station = site.Devices[2];
    editor.SetEditDevice(station);
    editor.btnExpand_Click();
    auto* grid = child<QivDataGrid>("GrdPallo1Actions");
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(editor.Row("StpPallo1")->isHidden());
    struct Case {
        std::optional<Types::PalloType> Type;
        bool Shown;
    };
    // The type is set on the device and not in the box, so the handler is called by hand. Starting
    // with the shown case means the following ones really have to hide the grid; an absent type
    // hides it too and prints as -1.
    for (const Case& c : {Case{Types::PalloType::Pallo, true}, Case{Types::PalloType::JENO, false}, Case{Types::PalloType::None, false},
                          Case{std::nullopt, false}}) {
        station->SetPalloType1(c.Type);
        editor.cmbPallo1Type_SelectionChanged();
        EXPECT_EQ(!grid->isHidden(), c.Shown) << (c.Type ? int(*c.Type) : -1);
    }
    // The last case left the type absent and the grid hidden, so it is set again before a row can
    // be clicked.
    station->SetPalloType1(Types::PalloType::Pallo);
    auto port = std::make_shared<ConfigurationObjects::MorvAction>(site.Root.get(), station.get(), Device::Pallo1EntryCodes[1]);
    station->AddAction(port);
    // The action was added to the device directly, so the editor is refreshed before its grid is
    // read.
    editor.RefreshCurrentItem();
    QList<std::shared_ptr<ConfigurationObjects::MorvAction>> shown;
    // The port's row is searched for by the action that each row carries in column 1, because its
    // position is not fixed here. A missing action gives -1, and the assertion stops the test
    // before the click.
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        shown.append(grid->model()->index(row, 1).data(Qt::UserRole).value<std::shared_ptr<ConfigurationObjects::MorvAction>>());
    const int row = int(shown.indexOf(port));
    ASSERT_GE(row, 0) << "the port's action is listed";
    clickRowButton(*grid, row);
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits[0].Page, "Views::Common::ActionEditorForm");
    EXPECT_EQ(window.Visits[0].Parameters, QVariantList{port->ID()});
}

TEST_F(DeviceEditorRowsTest, PickersFollowTheSystemAndWriteTheDevice)
{
    // User groups.
    auto group = std::make_shared<ConfigurationObjects::UserGroup>(7, site.Root.get());
    group->SetName(QStringLiteral("Security"));
    // The group joins the system before the station is shown, so the picker has exactly this one
    // entry to offer.
    site.Root->AddUserGroup(group);
    auto station = site.Devices[2];
    editor.SetEditDevice(station);
    auto* groups = editor.UserGroupPicker();
    ASSERT_FALSE(editor.Row("StpUserGroup")->isHidden());
    ASSERT_EQ(groups->Box().count(), 1);
    groups->Box().setCurrentIndex(0);
    EXPECT_EQ(station->UserGroup(), group);

    // BGM sources: an input that gives background music is offered to a speaker.
    auto frame = site.Devices[5];
    // Despite its name, this variable is the audio input at index 5 and not the amplifier frame.
    // The flag is set before the speaker is shown.
    frame->SetIsBGMSource(true);
    auto speaker = site.Devices[4];
    editor.SetEditDevice(speaker);
    ASSERT_FALSE(editor.Row("StpBgmDevice")->isHidden());
    auto* sources = editor.BgmDevicePicker();
    EXPECT_EQ(sources->Box().count(), 0) << "until it is opened the box holds the device's own source alone";
    // Opening the box is what fills it, so a real mouse press is sent. The popup is closed again
    // straight away, as the choice is made by index.
    QTest::mousePress(&sources->Box(), Qt::LeftButton);
    sources->Box().hidePopup();
    // The source is found by its display text, since other entries may be offered as well. It
    // stays -1 if the text is missing.
    int frameRow = -1;
    for (int i = 0; i < sources->Box().count(); ++i)
        if (sources->Box().itemText(i) == frame->DisplayString())
            frameRow = i;
    ASSERT_GE(frameRow, 0) << "the BGM source is offered";
    sources->Box().setCurrentIndex(frameRow);
    EXPECT_EQ(speaker->BGMDevice(), frame);

    // The channel row of its type edits no property the device has: it is not shown.
    EXPECT_TRUE(editor.Row("StpBgmChannel")->isHidden());

    // Showing the device again is no choice: nothing is written back.
    const auto before = speaker->BGMDevice();
    editor.RefreshCurrentItem();
    EXPECT_EQ(speaker->BGMDevice(), before);
}

TEST_F(DeviceEditorRowsTest, FilterBoxesAndFocusBeginEdits)
{
    auto frame = site.Devices[3];
    editor.SetEditDevice(frame);
    QivDataGrid* zones = editor.AudioZonesGrid();
    ASSERT_EQ(zones->model()->rowCount(), 12);
    auto* box = child<QLineEdit>("TxtAudioZoneFilter");
    ASSERT_NE(box, nullptr);
    // The text of the eleventh zone is the filter. It may also be part of other zones' texts, so
    // the expected number of rows is counted with the same case-blind search and not assumed to be
    // 1.
    const QString wanted = std::dynamic_pointer_cast<GUI::QivViewModelBase>(frame->Zones().at(10))->DisplayString();
    int matching = 0;
    for (const auto& zone : frame->Zones())
        matching += std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone)->DisplayString().contains(wanted, Qt::CaseInsensitive);
    // Typed in lower case to show that the filter ignores case.
    box->setText(wanted.toLower());
    EXPECT_EQ(zones->model()->rowCount(), matching);
    // If the text matched all twelve zones, the check above would pass even without any filtering.
    EXPECT_LT(matching, 12);
    box->clear();
    EXPECT_EQ(zones->model()->rowCount(), 12);

    // Any edit already begun is ended first, so that the edit found at the end comes from the
    // focus alone.
    frame->EndEdit();
    ASSERT_FALSE(frame->IsEditing());
    QLineEdit* description = editor.Row("StpDevDesc")->findChild<QLineEdit*>();
    ASSERT_NE(description, nullptr);
    // Qt gives the keyboard focus to a widget only in the active window, and the events have to be
    // processed before the device can be seen in edit.
    editor.activateWindow();
    description->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsEditing()) << "focus in the panel begins the device's edit";
}

TEST_F(DeviceEditorRowsTest, RowsFollowTheTypeWhenItsChooserLosesTheFocus)
{
    auto device = site.Devices[3];
    editor.SetEditDevice(device);
    ASSERT_FALSE(editor.Row("DfAudioZones")->isHidden());
    // Changing the type on the device alone leaves the rows as they are. They follow when the
    // chooser loses the focus: the audio zones then give way to the relay zones.
    device->SetType(DeviceTypes::LIR);
    EXPECT_FALSE(editor.Row("DfAudioZones")->isHidden()) << "not while the operator is still choosing";
    editor.cmbDevType_LostFocus();
    EXPECT_TRUE(editor.Row("DfAudioZones")->isHidden());
    EXPECT_FALSE(editor.Row("DfRelayZones")->isHidden());
}

} // namespace
