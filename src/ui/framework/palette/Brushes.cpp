/*
 * Looks a brush up by name in Table and paints it with the matching palette colour.
 */
#include "ui/framework/palette/Brushes.h"

#include <algorithm>

namespace GUI {

QBrush Brushes::Named(std::string_view name)
{
    const auto row = std::ranges::find(Table, name, &std::pair<std::string_view, std::string_view>::first);
    return row == Table.end() ? QBrush() : QBrush(Colors::Named(row->second));
}

} // namespace GUI
