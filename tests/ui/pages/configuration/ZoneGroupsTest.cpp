// The zone-groups page over a real root: the grid's filter, adding and removing groups, the zone
// picker's ticks and filters, and the remote zone-group dialog.

#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/IContentDialogHost.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/editors/actions/RemoteZoneGroupEditorDialog.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/configuration/ZoneGroups.h"
#include "ui/pages/configuration/ZonePickerModel.h"

#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::ZoneGroup;
using ConfigurationObjects::Devices::Device;
using Views::Configuration::ZoneGroups;
using Views::Configuration::ZonePickerModel;
using Result = Platform::ContentDialogResult;

// Checks that four things agree on one zone group: the root's current selection, the grid's row,
// the form's item and the ticks of the zone picker. Tests change one of them and read the others;
// a tick set through the picker's model goes into the group, and a change to the group must come
// back as a tick. Most handlers are called directly, and where the effect is posted or asks a
// question, a settle delivers the pending events and deletions first.
void settle() { TestSupport::deliverPostedAndDeletes(); }

struct ZoneGroupsTest : ::testing::Test {
    // The position in this list is the device number that zone(), shownNumbers() and the tests
    // use: 0 and 1 are the amplifiers, 2 the station.
    TestSupport::RealSite site = TestSupport::BuildRealRoot(
        {{Types::DeviceTypes::PelkoAmpA, 1, {}}, {Types::DeviceTypes::BrantisAmpFrame, 2, {}}, {Types::DeviceTypes::StationM33, 5, {}}});
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<ZoneGroup> lobby;
    std::shared_ptr<ZoneGroup> hall;
    ZoneGroups page;
    QStringList errors;
    QObject receiver;

