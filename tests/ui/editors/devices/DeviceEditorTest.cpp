// The device editor over real devices of a real root: the rows it shows, the zone and feed columns,
// the editor-form navigation as the window records it, and its pictures.

#include "config/devices/CoController.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/VisScreen.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::DeviceEditor;
using Command = DeviceEditor::Command;
using ConfigurationObjects::Devices::Device;
namespace DI = ConfigurationObjects::Devices::Interfaces;

// Tests call this after they hand the editor a device and before they look up child widgets or
// take a picture, so that queued events and deferred deletions are dealt with and no row that is
// about to go is still found.
void settle() { TestSupport::deliverPostedAndDeletes(); }

// Tests address the devices by position in this list and not by the number in each entry:
// device(1) is the StationM33 although its entry carries 5, and device(2) is the BrantisAmpFrame.
// Adding an entry anywhere but at the end shifts what the tests below edit. The member order
// matters too: context is built from site.Root, and the editor, declared after context and window,
// is destroyed before them, while it may still hold the raw pointers given to it in SetUp.
struct DeviceEditorTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::CardAmpFrame, 1, {}},
                                                             {Types::DeviceTypes::StationM33, 5, {}},
                                                             {Types::DeviceTypes::BrantisAmpFrame, 2, {}},
                                                             {Types::DeviceTypes::TEBRO, 3, {}}});
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    TestSupport::RecordingWindow window;
    DeviceEditor editor;
    QStringList errors;
    QObject receiver;

    void SetUp() override
    {
        context->SetMainWindow(&window);
        editor.SetContext(context.get());
        // Error texts are collected here, so a test can compare the exact wording, and an
        // unexpected message shows up as an extra entry.
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        editor.resize(900, 1200);
    }
    std::shared_ptr<Device> device(int index) { return site.Devices.at(index); }
    // Uses isHidden() and not isVisible(), because most tests never show the editor: a child of an
    // unshown window is not visible even when nobody has hidden it. The names come in child order,
    // so two results can be compared as whole lists.
    QStringList shownRows() const
    {
        QStringList shown;
        // Only direct children count. Labels and grids nested inside a row never add a name of
        // their own.
        for (QObject* child : editor.Rows()->children())
            if (auto* row = qobject_cast<QWidget*>(child); row && !row->isHidden())
                shown.append(row->objectName());
        return shown;
    }
};

// Goes from base fields to all fields, through a refresh, and back to base fields. The list taken
// at the start is the reference for the end, so a row that stays open or fails to come back breaks
// the final comparison.
TEST_F(DeviceEditorTest, RowsFollowTheTypeAndTheModeSurvivesARefresh)
{
    EXPECT_TRUE(shownRows().isEmpty()) << "no device: every row collapsed";
    editor.SetEditDevice(device(0));
    const QStringList base = shownRows();
    EXPECT_TRUE(base.contains("GrdAudioFeeds"));
    EXPECT_TRUE(base.contains("DfAudioZones"));
    EXPECT_FALSE(base.contains("DfDanteModules"));
    EXPECT_FALSE(editor.ExpandButton()->isHidden());
    EXPECT_FALSE(editor.findChild<QPushButton*>("Btn1To1")->isHidden());

    editor.btnExpand_Click();
    EXPECT_TRUE(shownRows().contains("DfDanteModules"));
    // The caption names what the next press brings, not the present state: while all fields are
    // shown it offers the base fields.
    EXPECT_EQ(editor.ExpandButton()->text(), "Show Base Fields");
    // The refresh works out the rows again for the same device, so the chosen mode has to be kept
    // outside that calculation, or the extra rows would close here.
    editor.RefreshCurrentItem();
    EXPECT_EQ(editor.ExpandButton()->text(), "Show Base Fields") << "the caption follows the mode after a refresh";
    EXPECT_TRUE(shownRows().contains("DfDanteModules"));
    editor.btnExpand_Click();
    EXPECT_EQ(shownRows(), base);
    EXPECT_EQ(editor.ExpandButton()->text(), "Show All Fields");

    // Every row is a named child of the panel.
    for (const auto& row : Controls::Devices::DeviceFormRows::Rows())
        EXPECT_NE(editor.Rows()->findChild<QWidget*>(QString::fromLatin1(row.Name.data(), qsizetype(row.Name.size()))), nullptr);
}

