#pragma once
// Record-binding rows of the button/LCD template family that a plain field row cannot say.

#include "config/stations/MicM33Colors.h"
#include "core/ChildRecords.h"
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
GUI::BindingRow<Record> BindColor(GUI::RowName property, std::optional<qint32> Record::*field)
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

// The child lists of the family: one record per child, in list order.
using GUI::ChildRecords;
using GUI::ParseChildren;

} // namespace ConfigurationObjects::MicTemplates::StationM33
