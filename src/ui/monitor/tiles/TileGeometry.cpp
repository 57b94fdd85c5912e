/*
 * Maps tile indexes to pixels and back, using one pitch of Size plus Spacing, 33 with the
 * defaults. TileRect and TileAt must stay inverse to each other, or clicks would miss the painted
 * tiles.
 */
#include "ui/monitor/tiles/TileGeometry.h"

#include <algorithm>

namespace ViewModels::Devices {

namespace {
// A row width below 1 counts as 1, which keeps the divisions below from dividing by zero.
qint32 perRow(const TileGeometry& g) { return std::max(1, g.PerRow); }
} // namespace

// Rounds up: 17 tiles at 8 per row give (17 + 7) / 8 = 3 rows.
qint32 TileGeometry::Rows() const { return Count <= 0 ? 0 : (Count + perRow(*this) - 1) / perRow(*this); }

QRect TileGeometry::TileRect(qint32 index) const
{
    const qint32 pitch = Size + Spacing;
    const qint32 row = index / perRow(*this);
    const qint32 column = index % perRow(*this);
    // By default tile 10 is in row 1, column 2, at x = 3 + 66 = 69 and y = 23 + 33 = 56.
    return {Spacing + column * pitch, HeaderHeight + Spacing + row * pitch, Size, Size};
}

QRect TileGeometry::HeaderRect() const { return {0, 0, TotalSize().width(), HeaderHeight}; }

QSize TileGeometry::TotalSize() const
{
    const qint32 pitch = Size + Spacing;
    return {Spacing + perRow(*this) * pitch, HeaderHeight + Spacing + Rows() * pitch};
}

std::optional<qint32> TileGeometry::TileAt(QPoint point) const
{
    const qint32 pitch = Size + Spacing;
    const qint32 x = point.x() - Spacing;
    const qint32 y = point.y() - HeaderHeight - Spacing;
    // Negatives are refused first because division truncates towards zero and would put them in
    // row or column 0. A remainder of 30 to 32 is the gap after a tile.
    if (x < 0 || y < 0 || x % pitch >= Size || y % pitch >= Size)
        return std::nullopt;
    const qint32 column = x / pitch;
    if (column >= perRow(*this))
        return std::nullopt;
    const qint32 index = (y / pitch) * perRow(*this) + column;
    if (index >= Count)
        return std::nullopt;
    return index;
}

std::pair<qint32, qint32> TileGeometry::TilesIn(const QRect& area) const
{
    const qint32 pitch = Size + Spacing;
    const qint32 top = std::max(0, area.top() - HeaderHeight - Spacing);
    const qint32 bottom = area.bottom() - HeaderHeight - Spacing;
    if (bottom < 0 || Count <= 0)
        return {0, 0};
    const qint32 first = std::min(Count, (top / pitch) * perRow(*this));
    // With 17 tiles, an area from y 60 to 100 gives offsets 37 and 77, so rows 1 and 2: first is
    // 8, and last is 24 cut to 17.
    const qint32 last = std::min(Count, (bottom / pitch + 1) * perRow(*this));
    return {first, std::max(first, last)};
}

} // namespace ViewModels::Devices
