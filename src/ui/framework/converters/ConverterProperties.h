#pragma once

#include "ui/framework/converters/ConverterTypes.h"

#include <QBrush>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace GUI::Converters {

/// The settable properties of the converters, in one place: each converter reads the ones its row
/// names and ignores the rest. Everything starts empty unless a default is given.
struct ConverterProperties {
    bool Invert = false;                               // BoolToVisibilityConverter
    QVariant TrueValue, FalseValue, NullValue;         // BooleanConverter, EqualityConverter
    QVariant ComparisonObject;                         // EqualityConverter
    Visibility MatchValue = Visibility::Visible;       // EnumMatchToVisibilityConverter
    Visibility NoMatchValue = Visibility::Collapsed;   // EnumMatchToVisibilityConverter
    QVariant Key;                                      // KeyExistenceVisibilityConverter
    std::optional<QBrush> TrueBrush, FalseBrush;       // BoolToBrushConverter
    std::optional<QString> TrueString, FalseString, NullString; // BoolToStringConverter
    std::optional<QBrush> NormalBrush, ChangedBrush;   // ToneEventBorderConverter
    QMetaType TargetType;                              // ParameterIsEqualToValueConverter
    bool TransparentStripe = false;                    // BrushConverter
};

} // namespace GUI::Converters
