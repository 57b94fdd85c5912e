/*
 * Exercises the child and value lists that the fixture classes declare, checking contents, dirty
 * mark, recorded deletions and notifications together. Most tests build an owner, call MarkClean
 * so that the setup does not count, act, and then compare. The edit tests go through BeginEdit and
 * CancelEdit, while the record tests go through Parse and Apply, which run the rows each fixture
 * lists. What a test expects follows from the hooks in the fixture's declarations, so a changed
 * hook there changes the right answer here.
 */
#include "core/ChildListFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ChildListFixtures;

namespace {

/// The titles of a list of books or volumes.
template <class Titled>
QStringList titles(const GUI::ReadOnlyObservableList<std::shared_ptr<Titled>>& items)
{
    QStringList result;
    // An untitled child still yields an entry, an empty string, so a comparison also checks the
    // number of children.
    for (const auto& item : items)
        result.append(item->Title().value_or(QString()));
    return result;
}

// Serves lists that mix what an owner holds: their entries are known only by the base class, and
// the display string of a book or volume is its title.
QStringList titles(const GUI::ViewModelList& objects)
{
    QStringList result;
    for (const auto& object : objects)
        result.append(object->DisplayString());
    return result;
}

/// A clean shelf holding book "a" and loan "x".
struct CleanShelf {
    // The two children stay reachable here so that a test can pass the very object that is listed,
    // as opposed to another one with the same title.
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
    std::shared_ptr<Book> a = std::make_shared<Book>(nullptr, QStringLiteral("a"));
    std::shared_ptr<Book> x = std::make_shared<Book>(nullptr, QStringLiteral("x"));
    CleanShelf()
    {
        shelf->AddBook(a);
        shelf->AddLoan(x);
        // Both adds have marked the shelf dirty; without this every row that expects a clean shelf
        // would fail.
        shelf->MarkClean();
    }
};

} // namespace

TEST(ChildList, EachChangeMarksTheOwnerDirtyAndWhatChangesNothingMarksNothing)
{
    // Inside this test the name hides the fixture class Case, which the using directive also
    // brings in.
    struct Case {
        const char* name;
        std::function<void(CleanShelf&)> act;
        QStringList books;
        QStringList loans;
        bool dirty;
    };
    // Each call makes a new object without an owner, so it can equal a listed child by title but
    // never by identity.
    const auto book = [](const char* title) { return std::make_shared<Book>(nullptr, QString::fromLatin1(title)); };
    // The two lists differ in what counts as the same child. Books has no Same hook and goes by
    // identity: a second "a" is added, and removing a new "a" does nothing. Loans compares titles:
    // a new "x" is refused on add, yet is enough to remove the listed "x".
    const Case cases[] = {
        {"add none", [](CleanShelf& s) { s.shelf->AddBook(nullptr); }, {"a"}, {"x"}, false},
        {"add the listed book again", [](CleanShelf& s) { s.shelf->AddBook(s.a); }, {"a"}, {"x"}, false},
        {"add another book of an equal title", [&](CleanShelf& s) { s.shelf->AddBook(book("a")); }, {"a", "a"}, {"x"}, true},
        {"add a loan of an equal title", [&](CleanShelf& s) { s.shelf->AddLoan(book("x")); }, {"a"}, {"x"}, false},
        {"add a new loan", [&](CleanShelf& s) { s.shelf->AddLoan(book("y")); }, {"a"}, {"x", "y"}, true},
        {"remove an unlisted book", [&](CleanShelf& s) { s.shelf->RemoveBook(book("a")); }, {"a"}, {"x"}, false},
        {"remove none", [](CleanShelf& s) { s.shelf->RemoveBook(nullptr); }, {"a"}, {"x"}, false},
        {"remove the listed book", [](CleanShelf& s) { s.shelf->RemoveBook(s.a); }, {}, {"x"}, true},
        {"remove an equal loan", [&](CleanShelf& s) { s.shelf->RemoveLoan(book("x")); }, {"a"}, {}, true},
        {"clear", [](CleanShelf& s) { s.shelf->ClearBooks(); }, {}, {"x"}, true},
        {"clear an empty list", [](CleanShelf& s) { s.shelf->ClearBooks(); s.shelf->MarkClean(); s.shelf->ClearBooks(); }, {}, {"x"}, false},
    };
    for (const auto& c : cases) {
        // A new shelf for each row keeps one action from showing in the next one's result.
        CleanShelf s;
        c.act(s);
        EXPECT_EQ(titles(s.shelf->Books()), c.books) << c.name;
        EXPECT_EQ(titles(s.shelf->Loans()), c.loans) << c.name;
        EXPECT_EQ(s.shelf->IsDirty(), c.dirty) << c.name;
    }
}

