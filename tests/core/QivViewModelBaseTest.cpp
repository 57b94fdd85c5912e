/*
 * Checks the view model base through TestViewModel: dirty tracking, deletion lists, the value
 * cache, errors, editing and deep copies. Several tests start from a small tree that is cleaned
 * once it is built, so whatever is dirty afterwards comes from the test itself. Where the order of
 * notifications matters, a recorder is attached after the preparation and its event list is
 * compared whole, so an extra, missing or swapped event fails the test.
 */
#include "support/TestViewModel.h"

#include <gtest/gtest.h>

using TestSupport::NotificationRecorder;
using TestSupport::TestViewModel;

namespace {

// root -> (a -> (a1), b), all clean.
struct CleanTree : ::testing::Test {
    // Members initialise in the order they are declared, and each one needs its parent: root must
    // stand before a and b, and a before a1.
    std::shared_ptr<TestViewModel> root = TestViewModel::Create("root");
    std::shared_ptr<TestViewModel> a = root->AddChild("a");
    std::shared_ptr<TestViewModel> b = root->AddChild("b");
    std::shared_ptr<TestViewModel> a1 = a->AddChild("a1");
    // New objects start dirty, and adding children comes before this call, so one MarkClean on
    // root has to reach the whole tree.
    void SetUp() override { root->MarkClean(); }
};

TEST(QivViewModelBase, NewObjectIsDirtyAndFirstOfItsDirtyObjects)
{
    auto vm = TestViewModel::Create("x");
    vm->AddChild("child");
    EXPECT_TRUE(vm->IsDirty());
    EXPECT_TRUE(vm->GetIsDirty());
    const auto dirty = vm->GetDirtyObjects();
    // The parent and its new child are both dirty, which makes two; the child is never marked
    // separately.
    ASSERT_EQ(dirty.size(), 2);
    EXPECT_EQ(dirty.first(), vm);
}

TEST_F(CleanTree, DirtyLeafYieldsItsAncestorsParentsFirst)
{
    EXPECT_FALSE(root->GetIsDirty());
    a1->SetCount(3);
    // Only a1 has its own flag set. Its ancestors root and a are listed because they lead to it,
    // while b leads to nothing dirty and is left out, so three of the four objects appear.
    const auto dirty = root->GetDirtyObjects();
    ASSERT_EQ(dirty.size(), 3);
    EXPECT_EQ(dirty[0], root);
    EXPECT_EQ(dirty[1], a);
    EXPECT_EQ(dirty[2], a1);
    EXPECT_FALSE(root->IsDirty()) << "the own flag stays clean; only the deep test sees the leaf";
}

TEST_F(CleanTree, PendingDeletionsMakeTheOwnerDeeplyDirtyUntilMarkClean)
{
    a->AddDeletedObject(b);
    a->AddDeletedObject(b);
    EXPECT_EQ(a->MyDeletedObjects().size(), 1);
    EXPECT_FALSE(a->IsDirty());
    EXPECT_TRUE(root->GetIsDirty());
    // Root is given twice and b is already on a's list. Duplicates are dropped within one list
    // only, so a1 keeps both root and b.
    a1->AddDeletedObjects({root, b, root});
    EXPECT_EQ(a1->MyDeletedObjects().size(), 2) << "an object given twice in one call is kept once";
    const auto deleted = root->DeletedObjects();
    // The lists are joined without removing duplicates: root has none of its own, a gives b, and
    // a1 gives root and b, so b is counted twice.
    ASSERT_EQ(deleted.size(), 3);
    EXPECT_EQ(deleted[0], b) << "own list first, then the children's in order";
    EXPECT_EQ(deleted[1], root);
    // Cleaning root also empties the lists held by a and a1, which is where the deletions were.
    root->MarkClean();
    EXPECT_TRUE(root->DeletedObjects().isEmpty());
    EXPECT_FALSE(root->GetIsDirty());
}

TEST_F(CleanTree, MarkCleanKeepsCacheErrorsAndEditingAndNotifiesOnlyDirtyObjects)
{
    b->SetName("B");
    b->SetCachedValue<int>("Derived", 7);
    b->AddError("Name", "bad");
    b->BeginEdit();
    // The recorders are attached after b has been changed, so they hear only what MarkClean
    // raises.
    NotificationRecorder onA(*a), onB(*b);
    root->MarkClean();
    EXPECT_EQ(onB.Events, QStringList{"IsDirty"});
    EXPECT_TRUE(onA.Events.isEmpty());
    EXPECT_EQ(b->GetCachedValue<int>("Derived"), 7);
    EXPECT_TRUE(b->HasErrors());
    EXPECT_TRUE(b->IsEditing());
}

TEST_F(CleanTree, FirstTrackedChangeRaisesIsDirtyThenTheProperty)
{
    NotificationRecorder events(*a);
    a->SetCount(1);
    a->SetCount(1);  // unchanged: nothing
    a->SetCount(2);
    // Three calls give two Count events, as the repeated 1 is ignored. IsDirty is raised once, by
    // the change that turns the clean object dirty.
    EXPECT_EQ(events.Events, (QStringList{"IsDirty", "Count", "Count"}));
    events.Events.clear();
    a->SetName("renamed");
    EXPECT_EQ(events.Events, (QStringList{"Name", "DisplayString"})) << "dependents follow without marking";
}

TEST_F(CleanTree, TrackingWithoutMakeDirtyDropsTheCacheAndLeavesTheObjectClean)
{
    a->SetCachedValue<QString>("Summary", "x");
    NotificationRecorder events(*a);
    a->TrackPropertyChanged(false, "Summary");
    EXPECT_FALSE(a->IsDirty());
    EXPECT_FALSE(a->HasCachedValue("Summary"));
    EXPECT_EQ(events.Events, QStringList{"Summary"});
    // A null property name is refused with an exception instead of being tracked as an empty one.
    EXPECT_THROW(a->TrackPropertyChanged(false, QString()), std::invalid_argument);
}

TEST(QivViewModelBase, CacheNeverKeepsDefaultValues)
{
    auto vm = TestViewModel::Create();
    vm->SetCachedValue<int>("Count", 0);
    vm->SetCachedValue<bool>("Flag", false);
    vm->SetCachedValue<std::shared_ptr<TestViewModel>>("Link", nullptr);
    for (const char* name : {"Count", "Flag", "Link"}) {
        EXPECT_FALSE(vm->HasCachedValue(name)) << name;
    }
    // The plain getter hides a miss behind the type's default, so 0 may mean that nothing is
    // cached. The strict getter throws instead.
    EXPECT_EQ(vm->GetCachedValue<int>("Count"), 0);
    try {
        vm->GetCachedValueStrict<int>("Count");
        // Reached only when the strict read does not throw; FAIL then records the failure and
        // leaves the test.
        FAIL() << "expected a failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Object did not exist in cache");
    }
    vm->SetCachedValue<int>("Count", 5);
    EXPECT_EQ(vm->GetCachedValueStrict<int>("Count"), 5);
    vm->SetCachedValue<int>("Count", 0);
    EXPECT_FALSE(vm->HasCachedValue("Count")) << "a default replaces the entry by removing it";
    vm->SetCachedValue<int>("Count", 5);
    vm->InvalidateCache("Count");
    EXPECT_FALSE(vm->HasCachedValue("Count"));
}

