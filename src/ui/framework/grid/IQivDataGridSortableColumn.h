#pragma once

#include <QString>

#include <optional>

namespace GUI::DataGrid {

/// A column that takes part in header sorting: clicking its heading sorts the grid by its path.
class IQivDataGridSortableColumn {
public:
    virtual ~IQivDataGridSortableColumn() = default;
    virtual QString SortMemberPath() const = 0;
    virtual void SetSortMemberPath(const QString& path) = 0;
    /// The column's sort mark; none when the grid is not sorted by it.
    virtual std::optional<Qt::SortOrder> SortDirection() const = 0;
    virtual void SetSortDirection(std::optional<Qt::SortOrder> direction) = 0;
};

} // namespace GUI::DataGrid
