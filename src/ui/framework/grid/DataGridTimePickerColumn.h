#pragma once

#include "ui/framework/grid/BoundProperty.h"
#include "ui/framework/grid/QivDataGridColumn.h"

namespace GUI::DataGrid {

/// A column of one time of day: shown as text, vertically centred; edited in a time editor that
/// starts from the cell's time.
class DataGridTimePickerColumn : public QivDataGridColumn {
public:
    DataGridTimePickerColumn(const QVariant& header, const QString& bindingPath);

    const BoundProperty& Binding() const { return m_binding; }
    /// The editor's display format (Qt's time format), also the cell's.
    QString DisplayFormat = QStringLiteral("HH:mm");

    QVariant Data(const SourceItem& item, int role) const override;
    bool SetData(const SourceItem& item, const QVariant& value) override;
    Qt::ItemFlags Flags(const SourceItem& item) const override;
    QAbstractItemDelegate* CreateDelegate(QObject* parent) override;

private:
    BoundProperty m_binding;
};

} // namespace GUI::DataGrid
