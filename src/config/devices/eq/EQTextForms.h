#pragma once
// How equaliser values read and parse as text: in the current locale, without group separators,
// blanks around a number allowed. A text that holds no number gives none; nothing here throws.

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::EQ {

class EQTextForms {
public:
    EQTextForms() = delete;

    /// An integer's text; empty for none.
    static QString Integer(const std::optional<qint32>& value);
    /// Up to two decimals, no trailing zeros ("0.##"); empty for none.
    static QString TwoDecimals(const std::optional<double>& value);
    /// The shortest text that reads back as the same number.
    static QString General(double value);
    static std::optional<qint32> ParseInteger(const QString& text);
    static std::optional<double> ParseReal(const QString& text);
};

} // namespace ConfigurationObjects::Devices::EQ
