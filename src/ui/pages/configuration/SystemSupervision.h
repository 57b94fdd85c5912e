#pragma once
// Fault supervision of the configuration: the generic, specific, device-type and device fault
// descriptions of the root's fault manager and its SNMP trap receivers, each list in its own grid
// with Add (the new entry selected, its first cell open for input) and Remove (after the deletion
// question). The manager keeps each fault key once, so adding again while a new entry still has
// the empty key selects and opens that entry. Without a fault manager the buttons do nothing.
// UI thread only.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <vector>

namespace Views::Configuration {

class SystemSupervision : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using Manager = ConfigurationObjects::Faults::FaultDescriptionManager;
    using ManagerPtr = std::shared_ptr<Manager>;

    /// One list of the manager: its grid and what adds to it and removes from it.
    struct ListRow {
        const char* GridName;
        const char* Title;
        std::vector<std::pair<const char*, const char*>> Columns; // header, property
        std::function<std::shared_ptr<GUI::DataGrid::SourceList>(const std::shared_ptr<void>& owner, Manager&)> Items;
        std::function<GUI::ViewModelPtr(Manager&)> Add;
        std::function<void(Manager&, const GUI::ViewModelPtr&)> Remove;
    };
    /// The five lists, in the order shown.
    static const std::vector<ListRow>& Rows();

    explicit SystemSupervision(QWidget* parent = nullptr);
    ~SystemSupervision() override;

    void ApplyContext(ContextPtr context) override;

    /// The manager of the open configuration, or none.
    Manager* FaultManager() const;
    GUI::DataGrid::QivDataGrid* Grid(const QString& gridName) const;
    /// Adds a new entry to the list of `row` (an index into Rows()), selects it and edits it.
    void Add(std::size_t row);
    /// Asks, then removes the entry selected in the grid of `row`; nothing without a selection.
    void Remove(std::size_t row);

signals:
    /// A queued removal has run to its end.
    void CommandFinished();

private:
    QCoro::Task<> removeAsync(std::size_t row, GUI::ViewModelPtr item);

    std::vector<GUI::DataGrid::QivDataGrid*> m_grids;
};

} // namespace Views::Configuration
