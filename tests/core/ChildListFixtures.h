#pragma once
// A shelf of books declared through the child-list forms: a plain list of its own books, and a
// list of loans that adopts its entries, holds equal titles once and records what it lends no more.

#include "core/ChildList.h"
#include "core/ChildListStep.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace ChildListFixtures {

struct BookRecord {
    std::optional<QString> Title;
};

struct ShelfRecord {
    std::optional<QList<BookRecord>> Books;
    std::optional<QList<BookRecord>> Loans;
};

class Book : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, Title)

public:
    explicit Book(GUI::QivViewModelBase* owner = nullptr, const QString& title = {}) : Owner(owner)
    {
        if (!title.isEmpty())
            SetTitle(title);
    }
    GUI::QivViewModelBase* Owner;

    /// A record titled "unreadable" throws, as a child with a malformed value does.
    void ParseModel(const BookRecord& m)
    {
        if (m.Title == QStringLiteral("unreadable"))
            throw std::invalid_argument("unreadable");
        SetTitle(m.Title);
    }
    void ApplyToModel(BookRecord& m) { m.Title = Title(); }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return Title().value_or(QString()); }
};

class Shelf : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_CHILD_LIST(Book, Book, Books, m_books)
    QIV_CHILD_LIST(Book, Loan, Loans, m_loans,
                   {.Adopt = [this](const std::shared_ptr<Book>& book) { book->Owner = this; },
                    .Same = [](const Book& listed, const Book& other) { return listed.Title() == other.Title(); },
                    .RecordsDeletions = true})

public:
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_books, m_loans); }
    QString DisplayString() override { return {}; }
    const QList<GUI::EditedPart>& EditedParts() const override
    {
        static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&Shelf::m_books), GUI::ChildListPart(&Shelf::m_loans)};
        return parts;
    }

    /// The record steps: books always written, loans left absent while there are none.
    static std::vector<GUI::BindingRow<ShelfRecord>> Rows()
    {
        return {GUI::ChildListStep("Books", &Shelf::m_books, &ShelfRecord::Books),
                GUI::ChildListStep("Loans", &Shelf::m_loans, &ShelfRecord::Loans, {.EmptyAbsent = true})};
    }
    void Parse(const ShelfRecord& m)
    {
        for (const auto& row : Rows())
            row.Parse(*this, m, {});
    }
    ShelfRecord Apply()
    {
        ShelfRecord m;
        for (const auto& row : Rows())
            row.Apply(*this, m, {});
        return m;
    }
};

} // namespace ChildListFixtures