    // Lobby holds zones (0,0) and (1,1), Hall holds (0,1), written as device and index; many
    // checks below depend on these sets. The groups join the root before the page takes the
    // context.
    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        lobby = addGroup(QStringLiteral("Lobby"), {zone(0, 0)->ZoneNumber(), zone(1, 1)->ZoneNumber()});
        hall = addGroup(QStringLiteral("Hall"), {zone(0, 1)->ZoneNumber()});
        page.ApplyContext(context);
        page.resize(1100, 600);
    }
    // Runs while the fixture's members still exist, so the messages let go of the scripted host
    // before it is destroyed.
    void TearDown() override { GUI::Messages::SetDialogHost(nullptr); }

    // The ID is asked for before the group joins the root, and groups are added one at a time, so
    // each request sees the groups added earlier. The zones go in first, so the root receives a
    // filled group.
    std::shared_ptr<ZoneGroup> addGroup(const QString& name, QList<qint32> numbers)
    {
        auto group = std::make_shared<ZoneGroup>(site.Root.get());
        group->SetID(site.Root->NextZoneGroupID());
        group->SetDescription(name);
        for (const qint32 number : numbers)
            group->AddZone(number);
        site.Root->AddZoneGroup(group);
        return group;
    }
    ZoneGroups::ZonePtr zone(int device, int index) { return site.Devices.at(device)->Zones().at(index); }
    ZonePickerModel& model() { return *page.Zones(); }
    // Finds the zone's present row by identity, or -1 when the picker does not show it, for
    // example because a device's filter hides it. Rows move when a filter changes, so a result
    // should not be kept across such a change.
    int rowOf(const ZoneGroups::ZonePtr& wanted)
    {
        for (int row = 0; row < model().rowCount(); ++row)
            if (model().ZoneAt(row) == wanted)
                return row;
        return -1;
    }
    bool ticked(int row) { return model().index(row).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked; }
    // Sets the check state through the model, the way a view's checkbox does, instead of calling
    // the page. A zone that is filtered out has no row and fails here, but the calling test still
    // runs on.
    void tick(const ZoneGroups::ZonePtr& zone, bool on)
    {
        const int row = rowOf(zone);
        ASSERT_GE(row, 0);
        model().setData(model().index(row), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    /// Every zone row's tick is the selected group's membership.
    void expectTicksFollowMembership()
    {
        // A built-in group (the all-call stands in for no selection) is not in the list: it ticks nothing.
        auto group = site.Root->CurrentlySelectedZoneGroup();
        if (group && ZoneGroup::IsSpecialID(group->ID()))
            group = nullptr;
        // Rows without a zone are passed over. With no group every zone is expected to be
        // unticked.
        for (int row = 0; row < model().rowCount(); ++row)
            if (const auto shown = model().ZoneAt(row)) {
                EXPECT_EQ(ticked(row), group && group->ZoneNumbers().contains(shown->ZoneNumber())) << "row " << row;
            }
    }
    // Zone numbers of one device in the order the picker shows them, so a test can compare both
    // the filter's choice and its order.
    QList<qint32> shownNumbers(int device)
    {
        QList<qint32> numbers;
        for (int row = 0; row < model().rowCount(); ++row)
            if (const auto shown = model().ZoneAt(row); shown && model().DeviceAt(row) == site.Devices.at(device))
                numbers.append(shown->ZoneNumber());
        return numbers;
    }
};

TEST(ZoneGroupsFilter, HidesTheBuiltInGroupsOnly)
{
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    const auto item = [&](qint32 id) {
        auto group = std::make_shared<ZoneGroup>(site.Root.get());
        group->SetID(id);
        return GUI::DataGrid::SourceList::itemOf(std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>(group));
    };
    const auto& filter = ZoneGroups::ZoneGroupsFilter();
    // Compares addresses: each call must return the same object, not an equal copy.
    EXPECT_EQ(&filter, &ZoneGroups::ZoneGroupsFilter()) << "one shared predicate";
    // The values stand at the edges of what is hidden: 12344 is shown and 12345 is not, 65531 is
    // shown and 65532 to 65535 are not.
    const struct {
        qint32 ID;
        bool Shown;
    } rows[] = {{1, true}, {12344, true}, {12345, false}, {65531, true}, {65532, false}, {65533, false}, {65534, false}, {65535, false}};
    for (const auto& row : rows)
        EXPECT_EQ(filter(item(row.ID)), row.Shown) << row.ID;
    EXPECT_TRUE(filter(GUI::DataGrid::SourceItem{QVariant(QStringLiteral("not a group")), nullptr})) << "counts as ID 0";
}

TEST_F(ZoneGroupsTest, TheSelectionFillsTheFormAndEverySwitchTicksExactlyTheMembers)
{
    ASSERT_EQ(page.Grid()->model()->rowCount(), 2);
    // First direction: the root's selection must reach the grid, the form and the ticks.
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    EXPECT_EQ(page.Grid()->SelectedItem().Value.value<ZoneGroups::ZoneGroupPtr>(), lobby);
    EXPECT_EQ(page.Form()->CurrentItem(), lobby);
    expectTicksFollowMembership();
    EXPECT_TRUE(ticked(rowOf(zone(0, 0))));

    // Second direction: selecting in the grid must change the root, and through it the form and
    // ticks. Zone (0,0) belongs to Lobby alone, so its tick has to go.
    page.Grid()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>(hall)));
    EXPECT_EQ(site.Root->CurrentlySelectedZoneGroup(), hall) << "the grid's selection is the root's";
    EXPECT_EQ(page.Form()->CurrentItem(), hall);
    expectTicksFollowMembership();
    EXPECT_FALSE(ticked(rowOf(zone(0, 0))));

    // A change of the group from elsewhere shows at once.
    hall->AddZone(zone(1, 2)->ZoneNumber());
    EXPECT_TRUE(ticked(rowOf(zone(1, 2))));
    site.Root->SetCurrentlySelectedZoneGroup(nullptr);
    expectTicksFollowMembership();
}

