/*
 * Builds one grid with Add and Remove buttons for each entry of a static table, and lets that
 * table's functions do the work on the fault manager. The index into the table is also the index
 * into the page's grids, and the button handlers carry it, so both must keep the same order.
 * Applying a context fills the grids. Add changes the manager at once and queues only the opening
 * of the cell, while Remove queues a coroutine that asks first. The manager is looked up from the
 * current context for each operation and is not stored.
 */
#include "ui/pages/configuration/SystemSupervision.h"

#include "config/actions/SnmpEndpoint.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::Faults::FaultDescription;
using Manager = SystemSupervision::Manager;
using Kind = Types::FaultDescriptionType;
namespace DG = GUI::DataGrid;

// Turns the raw object pointer of a grid item into a shared one, so the entry can outlive its row
// while a question is open. Gives null for an empty item or an object of another type. The object
// must already be owned by a shared_ptr, otherwise shared_from_this throws.
GUI::ViewModelPtr objectOf(const DG::SourceItem& item)
{
    auto* object = qobject_cast<GUI::QivViewModelBase*>(item.Object);
    return object ? std::static_pointer_cast<GUI::QivViewModelBase>(object->shared_from_this()) : nullptr;
}

/// The device ID of a description, empty for the system itself: the ID that stands for the system
/// (2147483647) is no number an operator knows. The Device column beside it names the device.
class FaultDeviceIdColumn : public DG::QivDataGridTextColumn {
public:
    using QivDataGridTextColumn::QivDataGridTextColumn;
    // Blanks only the displayed text: a description with ID 2147483647 shows an empty cell, while
    // other roles, such as the edit role, still get the value of the base column.
    QVariant Data(const DG::SourceItem& item, int role) const override
    {
        QVariant value = QivDataGridTextColumn::Data(item, role);
        if (role == Qt::DisplayRole) {
            auto* description = qobject_cast<FaultDescription*>(item.Object);
            if (description && description->FaultDeviceID() == Manager::DEVICE_ID_LOCAL_SYSTEM)
                return QString();
        }
        return value;
    }
};

/// A description row: the manager's list, the description's kind and the list's operations.
template <class List, class AddOp, class RemoveOp>
SystemSupervision::ListRow descriptions(const char* grid, const char* title, std::vector<std::pair<const char*, const char*>> columns,
                                        List list, Kind kind, AddOp add, RemoveOp remove)
{
    // The member pointers select the manager's list and operations for one kind. The lambdas
    // capture them by value because they live on in the static table after this call has returned.
    return {grid, title, std::move(columns),
            [list](const std::shared_ptr<void>& owner, Manager& manager) { return DG::SourceList::Of(owner, (manager.*list)()); },
            [list, kind, add](Manager& manager) -> GUI::ViewModelPtr {
                auto description = std::make_shared<FaultDescription>(&manager, kind);
                (manager.*add)(description);
                // The manager keeps each key once: a second new entry while the first still has the
                // empty key is that first one, which is then selected and opened instead.
                for (const auto& held : (manager.*list)()) {
                    // Matches the new object itself or an equal one already held. For example,
                    // with an untouched new entry A in the list, a second Add creates B; B equals
                    // A, so A is returned and B is dropped.
                    if (held == description || held->Equals(*description))
                        return held;
                }
                // The list holds neither the new description nor an equal one; the page's Add then
                // leaves the selection alone.
                return nullptr;
            },
            [remove](Manager& manager, const GUI::ViewModelPtr& item) {
                // An item that is not a fault description is ignored.
                if (auto description = std::dynamic_pointer_cast<FaultDescription>(item))
                    (manager.*remove)(description);
            }};
}

} // namespace

