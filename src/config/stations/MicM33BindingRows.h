#pragma once
// Record-binding rows of the button/LCD template family that a plain field row cannot say.

#include "config/stations/MicM33Colors.h"
#include "core/RecordBinding.h"

#include <QList>

#include <memory>
#include <optional>
#include <utility>

namespace ConfigurationObjects::MicTemplates::StationM33 {

using ColorValue = std::optional<MicM33ColorRecord>;

/// A palette colour held in the record as its number. Reading: a record without the number
/// leaves the colour alone; a number the palette lacks leaves it unset, so its default applies on
/// the next read. Writing: the number of the colour as read (the default when unset).
template <class Record>
GUI::BindingRow<Record> BindColor(const char* property, std::optional<qint32> Record::*field)
{
    auto row = GUI::Bind<ColorValue>(
        property, field,
        [](const std::optional<qint32>& number) { return number ? MicM33Colors::GetColor(*number) : ColorValue(); },
        [](const ColorValue& color) { return color ? std::optional<qint32>(color->QivColor()) : std::nullopt; });
    row.Parse = [field, parse = std::move(row.Parse)](QObject& object, const Record& record, const QMetaProperty& meta) {
        if ((record.*field).has_value())
            parse(object, record, meta);
    };
    return row;
}

/// The records of an owner's children (buttons, text entries, scroll items): one each, in list
/// order, filled by the child.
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

} // namespace ConfigurationObjects::MicTemplates::StationM33