TEST_F(ZoneGroupsTest, WithNoRowSelectedTheBuiltInAllCallIsNeitherShownNorEdited)
{
    // As a loaded site has it: the built-in all-call holding every zone, and the root's
    // selection on it (its fallback when nothing was chosen).
    for (const auto& group : {lobby, hall})
        site.Root->RemoveZoneGroup(group);
    // Built after Lobby and Hall are taken out, so it comes first in the root's list. It takes its
    // zones from the picker's rows, which means a missing untick would show on any of them.
    auto allCall = std::make_shared<ZoneGroup>(site.Root.get());
    allCall->SetID(ZoneGroup::AllCall);
    for (int row = 0; row < model().rowCount(); ++row)
        if (const auto shown = model().ZoneAt(row))
            allCall->AddZone(shown->ZoneNumber());
    site.Root->AddZoneGroup(allCall);
    site.Root->AddZoneGroup(lobby);
    site.Root->SetCurrentlySelectedZoneGroup(allCall);
    // Applied again so that the page meets this state as it takes the context, not as a change to
    // a selection it already had.
    page.ApplyContext(context);
    ASSERT_EQ(page.Grid()->model()->rowCount(), 1) << "the built-in group is not listed";

    EXPECT_EQ(page.Form()->CurrentItem(), nullptr) << "no row selected, no group in the form";
    for (int row = 0; row < model().rowCount(); ++row)
        if (model().ZoneAt(row)) {
            EXPECT_FALSE(ticked(row)) << "row " << row;
        }
    // The list is copied before the edits. The all-call holds zone (0,0) and the zones of device
    // 1, so both edits below would shorten it if they reached it.
    const auto before = allCall->ZoneNumbers().items();
    tick(zone(0, 0), false);
    page.BtnClearAllZones_Click(site.Devices.at(1));
    EXPECT_EQ(allCall->ZoneNumbers().items(), before) << "nothing edits a group the page does not show";

    // The same page must go back to normal once a listed group is selected.
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    EXPECT_EQ(page.Form()->CurrentItem(), lobby);
    EXPECT_TRUE(ticked(rowOf(zone(0, 0))));
}

TEST_F(ZoneGroupsTest, ARowChangesWhenItsGroupChanges)
{
    // Looks the row up by the ID in column 0 each time, so the result does not depend on the order
    // of the rows. An empty text means that the group is not listed.
    const auto cell = [&](int column) {
        for (int row = 0; row < page.Grid()->model()->rowCount(); ++row)
            if (page.Grid()->model()->index(row, 0).data().toString() == QString::number(lobby->ID()))
                return page.Grid()->model()->index(row, column).data().toString();
        return QString();
    };
    ASSERT_EQ(cell(1), QStringLiteral("Lobby"));
    ASSERT_EQ(cell(2), QStringLiteral("2"));
    // The view draws a cell again only when the model says it changed.
    QSignalSpy redrawn(page.Grid()->model(), &QAbstractItemModel::dataChanged);
    lobby->SetDescription(QStringLiteral("Main lobby"));
    // The redraw signal may be posted instead of sent at once, so events are delivered before the
    // spy is read.
    settle();
    EXPECT_FALSE(redrawn.isEmpty()) << "the edited description shows at once";
    EXPECT_EQ(cell(1), QStringLiteral("Main lobby"));
    // Drops the signals of the description change, so that the next check counts only those caused
    // by the tick.
    redrawn.clear();
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    // Hall already holds this zone and Lobby does not. A zone may be in several groups, so Lobby's
    // count goes from 2 to 3.
    tick(zone(0, 1), true);
    settle();
    EXPECT_FALSE(redrawn.isEmpty()) << "and so does the new zone count";
    EXPECT_EQ(cell(2), QStringLiteral("3"));
}

