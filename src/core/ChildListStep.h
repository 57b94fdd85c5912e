#pragma once
// The record step of a child list (core/ChildList.h): one row of the owner's record binding.
//
//     const GUI::RecordBinding<DayTemplate, Model::ToneSchedules::DayTemplate> DayTemplate::recordBinding{
//         GUI::Bind("TemplateID", &Model::ToneSchedules::DayTemplate::TemplateID),
//         GUI::ChildListStep(ToneChangesProperty, &DayTemplate::m_changes, &Model::ToneSchedules::DayTemplate::ToneChanges),
//     };
//
// Parse: a present record list is read whole first, one new child of the owner per record
// (`std::make_shared<Child>(&owner)`, or the step's `Make`), each parsed from its record; only then
// does the owner's list become those children (a record that throws leaves the list as it was). An
// absent list leaves the children alone (with `AbsentClears` it empties the list). Apply: one
// record per child in list order; with
// `EmptyAbsent` an empty list leaves the field absent, else it is written empty. A list that its
// owner fits to its kind on every read (a device's channels, zones and inputs by the device's type)
// names the getter that fits it (`Fitted`): the save writes what that getter gives. A list whose
// records need more (several lists read as one, children of another class) writes its own step
// from ReadChildren, ChildList::Assign and WriteChildren. A list the binding reaches through a
// getter instead of a member (the owner keeps it private and gives it through an interface) names
// the owner's class and the getter:
//
//     GUI::ChildListStep<Device>("screens", &Interfaces::IDeviceRecordHost::StoredVisScreens, &Record::VisScreens)

#include "core/CachedCast.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/RecordBinding.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace GUI {

/// What a child list's record step does beyond the plain behaviour.
template <class Owner, class Child, class ChildRecord>
struct ChildListRecords {
    using Ptr = std::shared_ptr<Child>;
    /// Makes the child a record is read into; empty: `std::make_shared<Child>(&owner)` (or
    /// `std::make_shared<Child>()` for a child that takes no owner).
    std::function<Ptr(Owner&)> Make = {};
    /// The same for a child whose making depends on its record (its kind, its slot); wins over
    /// `Make`.
    std::function<Ptr(Owner&, const ChildRecord&)> MakeFor = {};
    /// An empty list leaves the record's field absent.
    bool EmptyAbsent = false;
    /// An absent record list empties the list (else it leaves the children alone).
    bool AbsentClears = false;
    /// Children read into the ones already listed: a read child the same as a listed one (by this
    /// test: a key, not identity) is merged into it (`MergeFrom`), the others are appended, and
    /// listed children the record leaves out stay.
    std::function<bool(Child& listed, Child& read)> MergeSame = {};
    /// A present record list becomes the children in one change of the list (a reset) that marks
    /// nothing: what the record holds is what was saved, not an edit.
    bool ReadsInOneChange = false;
    /// Runs after a present record list was read (what the owner derives from the list).
    std::function<void(Owner&)> Parsed = {};
    /// The children a save writes, as the owner's rules fit the list on reading it (a getter that
    /// brings the list to its kind's shape, a filter, an order); empty: the list as it stands.
    std::function<QList<Ptr>(Owner&)> Fitted = {};
};

/// Merges each of `children` into the first listed child `same` says it is, else appends it.
template <class Child, class Same>
void MergeChildren(ChildList<Child>& list, const QList<std::shared_ptr<Child>>& children, const Same& same)
{
    for (const auto& child : children) {
        std::shared_ptr<Child> match;
        for (const auto& listed : list) {
            if (same(*listed, *child)) {
                match = listed;
                break;
            }
        }
        if (!match)
            list.Add(child);
        else if constexpr (requires { match->MergeFrom(*child); })
            match->MergeFrom(*child);
    }
}

/// A new child of `owner`, for a list that names no `Make`.
template <class Child, class Owner>
std::shared_ptr<Child> MakeChildOf(Owner& owner)
{
    if constexpr (std::is_constructible_v<Child, Owner*>)
        return std::make_shared<Child>(&owner);
    else if constexpr (std::is_default_constructible_v<Child>)
        return std::make_shared<Child>();
    else
        throw std::logic_error("a child list of an abstract class reads its records through a Make");
}

/// Reads `record` into `child`; a child listed by an interface that reads no records is read
/// through the record parser it implements, and one that implements none is a programming error
/// (std::logic_error), not a child left unread.
template <class Child, class ChildRecord>
void ParseChildRecord(const std::shared_ptr<Child>& child, const ChildRecord& record)
{
    if constexpr (requires { child->ParseModel(record); }) {
        child->ParseModel(record);
    } else {
        using Parser = ConfigurationObjects::Interfaces::IModelParser<ChildRecord>;
        auto* parser = dynamic_cast<Parser*>(child.get());
        if (!parser)
            throw std::logic_error("a child of a declared list reads no record of its list");
        parser->ParseModel(record);
    }
}

