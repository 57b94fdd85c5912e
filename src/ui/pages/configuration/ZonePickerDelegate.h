#pragma once
// Paints and edits the rows of the zone picker (ZonePickerModel). A device row shows the device's
// name, its zone filter (a line editor opened on a click, which writes the filter at every
// keystroke) and the buttons Select all and Clear all; a zone row is an indented check box. Every
// row is one height, so the view lays out thousands of rows at once. UI thread only.

#include <QRect>
#include <QStyledItemDelegate>

namespace Views::Configuration {

class ZonePickerDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int RowHeight = 28;
    static constexpr int ZoneIndent = 24;

    /// Where the parts of a device row go in `row`.
    struct DeviceRowLayout {
        QRect Name;
        QRect Filter;
        QRect SelectAll;
        QRect ClearAll;
    };
    static DeviceRowLayout LayoutDeviceRow(const QRect& row);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    /// The Select all (true) or Clear all (false) button of the device row `row` was clicked.
    void AllZonesRequested(int row, bool select);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

} // namespace Views::Configuration
