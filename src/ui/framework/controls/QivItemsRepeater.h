#pragma once

#include "ui/framework/controls/FilteredListView.h"

namespace GUI::Controls {

/// A repeated presentation of every item, without a selection.
class QivItemsRepeater : public FilteredListView {
    Q_OBJECT
public:
    explicit QivItemsRepeater(QWidget* parent = nullptr);
};

} // namespace GUI::Controls
