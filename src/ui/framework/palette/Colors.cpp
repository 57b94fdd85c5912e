/*
 * Finds a palette row by exact, case-sensitive name and unpacks its ARGB value.
 */
#include "ui/framework/palette/Colors.h"

#include <algorithm>

namespace GUI {

QColor Colors::Named(std::string_view name)
{
    const auto row = std::ranges::find(Table, name, &PaletteEntry::Name);
    return row == Table.end() ? QColor() : QColor::fromRgba(row->Argb);
}

} // namespace GUI