TEST_F(ZoneGroupsTest, ANewGroupIsSelectedWithNoTicksAndATickThenAdds)
{
    // A group with members is selected first, so ticks left over from it would be noticed on the
    // new one.
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    page.BtnAddZoneGroup_Click();
    // The new group is reached through the root's selection, which also proves that adding moved
    // the selection. The check against Lobby rules out that it simply stayed.
    const auto added = std::dynamic_pointer_cast<ZoneGroup>(site.Root->CurrentlySelectedZoneGroup());
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added, lobby);
    EXPECT_TRUE(site.Root->ZoneGroups().contains(added));
    EXPECT_TRUE(added->ZoneNumbers().isEmpty());
    // Either no description or an empty one is accepted.
    EXPECT_FALSE(added->Description().has_value() && !added->Description()->isEmpty());
    for (int row = 0; row < model().rowCount(); ++row)
        if (model().ZoneAt(row)) {
            EXPECT_FALSE(ticked(row)) << row;
        }

    tick(zone(0, 0), true);
    // Comparing the whole list shows that the tick added this zone and nothing else.
    EXPECT_EQ(added->ZoneNumbers().items(), QList<qint32>{zone(0, 0)->ZoneNumber()});
    EXPECT_TRUE(ticked(rowOf(zone(0, 0))));
    tick(zone(0, 0), false);
    EXPECT_TRUE(added->ZoneNumbers().isEmpty());
}

TEST_F(ZoneGroupsTest, ATickClearsTheDevicesFilterButAHeldZoneChangesNothing)
{
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    const auto amp = site.Devices.at(0);
    const auto held = zone(0, 0);
    const auto free = zone(0, 2);
    // The filter shows the matching zone and every zone the group holds.
    amp->SetZoneFilter(QString::number(free->ZoneNumber()));
    EXPECT_EQ(shownNumbers(0), (QList<qint32>{held->ZoneNumber(), free->ZoneNumber()}));

    // Checking a member or unchecking a zone outside the group changes no membership, and the
    // filter is cleared only along with a real change. Otherwise such a call would discard what
    // the user typed.
    page.ZoneIntentionallyChecked(held);
    EXPECT_EQ(amp->ZoneFilter(), QString::number(free->ZoneNumber())) << "nothing to add: the filter stays";
    EXPECT_EQ(lobby->ZoneNumbers().size(), 2);
    page.ZoneIntentionallyUnChecked(free);
    EXPECT_EQ(amp->ZoneFilter(), QString::number(free->ZoneNumber())) << "nothing to remove: the filter stays";

    // A real addition: the group grows, the filter is emptied and the device's other zones return
    // to the picker.
    tick(free, true);
    EXPECT_TRUE(lobby->ZoneNumbers().contains(free->ZoneNumber()));
    EXPECT_TRUE(amp->ZoneFilter().isEmpty());
    EXPECT_EQ(shownNumbers(0).size(), amp->Zones().size()) << "every zone shows again";
    expectTicksFollowMembership();
}

TEST_F(ZoneGroupsTest, SelectAllSkipsDisabledZonesAndClearAllDoesNot)
{
    const auto amp = site.Devices.at(0);
    site.Root->SetCurrentlySelectedZoneGroup(hall);
    const auto disabled = zone(0, 3);
    disabled->SetIsEnabled(false);
    ASSERT_FALSE(disabled->IsEnabled());
    EXPECT_FALSE(model().flags(model().index(rowOf(disabled))) & Qt::ItemIsEnabled);
    EXPECT_TRUE(model().index(rowOf(disabled)).data().toString().startsWith(QString::number(disabled->ZoneNumber()) + u':'))
        << "a greyed box still names its zone";
    // Hall now holds (0,1), the disabled (0,3) and (1,0). Clearing device 0 must leave (1,0) as
    // the only one of these three.
    hall->AddZone(disabled->ZoneNumber());
    hall->AddZone(zone(1, 0)->ZoneNumber());

    page.BtnClearAllZones_Click(amp);
    for (const auto& each : amp->Zones())
        EXPECT_FALSE(hall->ZoneNumbers().contains(each->ZoneNumber())) << "disabled ones go too";
    EXPECT_TRUE(hall->ZoneNumbers().contains(zone(1, 0)->ZoneNumber())) << "other devices' zones stay";

    page.BtnSelectAllZones_Click(amp);
    // For each zone membership must equal being enabled, so (0,3) stays out after having been
    // cleared above.
    for (const auto& each : amp->Zones())
        EXPECT_EQ(hall->ZoneNumbers().contains(each->ZoneNumber()), each->IsEnabled()) << each->ZoneNumber();
    expectTicksFollowMembership();
}