// Needs device types the fixture does not have, so it builds its own root. Each case selects one
// device, finds a grid inside a named row and checks that the grid has columns and exactly as many
// rows as the device's collection has items.
TEST(DeviceEditorListRows, ListsWithoutTheirOwnColumnsTakeTheItemClasssColumns)
{
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::ExtM920, 1, {}},
                                                             {Types::DeviceTypes::CobraNetGroup, 2, {}},
                                                             {Types::DeviceTypes::Glimsy, 3, {}},
                                                             {Types::DeviceTypes::Display, 4, {}},
                                                             {Types::DeviceTypes::BrantisNoiseFrame, 5, {}},
                                                             {Types::DeviceTypes::AudioInputA, 6, {}}});
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    // Declared after the root and the context so that it is destroyed first: SetContext receives
    // only a raw pointer.
    DeviceEditor editor;
    editor.SetContext(context.get());
    editor.resize(900, 1200);
    const auto extM920 = site.Devices.at(0);
    // The row check compares the grid with the collection, so an empty collection would pass with
    // zero rows. The co-controller and the vis screen added here give those two cases a real row
    // to show.
    extM920->AddCoController(std::make_shared<ConfigurationObjects::Devices::CoController>());
    site.Devices.at(3)->AddVisScreen(std::make_shared<ConfigurationObjects::Devices::VisScreen>(site.Devices.at(3).get(), 1, 2, 3));
    struct Case {
        const char* Row;
        const char* Grid;
        // Position in site.Devices. Two cases share index 0, because the ExtM920 fills two
        // different grids.
        int Index;
        const char* Header; // one header the class's columns bring
        // Called only after the device is shown, so the expected count is read at the same moment
        // as the grid's and not when the table is built.
        std::function<qsizetype(Device&)> Count;
    };
    // A null header skips the header check, and such a case then proves only that columns exist
    // and that the row count agrees.
    const QList<Case> cases{
        {"StpCoControllers", "GrdCoControllers", 0, nullptr, [](Device& d) { return d.CoControllers().size(); }},
        {"GrdExtM920Zones", "GrdExtM920ZonesGrid", 0, nullptr, [](Device& d) { return d.ExtM920Zones().size(); }},
        {"DfButtonActions", "GrdButtonActions", 1, nullptr, [](Device& d) { return d.ButtonActions().size(); }},
        {"StkPlaylistMappings", "GrdPlaylistMappings", 2, "Direction", [](Device& d) { return d.AlertImagePlaylistMappings().size(); }},
        {"StkVisScreens", "GrdVisScreens", 3, nullptr, [](Device& d) { return d.VisScreens().size(); }},
        {"StkNoiseSensorDescriptions", "GrdNoiseSensorDescriptions", 4, "Description",
         [](Device& d) { return d.NoiseSensorsDescriptionCollection().size(); }},
        {"StkDeviceTxList", "GrdDeviceTxList", 5, "Bundle", [](Device& d) { return d.Transmitters().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        const auto shown = site.Devices.at(c.Index);
        editor.SetEditDevice(shown);
        settle();
        QWidget* row = editor.Row(QString::fromLatin1(c.Row));
        // ASSERT and not EXPECT, because the pointer is used right below. A failure here leaves
        // the whole test, so the cases after it do not run.
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->isHidden());
        auto* grid = row->findChild<GUI::DataGrid::QivDataGrid*>(QString::fromLatin1(c.Grid));
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->model()->columnCount(), 0) << "the item class brings its columns";
        // All captions are gathered first, so that a missing one is reported together with those
        // the grid does have.
        QStringList headers;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            headers << grid->model()->headerData(i, Qt::Horizontal).toString();
        if (c.Header) {
            EXPECT_TRUE(headers.contains(QString::fromLatin1(c.Header))) << headers.join(u',').toStdString();
        }
        EXPECT_EQ(grid->model()->rowCount(), c.Count(*shown));
    }
    // Still the one added above: showing the device has neither dropped nor duplicated it.
    EXPECT_EQ(site.Devices.at(0)->CoControllers().size(), 1);
}

