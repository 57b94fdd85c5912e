#include "core/ChildListFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ChildListFixtures;

namespace {

QStringList titles(const GUI::ReadOnlyObservableList<std::shared_ptr<Book>>& books)
{
    QStringList result;
    for (const auto& book : books)
        result.append(book->Title().value_or(QString()));
    return result;
}

QStringList titles(const GUI::ViewModelList& objects)
{
    QStringList result;
    for (const auto& object : objects)
        result.append(object->DisplayString());
    return result;
}

/// A clean shelf holding book "a" and loan "x".
struct CleanShelf {
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
    std::shared_ptr<Book> a = std::make_shared<Book>(nullptr, QStringLiteral("a"));
    std::shared_ptr<Book> x = std::make_shared<Book>(nullptr, QStringLiteral("x"));
    CleanShelf()
    {
        shelf->AddBook(a);
        shelf->AddLoan(x);
        shelf->MarkClean();
    }
};

} // namespace

TEST(ChildList, EachChangeMarksTheOwnerDirtyAndWhatChangesNothingMarksNothing)
{
    struct Case {
        const char* name;
        std::function<void(CleanShelf&)> act;
        QStringList books;
        QStringList loans;
        bool dirty;
    };
    const auto book = [](const char* title) { return std::make_shared<Book>(nullptr, QString::fromLatin1(title)); };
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
    EXPECT_EQ(titles(s.shelf->OwnedObjects()), QStringList({"a", "x", "y"}));

    s.shelf->RemoveBook(s.a);
    EXPECT_TRUE(s.shelf->MyDeletedObjects().isEmpty()) << "the plain list records no deletion";
    // The loan list removes the listed entry equal to the one given, and records that entry.
    s.shelf->RemoveLoan(std::make_shared<Book>(nullptr, QStringLiteral("x")));
    ASSERT_EQ(s.shelf->MyDeletedObjects().size(), 1);
    EXPECT_EQ(s.shelf->MyDeletedObjects().front(), s.x);
    s.shelf->ClearLoans();
    EXPECT_EQ(s.shelf->MyDeletedObjects().size(), 1) << "a clear records nothing";
    EXPECT_TRUE(s.shelf->OwnedObjects().isEmpty());
}

TEST(ChildList, CancelPutsTheSameChildrenBackInOrderAndTakesThemOffTheDeletions)
{
    CleanShelf s;
    const auto b = std::make_shared<Book>(nullptr, QStringLiteral("b"));
    s.shelf->AddBook(b);
    s.shelf->MarkClean();
    QList<GUI::ListChangeAction> told;
    s.shelf->Books().Subscribe(s.shelf.get(), [&](const GUI::ListChange<std::shared_ptr<Book>>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            told.append(change.Action);
    });

    s.shelf->BeginEdit();
    s.shelf->RemoveBook(s.a);
    s.shelf->AddBook(std::make_shared<Book>(nullptr, QStringLiteral("c")));
    s.shelf->RemoveLoan(s.x);
    ASSERT_EQ(s.shelf->MyDeletedObjects().size(), 1);
    s.shelf->CancelEdit();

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
    ASSERT_TRUE(written.Books && written.Loans);
    EXPECT_EQ(written.Books->size(), 2);

    Shelf copy;
    copy.Parse(written);
    EXPECT_EQ(titles(copy.Books()), QStringList({"a", "b"}));
    EXPECT_EQ(titles(copy.Loans()), QStringList({"x"}));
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
    s.shelf->Parse(ShelfRecord{});
    EXPECT_EQ(s.shelf->Books().items(), before);
    ShelfRecord unreadable;
    unreadable.Books = QList<BookRecord>{{QStringLiteral("c")}, {QStringLiteral("unreadable")}};
    EXPECT_THROW(s.shelf->Parse(unreadable), std::invalid_argument);
    EXPECT_EQ(s.shelf->Books().items(), before);
}
