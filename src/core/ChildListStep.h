#pragma once
// The record step of a child list (core/ChildList.h): one row of the owner's record binding.
//
//     const GUI::RecordBinding<DayTemplate, Model::ToneSchedules::DayTemplate> DayTemplate::recordBinding{
//         GUI::Bind("TemplateID", &Model::ToneSchedules::DayTemplate::TemplateID),
//         GUI::ChildListStep("ToneChanges", &DayTemplate::m_changes, &Model::ToneSchedules::DayTemplate::ToneChanges),
//     };
//
// Parse: a present record list is read whole first, one new child of the owner per record
// (`std::make_shared<Child>(&owner)`, or the step's `Make`), each parsed from its record; only then
// does the owner's list become those children (a record that throws leaves the list as it was). An
// absent list leaves the children alone (with `AbsentClears` it empties the list). Apply: one
// record per child in list order; with
// `EmptyAbsent` an empty list leaves the field absent, else it is written empty. A list whose
// records need more (several lists read as one, children of another class) writes its own step
// from ReadChildren, ChildList::Assign and WriteChildren.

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
template <class Owner, class Child>
struct ChildListRecords {
    /// Makes the child a record is read into; empty: `std::make_shared<Child>(&owner)` (or
    /// `std::make_shared<Child>()` for a child that takes no owner).
    std::function<std::shared_ptr<Child>(Owner&)> Make = {};
    /// An empty list leaves the record's field absent.
    bool EmptyAbsent = false;
    /// An absent record list empties the list (else it leaves the children alone).
    bool AbsentClears = false;
    /// Children read into the ones already listed: a read child the same as a listed one (by this
    /// test: a key, not identity) is merged into it (`MergeFrom`), the others are appended, and
    /// listed children the record leaves out stay.
    std::function<bool(Child& listed, Child& read)> MergeSame = {};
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
        const auto parser = std::dynamic_pointer_cast<Parser>(child);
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
        if (auto parser = std::dynamic_pointer_cast<Parser>(child))
            parser->ApplyToModel(record);
    }
    return record;
}

/// The children's records into `field`, in list order; an empty list leaves it absent with
/// `emptyAbsent`.
template <class Child, class ChildRecord>
void WriteChildren(const ChildList<Child>& list, std::optional<QList<ChildRecord>>& field, bool emptyAbsent)
{
    if (emptyAbsent && list.isEmpty())
        return;
    QList<ChildRecord> records;
    records.reserve(list.size());
    for (const auto& child : list)
        records.append(ChildRecordOf<ChildRecord>(child));
    field = std::move(records);
}

/// The record step of the child list `member`, bound to the record's list `field`.
template <class Owner, class Child, class Record, class ChildRecord>
BindingRow<Record> ChildListStep(const char* name, ChildList<Child> Owner::*member,
                                 std::optional<QList<ChildRecord>> Record::*field,
                                 std::type_identity_t<ChildListRecords<Owner, Child>> options = {})
{
    BindingRow<Record> row;
    row.Name = name;
    row.IsStep = true;
    row.Parse = [member, field, make = options.Make, absentClears = options.AbsentClears,
                 mergeSame = options.MergeSame](QObject& object, const Record& record, const QMetaProperty&) {
        const auto& records = record.*field;
        auto& owner = static_cast<Owner&>(object);
        if (!records) {
            if (absentClears)
                (owner.*member).Clear();
            return;
        }
        const auto children = ReadChildren<Child>(*records, [&owner, &make] {
            return make ? make(owner) : MakeChildOf<Child>(owner);
        });
        if (mergeSame) {
            MergeChildren(owner.*member, children, mergeSame);
            return;
        }
        (owner.*member).Assign(children);
    };
    row.Apply = [member, field, emptyAbsent = options.EmptyAbsent](QObject& object, Record& record, const QMetaProperty&) {
        WriteChildren(static_cast<Owner&>(object).*member, record.*field, emptyAbsent);
    };
    return row;
}

} // namespace GUI