/// One new child per record, each from `make` (which may make a class derived from `Child`) and
/// parsed from its record, in record order.
template <class Child, class ChildRecord, class Make>
QList<std::shared_ptr<Child>> ReadChildren(const QList<ChildRecord>& records, Make make)
{
    QList<std::shared_ptr<Child>> children;
    children.reserve(records.size());
    for (const auto& record : records) {
        auto child = make();
        ParseChildRecord(child, record);
        children.append(std::move(child));
    }
    return children;
}

/// The record of one child. A child listed by an interface that does not write records is asked
/// through the record parser it implements; one that implements none gives an empty record.
template <class ChildRecord, class Child>
ChildRecord ChildRecordOf(const std::shared_ptr<Child>& child)
{
    ChildRecord record;
    if constexpr (requires { child->ApplyToModel(record); }) {
        child->ApplyToModel(record);
    } else {
        using Parser = ConfigurationObjects::Interfaces::IModelParser<ChildRecord>;
        if (auto* parser = TypeCast<Parser>(child.get()))
            parser->ApplyToModel(record);
    }
    return record;
}

/// The records of `children` into `field`, in their order; none leaves it absent with
/// `emptyAbsent`.
template <class Child, class ChildRecord>
void WriteChildren(const QList<std::shared_ptr<Child>>& children, std::optional<QList<ChildRecord>>& field, bool emptyAbsent)
{
    if (emptyAbsent && children.isEmpty())
        return;
    QList<ChildRecord> records;
    records.reserve(children.size());
    for (const auto& child : children)
        records.append(ChildRecordOf<ChildRecord>(child));
    field = std::move(records);
}

/// The children's records into `field`, in list order; an empty list leaves it absent with
/// `emptyAbsent`.
template <class Child, class ChildRecord>
void WriteChildren(const ChildList<Child>& list, std::optional<QList<ChildRecord>>& field, bool emptyAbsent)
{
    WriteChildren(list.items(), field, emptyAbsent);
}

namespace ChildListDetail {
template <class List>
struct ListedChild {};
template <class Child>
struct ListedChild<ChildList<Child>> {
    using type = Child;
};
/// The child class of the list `Access` gives of an `Owner`.
template <class Access, class Owner>
using ChildOf = typename ListedChild<std::remove_cvref_t<std::invoke_result_t<Access&, Owner&>>>::type;
} // namespace ChildListDetail

/// The record step of the child list that `list` gives of the owner, bound to the record's list
/// `field`: for a list the binding reaches through a getter (of the owner, or of an interface the
/// owner implements) rather than as a member of the owner's own; the owner's class comes first.
template <class Owner, class Access, class Record, class ChildRecord>
    requires(!std::is_member_object_pointer_v<Access> && std::is_invocable_v<Access&, Owner&>)
BindingRow<Record> ChildListStep(RowName name, Access list, std::optional<QList<ChildRecord>> Record::*field,
                                 std::type_identity_t<ChildListRecords<Owner, ChildListDetail::ChildOf<Access, Owner>, ChildRecord>> options = {})
{
    using Child = ChildListDetail::ChildOf<Access, Owner>;
    BindingRow<Record> row;
    row.Name = name.Name;
    row.IsStep = true;
    row.Parse = [list, field, options](QObject& object, const Record& record, const QMetaProperty&) {
        const auto& records = record.*field;
        auto& owner = static_cast<Owner&>(object);
        ChildList<Child>& children = std::invoke(list, owner);
        if (!records) {
            if (options.AbsentClears)
                children.Clear();
            return;
        }
        QList<std::shared_ptr<Child>> read;
        read.reserve(records->size());
        for (const auto& childRecord : *records) {
            auto child = options.MakeFor ? options.MakeFor(owner, childRecord)
                                         : options.Make ? options.Make(owner) : MakeChildOf<Child>(owner);
            ParseChildRecord(child, childRecord);
            read.append(std::move(child));
        }
        if (options.MergeSame)
            MergeChildren(children, read, options.MergeSame);
        else if (options.ReadsInOneChange)
            children.Mutable().Reset(read);
        else
            children.Assign(read);
        if (options.Parsed)
            options.Parsed(owner);
    };
    row.Apply = [list, field, emptyAbsent = options.EmptyAbsent, fitted = options.Fitted](QObject& object, Record& record,
                                                                                       const QMetaProperty&) {
        auto& owner = static_cast<Owner&>(object);
        if (fitted)
            WriteChildren(fitted(owner), record.*field, emptyAbsent);
        else
            WriteChildren(std::invoke(list, owner), record.*field, emptyAbsent);
    };
    return row;
}

/// The record step of the child list `member`, bound to the record's list `field`.
template <class Owner, class Child, class Record, class ChildRecord>
BindingRow<Record> ChildListStep(RowName name, ChildList<Child> Owner::*member, std::optional<QList<ChildRecord>> Record::*field,
                                 std::type_identity_t<ChildListRecords<Owner, Child, ChildRecord>> options = {})
{
    return ChildListStep<Owner>(
        name, [member](Owner& owner) -> ChildList<Child>& { return owner.*member; }, field, std::move(options));
}

} // namespace GUI
