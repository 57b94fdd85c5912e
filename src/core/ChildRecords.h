#pragma once
// Record-binding steps of an owner's child list (buttons, text entries, transmitters, voices):
// one child record each, in list order, filled by the child; and back.

#include <QList>

#include <memory>
#include <optional>

namespace GUI {

/// The records of an owner's children: one each, in list order, filled by the child.
template <class ChildRecord, class Children>
QList<ChildRecord> ChildRecords(const Children& children)
{
    QList<ChildRecord> records;
    records.reserve(children.size());
    for (const auto& child : children) {
        ChildRecord record;
        child->ApplyToModel(record);
        records.append(std::move(record));
    }
    return records;
}

/// Reads an owner's children from its record: when the record holds the list, the owner's list is
/// cleared and one new child of the owner per record is parsed and added; an absent list leaves
/// the children alone.
template <class Child, class Owner, class ChildRecord>
void ParseChildren(Owner& owner, const std::optional<QList<ChildRecord>>& records, void (Owner::*clear)(),
                   void (Owner::*add)(const std::shared_ptr<Child>&))
{
    if (!records)
        return;
    (owner.*clear)();
    for (const auto& record : *records) {
        auto child = std::make_shared<Child>(&owner);
        child->ParseModel(record);
        (owner.*add)(child);
    }
}

} // namespace GUI
