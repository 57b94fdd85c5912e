#pragma once
// The value converters of the page bindings, as one table of pure functions.
//
// A converter is a row: its name, its Convert and its ConvertBack. A ValueConverter is one row
// with the settable properties the page gave it. Convert answers unexpected values and targets
// with no value (an invalid QVariant); ConvertBack of a one-way converter throws
// ConverterFailure, whose kind says which refusal it is. Everything runs on the UI thread.
//
// Values travel as QVariants: a std::optional is its value or no value, a configuration object is
// any holder PropertyValues::asObject understands, an enumeration is its registered enum type.

#include "ui/framework/converters/ConverterFailure.h"
#include "ui/framework/converters/ConverterProperties.h"
#include "ui/framework/converters/ConverterTypes.h"

#include <QVariant>

#include <span>
#include <string_view>

namespace GUI::Converters {

class ValueConverter {
public:
    using Function = QVariant (*)(const ConverterProperties& properties, const QVariant& value, TargetKind target,
                                  const QVariant& parameter);
    struct Row {
        std::string_view Name; // the converter's qualified class name
        Function Convert;
        Function ConvertBack;
    };

    /// Every converter, one row each.
    static std::span<const Row> Table();
    /// The row of the converter `name`: its qualified name ("Converters::BrushConverter") or its
    /// class name alone where only one converter has it. nullptr for a name no row has.
    static const Row* Find(std::string_view name);

    /// The converter `name`; throws std::invalid_argument for a name no row has.
    explicit ValueConverter(std::string_view name);

    std::string_view Name() const { return m_row->Name; }
    QVariant Convert(const QVariant& value, TargetKind target = TargetKind::Any, const QVariant& parameter = {}) const;
    QVariant ConvertBack(const QVariant& value, TargetKind target = TargetKind::Any,
                         const QVariant& parameter = {}) const;

    ConverterProperties Properties;

private:
    const Row* m_row;
};

} // namespace GUI::Converters
