#pragma once

#include "ui/framework/grid/SourceItem.h"

#include <QString>

#include <functional>

namespace GUI::Controls {

/// How a list control shows one item: its text. An empty template leaves the choice to the
/// control's display path.
using ItemTemplate = std::function<QString(const GUI::DataGrid::SourceItem& item)>;

} // namespace GUI::Controls
