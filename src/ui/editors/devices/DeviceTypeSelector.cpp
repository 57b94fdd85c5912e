/*
 * Builds one counter row for each offered device type, shows the rows in a three-column grid and
 * enables the primary button from their counts. Setting a context filters the type enumeration by
 * sound-card category and passes the result to SetDeviceTypes, which replaces the rows, their
 * change connections and the grid's source together. Edits travel from the spin box through the
 * delegate and the Number column's setter into the counter, whose change notification re-evaluates
 * the button. Selection runs both ways between the grid and m_selected, and an equality check in
 * the setter ends the loop.
 */
#include "ui/editors/devices/DeviceTypeSelector.h"

#include "config/root/Morv.h"
#include "core/types/EnumDisplayNames.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/framework/grid/QivCellDelegate.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaEnum>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace Controls {

namespace {

using Devices::DeviceTypeCounter;
using GUI::DataGrid::QivDataGridTemplateColumn;
using GUI::DataGrid::SourceItem;

// Null when the item holds no object or one of another class, so each column callback tests the
// result before using it.
DeviceTypeCounter* counterOf(const SourceItem& item) { return qobject_cast<DeviceTypeCounter*>(item.Object); }

// The count's editor: whole numbers from 0, its text selected whenever it takes the focus so
// that the operator types over it.
class CountBox : public QSpinBox {
public:
    explicit CountBox(QWidget* parent) : QSpinBox(parent)
    {
        setRange(0, std::numeric_limits<int>::max());
        setObjectName(QStringLiteral("DeviceNumBox"));
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QSpinBox::focusInEvent(event);
        // Deferred to the next event loop pass because the mouse press that gives the focus also
        // places the cursor, which would drop a selection made here. With this as the context, the
        // call is cancelled if the editor is destroyed first.
        QTimer::singleShot(0, this, [this] { selectAll(); });
    }
};

class CountDelegate : public GUI::DataGrid::QivCellDelegate {
public:
    using QivCellDelegate::QivCellDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new CountBox(parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast relies on createEditor returning nothing but a CountBox.
        static_cast<QSpinBox*>(editor)->setValue(index.data(Qt::EditRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* box = static_cast<QSpinBox*>(editor);
        // Turns text still being typed into the box's value first, so that closing the editor
        // without pressing Enter stores what is on screen.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    }
};

// A count the operator typed: a whole number from 0, else nothing.
std::optional<qint32> countOf(const QVariant& value)
{
    bool ok = false;
    // Parsing as 64 bits lets the range check below see numbers too large for qint32: "3000000000"
    // parses but is refused, " 12 " gives 12, and "", "2.5" and "-1" give nothing.
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (!ok || number < 0 || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

} // namespace

DeviceTypeSelector::DeviceTypeSelector(QWidget* parent) : ContentDialog(parent), m_grid(new GUI::DataGrid::QivDataGrid(ContentArea()))
{
    setObjectName(QStringLiteral("me"));
    SetTitle(QStringLiteral("Select Device Types"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_grid->setObjectName(QStringLiteral("grdDeviceTypes"));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->AddColumn(std::make_unique<QivDataGridTemplateColumn>(QStringLiteral("Device Type"), [](const SourceItem& item, int role) {
        DeviceTypeCounter* counter = counterOf(item);
        return counter && role == Qt::DisplayRole ? QVariant(Types::EnumDisplayNames::friendlyName(counter->DeviceType())) : QVariant();
    }));
    m_grid->AddColumn(std::make_unique<QivDataGridTemplateColumn>(QStringLiteral("Category"), [](const SourceItem& item, int role) {
        DeviceTypeCounter* counter = counterOf(item);
        return counter && role == Qt::DisplayRole ? QVariant(counter->DeviceCategory()) : QVariant();
    }));
    m_grid->AddColumn(std::make_unique<QivDataGridTemplateColumn>(
        QStringLiteral("Number"),
        [](const SourceItem& item, int role) {
            DeviceTypeCounter* counter = counterOf(item);
            // The delegate fills its editor from EditRole, so this column answers that role as
            // well as DisplayRole.
            return counter && (role == Qt::DisplayRole || role == Qt::EditRole) ? QVariant(counter->NumberOfDevices()) : QVariant();
        },
        [](QObject* owner) {
            auto* delegate = new CountDelegate(owner);
            delegate->setObjectName(QStringLiteral("ColDeviceNum"));
            return delegate;
        },
        [](const SourceItem& item, const QVariant& value) {
            DeviceTypeCounter* counter = counterOf(item);
            const std::optional<qint32> count = countOf(value);
            // Returning false leaves the counter's previous count in place when the text is not a
            // valid count.
            if (!counter || !count)
                return false;
            counter->SetNumberOfDevices(*count);
            return true;
        }));
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // ColDeviceNum is 2 because the Number column is the third one added; inserting a column
    // before it means changing the constant and the two stretch indexes above.
    m_grid->setColumnWidth(ColDeviceNum, 90);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The grid hands back a bare pointer, so the owning shared pointer is looked up in
        // m_counters. With nothing selected, or an object not in the list, row stays null and the
        // current selection is cleared.
        const QObject* chosen = m_grid->SelectedItem().Object;
        CounterPtr row;
        if (m_counters)
            for (const CounterPtr& counter : *m_counters)
                if (counter.get() == chosen)
                    row = counter;
        SetCurrentlySelectedDeviceType(std::move(row));
    });
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(560, 520);
    evaluatePrimaryButton();
}

DeviceTypeSelector::~DeviceTypeSelector()
{
    // Callers can hold the counters beyond the dialog's life. Disconnecting here, while the
    // members still exist, keeps a late count change from running the lambda during the base
    // classes' destruction.
    for (const auto& connection : m_counterConnections)
        disconnect(connection);
}

void DeviceTypeSelector::SetContext(Repositories::IMorvContext* value)
{
    if (m_context == value)
        return;
    m_context = value;
    emit ContextChanged();
    if (!m_context)
        return;
    // Every type the system's sound card gives a category, in declaration order.
    QList<Types::DeviceTypes> offered;
    const std::shared_ptr<ConfigurationObjects::Morv> system = m_context->ConfigSystem();
    const QMetaEnum types = QMetaEnum::fromType<Types::DeviceTypes>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = static_cast<Types::DeviceTypes>(types.value(i));
        // An empty category is the sign that the card does not offer the type, so the same lookup
        // both filters the rows and later fills the Category column.
        if (!DeviceTypeCounter::GetDeviceCategory(type, system.get()).isEmpty())
            offered.append(type);
    }
    SetDeviceTypes(std::move(offered));
    evaluatePrimaryButton();
}

void DeviceTypeSelector::SetDeviceTypes(std::optional<QList<Types::DeviceTypes>> value)
{
    m_deviceTypes = std::move(value);
    emit DeviceTypesChanged();

    // The old rows are detached before they are released, since a caller may still hold one and
    // change its count.
    for (const auto& connection : m_counterConnections)
        disconnect(connection);
    m_counterConnections.clear();
    // Cleared directly and not through the setter, so the outgoing row keeps its count even in
    // single-selection mode.
    m_selected.reset();
    m_counters.reset();
    if (m_deviceTypes) {
        // The local pointer holds the system only while the rows are built. The counters keep a
        // bare pointer and read the category later, so the system has to outlive that first read.
        const std::shared_ptr<ConfigurationObjects::Morv> system = m_context ? m_context->ConfigSystem() : nullptr;
        QList<CounterPtr> counters;
        counters.reserve(m_deviceTypes->size());
        for (const Types::DeviceTypes type : *m_deviceTypes) {
            auto counter = std::make_shared<DeviceTypeCounter>(system.get(), type);
            m_counterConnections.append(connect(counter.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this] {
                evaluatePrimaryButton();
                m_grid->viewport()->update();
            }));
            counters.append(std::move(counter));
        }
        m_counters = std::move(counters);
    }
    // No list at all gives the grid a null source, while an empty list gives it a source without
    // rows.
    m_grid->SetBaseItemsSource(m_counters ? GUI::DataGrid::FixedSourceList::Of(*m_counters) : nullptr);
    emit DeviceTypeCountersChanged();
    evaluatePrimaryButton();
}

void DeviceTypeSelector::SetCurrentlySelectedDeviceType(CounterPtr value)
{
    // Also ends the round trip: SetSelectedItem below raises selectionChanged, which calls back
    // with the row that m_selected already holds.
    if (m_selected == value)
        return;
    CounterPtr previous = std::exchange(m_selected, std::move(value));
    if (m_singleSelection) {
        // Moving from row A to row B takes A from 1 to 0 and then B from 0 to 1, so exactly these
        // two counts change. Clearing the selection only zeroes A, which leaves the primary button
        // without a count to enable it.
        if (previous)
            previous->SetNumberOfDevices(0);
        if (m_selected)
            m_selected->SetNumberOfDevices(1);
    }
    // Needed when code rather than the operator changes the selection; after a click the grid
    // already agrees and is left alone.
    if (m_grid->SelectedItem().Object != m_selected.get())
        m_grid->SetSelectedItem(m_selected ? GUI::DataGrid::SourceList::itemOf(m_selected) : SourceItem{});
    emit CurrentlySelectedDeviceTypeChanged();
}

void DeviceTypeSelector::SetSingleSelectionMode(bool value)
{
    // Affects the column and later selections only: counts already entered and the current row are
    // not touched.
    m_singleSelection = value;
    applyCountColumn();
}

void DeviceTypeSelector::showEvent(QShowEvent* event)
{
    ContentDialog::showEvent(event);
    applyCountColumn();
}

void DeviceTypeSelector::applyCountColumn() { m_grid->setColumnHidden(ColDeviceNum, m_singleSelection); }

void DeviceTypeSelector::evaluatePrimaryButton()
{
    // Counts of 0, 3 and 0 enable the button; all zeros, an empty list or no list disable it.
    bool any = false;
    if (m_counters)
        for (const CounterPtr& counter : *m_counters)
            any = any || counter->NumberOfDevices() != 0;
    SetIsPrimaryButtonEnabled(any);
}

} // namespace Controls

#include "moc_DeviceTypeSelector.cpp"
