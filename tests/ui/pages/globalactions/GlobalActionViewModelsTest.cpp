// The global-actions view models over a real root with two logic-input devices: how an input
// stands to a global action, its texts, claiming, swapping, clearing and mirroring, the edit
// protocol around the input dialog, removal and selection.

#include "config/actions/GlobalAction.h"
#include "config/actions/MorvAction.h"
#include "config/devices/LogicInput.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "ui/editors/actions/GlobalActionInputEditorDialog.h"
#include "ui/pages/globalactions/GlobalActionDeviceViewModel.h"
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"
#include "ui/pages/globalactions/GlobalActionTexts.h"
#include "ui/pages/globalactions/GlobalActionViewModel.h"
#include "ui/pages/globalactions/GlobalActions.h"
#include "ui/pages/globalactions/GlobalActionsConfigurationViewModel.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/framework/dataform/QivDataForm.h"

#include <QTreeWidget>

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::GlobalAction;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::LogicInput;
using namespace ViewModels::Configuration;
using A = Types::ActionTypes;
using S = GlobalActionInputState;
using Result = Platform::ContentDialogResult;

// Commands here may finish their work through posted events and deferred deletions. Running both
// makes the outcome of opening or closing a dialog visible to the next check.
void settle() { TestSupport::deliverPostedAndDeletes(); }

// Shared world for the tests: a root with two devices whose mic numbers, 7 and 3, run against
// their list order. site.Devices[0] is therefore mic number 7, yet the view models list it second,
// so a test can tell sorting from plain insertion order.
struct GlobalActionsTest : ::testing::Test {
    TestSupport::RealSite site =
        TestSupport::BuildRealRoot({{Types::DeviceTypes::Barionet50, 7, {}}, {Types::DeviceTypes::Barionet50, 3, {}}});
    // Built from site.Root, so it must stay declared after site: members are initialised in
    // declaration order.
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    QStringList errors;
    // Context object for the handlers and connections made by the tests. It comes after errors, so
    // it is destroyed before the list that the error handler appends to.
    QObject receiver;

    // The action slots are built before any test body runs because claim() dereferences an input's
    // on and off actions without checking them.
    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        for (const auto& device : site.Devices)
            device->BuildActionSlots();
    }
    // The host is installed through a static call and so is not tied to the fixture's lifetime.
    // Resetting it keeps one test's scripted answers from reaching the next.
    void TearDown() override { GUI::Messages::SetDialogHost(nullptr); }

    // The action gets its slots and description before it joins the root, so whatever reacts to
    // the addition sees a complete action.
    std::shared_ptr<GlobalAction> addGlobalAction(const QString& name)
    {
        auto action = std::make_shared<GlobalAction>(site.Root.get());
        action->BuildActionSlots();
        action->SetDescription(name);
        site.Root->AddGlobalAction(action);
        return action;
    }
    // The first argument is a position in site.Devices, not a mic number: input(1, 0) is the first
    // input of the device with mic number 3. The cast gives null if the slot holds some other kind
    // of input, and the callers dereference the result directly.
    std::shared_ptr<LogicInput> input(int device, int index)
    {
        return std::dynamic_pointer_cast<LogicInput>(site.Devices.at(device)->LogicInputs().at(index));
    }
    // Writes the claim straight into the model, without a view model or an edit. Both actions must
    // point at the same owner, since a pair split between two owners counts as belonging to
    // another action. Zones are added to the on action alone, in the order given.
    static void claim(LogicInput& input, const std::shared_ptr<GlobalAction>& owner, QList<qint32> zones, bool swapped = false)
    {
        const auto on = input.OnAction();
        const auto off = input.OffAction();
        on->SetType(swapped ? A::DeactivateGlobalActionZones : A::ActivateGlobalActionZones);
        off->SetType(swapped ? A::ActivateGlobalActionZones : A::DeactivateGlobalActionZones);
        on->SetGlobalAction(owner);
        off->SetGlobalAction(owner);
        for (const qint32 zone : zones)
            on->AddZone(zone);
    }
};

