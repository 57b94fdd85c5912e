#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace GUI::Converters {

/// The display text of an enumeration value, for code that shows one outside a binding. The rule
/// lives in the model layer (Types::EnumDisplayNames), so that the device model and the printers
/// reach it without the user interface; this is the binding's face of it.
class EnumToFriendlyNameConverter {
public:
    /// No value for no value; the display name of an enumeration value (its number when no member
    /// has it); for any other value, the catalogue text keyed by the value's text, or that text.
    static QVariant Convert(const QVariant& value);

    /// The meta enum of a registered enumeration type; none for any other type.
    static std::optional<QMetaEnum> MetaEnumOf(QMetaType type);
    /// The number of an enumeration value held by `value` (of an enumeration type).
    static qint32 ValueOf(const QVariant& value);
};

} // namespace GUI::Converters
