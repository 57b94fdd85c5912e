// The four small editors around actions: the destination-type chooser, the global-action input
// dialog over a test double of its view model, the remote zone groups of a zone group, and the
// choice between a device's own action and the action of its type.

#include "config/actions/MorvAction.h"
#include "config/actions/RemoteZoneGroup.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/OzdController.h"
#include "config/controllers/RemoteMorvController.h"
#include "core/Messages.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "support/TaskWait.h"
#include "ui/editors/actions/ActionDestinationEditor.h"
#include "ui/editors/actions/GlobalActionInputEditorDialog.h"
#include "ui/editors/actions/IGlobalActionInputViewModel.h"
#include "ui/editors/actions/OverrideActionSelector.h"
#include "ui/editors/actions/RemoteZoneGroupEditorDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::MorvAction;
using A = Types::ActionTypes;
using Dest = Types::ActionDestinationTypes;

// Runs work that a dialog has posted to the event queue, for checks on results that do not appear
// at once.
void settle() { TestSupport::deliverPosted(); }

// Builds a real configuration with one M33 station for each test, so the editors work on true
// model objects. Error messages are collected in a list instead of being shown. The receiver is
// declared after that list and is therefore destroyed before it.
struct ActionDialogsTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 5, {}}});
    QStringList errors;
    QObject receiver;

    void SetUp() override
    {
        // Each test has its own fixture object, so the handler is registered again with this
        // fixture's receiver and list. Without it the checks on reported errors would find the
        // list empty.
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
    }
    std::shared_ptr<MorvAction> stationAction(A type, std::optional<qint32> entryCode)
    {
        auto action = std::make_shared<MorvAction>(site.Root.get(), site.Devices[0].get(), entryCode);
        // The type is set before the action joins the station, so the station never holds it half
        // prepared. The caller shares ownership with the station and can go on changing the same
        // object.
        action->SetType(type);
        site.Devices[0]->AddAction(action);
        return action;
    }
    std::shared_ptr<ConfigurationObjects::Devices::Device> defaultStation() const
    {
        // Searches the default devices, whose actions apply to all devices of a type, and returns
        // the first M33 station. The result is null when there is none, so callers assert on it
        // before use.
        for (const auto& device : site.Root->DefaultDeviceList())
            if (device->Type() == Types::DeviceTypes::StationM33)
                return std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(device);
        return nullptr;
    }
};

// ---- Destination types ----

TEST_F(ActionDialogsTest, DestinationChooserOffersTheAllowedTypesAndWritesTheChoice)
{
    const auto action = stationAction(A::Live, 301);
    action->SetDestinationType(Dest::ZoneGroup);
    Controls::ActionDestinationEditor editor;
    editor.SetEditAction(action);
    QComboBox& box = *editor.DestinationTypes();
    const QList<Dest> allowed = action->AvailableDestinationTypes();
    ASSERT_FALSE(allowed.isEmpty());
    ASSERT_EQ(box.count(), allowed.size());
    // The item data carries the numeric value of the destination type, and the position must match
    // the action's own list. Comparing index by index therefore checks both content and order.
    for (int i = 0; i < box.count(); ++i)
        EXPECT_EQ(box.itemData(i).toInt(), static_cast<int>(allowed[i])) << i;
    EXPECT_EQ(box.currentData().toInt(), static_cast<int>(Dest::ZoneGroup));

    const int prompt = box.findData(static_cast<int>(Dest::PromptForZone));
    // findData returns -1 when the value is absent, and selecting index -1 would merely clear the
    // box. The assertion stops the test before that could blur the next check.
    ASSERT_GE(prompt, 0);
    box.setCurrentIndex(prompt);
    EXPECT_EQ(action->DestinationType(), Dest::PromptForZone);

    // A type that allows no destination leaves the chooser empty.
    action->SetType(A::Event);
    // The type was changed on the action directly, behind the editor's back, so the list is
    // rebuilt by an explicit refresh before it is counted.
    editor.Refresh();
    EXPECT_EQ(box.count(), action->AvailableDestinationTypes().size());
    // Taking the action away must empty the chooser, so no choice is left that could be written to
    // an action no longer edited.
    editor.SetEditAction(nullptr);
    EXPECT_EQ(box.count(), 0);
}

// ---- Global-action input ----

struct FakeInput : Controls::IGlobalActionInputViewModel {
    // The two counters tell commit from discard and also reveal a call made twice, which a plain
    // flag would hide.
    int Ended = 0;
    int Cancelled = 0;
    QStringList Failures;
    QObject Notifier;