TEST(ChildList, RemovalsGoOnTheDeletionsOnlyWhereTheListRecordsThemAndOwnedObjectsFollowTheLists)
{
    CleanShelf s;
    const auto y = std::make_shared<Book>(nullptr, QStringLiteral("y"));
    s.shelf->AddLoan(y);
    EXPECT_EQ(y->Owner, s.shelf.get()) << "a new loan is adopted before it enters";
    // The order is that of the arguments to OwnedChildren: the books first, then the loans, each
    // in list order.
    EXPECT_EQ(titles(s.shelf->OwnedObjects()), QStringList({"a", "x", "y"}));

    s.shelf->RemoveBook(s.a);
    EXPECT_TRUE(s.shelf->MyDeletedObjects().isEmpty()) << "the plain list records no deletion";
    // The loan list removes the listed entry equal to the one given, and records that entry.
    s.shelf->RemoveLoan(std::make_shared<Book>(nullptr, QStringLiteral("x")));
    ASSERT_EQ(s.shelf->MyDeletedObjects().size(), 1);
    // This compares pointers: the deletion must be the child that was listed, not the equal book
    // passed in.
    EXPECT_EQ(s.shelf->MyDeletedObjects().front(), s.x);
    s.shelf->ClearLoans();
    // The loan "y" was still listed when the list was cleared. Only removals count here, because
    // the loans do not set ClearRecordsDeletions, so the one entry is still "x".
    EXPECT_EQ(s.shelf->MyDeletedObjects().size(), 1) << "a clear records nothing";
    EXPECT_TRUE(s.shelf->OwnedObjects().isEmpty());
}

TEST(ChildList, CancelPutsTheSameChildrenBackInOrderAndTakesThemOffTheDeletions)
{
    CleanShelf s;
    const auto b = std::make_shared<Book>(nullptr, QStringLiteral("b"));
    s.shelf->AddBook(b);
    // Makes a and b, unmarked, the state to which the cancel must return.
    s.shelf->MarkClean();
    QList<GUI::ListChangeAction> told;
    s.shelf->Books().Subscribe(s.shelf.get(), [&](const GUI::ListChange<std::shared_ptr<Book>>& change) {
        // A change is told in more than one phase; counting only the finished one gives one entry
        // for each change.
        if (change.Phase == GUI::ListChangePhase::After)
            told.append(change.Action);
    });

    // The edit takes the books from a, b to b and then to b, c, and the loans from x to none. The
    // cancel has to undo an add as well as removals, and restore the order, not just the members.
    s.shelf->BeginEdit();
    s.shelf->RemoveBook(s.a);
    s.shelf->AddBook(std::make_shared<Book>(nullptr, QStringLiteral("c")));
    s.shelf->RemoveLoan(s.x);
    ASSERT_EQ(s.shelf->MyDeletedObjects().size(), 1);
    s.shelf->CancelEdit();

    // The items are shared pointers, so equality here means the same objects came back, not copies
    // with equal titles.
    EXPECT_EQ(s.shelf->Books().items(), QList<std::shared_ptr<Book>>({s.a, b}));
    EXPECT_EQ(s.shelf->Loans().items(), QList<std::shared_ptr<Book>>({s.x}));
    EXPECT_TRUE(s.shelf->MyDeletedObjects().isEmpty());
    EXPECT_FALSE(s.shelf->IsDirty()) << "the shelf is as changed as it was when the edit began";

    // An edit that changed nothing leaves the list alone on cancel: no notification.
    told.clear();
    s.shelf->BeginEdit();
    s.shelf->CancelEdit();
    EXPECT_TRUE(told.isEmpty());
}

