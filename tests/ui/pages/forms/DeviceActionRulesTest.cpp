/*
 * Checks the rules that order a device's actions and decide what an add, edit or remove command
 * leads to. The ordering tests build real actions on a device, give each a label as its
 * description, and compare the labels after sorting. The choice tests need no device: they run
 * tables of flags, selection and command, or of dialog answers, through static functions and
 * compare the outcome.
 */
#include "ui/pages/forms/DeviceActionRules.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"

#include <gtest/gtest.h>

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using Rules = Views::Common::DeviceActionRules;
using Types::LogicStates;

namespace {

class DeviceActionRulesTest : public ::testing::Test {
protected:
    // The description serves only as a label by which names() recognises the action later. The
    // owner is passed by address, so it must outlive the action's use of it.
    std::shared_ptr<MorvAction> action(Device& owner, const char* name)
    {
        auto made = std::make_shared<MorvAction>(root.get(), &owner);
        made->SetDescription(QString::fromLatin1(name));
        return made;
    }
    static QStringList names(const QList<Rules::ActionPtr>& actions)
    {
        QStringList all;
        for (const auto& a : actions)
            all.append(a->Description().value_or(QString()));
        return all;
    }
    std::shared_ptr<ConfigurationObjects::Morv> root = std::make_shared<ConfigurationObjects::Morv>();
};

} // namespace

TEST_F(DeviceActionRulesTest, ALogicDeviceListsByInputThenOnBeforeOff)
{
    // A logic device's action without a stored state reads as Off.
    Device logic(root.get(), Types::DeviceTypes::Barionet50);
    ASSERT_TRUE(logic.IsLogicDevice());
    struct Row {
        const char* name;
        std::optional<qint32> input;
        std::optional<LogicStates> state;
    };
    // The rows are deliberately out of order. The two "2 off" rows tie on both input and state, so
    // they show whether the sort keeps the given order.
    const Row rows[] = {{"2 off", 2, LogicStates::Off}, {"1 default", 1, std::nullopt}, {"2 on", 2, LogicStates::On},
                        {"1 off", 1, LogicStates::Off}, {"1 on", 1, LogicStates::On},  {"no input", std::nullopt, LogicStates::On},
                        {"2 off again", 2, LogicStates::Off}};
    QList<Rules::ActionPtr> actions;
    for (const Row& row : rows) {
        auto a = action(logic, row.name);
        a->SetLogicID(row.input);
        a->SetLogicState(row.state);
        actions.append(a);
    }
    // An action without an input comes first, then input 1, then input 2. "1 default" has no state
    // and counts as Off, so it follows "1 on" and ties with "1 off", ahead of which it was added.
    EXPECT_EQ(names(Rules::OrderDeviceActions(actions, true)),
              (QStringList{QStringLiteral("no input"), QStringLiteral("1 on"), QStringLiteral("1 default"), QStringLiteral("1 off"),
                           QStringLiteral("2 on"), QStringLiteral("2 off"), QStringLiteral("2 off again")}));
}

TEST_F(DeviceActionRulesTest, OtherDevicesListByEntryCodeUnsetFirstAndStable)
{
    Device station(root.get(), Types::DeviceTypes::StationM33);
    // "b5" and "c5" share code 5 and must keep this order, while "a3" moves ahead of them and the
    // unset code goes to the front.
    const std::pair<const char*, std::optional<qint32>> rows[] = {{"b5", 5}, {"unset", std::nullopt}, {"a3", 3}, {"c5", 5}};
    QList<Rules::ActionPtr> actions;
    for (const auto& [name, code] : rows) {
        auto a = action(station, name);
        a->SetEntryCode(code);
        actions.append(a);
    }
    // The false argument selects ordering by entry code; the logic device test passes true to
    // order by input and state.
    EXPECT_EQ(names(Rules::OrderDeviceActions(actions, false)),
              (QStringList{QStringLiteral("unset"), QStringLiteral("a3"), QStringLiteral("b5"), QStringLiteral("c5")}));
}

TEST(DeviceActionChoice, FlagsSelectionAndCommandGiveOneChoice)
{
    using C = Rules::Choice;
    using Cmd = Rules::Command;
    struct Row {
        const char* name;
        Rules::DeviceFlags device; // mic station, device actions, action slots
        bool selected;
        Cmd command;
        C choice;
    };
    // The flags are in the order given in Row. "overriding" has all three set, and "plain" has
    // none.
    const Rules::DeviceFlags overriding{true, true, true}, station{true, false, false}, relay{false, true, false},
        slotsOnly{false, false, true}, logic{false, true, true}, plain{};
    // With a selection, all three flags together lead to the override question for every command.
    // Without one, edit and remove do nothing, and add depends on the slots: "relay" may add a
    // device action, but "logic", which differs only in having slots, may not.
    const Row rows[] = {
        {"add, selected, overriding station", overriding, true, Cmd::Add, C::OverrideChoice},
        {"add, selected, station", station, true, Cmd::Add, C::AddDefaultAction},
        {"add, selected, device actions", relay, true, Cmd::Add, C::AddDeviceAction},
        {"add, selected, slots only", slotsOnly, true, Cmd::Add, C::Nothing},
        {"add, none, slots", logic, false, Cmd::Add, C::Nothing},
        {"add, none, device actions", relay, false, Cmd::Add, C::AddDeviceAction},
        {"add, none, station", station, false, Cmd::Add, C::AddDefaultAction},
        {"add, none, plain", plain, false, Cmd::Add, C::Nothing},
        {"edit, overriding", overriding, true, Cmd::Edit, C::OverrideChoice},
        {"edit, station", station, true, Cmd::Edit, C::EditAction},
        {"edit, none", station, false, Cmd::Edit, C::Nothing},
        {"remove, overriding", overriding, true, Cmd::Remove, C::OverrideChoice},
        {"remove, relay", relay, true, Cmd::Remove, C::DeleteAction},
        {"remove, none", relay, false, Cmd::Remove, C::Nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Rules::DeviceActionChoice(row.device, row.selected, row.command), row.choice);
    }
}

TEST(DeviceActionChoice, TheOverrideDialogsAnswers)
{
    using T = Rules::SelectedType;
    using M = Rules::ActionMode;
    using O = Rules::Outcome;
    // The type picks which action is affected, the selected one or the one it overrides. The mode
    // picks whether that action is edited or marked unused; neither answer to Delete gives a plain
    // deletion.
    const std::tuple<T, M, O> rows[] = {{T::Specific, M::AddEdit, O::EditSelected},
                                        {T::Specific, M::Delete, O::MarkSelectedUnused},
                                        {T::Default, M::AddEdit, O::EditOverridden},
                                        {T::Default, M::Delete, O::MarkOverriddenUnused}};
    for (const auto& [type, mode, outcome] : rows)
        EXPECT_EQ(Rules::OverrideOutcome(type, mode), outcome);
}
