#pragma once
// The editor of a measurement entry's external point in the monitor-test grid: a list of "None"
// and the test's external points, written back as the chosen position (0 for none).

#include <QStyledItemDelegate>

#include <functional>

namespace Controls::Devices::MonTest {

class ExternalPointDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// `choices` gives the texts of the points, in order, at each edit.
    ExternalPointDelegate(std::function<QStringList()> choices, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// The role whose data is the position of the entry's point in the choices (0 for none).
    static constexpr int PositionRole = Qt::UserRole + 1;

private:
    std::function<QStringList()> m_choices;
};

} // namespace Controls::Devices::MonTest
