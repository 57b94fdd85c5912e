/*
 * Maps status numbers and announcement numbers to fixed colours.
 */
#include "core/AnnouncementColors.h"

namespace sets {

QColor AnnouncementColors::GetColor(quint8 status)
{
    for (const Row& row : Table) {
        if (row.Status == status)
            return QColor::fromRgba(row.Argb);
    }
    return QColor::fromRgba(DarkGray);
}

QColor AnnouncementColors::ColorWheel(int index)
{
    // The size is made signed so that a negative index stays negative until it is wrapped: -1 % 10
    // is -1, and adding 10 gives 9, the last colour.
    const int size = int(Wheel.size());
    return QColor::fromRgba(Wheel[std::size_t(((index % size) + size) % size)]);
}

} // namespace sets
