#pragma once
// Record-binding rows of the controller family that a plain field row cannot say.

#include "core/RecordBinding.h"

#include <optional>
#include <utility>

namespace ConfigurationObjects::Controllers {

/// Reads the field only when the record holds a value: a record without one leaves the setting as
/// it is. Writing is the row's own.
template <class Record, class Field>
GUI::BindingRow<Record> WhenPresent(GUI::BindingRow<Record> row, std::optional<Field> Record::*field)
{
    row.Parse = [field, parse = std::move(row.Parse)](QObject& object, const Record& record, const QMetaProperty& meta) {
        if ((record.*field).has_value())
            parse(object, record, meta);
    };
    return row;
}

/// A setting that always has a value, kept in an optional record field: read when present, always
/// written.
template <class Property, class Record, class Field>
GUI::BindingRow<Record> BindWhenPresent(GUI::RowName property, std::optional<Field> Record::*field)
{
    return WhenPresent(GUI::Bind<Property>(
                           property, field,
                           [](const std::optional<Field>& value) { return static_cast<Property>(value.value_or(Field{})); },
                           [](Property value) { return std::optional<Field>(static_cast<Field>(value)); }),
                       field);
}

} // namespace ConfigurationObjects::Controllers