// Guards a user's unfinished typing: handing the editor the device it already shows must not touch
// the field, while a different device must change the rows.
TEST_F(DeviceEditorTest, TheSameDeviceAgainKeepsTheFieldsAndANewOneRefills)
{
    editor.show();
    editor.SetEditDevice(device(0));
    settle();
    QWidget* description = editor.Row("StpDevDesc");
    auto* edit = description->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("Hall");
    // The cursor is the marker. QLineEdit::setText moves it to the end, which is 4 for "Hall", so
    // a position of 2 after the next call shows that the text was not set again, not even to the
    // same value.
    edit->setCursorPosition(2);
    editor.SetEditDevice(device(0));
    EXPECT_EQ(description->findChild<QLineEdit*>(), edit) << "setting the same device rebuilds nothing";
    EXPECT_EQ(edit->cursorPosition(), 2);

    // A StationM33 after the CardAmpFrame: the microphone model row appears and the feed grid
    // goes, so the shortcut for the same device does not hold back a real change.
    editor.SetEditDevice(device(1));
    settle();
    EXPECT_TRUE(shownRows().contains("StpMicModel"));
    EXPECT_FALSE(shownRows().contains("GrdAudioFeeds"));
}

// Two rules with different case handling meet here. The picker finds its entry whatever the case,
// but the capsule row needs the exact text: "hfm" selects HFM and still keeps StpTestMicCapsule
// hidden, while "HFM" shows it.
TEST_F(DeviceEditorTest, MicModelPickerReadsTheModelIgnoringCase)
{
    editor.SetEditDevice(device(1));
    struct Case {
        const char* Model;
        const char* Selected;
        bool Capsule;
    };
    // All cases run on one editor and one device. "nothing" matches no entry, and the picker then
    // shows HFM, the same entry as after the case before it; keep that in mind when reordering.
    const Case cases[]{{"vfm", "VFM", false}, {"HFM", "HFM", true}, {"nothing", "HFM", false}, {"HDTG", "HDTG", false},
                       {"hfm", "HFM", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Model);
        device(1)->SetModel(QString::fromLatin1(c.Model));
        // The model was changed behind the editor's back, and setting the same device again would
        // rebuild nothing, so the refresh is what makes the picker and the rows read it.
        editor.RefreshCurrentItem();
        EXPECT_EQ(editor.MicModelPicker()->currentText(), c.Selected);
        EXPECT_EQ(shownRows().contains("StpTestMicCapsule"), c.Capsule);
    }
}

// The expectations are read from the representative zone and not written as constants, so the test
// holds whatever the built device contains: a column shows exactly when the zone has that value.
TEST_F(DeviceEditorTest, ZoneAndFeedColumnsFollowTheDevice)
{
    editor.SetEditDevice(device(0));
    const auto zone = device(0)->RepresentativeAudioZone();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(editor.IsColumnVisible("ColEmergencyOffset"), zone->EmergencyOffset().has_value());
    EXPECT_EQ(editor.IsColumnVisible("ColOverall"), zone->OverallLevel() != nullptr);
    EXPECT_FALSE(editor.IsColumnVisible("ColBgmInput")) << "only the DuskoDante has a BGM input column";

    // A device without zones keeps the columns as they were.
    const bool before = editor.IsColumnVisible("ColOverall");
    // Built directly on the root and not taken from the site's list, since the fixture has no
    // device of a type without zones. The Device constructor gets the root as a raw pointer, so
    // site has to outlive it.
    auto bare = std::make_shared<Device>(site.Root.get(), Types::DeviceTypes::ExternalSupervisedDevice);
    editor.SetEditDevice(bare);
    EXPECT_EQ(editor.IsColumnVisible("ColOverall"), before);

    // The type of the device is enough to bring the BGM column. The zone columns checked above
    // depend on what the zone holds.
    auto dusko = std::make_shared<Device>(site.Root.get(), Types::DeviceTypes::DuskoDante);
    editor.SetEditDevice(dusko);
    EXPECT_TRUE(editor.IsColumnVisible("ColBgmInput"));
    // Feeds at device index 0 never show their columns.
    bool onlyIndexZero = true;
    // Stays true for a device with no feeds at all, so the two feed columns are expected to be
    // hidden then too. One feed with an index of 1 or more turns it false, and the check below is
    // left out.
    for (const auto& feed : dusko->AudioFeeds())
        onlyIndexZero = onlyIndexZero && feed->DeviceIndex() <= 0;
    if (onlyIndexZero) {
        EXPECT_FALSE(editor.IsColumnVisible("ColMicNumber"));
        EXPECT_FALSE(editor.IsColumnVisible("ColInputLevel"));
    }
}

