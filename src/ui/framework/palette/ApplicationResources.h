#pragma once
// The application's named brushes that pages and converters look up by name at each use, so that
// a theme can replace one while the program runs. Lives on the UI thread.

#include <QBrush>
#include <QString>

#include <optional>

namespace GUI {

class ApplicationResources {
public:
    /// The brush stored under `name`; none for a name nobody stored.
    static std::optional<QBrush> Brush(const QString& name);
    /// Stores (or replaces) the brush under `name`.
    static void SetBrush(const QString& name, const QBrush& brush);
};

} // namespace GUI
