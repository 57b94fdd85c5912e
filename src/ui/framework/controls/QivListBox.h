#pragma once

#include "ui/framework/controls/FilteredListView.h"

namespace GUI::Controls {

/// A list to choose one item from; a new sort path is read only at the next refresh.
class QivListBox : public FilteredListView {
    Q_OBJECT
public:
    explicit QivListBox(QWidget* parent = nullptr);
};

} // namespace GUI::Controls
