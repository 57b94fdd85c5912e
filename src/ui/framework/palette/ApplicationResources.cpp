#include "ui/framework/palette/ApplicationResources.h"

#include <QHash>

namespace GUI {

namespace {

// The console's own backgrounds of the device rows: reachable, unreachable, and a device whose
// address names no device of a known kind.
QHash<QString, QBrush>& resources()
{
    static QHash<QString, QBrush> brushes{
        {QStringLiteral("OnlineBackgroundColor"), QBrush(QColor::fromRgba(0xFFDFF2E1))},
        {QStringLiteral("OfflineBackgroundColor"), QBrush(QColor::fromRgba(0xFFF6D5D0))},
        {QStringLiteral("IPMismatchBackgroundColor"), QBrush(QColor::fromRgba(0xFFFFF1C2))},
    };
    return brushes;
}

} // namespace

std::optional<QBrush> ApplicationResources::Brush(const QString& name)
{
    const auto found = resources().constFind(name);
    if (found == resources().constEnd())
        return std::nullopt;
    return *found;
}

void ApplicationResources::SetBrush(const QString& name, const QBrush& brush)
{
    resources().insert(name, brush);
}

} // namespace GUI
