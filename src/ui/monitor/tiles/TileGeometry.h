#pragma once
// Where a tile panel draws: the header band on top, then the tiles row by row, ObjectsPerRow to a
// row, each a square of Size with Spacing between and around them. Plain arithmetic, so that the
// painting, the hit test and the size hint agree and tests can check it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace ViewModels::Devices {

struct TileGeometry {
    qint32 Count = 0;
    qint32 PerRow = 8;
    qint32 Size = 30;
    qint32 Spacing = 3;
    qint32 HeaderHeight = 20;

    qint32 Rows() const;
    /// The rectangle of tile `index` (0-based).
    QRect TileRect(qint32 index) const;
    QRect HeaderRect() const;
    /// The whole panel.
    QSize TotalSize() const;
    /// The tile under `point`; none between tiles, over the header or past the last tile.
    std::optional<qint32> TileAt(QPoint point) const;
    /// The tiles a rectangle touches, as a first and a one-past-last index (rows are whole).
    std::pair<qint32, qint32> TilesIn(const QRect& area) const;
};

} // namespace ViewModels::Devices