TEST(ChildList, RecordStepRoundTripsAndAnUnreadableOrAbsentListLeavesTheChildren)
{
    CleanShelf s;
    s.shelf->AddBook(std::make_shared<Book>(nullptr, QStringLiteral("b")));
    const ShelfRecord written = s.shelf->Apply();
    // Loans is present because it holds "x"; its step leaves the field out only when the list is
    // empty.
    ASSERT_TRUE(written.Books && written.Loans);
    EXPECT_EQ(written.Books->size(), 2);

    Shelf copy;
    copy.Parse(written);
    EXPECT_EQ(titles(copy.Books()), QStringList({"a", "b"}));
    EXPECT_EQ(titles(copy.Loans()), QStringList({"x"}));
    // The book list has no Adopt hook, so this owner must come from the way the record step makes
    // a child.
    EXPECT_EQ(copy.Books().at(0)->Owner, &copy) << "a read child is the owner's";
    EXPECT_EQ(copy.Loans().at(0)->Owner, &copy);

    // Empty lists: books written empty, loans left absent.
    copy.ClearBooks();
    copy.ClearLoans();
    const ShelfRecord empty = copy.Apply();
    ASSERT_TRUE(empty.Books);
    EXPECT_TRUE(empty.Books->isEmpty());
    EXPECT_FALSE(empty.Loans);

    // An absent list leaves the children; one with an unreadable record changes nothing at all.
    const auto before = s.shelf->Books().items();
    // In this record both fields are unset, which differs from an empty list: unset says nothing
    // about the children.
    s.shelf->Parse(ShelfRecord{});
    EXPECT_EQ(s.shelf->Books().items(), before);
    ShelfRecord unreadable;
    // The readable "c" comes first on purpose. If children entered the list as they were read, "c"
    // would already have replaced the old ones when the second record throws.
    unreadable.Books = QList<BookRecord>{{QStringLiteral("c")}, {QStringLiteral("unreadable")}};
    EXPECT_THROW(s.shelf->Parse(unreadable), std::invalid_argument);
    EXPECT_EQ(s.shelf->Books().items(), before);
}

TEST(ChildList, HooksKeepDuplicatesOutLeaveViewStateCleanAndInsertOnlyWithinTheList)
{
    Rack rack;
    const auto a = std::make_shared<Volume>(nullptr, QStringLiteral("a"));
    rack.AddVolume(a);
    rack.MarkClean();

    // The Duplicate hook compares titles on adding only. The removal below goes by identity,
    // unlike the Same hook of the loans, which serves both.
    rack.AddVolume(std::make_shared<Volume>(nullptr, QStringLiteral("a")));
    EXPECT_EQ(titles(rack.Volumes()), QStringList({"a"})) << "a duplicate is not added";
    rack.RemoveVolume(std::make_shared<Volume>(nullptr, QStringLiteral("a")));
    EXPECT_EQ(titles(rack.Volumes()), QStringList({"a"})) << "remove takes out only the child itself";
    EXPECT_FALSE(rack.IsDirty());

    // With one volume listed, index 5 lies past the end and is ignored, whereas a negative index
    // throws. Callers cannot rely on one response to both.
    rack.InsertVolume(5, std::make_shared<Volume>(nullptr, QStringLiteral("z")));
    EXPECT_EQ(titles(rack.Volumes()), QStringList({"a"})) << "nothing past the end";
    EXPECT_THROW(rack.InsertVolume(-1, std::make_shared<Volume>(nullptr, QStringLiteral("z"))), std::out_of_range);
    rack.InsertVolume(0, std::make_shared<Volume>(nullptr, QStringLiteral("b")));
    EXPECT_EQ(titles(rack.Volumes()), QStringList({"b", "a"}));
    EXPECT_TRUE(rack.IsDirty());

    rack.MarkClean();
    rack.AddNote(std::make_shared<Volume>(nullptr, QStringLiteral("n")));
    rack.ClearNotes();
    EXPECT_FALSE(rack.IsDirty()) << "the notes are no change of the rack";

    // The list holds b and a at this point, and ClearRecordsDeletions puts both on the deletions.
    // The refused volumes never entered, so they do not count.
    rack.ClearVolumes();
    EXPECT_EQ(rack.MyDeletedObjects().size(), 2) << "a clear of the volumes records each of them";
    EXPECT_TRUE(rack.IsDirty());
}

TEST(ChildList, ValueListsAddRemoveAndClearWithTheDirtyMark)
{
    struct Case {
        const char* name;
        std::function<void(Rack&)> act;
        // Qt defines the word slots as an empty macro, so a member with that name would not
        // compile.
        QList<qint32> slotIds;
        QStringList tags;
        bool dirty;
    };
    // Slots keep a value once, so adding 1 again changes nothing. Tags are declared with Unique
    // off, so a second "t" is a real change and marks the rack.
    const Case cases[] = {
        {"add a listed slot", [](Rack& r) { r.AddSlot(1); }, {1, 2}, {"t"}, false},
        {"add a new slot", [](Rack& r) { r.AddSlot(3); }, {1, 2, 3}, {"t"}, true},
        {"add a listed tag", [](Rack& r) { r.AddTag(QStringLiteral("t")); }, {1, 2}, {"t", "t"}, true},
        {"remove an unlisted slot", [](Rack& r) { r.RemoveSlot(9); }, {1, 2}, {"t"}, false},
        {"remove a slot", [](Rack& r) { r.RemoveSlot(1); }, {2}, {"t"}, true},
        {"clear the slots", [](Rack& r) { r.ClearSlots(); }, {}, {"t"}, true},
        {"clear empty tags", [](Rack& r) { r.ClearTags(); r.MarkClean(); r.ClearTags(); }, {1, 2}, {}, false},
    };
    for (const auto& c : cases) {
        Rack rack;
        rack.AddSlot(1);
        rack.AddSlot(2);
        rack.AddTag(QStringLiteral("t"));
        rack.MarkClean();
        c.act(rack);
        EXPECT_EQ(rack.Slots().items(), c.slotIds) << c.name;
        EXPECT_EQ(QStringList(rack.Tags().items()), c.tags) << c.name;
        EXPECT_EQ(rack.IsDirty(), c.dirty) << c.name;
    }
}

