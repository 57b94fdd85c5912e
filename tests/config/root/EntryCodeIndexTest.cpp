// The entry codes a root hands out from its index of the codes in use: the same answers as a walk
// over every action, through every change that takes or frees a code.
#include "config/actions/MorvAction.h"
#include "config/root/EntryCodeIndex.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"
#include "model/json/Json.h"
#include "support/ObjectLoad.h"

#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

using ConfigurationObjects::EntryCodeIndex;
using ConfigurationObjects::EntryCodeRangeEntry;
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

constexpr qint32 kLargest = std::numeric_limits<qint32>::max();
constexpr qint32 kNone = MorvNumbering::NoEntryCode;

/// Whether a run of a million codes is one entry of an index: false at once where the index counts
/// code by code (and would not end for a run to the largest code).
bool holdsALongRunAsOne(Morv& root, EntryCodeIndex& index)
{
    coded(root, 1, 1'000'000);
    return index.InUse(500'000) && index.InUse(1'000'000) && index.HeldRuns() == 1;
}

// The codes in use are held as runs, whatever their length: a run of a million codes, or one that
// ends at the largest code, is one entry of the index, not one per code.
TEST(EntryCodeIndexTest, LongRunsAreHeldAsRunsNotCodeByCode)
{
    Morv root;
    EntryCodeIndex index(root.ActionList());
    ASSERT_TRUE(holdsALongRunAsOne(root, index));
    coded(root, 2'000'000, kLargest);
    EXPECT_TRUE(index.InUse(kLargest));
    EXPECT_FALSE(index.InUse(1'999'999));
    EXPECT_LE(index.HeldRuns(), 2);
}

struct TakenRun {
    std::optional<qint32> code;
    std::optional<qint32> end;
};

/// The first free code as a count of single codes gives it, for ranges short enough to walk.
std::optional<qint32> countedCodeByCode(const QList<EntryCodeRangeEntry>& ranges, const QList<TakenRun>& runs)
{
    QSet<qint64> taken;
    for (const auto& run : runs) {
        if (!run.code)
            continue;
        for (qint64 code = *run.code; code <= run.end.value_or(*run.code); ++code)
            taken.insert(code);
    }
    for (const auto& range : ranges) {
        for (qint64 code = range.EntryCodeStart(); code <= range.EntryCodeEnd(); ++code) {
            if (!taken.contains(code))
                return qint32(code);
        }
    }
    return std::nullopt;
}

bool shortEnoughToWalk(const QList<EntryCodeRangeEntry>& ranges, const QList<TakenRun>& runs)
{
    const auto span = [](qint64 first, qint64 last) { return last - first < 100'000; };
    return std::all_of(ranges.begin(), ranges.end(), [&](const auto& r) { return span(r.EntryCodeStart(), r.EntryCodeEnd()); })
           && std::all_of(runs.begin(), runs.end(), [&](const TakenRun& r) { return !r.code || span(*r.code, r.end.value_or(*r.code)); });
}

// Runs taken by actions against the ranges codes are handed out from: the same answers as the
// count of single codes gave, for the ordinary cases and the edges.
TEST(EntryCodeIndexTest, RunsAndRangesGiveTheFirstFreeCodeAtEveryEdge)
{
    struct Case {
        const char* name;
        QList<EntryCodeRangeEntry> ranges;
        QList<TakenRun> runs;
        qint32 next;
        // After the first run leaves the list.
        qint32 nextWithoutFirst;
        qsizetype mostRuns;
    };
    const Case cases[] = {
        {"no action", {{10, 20}}, {}, 10, 10, 0},
        {"no range", {}, {{10, {}}}, kNone, kNone, 1},
        {"overlapping runs", {{10, 30}}, {{10, 15}, {12, 20}}, 21, 10, 3},
        {"a run inside another", {{10, 30}}, {{10, 20}, {12, 14}}, 21, 10, 3},
        {"adjacent runs", {{10, 30}}, {{10, 12}, {13, 15}}, 16, 10, 2},
        {"the same code twice", {{10, 30}}, {{10, {}}, {10, {}}, {11, {}}}, 12, 12, 2},
        {"a run ending at the largest code", {{10, 1000}, {1801, 10999}}, {{5, kLargest}}, kNone, 10, 1},
        {"the largest code left free", {{1, kLargest}}, {{1, kLargest - 1}}, kLargest, 1, 1},
        {"a range ending at the largest code", {{kLargest - 1, kLargest}}, {{kLargest - 1, {}}}, kLargest, kLargest - 1, 1},
        {"the smallest code", {{std::numeric_limits<qint32>::min(), 0}}, {{std::numeric_limits<qint32>::min(), -1}}, 0,
         std::numeric_limits<qint32>::min(), 1},
        {"negative and zero codes", {{-5, 5}}, {{-5, -1}, {0, {}}}, 1, -5, 2},
        {"an end without a code takes nothing", {{10, 20}}, {{{}, 15}, {10, {}}}, 11, 11, 1},
        {"a run ending before its code takes nothing", {{10, 20}}, {{12, 5}, {10, 11}}, 12, 12, 1},
        {"a run ending on its code takes the code", {{10, 20}}, {{10, 10}, {11, {}}}, 12, 10, 2},
        {"a reversed range gives nothing", {{20, 10}, {30, 31}}, {{30, {}}}, 31, 30, 1},
        {"overlapping ranges in their order", {{20, 25}, {10, 30}}, {{20, 25}}, 10, 20, 1},
        {"codes outside the ranges", {{10, 11}}, {{1, 9}, {12, 100}, {10, {}}}, 11, 11, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Morv root;
        root.SetEntryCodeRanges(c.ranges);
        EntryCodeIndex index(root.ActionList());
        QList<std::shared_ptr<MorvAction>> actions;
        for (const auto& run : c.runs)
            actions.append(coded(root, run.code, run.end));
        EXPECT_EQ(index.FirstFree(c.ranges).value_or(kNone), c.next);
        ASSERT_LE(index.HeldRuns(), c.mostRuns);
        if (shortEnoughToWalk(c.ranges, c.runs)) {
            EXPECT_EQ(countedCodeByCode(c.ranges, c.runs).value_or(kNone), c.next) << "code by code";
            EXPECT_EQ(countedCodeByCode(c.ranges, c.runs.mid(1)).value_or(kNone), c.nextWithoutFirst) << "code by code";
        }
        EXPECT_EQ(root.NextEntryCode(), c.next) << "the root's own index";
        EXPECT_EQ(MorvNumbering::NextEntryCode(root), c.next) << "a walk";
        if (actions.isEmpty())
            continue;
        root.RemoveAction(actions.first());
        EXPECT_EQ(index.FirstFree(c.ranges).value_or(kNone), c.nextWithoutFirst) << "without the first run";
        EXPECT_EQ(root.NextEntryCode(), c.nextWithoutFirst) << "without the first run, the root's own index";
        EXPECT_EQ(MorvNumbering::NextEntryCode(root), c.nextWithoutFirst) << "without the first run, a walk";
    }
}

// A record whose action takes every code up to the largest one once made the load count two
// thousand million codes as soon as an action without a code asked for one.
TEST(EntryCodeIndexTest, ALoadedRunToTheLargestCodeLeavesTheCodesBeforeIt)
{
    {
        Morv root;
        EntryCodeIndex index(root.ActionList());
        ASSERT_TRUE(holdsALongRunAsOne(root, index)) << "the load below would not end";
    }
    const auto record = Model::Json::Read<Model::Morv>(QByteArray(
        R"({"Devices":[{"ID":1,"Type":"StationM19"}],)"
        R"("Actions":[{"ID":1,"Type":"Live","EntryCode":20,"EndEntryCode":2147483647},{"ID":2,"Type":"Live","DeviceID":1}]})"));
    auto root = TestSupport::LoadObjects(record);
    qsizetype numbered = 0;
    for (const auto& action : root->ActionList()) {
        if (action->ID() == 2) {
            EXPECT_EQ(action->EntryCode(), 10) << "the device's action took the first free code";
            ++numbered;
        }
    }
    EXPECT_EQ(numbered, 1);
    EXPECT_EQ(root->NextEntryCode(), 11);
}

} // namespace