// The rule in the table: one activation plus one deactivation, in either order, forms a pair. A
// pair is Owned only if both halves target our action, otherwise it is OwnedByOtherAction. Two
// unused actions are Empty, and the remaining combinations are Unavailable, even when an
// activation targets us.
TEST_F(GlobalActionsTest, StateOfTheTwoActionsAgainstOneGlobalAction)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    const auto other = addGlobalAction(QStringLiteral("Other"));
    const struct {
        const char* Name;
        A On;
        A Off;
        std::shared_ptr<GlobalAction> OnTarget;
        std::shared_ptr<GlobalAction> OffTarget;
        S Expected;
    } rows[] = {
        {"both unused", A::Unused, A::Unused, nullptr, nullptr, S::Empty},
        {"a pair for us", A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones, ours, ours, S::Owned},
        {"a swapped pair for us", A::DeactivateGlobalActionZones, A::ActivateGlobalActionZones, ours, ours, S::Owned},
        {"a pair for another", A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones, other, other, S::OwnedByOtherAction},
        {"a pair split between two", A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones, ours, other, S::OwnedByOtherAction},
        {"two activations", A::ActivateGlobalActionZones, A::ActivateGlobalActionZones, ours, ours, S::Unavailable},
        {"a live page and nothing", A::Live, A::Unused, nullptr, nullptr, S::Unavailable},
        {"an activation and nothing", A::ActivateGlobalActionZones, A::Unused, ours, nullptr, S::Unavailable},
    };
    for (const auto& row : rows) {
        // Fresh actions for each row, so no type or target carries over from the row before. A
        // null target in the table means the setter is not called at all.
        MorvAction on(site.Root.get(), site.Devices[0].get());
        MorvAction off(site.Root.get(), site.Devices[0].get());
        on.SetType(row.On);
        off.SetType(row.Off);
        if (row.OnTarget)
            on.SetGlobalAction(row.OnTarget);
        if (row.OffTarget)
            off.SetGlobalAction(row.OffTarget);
        // Ownership is judged against an ID, so the caller passes ours->ID() and not the action
        // itself.
        EXPECT_EQ(GlobalActionTexts::StateOf(on, off, ours->ID()), row.Expected) << row.Name;
    }
}

TEST_F(GlobalActionsTest, TextsOfAnInputAndItsSlots)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    const auto other = addGlobalAction(QStringLiteral("Lobby"));
    // The zones are deliberately out of order: the flyover text sorts them to 1,2,5, while the
    // destination text keeps 5,1,2 as they were added.
    claim(*input(0, 0), other, {5, 1, 2});
    input(0, 1)->SetDescription(QStringLiteral("Door contact"));
    // Both rows are seen from our action, although the first input belongs to the other one. That
    // makes the first a foreign input that cannot be edited and the second a free one.
    GlobalActionInputViewModel claimed(ours, input(0, 0));
    GlobalActionInputViewModel free(ours, input(0, 1));

    EXPECT_EQ(claimed.State(), S::OwnedByOtherAction);
    EXPECT_EQ(claimed.FlyoverText(), QStringLiteral("Global Action: ") + other->DisplayString() + QStringLiteral(", Zones: 1,2,5"));
    EXPECT_FALSE(claimed.CanEdit());
    EXPECT_FALSE(claimed.EditCommand().CanExecute());
    EXPECT_EQ(free.FlyoverText(), QStringLiteral("Available"));
    EXPECT_TRUE(free.CanEdit());
    // Without a description the input is named by its ID. The second input has one, and there the
    // description takes the place of the numbered name.
    EXPECT_EQ(claimed.InputDisplayString(), QStringLiteral("Logic In %1").arg(input(0, 0)->ID()));
    EXPECT_EQ(free.DisplayString(), ours->DisplayString() + QStringLiteral(" - Door contact"));

    const auto on = input(0, 0)->OnAction();
    EXPECT_EQ(claimed.On().StateString(), QStringLiteral("Act"));
    EXPECT_EQ(claimed.Off().StateString(), QStringLiteral("Deact"));
    EXPECT_EQ(free.On().StateString(), QString());
    EXPECT_EQ(claimed.On().TriggerString(), QStringLiteral("Logic In %1 On").arg(*on->LogicID()));
    EXPECT_EQ(claimed.On().DestinationString(), QStringLiteral("Z:5,1,2"));
    // The group is added after the slot view model was first read, so the next check also shows
    // that the text follows the model. Groups are written before zones: ZG:3, then Z:5,1,2.
    on->AddZoneGroup(3);
    EXPECT_EQ(claimed.On().DestinationString(), QStringLiteral("ZG:3 Z:5,1,2"));
    EXPECT_EQ(claimed.On().DisplayString(), site.Devices[0]->DisplayString() + QStringLiteral(" - ") + claimed.On().TriggerString());
    // A null action is accepted and gives the text for having no destinations.
    EXPECT_EQ(GlobalActionTexts::DestinationText(nullptr), QStringLiteral("No destinations defined"));
}

