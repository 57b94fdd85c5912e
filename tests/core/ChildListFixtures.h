#pragma once
// A shelf of books declared through the child-list forms: a plain list of its own books, and a
// list of loans that adopts its entries, holds equal titles once and records what it lends no more.
// A rack of volumes declared with the further hooks and with lists of plain values.

#include "core/ChildList.h"
#include "core/ChildListOfValues.h"
#include "core/ChildListStep.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <algorithm>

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

struct VolumeRecord {
    std::optional<QString> Title;
    std::optional<qint32> Pages;
};

struct RackRecord {
    std::optional<QList<VolumeRecord>> Volumes;
    std::optional<QList<VolumeRecord>> Notes;
    std::optional<QList<qint32>> Slots;
    std::optional<QList<QString>> Tags;
};

class Volume : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, Title)
    QIV_PROPERTY(std::optional<qint32>, Pages)

public:
    explicit Volume(GUI::QivViewModelBase* = nullptr, const QString& title = {}, qint32 pages = 0)
    {
        if (!title.isEmpty())
            SetTitle(title);
        if (pages)
            SetPages(pages);
    }
    void ParseModel(const VolumeRecord& m)
    {
        SetTitle(m.Title);
        SetPages(m.Pages);
    }
    void ApplyToModel(VolumeRecord& m)
    {
        m.Title = Title();
        m.Pages = Pages();
    }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return Title().value_or(QString()); }
    static bool SameTitle(const Volume& listed, const Volume& other) { return listed.Title() == other.Title(); }
};

class Rack : public GUI::QivViewModelBase {
    Q_OBJECT
    // Volumes: one of a title, put back in one change, cleared into the deletions, merged by title on reading.
    QIV_CHILD_LIST(Volume, Volume, Volumes, m_volumes,
                   {.Duplicate = &Volume::SameTitle, .RestoresInOneChange = true, .ClearRecordsDeletions = true})
    // Notes: the rack's view state, never a change of it.
    QIV_CHILD_LIST(Volume, Note, Notes, m_notes, {.Dirty = GUI::ChildListDirty::Never})
    QIV_VALUE_LIST(qint32, Slot, Slots, m_slots)
    QIV_VALUE_LIST(QString, Tag, Tags, m_tags, {.Unique = false, .RestoresInOneChange = true})

public:
    void InsertVolume(qsizetype index, const std::shared_ptr<Volume>& volume) { m_volumes.Insert(index, volume); }
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_volumes, m_notes); }
    QString DisplayString() override { return {}; }
    const QList<GUI::EditedPart>& EditedParts() const override
    {
        static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&Rack::m_volumes), GUI::ValueListPart(&Rack::m_slots),
                                                  GUI::ValueListPart(&Rack::m_tags)};
        return parts;
    }

    static std::vector<GUI::BindingRow<RackRecord>> Rows()
    {
        return {GUI::ChildListStep("Volumes", &Rack::m_volumes, &RackRecord::Volumes,
                                   {.MergeSame = [](Volume& listed, Volume& read) { return Volume::SameTitle(listed, read); }}),
                GUI::ChildListStep("Notes", &Rack::m_notes, &RackRecord::Notes, {.AbsentClears = true}),
                GUI::ValueListStep("Slots", &Rack::m_slots, &RackRecord::Slots, {.EmptyAbsent = true}),
                GUI::ValueListStep("Tags", &Rack::m_tags, &RackRecord::Tags, {.AbsentClears = true})};
    }
    void Parse(const RackRecord& m)
    {
        for (const auto& row : Rows())
            row.Parse(*this, m, {});
    }
    RackRecord Apply()
    {
        RackRecord m;
        for (const auto& row : Rows())
            row.Apply(*this, m, {});
        return m;
    }
};

struct CaseRecord {
    std::optional<QList<VolumeRecord>> Volumes;
};

/// A display case that fits its volumes to what it shows on every read, as a device fits its
/// channels to its type: it shows the volumes with pages, thickest first. Its labels take values
/// only while it is open.
class Case : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_CHILD_LIST(Volume, Volume, Volumes, m_volumes)
    QIV_VALUE_LIST(QString, Label, Labels, m_labels, {.Accepts = [this] { return Open; }})

public:
    bool Open = true;
    /// The titles of the records the step made volumes for, in the order it made them.
    QStringList MadeFor;
    int ReadCount = 0;

    void ReplaceLabel(qsizetype index, const QString& label) { m_labels.Replace(index, label); }
    QList<std::shared_ptr<Volume>> Shown()
    {
        QList<std::shared_ptr<Volume>> shown;
        for (const auto& volume : m_volumes) {
            if (volume->Pages().value_or(0) > 0)
                shown.append(volume);
        }
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->Pages() > b->Pages(); });
        return shown;
    }
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_volumes); }
    QString DisplayString() override { return {}; }

    static std::vector<GUI::BindingRow<CaseRecord>> Rows()
    {
        return {GUI::ChildListStep("Volumes", &Case::m_volumes, &CaseRecord::Volumes,
                                   {.Make = [](Case&) -> std::shared_ptr<Volume> { throw std::logic_error("MakeFor wins"); },
                                    .MakeFor = [](Case& c, const VolumeRecord& m) {
                                        c.MadeFor.append(m.Title.value_or(QString()));
                                        return std::make_shared<Volume>(&c);
                                    },
                                    .EmptyAbsent = true,
                                    .ReadsInOneChange = true,
                                    .Parsed = [](Case& c) { ++c.ReadCount; },
                                    .Fitted = [](Case& c) { return c.Shown(); }})};
    }
    void Parse(const CaseRecord& m)
    {
        for (const auto& row : Rows())
            row.Parse(*this, m, {});
    }
    CaseRecord Apply()
    {
        CaseRecord m;
        for (const auto& row : Rows())
            row.Apply(*this, m, {});
        return m;
    }
};

} // namespace ChildListFixtures