    void EndEdit() override { ++Ended; }
    void CancelEdit() override { ++Cancelled; }
    // Gives one result for each text in Failures, in the same order. An empty list means the input
    // is valid, which is the state of a new fake.
    QList<GUI::DataAnnotations::ValidationResultPtr> ValidateObject() override
    {
        QList<GUI::DataAnnotations::ValidationResultPtr> results;
        for (const QString& failure : Failures)
            results.append(std::make_shared<GUI::DataAnnotations::ValidationResult>(failure));
        return results;
    }
    QMetaObject::Connection SubscribeSlotClear(QObject* context, std::function<void()> handler) override
    {
        // Borrows the name-change signal that QObject already has, so the fake needs no signal of
        // its own. The lambda drops the new name, because the handler takes no argument. On one
        // thread this connection calls the handler directly, so a delay seen by a test comes from
        // the dialog.
        return QObject::connect(&Notifier, &QObject::objectNameChanged, context, [handler] { handler(); });
    }
    // setObjectName emits its signal only when the name really changes, so each call adds a
    // letter: empty, then x, then xx. Setting a fixed name would signal the first time and stay
    // silent afterwards.
    void Clear() { Notifier.setObjectName(Notifier.objectName() + QStringLiteral("x")); }
};

TEST_F(ActionDialogsTest, GlobalActionInputDialogCommitsOnlyAValidSlot)
{
    Controls::GlobalActionInputEditorDialog dialog;
    EXPECT_TRUE(dialog.PrimaryButtonClick()) << "no view model: the dialog just closes";

    auto input = std::make_shared<FakeInput>();
    dialog.SetInputViewModel(input);
    input->Failures = {QStringLiteral("No destinations provided"), QStringLiteral("No global action")};
    // Two failures must give two messages in the same order, each with the Error prefix. The
    // refusal also has to come before EndEdit, so the counter stays at 0.
    EXPECT_FALSE(dialog.PrimaryButtonClick());
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error: No destinations provided"), QStringLiteral("Error: No global action")}));
    EXPECT_EQ(input->Ended, 0);

    input->Failures.clear();
    // The same dialog succeeds once the failures are gone, so an earlier refusal leaves nothing
    // behind that blocks a later commit.
    EXPECT_TRUE(dialog.PrimaryButtonClick());
    EXPECT_EQ(input->Ended, 1);

    // The secondary button discards the edits.
    auto opened = dialog.OpenAsync();
    // The dialog is opened first and its task kept, because the click must reach an open dialog.
    // The task is awaited afterwards to read the result.
    dialog.SecondaryButton()->click();
    EXPECT_EQ(TestSupport::awaitTask(std::move(opened)), Platform::ContentDialogResult::Secondary);
    EXPECT_EQ(input->Cancelled, 1);
}

TEST_F(ActionDialogsTest, ClearingTheSlotCommitsItAndClosesTheDialog)
{
    Controls::GlobalActionInputEditorDialog dialog;
    auto input = std::make_shared<FakeInput>();
    dialog.SetInputViewModel(input);
    // The same view model is set a second time on purpose. If that added another subscription, the
    // single Clear below would end the edit twice and the count would be 2.
    dialog.SetInputViewModel(input);
    auto opened = dialog.OpenAsync();
    input->Clear();
    EXPECT_EQ(input->Ended, 0) << "queued, not at once";
    // Waiting lets the queued handler run. The result is None because no button was pressed: the
    // dialog closes itself after the commit.
    EXPECT_EQ(TestSupport::awaitTask(std::move(opened)), Platform::ContentDialogResult::None);
    EXPECT_EQ(input->Ended, 1) << "subscribed once";
    EXPECT_EQ(input->Cancelled, 0);
}

// ---- Remote zone groups ----

struct RemoteGroups : ActionDialogsTest {
    // Both controllers and the group are created under the same root, but they become part of the
    // site only when SetUp adds them.
    std::shared_ptr<ConfigurationObjects::Controllers::RemoteMorvController> remote =
        std::make_shared<ConfigurationObjects::Controllers::RemoteMorvController>(site.Root.get());
    std::shared_ptr<ConfigurationObjects::Controllers::OzdController> older =
        std::make_shared<ConfigurationObjects::Controllers::OzdController>(site.Root.get());
    std::shared_ptr<ConfigurationObjects::ZoneGroup> group = std::make_shared<ConfigurationObjects::ZoneGroup>(site.Root.get());
    Controls::RemoteZoneGroupEditorDialog dialog;

