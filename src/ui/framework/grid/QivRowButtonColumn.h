#pragma once
// A column of one button per row: a row button of a list page. The button carries the row's item
// as its tag; a click (press and release on the same cell) hands that item to the column's handler.
// A row for which `Shown` answers false gets an empty cell and no click. The buttons are painted by
// the delegate, like every other cell, so a grid of thousands of rows makes no widget per row.

#include "ui/framework/grid/QivDataGridColumn.h"

#include <QString>

#include <functional>

namespace GUI::DataGrid {

class QivRowButtonColumn : public QivDataGridColumn {
public:
    using Handler = std::function<void(const SourceItem& item)>;
    using Predicate = std::function<bool(const SourceItem& item)>;

    /// `name` becomes the object name of the delegate (tests and markup find the button by it).
    QivRowButtonColumn(const QString& name, const QString& text, Handler clicked, Predicate shown = {});

    const QString& Name() const { return m_name; }
    const QString& Text() const { return m_text; }
    bool IsShownFor(const SourceItem& item) const { return !m_shown || m_shown(item); }
    /// What a click on the button of `item` does; nothing for a row without a button.
    void Click(const SourceItem& item) const;

    QVariant Data(const SourceItem& item, int role) const override;
    Qt::ItemFlags Flags(const SourceItem& item) const override;
    QAbstractItemDelegate* CreateDelegate(QObject* parent) override;

private:
    QString m_name;
    QString m_text;
    Handler m_clicked;
    Predicate m_shown;
};

} // namespace GUI::DataGrid