// Works on the grid's model directly, without an open cell editor: the display role has to agree
// with the zone, and an edit has to reach the zone object itself.
TEST_F(DeviceEditorTest, ZoneCellsShowAndEditLevelsAndNames)
{
    editor.SetEditDevice(device(0));
    const auto zone = device(0)->RepresentativeAudioZone();
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->OverallLevel(), nullptr);
    auto* grid = editor.AudioZonesGrid();
    ASSERT_GT(grid->model()->rowCount(), 0);
    // Looked up by name, so the test survives a change in the column order. The assertion below
    // stops a negative result from being used as a column.
    const int overall = editor.ColumnIndex("ColOverall");
    ASSERT_GE(overall, 0);
    const QModelIndex name = grid->model()->index(0, 0);
    // Row 0 is taken to be the representative zone, which is why this cell can be compared with
    // the level of the zone fetched above.
    const QModelIndex level = grid->model()->index(0, overall);
    EXPECT_FALSE(grid->model()->data(name, Qt::DisplayRole).toString().isEmpty()) << "the zone's name shows";
    EXPECT_EQ(grid->model()->data(level, Qt::DisplayRole).toString(), QString::number(zone->OverallLevel()->CurrentValue()));

    // Picks a value that differs from the present one: a level of 3 becomes 4, any other becomes
    // 3. Otherwise an edit that did nothing could pass.
    const int wanted = zone->OverallLevel()->CurrentValue() == 3 ? 4 : 3;
    EXPECT_TRUE(grid->model()->flags(level) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->model()->setData(level, wanted, Qt::EditRole));
    EXPECT_EQ(zone->OverallLevel()->CurrentValue(), wanted) << "an edit in the cell writes the zone's level";
    EXPECT_FALSE(grid->model()->setData(level, QStringLiteral("loud"), Qt::EditRole)) << "no number: refused, level kept";
    EXPECT_EQ(zone->OverallLevel()->CurrentValue(), wanted);
}