const std::vector<SystemSupervision::ListRow>& SystemSupervision::Rows()
{
    // Built on the first call and shared by all pages of this type. The functions take the manager
    // as an argument, so the table holds no state of a particular configuration.
    static const std::vector<ListRow> rows{
        descriptions("GrdGenericFaultDescriptions", "Generic Fault Descriptions",
                     {{"Fault Type", "FaultType"}, {"Description", "Description"}}, &Manager::GenericDescriptions, Kind::Generic,
                     &Manager::AddGenericDescription, &Manager::RemoveGenericDescription),
        descriptions("GrdSpecificFaultDescriptions", "Specific Fault Descriptions",
                     {{"Fault Type", "FaultType"}, {"Fault Number", "FaultNumber"}, {"Description", "Description"}},
                     &Manager::SpecificDescriptions, Kind::Specific, &Manager::AddSpecificDescription,
                     &Manager::RemoveSpecificDescription),
        descriptions("GrdDeviceTypeSpecificFaultDescriptions", "Device Type Fault Descriptions",
                     {{"Device Type", "DeviceFaultType"}, {"Fault Type", "FaultType"}, {"Fault Number", "FaultNumber"},
                      {"Description", "Description"}},
                     &Manager::DeviceTypeSpecificDescriptions, Kind::DevTypeSpecific, &Manager::AddDeviceTypeSpecificDescription,
                     &Manager::RemoveDeviceTypeSpecificDescription),
        descriptions("GrdDeviceSpecificFaultDescriptions", "Device Fault Descriptions",
                     {{"Device ID", "FaultDeviceID"}, {"Device", "FaultDeviceName"}, {"Fault Type", "FaultType"},
                      {"Fault Number", "FaultNumber"}, {"Description", "Description"}},
                     &Manager::DeviceSpecificDescriptions, Kind::DevSpecific, &Manager::AddDeviceSpecificDescription,
                     &Manager::RemoveDeviceSpecificDescription),
        ListRow{"GrdSnmpEndpoints", "SNMP Trap Receivers",
                {{"IP Address", "IPAddressString"}, {"Port", "PortString"}, {"Community", "Community"}},
                [](const std::shared_ptr<void>& owner, Manager& manager) { return DG::SourceList::Of(owner, manager.SnmpEndpoints()); },
                [](Manager& manager) -> GUI::ViewModelPtr {
                    // Returned directly, without the search for an equal entry that the fault
                    // descriptions need.
                    auto endpoint = ConfigurationObjects::SnmpEndpoint::NewEndpoint();
                    manager.AddSnmpEndpoint(endpoint);
                    return endpoint;
                },
                [](Manager& manager, const GUI::ViewModelPtr& item) {
                    if (auto endpoint = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::ISnmpEndpoint>(item))
                        manager.RemoveSnmpEndpoint(endpoint);
                }},
    };
    return rows;
}

SystemSupervision::SystemSupervision(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("SystemSupervision"));
    SetTitle(tr("System Supervision"));
    // Created without a parent; the scroll area takes ownership when it receives the widget below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ListRow& row = rows[i];
        auto* title = new QLabel(QString::fromLatin1(row.Title), content);
        auto* grid = new DG::QivDataGrid(content);
        grid->setObjectName(QString::fromLatin1(row.GridName));
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setMinimumHeight(120);
        for (const auto& [header, property] : row.Columns) {
            // Compares the characters, not the pointers, as the property names are plain C
            // strings. Only the device ID column needs the special display.
            if (qstrcmp(property, "FaultDeviceID") == 0)
                grid->AddColumn(std::make_unique<FaultDeviceIdColumn>(QString::fromLatin1(header), QString::fromLatin1(property)));
            else
                grid->AddColumn(std::make_unique<DG::QivDataGridTextColumn>(QString::fromLatin1(header), QString::fromLatin1(property)));
        }
        // btnAddGenericFaultDescription ... from the grid's name.
        const QString subject = QString::fromLatin1(row.GridName).mid(3);
        auto* add = new QPushButton(tr("Add"), content);
        auto* remove = new QPushButton(tr("Remove"), content);
        // Drops the prefix and one plural s: GrdSnmpEndpoints gives SnmpEndpoints and then
        // btnAddSnmpEndpoint. Renaming a grid in the table therefore renames its buttons too.
        add->setObjectName(QStringLiteral("btnAdd") + subject.chopped(subject.endsWith(u's') ? 1 : 0));
        remove->setObjectName(QStringLiteral("btnRemove") + subject.chopped(subject.endsWith(u's') ? 1 : 0));
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(add, &QPushButton::clicked, this, [this, i] { Add(i); });
        connect(remove, &QPushButton::clicked, this, [this, i] { Remove(i); });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch(1);
        column->addWidget(title);
        column->addWidget(grid);
        column->addLayout(buttons);
        // Appended in table order, which is what makes a row index valid for both the table and
        // the grids.
        m_grids.push_back(grid);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

