// The entry codes a root hands out from its index of the codes in use: the same answers as a walk
// over every action, through every change that takes or frees a code.
#include "config/actions/MorvAction.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ConfigurationObjects::Morv;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MorvNumbering;

namespace {

std::shared_ptr<MorvAction> coded(Morv& root, std::optional<qint32> code, std::optional<qint32> end = std::nullopt)
{
    auto action = std::make_shared<MorvAction>(&root, &root);
    action->SetEntryCode(code);
    action->SetEndEntryCode(end);
    root.AddAction(action);
    return action;
}

TEST(EntryCodeIndexTest, TheIndexAnswersAsAWalkOverEveryActionThroughEachChange)
{
    Morv root;
    root.SetEntryCodeRanges({{10, 12}, {20, 21}});
    std::shared_ptr<MorvAction> first;
    std::shared_ptr<MorvAction> run;
    struct Step {
        const char* name;
        std::function<void()> act;
        qint32 next;
    };
    const Step steps[] = {
        {"no action", [] {}, 10},
        {"an action takes 10", [&] { first = coded(root, 10); }, 11},
        {"a run takes 11 to 12", [&] { run = coded(root, 11, 12); }, 20},
        {"10 moves out of the ranges: the search goes back", [&] { first->SetEntryCode(30); }, 10},
        {"10 taken again", [&] { first->SetEntryCode(10); }, 20},
        {"the run shrinks to 11", [&] { run->SetEndEntryCode(std::nullopt); }, 12},
        {"the run leaves the list", [&] { root.RemoveAction(run); }, 11},
        {"a run ending before its code takes nothing", [&] { coded(root, 11, 5); }, 11},
        {"an action without a code takes nothing", [&] { coded(root, std::nullopt); }, 11},
        {"the ranges change", [&] { root.SetEntryCodeRanges({{10, 10}, {40, 41}}); }, 40},
        {"every code taken", [&] { coded(root, 40, 41); }, MorvNumbering::NoEntryCode},
        {"the list is emptied", [&] { root.ClearActionList(); }, 10},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(MorvNumbering::NextEntryCode(root), step.next) << step.name << " (walk)";
        EXPECT_EQ(root.NextEntryCode(), step.next) << step.name << " (index)";
    }
}

TEST(EntryCodeIndexTest, ActionsNumberedOneAfterAnotherTakeTheCodesInTurnAndPromptCodesComeFromTheSameCount)
{
    Morv root;
    root.SetEntryCodeRanges({{10, 1000}});
    QList<std::shared_ptr<MorvAction>> actions;
    for (int i = 0; i < 50; ++i) {
        auto action = coded(root, -1);
        action->SetEntryCode(root.NextEntryCode());
        actions.append(action);
    }
    EXPECT_EQ(actions.first()->EntryCode(), 10);
    EXPECT_EQ(actions.last()->EntryCode(), 59);
    actions[7]->SetEntryCode(1701);
    EXPECT_EQ(root.NextEntryCode(), 17) << "the code the action gave up";
    EXPECT_EQ(root.NextPromptEntryCode(), 1702);
    EXPECT_EQ(MorvNumbering::NextPromptEntryCode(root), 1702);
}

} // namespace