// One long sequence on a single editor. The recorded visits and errors add up from step to step,
// so each step depends on what was cleared before it, and the order of the blocks matters.
TEST_F(DeviceEditorTest, NavigationTable)
{
    auto amp = device(0);
    editor.SetEditDevice(amp);
    const auto zone = amp->RepresentativeAudioZone();
    ASSERT_NE(zone, nullptr);
    // OpenLevels and EditActions get their device through this tag. The double click gets none and
    // goes by the audio zone currently selected on the edited device.
    const QVariant deviceTag = QVariant::fromValue(GUI::ViewModelPtr(amp));

    editor.RunCommand(Command::OpenLevels, deviceTag);
    editor.RunCommand(Command::EditActions, deviceTag);
    // A zone of the edited device: nothing; a zone of another device: that device's form.
    amp->SetCurrentlySelectedAudioZone(zone);
    editor.RunCommand(Command::AudioZoneDoubleClick);
    const auto otherZone = device(2)->RepresentativeAudioZone();
    ASSERT_NE(otherZone, nullptr);
    // Puts a zone of the BrantisAmpFrame on the amp's selection, so the selected zone and the
    // edited device no longer belong together.
    amp->SetCurrentlySelectedAudioZone(otherZone);
    editor.RunCommand(Command::AudioZoneDoubleClick);

    // Four commands ran, but only three may leave a visit. A visit for the edited device's own
    // zone would make it four and shift the last entry.
    ASSERT_EQ(window.Visits.size(), 3);
    EXPECT_EQ(window.Visits[0].Page, "Views::Common::ZoneForm");
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(window.Visits[0].Parameters, (QVariantList{amp->ID(), zone->ID()}));
    EXPECT_EQ(window.Visits[1].Page, "Views::Common::DeviceActionsEditor");
    EXPECT_EQ(window.Visits[1].Parameters, QVariantList{amp->ID()});
    EXPECT_EQ(window.Visits[2].Page, "Views::Common::DeviceEditorForm");
    EXPECT_EQ(window.Visits[2].Parameters, QVariantList{device(2)->ID()});

    // A new device's monitor test takes the next free device ID first.
    window.Visits.clear();
    auto fresh = std::make_shared<Device>(site.Root.get(), Types::DeviceTypes::CardAmpFrame);
    editor.SetEditDevice(fresh);
    editor.RunCommand(Command::MonitorTest);
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits[0].Page, "Views::Common::MonTestForm");
    // Which ID is free depends on the root, so only the lower bound is fixed. The page parameter
    // below has to be the same ID, which shows that the device got it before the form was opened.
    EXPECT_GE(fresh->ID(), 1);
    EXPECT_EQ(window.Visits[0].Parameters, QVariantList{fresh->ID()});

    // The Brantis monitor test refused by the local controller.
    window.Visits.clear();
    site.Local->SetIgnoreBrantisMonitorTest(true);
    editor.SetEditDevice(device(2));
    editor.RunCommand(Command::MonitorTest);
    EXPECT_TRUE(window.Visits.isEmpty());
    // The list has not been cleared since the test began, so exactly one entry also shows that
    // none of the earlier commands reported an error.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("If true, the Calderix unit"));

    // Levels of a device without zones.
    errors.clear();
    auto bare = std::make_shared<Device>(site.Root.get(), Types::DeviceTypes::ExternalSupervisedDevice);
    editor.SetEditDevice(bare);
    editor.RunCommand(Command::OpenLevels, QVariant::fromValue(GUI::ViewModelPtr(bare)));
    // The whole list is compared, so a second message would fail the test as well as a different
    // wording.
    EXPECT_EQ(errors, QStringList{"You must add the device before editing levels"});

    // No context: nothing at all.
    editor.SetContext(nullptr);
    editor.SetEditDevice(amp);
    editor.RunCommand(Command::OpenLevels, deviceTag);
    // Visits was last cleared before the refused monitor test, so this check also covers the
    // OpenLevels on the device without zones just above.
    EXPECT_TRUE(window.Visits.isEmpty());
}

// A disabled feed has to be recognisable in the grid by its tooltip, grey text and italic font.
// The same feed is checked before and after it is disabled, and pictures of two device types are
// saved as well.
TEST_F(DeviceEditorTest, FeedRowsFollowIsEnabledAndPictures)
{
    editor.SetEditDevice(device(0));
    editor.btnExpand_Click();
    editor.show();
    settle();
    auto* grid = editor.AudioFeedsGrid();
    ASSERT_GT(grid->model()->rowCount(), 0);
    auto feed = device(0)->AudioFeeds().at(0);
    const QModelIndex cell = grid->model()->index(0, 0);
    EXPECT_TRUE(grid->model()->data(cell, Qt::ToolTipRole).isNull());
    // The feed is switched off through the zone interface, which not every feed has to implement.
    // If the cast gives null, the feed stays as it is and the block below runs only if it reports
    // itself disabled.
    if (auto* zone = dynamic_cast<DI::IZone*>(feed.get()))
        zone->SetIsEnabled(false);
    if (!feed->IsEnabled()) {
        // The editor is not refreshed after the change: the model has to work out these roles from
        // the feed's present state whenever it is asked.
        EXPECT_EQ(grid->model()->data(cell, Qt::ToolTipRole).toString(), "DISABLED BY MONITOR TEST");
        EXPECT_EQ(grid->model()->data(cell, Qt::ForegroundRole).value<QBrush>().color(), QColor(112, 112, 112, 255));
        EXPECT_TRUE(grid->model()->data(cell, Qt::FontRole).value<QFont>().italic());
    }
    TestSupport::saveScreenshot(editor, "device-editor-cardampframe");

    // Back to base fields, so the station's picture is not taken in the expanded mode of the first
    // one.
    editor.btnExpand_Click();
    // Set before the device is handed over, so the first fill already sees HFM and the picture
    // includes the capsule row.
    device(1)->SetModel(QStringLiteral("HFM"));
    editor.SetEditDevice(device(1));
    settle();
    TestSupport::saveScreenshot(editor, "device-editor-station");
}

} // namespace