TEST(QivViewModelBase, AddErrorFilesBlankNamesUnderEmptyAndKeepsOneCopyOfAMessage)
{
    auto vm = TestViewModel::Create();
    NotificationRecorder events(*vm);
    vm->AddError("  ", "whole object");
    vm->AddError("Name", "A");
    vm->AddError("Name", "A");
    // The repeated message is not stored again but still notifies, so three calls give nine
    // events, three for each call.
    EXPECT_EQ(events.Events, (QStringList{"HasErrors", "Error", "ErrorsChanged:", "HasErrors", "Error",
                                          "ErrorsChanged:Name", "HasErrors", "Error", "ErrorsChanged:Name"}));
    EXPECT_EQ(vm->GetErrors("Name"), QStringList{"A"});
    EXPECT_EQ(vm->GetErrors(""), QStringList{"whole object"});
}

TEST(QivViewModelBase, ErrorTextListsEntriesInTableOrder)
{
    auto vm = TestViewModel::Create();
    // A new object is dirty, so it must be cleaned first for the check of the dirty flag below to
    // mean anything.
    vm->MarkClean();
    vm->AddError("Name", "A");
    vm->AddError("Name", "B");
    vm->AddError(QString(), "C");
    // Each entry gives its name, a colon and its messages joined by line breaks. The entry without
    // a name keeps the colon, hence the last line.
    EXPECT_EQ(vm->Error(), "Name: A\nB\n: C");
    EXPECT_EQ(vm->operator[]("Name"), std::optional<QString>("A\nB"));
    EXPECT_EQ(vm->operator[]("Count"), std::nullopt);
    // Lookup separates a null name from an empty one: an empty string asks for the errors of the
    // whole object, a null one gets nothing.
    EXPECT_TRUE(vm->GetErrors(QString()).isEmpty()) << "no name gives an empty sequence";
    EXPECT_TRUE(vm->GetErrors("Count").isEmpty());
    EXPECT_FALSE(vm->IsDirty()) << "errors never touch the dirty flag";
    EXPECT_EQ(vm->Errors().find("Name")->DisplayName, "Name");
}

