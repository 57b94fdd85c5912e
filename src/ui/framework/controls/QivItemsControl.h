#pragma once

#include "ui/framework/controls/FilteredListView.h"

namespace GUI::Controls {

/// A list of items to look at, without a selection.
class QivItemsControl : public FilteredListView {
    Q_OBJECT
public:
    explicit QivItemsControl(QWidget* parent = nullptr);
};

} // namespace GUI::Controls