    void SetUp() override
    {
        // This override replaces the base version, so the base must be called by hand. Otherwise
        // no error handler is registered and the error counts below would fail.
        ActionDialogsTest::SetUp();
        older->SetDescription(QStringLiteral("Old wing"));
        remote->SetDescription(QStringLiteral("North site"));
        // The order of these two calls sets the order of the choices: the older controller is
        // index 0 and the remote one index 1.
        site.Root->AddController(older);
        site.Root->AddController(remote);
        group->SetDescription(QStringLiteral("Lobby"));
        group->AddZone(1);
        site.Root->AddZoneGroup(group);
        dialog.SetEditZoneGroup(group);
    }
    std::shared_ptr<ConfigurationObjects::RemoteZoneGroup> addRow(const GUI::ViewModelPtr& system, std::optional<qint32> id)
    {
        auto row = std::make_shared<ConfigurationObjects::RemoteZoneGroup>(group.get());
        // Without a system the row is left as constructed, which gives the tests rows that have an
        // ID but no remote system.
        if (system)
            row->SetRemoteSystem(system);
        row->SetRemoteZoneGroupID(id);
        group->AddRemoteZoneGroup(row);
        return row;
    }
};

TEST_F(RemoteGroups, ExternalSystemsInRootOrderAndRowsEditedInPlace)
{
    EXPECT_EQ(dialog.ExternalControllers(), (GUI::ViewModelList{older, remote})) << "the local controller is no remote system";

    dialog.BtnAdd_Click();
    ASSERT_EQ(group->RemoteZoneGroups().size(), 1);
    const auto row = group->RemoteZoneGroups().items().first();
    EXPECT_EQ(row->ParentZoneGroup(), group.get());
    // The row is in the group as soon as the click handler returns, but its selection is posted.
    // It has to be delivered before the selection and the chooser are checked.
    settle();
    EXPECT_EQ(dialog.SelectedRemoteZoneGroup(), row) << "the new row is selected once the add has run";
    ASSERT_EQ(dialog.RemoteSystemChooser()->count(), 2);
    dialog.RemoteSystemChooser()->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test emits
    // it itself to stand for the click. Index 1 is the remote controller.
    emit dialog.RemoteSystemChooser()->activated(1);
    EXPECT_EQ(row->RemoteSystem(), remote);

    // Removal needs no settling: the row, the selection and the choices must all be gone when the
    // handler returns.
    dialog.BtnRemove_Click();
    EXPECT_TRUE(group->RemoteZoneGroups().isEmpty());
    EXPECT_EQ(dialog.SelectedRemoteZoneGroup(), nullptr);
    EXPECT_EQ(dialog.RemoteSystemChooser()->count(), 0) << "no row, nothing to choose for";
}