TEST(ChildList, CancelPutsBackInOneChangeWhereTheListAsksAndOtherwiseAddByAdd)
{
    Rack rack;
    rack.AddVolume(std::make_shared<Volume>(nullptr, QStringLiteral("a")));
    rack.AddSlot(1);
    rack.AddTag(QStringLiteral("t"));
    rack.MarkClean();
    QList<GUI::ListChangeAction> volumes, slotChanges, tags;
    // The inner lambda is generic because the three lists tell changes of different item types; it
    // refers to the caller's list, not to a copy.
    const auto record = [](QList<GUI::ListChangeAction>& into) {
        return [&into](const auto& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                into.append(change.Action);
        };
    };
    rack.Volumes().Subscribe(&rack, record(volumes));
    rack.Slots().Subscribe(&rack, record(slotChanges));
    rack.Tags().Subscribe(&rack, record(tags));

    rack.BeginEdit();
    rack.ClearVolumes();
    rack.AddSlot(2);
    rack.AddTag(QStringLiteral("u"));
    // Forgets what the edit itself told, so that only the notifications of the cancel are left to
    // compare.
    volumes.clear();
    slotChanges.clear();
    tags.clear();
    rack.CancelEdit();

    EXPECT_EQ(titles(rack.Volumes()), QStringList({"a"}));
    EXPECT_EQ(rack.Slots().items(), QList<qint32>({1}));
    EXPECT_EQ(QStringList(rack.Tags().items()), QStringList({"t"}));
    EXPECT_EQ(volumes, QList<GUI::ListChangeAction>({GUI::ListChangeAction::Reset}));
    EXPECT_EQ(tags, QList<GUI::ListChangeAction>({GUI::ListChangeAction::Reset}));
    // The slots do not set RestoresInOneChange: the list is emptied first, told as Reset, and then
    // the one saved value, 1, is added, told as Insert.
    EXPECT_EQ(slotChanges, QList<GUI::ListChangeAction>({GUI::ListChangeAction::Reset, GUI::ListChangeAction::Insert}));
    EXPECT_TRUE(rack.MyDeletedObjects().isEmpty()) << "the volumes put back leave the deletions";
    EXPECT_FALSE(rack.IsDirty());
}

TEST(ChildList, RecordStepsMergeByKeyClearWhereAbsentAndWriteValueLists)
{
    Rack rack;
    const auto a = std::make_shared<Volume>(nullptr, QStringLiteral("a"), 10);
    rack.AddVolume(a);
    rack.AddVolume(std::make_shared<Volume>(nullptr, QStringLiteral("b"), 20));
    rack.AddNote(std::make_shared<Volume>(nullptr, QStringLiteral("n")));
    rack.AddTag(QStringLiteral("t"));

    // Notes and Tags stay unset here, and their steps set AbsentClears, so the read empties both.
    // Without that option an absent list leaves what is there.
    RackRecord read;
    read.Volumes = QList<VolumeRecord>{{QStringLiteral("a"), 11}, {QStringLiteral("c"), 30}};
    read.Slots = QList<qint32>{4, 4, 5};
    rack.Parse(read);
    EXPECT_EQ(titles(rack.Volumes()), QStringList({"a", "b", "c"})) << "b stays, c is appended";
    // The pointer is unchanged while its pages went from 10 to 11: MergeSame matched the titles
    // and the record was read into the listed volume, so whoever holds it sees the new value.
    EXPECT_EQ(rack.Volumes().at(0), a) << "a read volume merges into the listed one";
    EXPECT_EQ(a->Pages(), 11);
    EXPECT_TRUE(rack.Notes().isEmpty()) << "absent notes clear them";
    EXPECT_TRUE(rack.Tags().isEmpty()) << "absent tags clear them";
    // The record holds 4, 4, 5; the second 4 is dropped by the same uniqueness rule that guards
    // AddSlot.
    EXPECT_EQ(rack.Slots().items(), QList<qint32>({4, 5})) << "read through Add";

    const RackRecord written = rack.Apply();
    // Tags and notes are empty by now but still written, as empty lists, because their steps do
    // not set EmptyAbsent.
    ASSERT_TRUE(written.Slots && written.Tags && written.Notes);
    EXPECT_EQ(*written.Slots, QList<qint32>({4, 5}));
    EXPECT_TRUE(written.Tags->isEmpty());
    rack.ClearSlots();
    EXPECT_FALSE(rack.Apply().Slots) << "empty slots are left absent";
}