TEST_F(GlobalActionsTest, TheOffActionMirrorsTheOnActionsDestinations)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    claim(*input(0, 0), ours, {});
    // Nothing reads this row, but it has to exist before the changes below: copying destinations
    // to the off action is the view model's work.
    GlobalActionInputViewModel row(ours, input(0, 0));
    const auto on = input(0, 0)->OnAction();
    const auto off = input(0, 0)->OffAction();
    on->AddZone(4);
    on->AddZone(9);
    on->AddZoneGroup(2);
    on->SetDestinationType(Types::ActionDestinationTypes::ZoneGroup);
    // Whole lists are compared, so a zone copied twice or in another order would fail as well.
    EXPECT_EQ(off->ZoneNumbers().items(), (QList<qint32>{4, 9}));
    EXPECT_EQ(off->ZoneGroupIDs().items(), QList<qint32>{2});
    EXPECT_EQ(off->DestinationType(), Types::ActionDestinationTypes::ZoneGroup);
}

TEST_F(GlobalActionsTest, ClaimThenCancelRestoresUnusedAndOkNeedsADestination)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    GlobalActionDeviceViewModel device(ours, site.Devices[0]);
    ASSERT_FALSE(device.Inputs().isEmpty());
    const auto row = device.Inputs().first();
    ASSERT_EQ(row->State(), S::Empty);

    // The command must return while the dialog is still open, because the test then picks the
    // dialog up as the active modal widget and drives it by hand.
    row->EditCommand().Execute();
    settle();
    auto* dialog = qobject_cast<Controls::GlobalActionInputEditorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(row->State(), S::Owned) << "claimed while the dialog is open";
    // Called directly rather than by a click, to read the return value: false means the
    // confirmation was refused. The dialog stays usable and is cancelled below.
    EXPECT_FALSE(dialog->PrimaryButtonClick()) << "no destinations yet";
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error: No destinations provided")});
    // The input was Empty before this edit, so cancelling has to undo the claim made on opening
    // and put both actions back to Unused.
    dialog->SecondaryButton()->click();
    settle();
    EXPECT_EQ(row->Input()->OnAction()->Type(), A::Unused);
    EXPECT_EQ(row->Input()->OffAction()->Type(), A::Unused);
    EXPECT_EQ(row->State(), S::Empty);

    // Claimed again with a zone, OK commits it.
    row->EditCommand().Execute();
    settle();
    // Looked up again, since the second edit opens its own dialog and the earlier pointer must not
    // be reused.
    dialog = qobject_cast<Controls::GlobalActionInputEditorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The zone goes into the model behind the open dialog. It supplies the destination that the
    // first attempt lacked, so OK is now accepted.
    row->Input()->OnAction()->AddZone(12);
    dialog->PrimaryButton()->click();
    settle();
    EXPECT_EQ(row->State(), S::Owned);
    // For an input of our own the flyover lists only the zones; the owner's name appears only for
    // inputs held by another action.
    EXPECT_EQ(row->FlyoverText(), QStringLiteral("Zones: 12"));
    EXPECT_EQ(row->Input()->OffAction()->ZoneNumbers().items(), QList<qint32>{12});
    EXPECT_FALSE(row->IsEditing());
}