TEST_F(RemoteGroups, AcceptDropsRowsWithoutASystemThenValidatesTheGroup)
{
    // Of the three rows only this one has a system, so it is the one expected to survive. The
    // other two differ in ID and follow each other, so both must go, not just the first.
    const auto kept = addRow(remote, 4);
    addRow(nullptr, 5);
    addRow(nullptr, 6);
    // An empty description makes the group invalid, while the remaining row is in order. The one
    // error expected below thus comes from the group itself.
    group->SetDescription(QString());
    dialog.SetSelectedRemoteZoneGroup(nullptr);

    // No row is selected, and still the group is checked: an invalid group is refused.
    EXPECT_FALSE(dialog.PrimaryButtonClick());
    EXPECT_EQ(group->RemoteZoneGroups().items(), QList<std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>>{kept})
        << "rows without a remote system go even when the check fails";
    ASSERT_EQ(errors.size(), 1);

    group->SetDescription(QStringLiteral("Lobby"));
    EXPECT_TRUE(dialog.PrimaryButtonClick());
    // The count is still 1, so the second, accepted attempt reported nothing new.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(RemoteGroups, Picture)
{
    addRow(remote, 4);
    addRow(older, 2);
    dialog.resize(520, 320);
    dialog.show();
    // Pending show, layout and paint events are handled before the picture is taken, since show
    // alone does not complete them.
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(dialog, QStringLiteral("remote-zone-groups"));
    dialog.hide();
}

// ---- Specific or type-wide action ----

TEST_F(ActionDialogsTest, DeleteModeWithNeitherActionOffersNothing)
{
    // An action of type Unused counts as no action at all. With no type-wide action for the code
    // either, both choices are disabled, both labels read None, and there is nothing to delete.
    const auto action = stationAction(A::Unused, 301);
    Controls::Devices::OverrideActionSelector selector(site.Devices[0], action, Controls::Devices::OverrideActionSelector::ActionMode::Delete);
    EXPECT_FALSE(selector.SpecificAction()->isEnabled());
    EXPECT_FALSE(selector.DefaultAction()->isEnabled());
    EXPECT_EQ(selector.SpecificDeviceActionLabel()->text(), QStringLiteral("None"));
    EXPECT_EQ(selector.DefaultDeviceActionLabel()->text(), QStringLiteral("None"));
    EXPECT_EQ(selector.PrimaryButtonText(), QStringLiteral("Delete"));
    EXPECT_FALSE(selector.IsPrimaryButtonEnabled());
    EXPECT_EQ(selector.SpecificDeviceLabel()->text(),
              QStringLiteral("Action specific to ") + site.Devices[0]->DisplayString() + QStringLiteral(":"));
    EXPECT_EQ(selector.DefaultDeviceLabel()->text(), QStringLiteral("Action for all ") + site.Devices[0]->DeviceTypeName() + QStringLiteral("s:"));
}

TEST_F(ActionDialogsTest, AddEditFollowsTheCheckedAction)
{
    const auto defaults = defaultStation();
    ASSERT_NE(defaults, nullptr);
    // Belongs to the default station but has the same entry code, 301, as the action created for
    // the real station below. The matching code is what ties the two together.
    auto typeWide = std::make_shared<MorvAction>(site.Root.get(), defaults.get(), 301);
    typeWide->SetType(A::Live);
    defaults->AddAction(typeWide);
    const auto own = stationAction(A::Unused, 301);
    // Guards the setup: unless the station's own action finds the type-wide one, the expectations
    // on the second choice mean nothing.
    ASSERT_EQ(own->OverriddenAction(), typeWide);

    using Selector = Controls::Devices::OverrideActionSelector;
    Selector selector(site.Devices[0], own, Selector::ActionMode::AddEdit);
    EXPECT_TRUE(selector.SpecificAction()->isEnabled());
    EXPECT_TRUE(selector.DefaultAction()->isEnabled());
    EXPECT_EQ(selector.DefaultDeviceActionLabel()->text(), typeWide->DisplayString());
    // Checking a button must change the selected type and the primary button's text together. The
    // station's own action is Unused, so the text is Add; the type-wide one is a Live action, so
    // the text becomes Edit.
    selector.SpecificAction()->setChecked(true);
    EXPECT_EQ(selector.SelectedType(), Selector::SelectedActionType::Specific);
    EXPECT_EQ(selector.PrimaryButtonText(), QStringLiteral("Add")) << "this device has no action of its own yet";
    EXPECT_TRUE(selector.IsPrimaryButtonEnabled());
    selector.DefaultAction()->setChecked(true);
    EXPECT_EQ(selector.SelectedType(), Selector::SelectedActionType::Default);
    EXPECT_EQ(selector.PrimaryButtonText(), QStringLiteral("Edit"));

    // Labels follow the actions' texts.
    typeWide->SetDescription(QStringLiteral("All stations page"));
    EXPECT_EQ(selector.DefaultDeviceActionLabel()->text(), typeWide->DisplayString());
}

TEST_F(ActionDialogsTest, ATypeWideActionNeedsTheDevicesTwin)
{
    const auto defaults = defaultStation();
    ASSERT_NE(defaults, nullptr);
    // Uses code 302, for which the station has no action yet, so the selector has nothing to pair
    // it with.
    auto typeWide = std::make_shared<MorvAction>(site.Root.get(), defaults.get(), 302);
    defaults->AddAction(typeWide);
    using Selector = Controls::Devices::OverrideActionSelector;
    try {
        Selector selector(site.Devices[0], typeWide, Selector::ActionMode::AddEdit);
        // Reached only if the constructor did not throw. Without this line the test would pass in
        // silence when the exception is missing.
        ADD_FAILURE() << "built without a twin";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Could not find action");
    }
    // The station now has an action with code 302, and the same constructor call succeeds. The
    // selector then edits this twin and not the type-wide action it was given.
    const auto twin = stationAction(A::Live, 302);
    Selector selector(site.Devices[0], typeWide, Selector::ActionMode::AddEdit);
    EXPECT_EQ(selector.EditAction(), twin);
}

} // namespace