TEST(ChildList, RecordStepsMakeByRecordReadInOneUnmarkedChangeAndWriteTheFittedList)
{
    Case shelf;
    // This step has no MergeSame, so the read replaces the list and "old" must be gone afterwards.
    shelf.AddVolume(std::make_shared<Volume>(nullptr, QStringLiteral("old"), 5));
    shelf.MarkClean();
    QList<GUI::ListChangeAction> changes;
    shelf.Volumes().Subscribe(&shelf, [&changes](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            changes.append(change.Action);
    });

    CaseRecord read;
    read.Volumes = QList<VolumeRecord>{{QStringLiteral("thin"), 10}, {QStringLiteral("blank"), std::nullopt}, {QStringLiteral("thick"), 90}};
    // The fixture's Make hook throws, so this read succeeds only if MakeFor is preferred when both
    // are given.
    shelf.Parse(read);
    EXPECT_EQ(shelf.MadeFor, QStringList({"thin", "blank", "thick"})) << "each child is made for its record, in record order";
    EXPECT_EQ(titles(shelf.Volumes()), QStringList({"thin", "blank", "thick"}));
    EXPECT_EQ(changes, QList<GUI::ListChangeAction>({GUI::ListChangeAction::Reset})) << "one change for the whole read";
    EXPECT_FALSE(shelf.IsDirty()) << "what a record restores is no edit";
    EXPECT_EQ(shelf.ReadCount, 1);
    shelf.Parse(CaseRecord{});
    // The Parsed hook raises the count, and it must stay silent when the list is absent from the
    // record.
    EXPECT_EQ(shelf.ReadCount, 1) << "an absent list reads nothing and derives nothing";
    EXPECT_EQ(shelf.Volumes().size(), 3);

    const CaseRecord written = shelf.Apply();
    ASSERT_TRUE(written.Volumes);
    QStringList writtenTitles;
    for (const auto& volume : *written.Volumes)
        writtenTitles.append(volume.Title.value_or(QString()));
    // Shown drops "blank", which has no pages, and sorts the rest by pages downwards: 90 before
    // 10. The list itself still holds all three in the order read.
    EXPECT_EQ(writtenTitles, QStringList({"thick", "thin"})) << "the save writes the list as the case fits it";
    shelf.ClearVolumes();
    EXPECT_FALSE(shelf.Apply().Volumes) << "nothing shown: left absent";
}

TEST(ChildList, ValueListsTakeValuesOnlyWhileTheOwnerAcceptsAndReplaceInPlace)
{
    Case shelf;
    shelf.AddLabel(QStringLiteral("a"));
    shelf.AddLabel(QStringLiteral("b"));
    shelf.MarkClean();
    // The list holds two labels: index 1 already has "b", index 2 equals the size, and -1 lies
    // before the start. Here a negative index is ignored, where InsertVolume throws.
    shelf.ReplaceLabel(1, QStringLiteral("b"));
    shelf.ReplaceLabel(2, QStringLiteral("c"));
    shelf.ReplaceLabel(-1, QStringLiteral("c"));
    EXPECT_FALSE(shelf.IsDirty()) << "an equal value or an index outside the list changes nothing";
    shelf.ReplaceLabel(1, QStringLiteral("c"));
    EXPECT_EQ(QStringList(shelf.Labels().items()), QStringList({"a", "c"}));
    EXPECT_TRUE(shelf.IsDirty());

    // The Accepts hook reads this flag when a label is added, so switching it takes effect at once
    // and leaves the labels already listed alone.
    shelf.Open = false;
    shelf.MarkClean();
    shelf.AddLabel(QStringLiteral("d"));
    EXPECT_EQ(shelf.Labels().size(), 2) << "a closed case takes no label";
    EXPECT_FALSE(shelf.IsDirty());
    shelf.RemoveLabel(QStringLiteral("a"));
    EXPECT_EQ(QStringList(shelf.Labels().items()), QStringList({"c"})) << "removing is not gated";
}