TEST_F(GlobalActionsTest, SwapExchangesTheTypesAndClearReleasesTheInput)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    claim(*input(0, 2), ours, {3});
    GlobalActionInputViewModel row(ours, input(0, 2));
    int cleared = 0;
    // Counts notifications, to show that clearing reports once for the input and not once for each
    // of its two actions.
    row.SubscribeSlotClear(&receiver, [&] { ++cleared; });

    row.SwapCommand().Execute();
    EXPECT_EQ(input(0, 2)->OnAction()->Type(), A::DeactivateGlobalActionZones);
    EXPECT_EQ(input(0, 2)->OffAction()->Type(), A::ActivateGlobalActionZones);
    EXPECT_EQ(row.State(), S::Owned) << "a swapped pair is still ours";
    // Swapping opens an edit without any dialog, and the edit stays open until something commits
    // or ends it.
    EXPECT_TRUE(row.IsEditing());

    row.ClearCommand().Execute();
    EXPECT_EQ(input(0, 2)->OnAction()->Type(), A::Unused);
    EXPECT_EQ(input(0, 2)->OffAction()->Type(), A::Unused);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(row.State(), S::Empty);
}

TEST_F(GlobalActionsTest, RemovalSelectsTheNeighbourAndReleasesTheInputs)
{
    const auto first = addGlobalAction(QStringLiteral("First"));
    const auto second = addGlobalAction(QStringLiteral("Second"));
    const auto third = addGlobalAction(QStringLiteral("Third"));
    claim(*input(1, 0), first, {1});
    GlobalActionsConfigurationViewModel model(context.get());
    // One answer for each of the four removals below, used in order: the first declines, the other
    // three confirm. An extra removal in this test needs an extra answer here.
    host->Answers = {Result::Secondary, Result::Primary, Result::Primary, Result::Primary};

    model.SetCurrentlySelectedAction(first);
    model.RemoveGlobalActionCommand().Execute();
    settle();
    EXPECT_TRUE(site.Root->GlobalActions().contains(first)) << "No keeps it";
    model.RemoveGlobalActionCommand().Execute();
    settle();
    EXPECT_FALSE(site.Root->GlobalActions().contains(first));
    EXPECT_EQ(model.CurrentlySelectedAction(), second) << "the new first";
    EXPECT_EQ(input(1, 0)->OnAction()->Type(), A::Unused);
    EXPECT_EQ(input(1, 0)->OffAction()->Type(), A::Unused);
    EXPECT_EQ(GlobalActionInputViewModel(second, input(1, 0)).FlyoverText(), QStringLiteral("Available"));

    addGlobalAction(QStringLiteral("Fourth"));
    // The list is now Second, Third, Fourth. Removing the last entry leaves no successor, so the
    // selection falls back to Third.
    model.SetCurrentlySelectedAction(site.Root->GlobalActions().items().last());
    model.RemoveGlobalActionCommand().Execute();
    settle();
    EXPECT_EQ(model.CurrentlySelectedAction(), third) << "the new last";

    // Taken out through the root, so no prompt appears and no answer is used. Third is still
    // selected and is now the only action, which makes the next removal empty the list.
    site.Root->RemoveGlobalAction(second);
    model.RemoveGlobalActionCommand().Execute();
    settle();
    EXPECT_TRUE(site.Root->GlobalActions().isEmpty());
    EXPECT_EQ(model.CurrentlySelectedAction(), nullptr);
    EXPECT_EQ(model.CurrentlySelectedActionViewModel(), nullptr);
    EXPECT_FALSE(model.RemoveGlobalActionCommand().CanExecute());
}