TEST(QivViewModelBase, RemoveAndClearErrorsNotifyEvenWhenNothingIsThere)
{
    auto vm = TestViewModel::Create();
    NotificationRecorder events(*vm);
    vm->RemoveErrors("Count");
    // Here the specific event comes last, whereas ClearErrors below raises one for each entry
    // first and the two general ones afterwards.
    EXPECT_EQ(events.Events, (QStringList{"HasErrors", "Error", "ErrorsChanged:Count"}));
    events.Events.clear();
    vm->ClearErrors();
    EXPECT_EQ(events.Events, (QStringList{"HasErrors", "Error"}));
    vm->AddError("Name", "A");
    vm->AddError("Count", "B");
    events.Events.clear();
    vm->ClearErrors();
    EXPECT_EQ(events.Events, (QStringList{"ErrorsChanged:Name", "ErrorsChanged:Count", "HasErrors", "Error"}));
    EXPECT_FALSE(vm->HasErrors());
    EXPECT_THROW(vm->RemoveErrors(QString()), std::invalid_argument);
}

TEST_F(CleanTree, EditingCascadesThroughTheChildren)
{
    a1->BeginEdit();
    // IsEditing looks at the descendants too, so root reports the edit begun two levels below it.
    EXPECT_TRUE(root->IsEditing());
    root->BeginEdit();  // a child is editing: the own flag stays clear
    a1->EndEdit();
    // Had root set its own flag while a1 was editing, it would still report editing here.
    EXPECT_FALSE(root->IsEditing());

    a1->BeginEdit();
    NotificationRecorder events(*a1);
    // Cancelling at root reaches a1 through a, and a1 raises a single event for it.
    root->CancelEdit();
    EXPECT_FALSE(a1->IsEditing());
    EXPECT_EQ(events.Events, QStringList{"IsEditing"});
    EXPECT_FALSE(root->GetIsDirty()) << "editing is bookkeeping, not a change";
}

TEST(QivViewModelBase, DeepCopyCopiesThroughSettersAndSkipsOwnClassProperties)
{
    auto partner = TestViewModel::Create("partner");
    auto source = TestViewModel::Create("source");
    source->SetCount(4);
    source->SetPartner(partner);
    source->MarkClean();
    // The source is clean but in editing when it is copied, so the copy's two flags can be told
    // apart: editing is carried over, while dirtiness comes from the setters.
    source->BeginEdit();

    auto copy = source->Clone();
    EXPECT_EQ(copy->Name(), "source");
    EXPECT_EQ(copy->Count(), 4);
    EXPECT_EQ(copy->Partner(), nullptr) << "typed with the source's own class";
    EXPECT_TRUE(copy->IsDirty()) << "the base's IsDirty is copied first; the setters that follow mark the copy";
    EXPECT_TRUE(copy->IsEditing());
    EXPECT_TRUE(copy->Children().isEmpty()) << "lists are not properties here; nothing is cloned";
}

} // namespace
