#pragma once
// The values the converters produce for the target properties of the widgets: a visibility, a
// grid length, and the kind of the target the caller converts for.

#include <QMetaType>
#include <QObject>

namespace GUI::Converters {
Q_NAMESPACE

/// Whether an element is shown and takes part in the layout.
enum class Visibility : qint32 { Visible = 0, Collapsed = 1 };
Q_ENUM_NS(Visibility)

/// A size in pixels for a row or column of a layout.
struct GridLength {
    double Pixels = 0;
    friend bool operator==(const GridLength&, const GridLength&) = default;
};

/// The kind of the property a converted value goes to. `Any` is a target the converters do not
/// name (an object property).
enum class TargetKind { Any, Visibility, Boolean, Brush, Text, Number, GridLength };

} // namespace GUI::Converters

Q_DECLARE_METATYPE(GUI::Converters::GridLength)