SystemSupervision::~SystemSupervision() = default;

// Null when there is no context, no configuration root, or a fault manager of another type. The
// result is a raw pointer that the page does not own, so callers fetch it again instead of keeping
// it across a wait.
SystemSupervision::Manager* SystemSupervision::FaultManager() const
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    return root ? dynamic_cast<Manager*>(root->FaultManager()) : nullptr;
}

// Linear search by object name; null when no grid has that name.
DG::QivDataGrid* SystemSupervision::Grid(const QString& gridName) const
{
    for (auto* grid : m_grids) {
        if (grid->objectName() == gridName)
            return grid;
    }
    return nullptr;
}

void SystemSupervision::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    Manager* manager = FaultManager();
    for (std::size_t i = 0; i < m_grids.size(); ++i) {
        // The root is handed over as the owner that goes with the manager's list. Without a
        // manager the grid gets an empty list in place of its previous one, so no entries of an
        // earlier configuration remain visible.
        if (manager)
            m_grids[i]->SetBaseItemsSource(Rows()[i].Items(root, *manager));
        else
            m_grids[i]->SetBaseItemsSource(DG::FixedSourceList::Of(GUI::ViewModelList{}));
    }
}

void SystemSupervision::Add(std::size_t row)
{
    Manager* manager = FaultManager();
    if (!manager || row >= m_grids.size())
        return;
    // May be an entry that was already in the list, so what follows must not assume a new row.
    const GUI::ViewModelPtr added = Rows()[row].Add(*manager);
    if (!added)
        return;
    DG::QivDataGrid* grid = m_grids[row];
    grid->SetSelectedItem(DG::SourceItem{QVariant(), added.get()});
    // Once the new row is laid out: make its first cell current and open it for input.
    const QPointer<DG::QivDataGrid> target(grid);
    // The lambda holds the entry by shared pointer because SourceItem carries only a raw one; this
    // keeps the object alive until the queued call runs, even if it is removed from the list
    // before then. The grid is guarded separately, as it can be destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [target, added] {
            if (!target)
                return;
            target->SetSelectedItem(DG::SourceItem{QVariant(), added.get()});
            // The row is taken from the selection, not from the end of the list, since the entry
            // may be an older one. With nothing selected, value(0) is an invalid index and the row
            // is -1.
            const int line = target->selectionModel()->selectedRows().value(0).row();
            const QModelIndex cell = target->model()->index(line, 0);
            target->setCurrentIndex(cell);
            target->edit(cell);
        },
        Qt::QueuedConnection);
}

void SystemSupervision::Remove(std::size_t row)
{
    if (!Context() || row >= m_grids.size())
        return;
    // The entry is fixed here, before the question, so moving the selection while the question is
    // open does not change what gets removed.
    const GUI::ViewModelPtr item = objectOf(m_grids[row]->SelectedItem());
    if (!item)
        return;
    QMetaObject::invokeMethod(
        this, [this, row, item] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(removeAsync(row, item)); },
        Qt::QueuedConnection);
}

// Both parameters are taken by value, so the coroutine frame keeps its own copies across the wait;
// a reference could dangle once the queued lambda is gone.
QCoro::Task<> SystemSupervision::removeAsync(std::size_t row, GUI::ViewModelPtr item)
{
    const QPointer<SystemSupervision> self(this);
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(item->DisplayString());
        const bool yes = co_await std::move(asked);
        if (yes && self) {
            // The manager is fetched only after the answer, because a pointer taken before the
            // wait might no longer be valid.
            if (Manager* manager = self->FaultManager())
                Rows()[row].Remove(*manager, item);
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error removing fault description"));
    }
    // Raised after a No or an error too, but not once the page has been destroyed.
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Configuration

#include "moc_SystemSupervision.cpp"