TEST_F(ZoneGroupsTest, AnEnterpriseControlledListNeitherGrowsNorShrinks)
{
    // A group is selected so that the removal has something to act on; without it, the missing
    // question would prove nothing about the enterprise lock.
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    site.Root->SetEnterpriseControlled(true);
    const auto before = site.Root->ZoneGroups().items();
    page.BtnAddZoneGroup_Click();
    page.BtnRemoveZoneGroup_Click();
    settle();
    EXPECT_EQ(site.Root->ZoneGroups().items(), before);
    EXPECT_TRUE(host->Shown.isEmpty());
}

TEST_F(ZoneGroupsTest, RemoveAsksWithTheGroupsNameAndRemovesOnYes)
{
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    // No on the first click, yes on the second. The selection survives the refusal, so the second
    // click removes the same group.
    host->Answers = {Result::Secondary, Result::Primary};
    page.BtnRemoveZoneGroup_Click();
    settle();
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_TRUE(host->Shown[0].Content.contains(lobby->DisplayString()));
    EXPECT_TRUE(site.Root->ZoneGroups().contains(lobby)) << "No keeps it";
    page.BtnRemoveZoneGroup_Click();
    settle();
    EXPECT_FALSE(site.Root->ZoneGroups().contains(lobby));
    EXPECT_TRUE(errors.isEmpty());
}

// A host whose own-content dialogs fail, used to bring the page's error handling into play. Plain
// questions are still answered with no choice.
struct ThrowingHost : Platform::IContentDialogHost {
    QCoro::Task<Platform::ContentDialogResult> ShowAsync(Platform::ContentDialogRequest) override { co_return Result::None; }
    QCoro::Task<Platform::ContentDialogResult> ShowDialogAsync(Platform::IContentDialog&) override
    {
        throw std::runtime_error("no window");
        // Not reached, but its co_return is what makes this function a coroutine. The exception is
        // therefore kept in the task and thrown where the page awaits it, not at the call itself.
        co_return Result::None;
    }
};

TEST_F(ZoneGroupsTest, TheRemoteDialogEditsASnapshotOfTheRowsGroup)
{
    page.show();
    page.BtnEditZoneGroups_Click(hall);
    settle();
    // Searched from the page's window, since the dialog need not be a child of the page itself.
    auto* dialog = page.window()->findChild<Controls::RemoteZoneGroupEditorDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EditZoneGroup(), hall);
    EXPECT_EQ(dialog->width(), ZoneGroups::RemoteDialogWidth);
    EXPECT_TRUE(hall->IsEditing()) << "the snapshot is begun and left to the group";
    dialog->reject();
    // The closed dialog is removed by a deferred deletion, which this settle delivers. Without it
    // the search below could still find the dialog.
    settle();
    EXPECT_EQ(page.window()->findChild<Controls::RemoteZoneGroupEditorDialog*>(), nullptr) << "gone once closed";

    // Replaces the host for the rest of this test; the teardown clears it like the scripted one.
    GUI::Messages::SetDialogHost(std::make_shared<ThrowingHost>());
    page.BtnEditZoneGroups_Click(hall);
    settle();
    // The user gets one general message, and the text of the exception is not part of it.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error editing zone group")});
    page.hide();
}

// Makes a picture and compares nothing. The filter on device 1 and the disabled zone of device 0
// are there so that a narrowed list and a greyed box both appear in it.
TEST_F(ZoneGroupsTest, Picture)
{
    site.Root->SetCurrentlySelectedZoneGroup(lobby);
    site.Devices.at(1)->SetZoneFilter(QStringLiteral("3"));
    zone(0, 3)->SetIsEnabled(false);
    page.show();
    // Lets the page lay itself out and paint before the picture is taken.
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("zone-groups"));
    page.hide();
}

} // namespace