TEST_F(GlobalActionsTest, AddSelectsTheNewOneAndANewSelectionCommitsTheOldEdit)
{
    GlobalActionsConfigurationViewModel model(context.get());
    QStringList raised;
    // Records each property name raised, so the test can check that adding an action announces the
    // new selection's view model.
    QObject::connect(&model, &GUI::QivViewModelBase::PropertyChanged, &receiver, [&](const QString& name) { raised.append(name); });
    model.AddGlobalActionCommand().Execute();
    const auto added = std::dynamic_pointer_cast<GlobalAction>(model.CurrentlySelectedAction());
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->OwnedAction(), nullptr);
    EXPECT_TRUE(raised.contains(QStringLiteral("CurrentlySelectedActionViewModel")));
    const auto viewModel = model.CurrentlySelectedActionViewModel();
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->GlobalAction(), added);
    EXPECT_EQ(viewModel->DisplayString(), QStringLiteral("Unnamed"));

    // Devices by mic number, each with every input.
    ASSERT_EQ(viewModel->LogicInputDevices().size(), 2);
    // Mic number 3 sorts before 7, so the second device of the site comes first.
    EXPECT_EQ(viewModel->LogicInputDevices()[0]->Device(), site.Devices[1]);
    EXPECT_EQ(viewModel->LogicInputDevices()[0]->Inputs().size(), site.Devices[1]->LogicInputs().size());

    const auto row = viewModel->LogicInputDevices()[0]->Inputs().first();
    claim(*row->Input(), added, {});
    // Used here to start an edit without a dialog. The zone added next gives that edit a
    // destination before the selection changes.
    row->Swap();
    row->Input()->OnAction()->AddZone(6);
    ASSERT_TRUE(row->IsEditing());
    // The new action joins the root first and is then selected; leaving the old selection is what
    // commits its open edit.
    model.SetCurrentlySelectedAction(addGlobalAction(QStringLiteral("Other")));
    EXPECT_FALSE(row->IsEditing()) << "committed";
    EXPECT_NE(model.CurrentlySelectedActionViewModel(), viewModel) << "a fresh view model";
}

TEST_F(GlobalActionsTest, AnInputWithoutBothActionsIsLeftOut)
{
    const auto ours = addGlobalAction(QStringLiteral("Ours"));
    LogicInput orphan(nullptr, false);
    // The input lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object it does not own. The constructor rejects an input lacking
    // its actions by throwing.
    EXPECT_THROW(GlobalActionInputViewModel(ours, std::shared_ptr<LogicInput>(&orphan, [](LogicInput*) {})), std::invalid_argument);

    // A device whose slots cannot be built (it has no root) still gives a row, without inputs.
    auto loose = std::make_shared<ConfigurationObjects::Devices::Device>(nullptr, Types::DeviceTypes::Barionet50);
    GlobalActionDeviceViewModel device(ours, loose);
    // This also holds for an empty list: the rule is that no listed input lacks either action.
    for (const auto& each : device.Inputs())
        EXPECT_TRUE(each->Input()->OnAction() && each->Input()->OffAction());
}

TEST_F(GlobalActionsTest, ThePageShowsEveryInputAgainstTheSelection)
{
    const auto ours = addGlobalAction(QStringLiteral("Evacuation"));
    const auto other = addGlobalAction(QStringLiteral("Lockdown"));
    claim(*input(0, 0), ours, {4, 2});
    claim(*input(0, 1), other, {7});
    // A live type on one half alone makes the input Unavailable. With the two claims above and the
    // untouched fourth input, the first four rows show four different texts.
    input(0, 2)->OnAction()->SetType(A::Live);
    // Selected on the root before the page gets its context, so the page starts out on this
    // action.
    site.Root->SetCurrentlySelectedGlobalAction(ours);
    Views::Configuration::GlobalActions page;
    page.ApplyContext(context);
    EXPECT_NE(page.DataForm()->CurrentItem(), nullptr);
    QTreeWidget& tree = *page.Inputs();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* amp = tree.topLevelItem(1);
    ASSERT_EQ(amp->childCount(), site.Devices[0]->LogicInputs().size()) << "mic number 7 comes second";
    EXPECT_EQ(amp->child(0)->toolTip(0), QStringLiteral("Zones: 2,4"));
    EXPECT_EQ(amp->child(1)->toolTip(0), QStringLiteral("Global Action: ") + other->DisplayString() + QStringLiteral(", Zones: 7"));
    EXPECT_EQ(amp->child(2)->toolTip(0), QStringLiteral("Unavailable"));
    EXPECT_EQ(amp->child(3)->toolTip(0), QStringLiteral("Available"));

    // Clear from the page: the item follows the row.
    tree.setCurrentItem(amp->child(0));
    for (auto* button : page.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Clear"))
            button->click();
    // Read through the same item pointer as before: the tree updates the item in place and does
    // not rebuild it.
    EXPECT_EQ(amp->child(0)->toolTip(0), QStringLiteral("Available"));
    claim(*input(0, 0), ours, {});
    page.Model()->SetCurrentlySelectedAction(ours);

    page.resize(1100, 650);
    page.show();
    // Lets the pending layout and paint events run, so the screenshot shows a finished page.
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("global-actions"));
    page.hide();
}

} // namespace
