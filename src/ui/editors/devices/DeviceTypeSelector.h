#pragma once
// The dialog that asks which device types to add, and how many of each: one row per type the
// system's sound card offers (grdDeviceTypes), each with its category and a count (ColDeviceNum).
// In single-selection mode the operator picks one row instead; its count becomes 1 and the count
// column hides. The primary button is enabled while some row has a count.
//
// The caller sets Context (and SingleSelectionMode), shows the dialog and, after the primary
// button, reads DeviceTypeCounters or CurrentlySelectedDeviceType. UI thread only.

#include "core/types/DeviceEnumerations.h"
#include "platform/ContentDialog.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

namespace Controls {

namespace Devices {
class DeviceTypeCounter;
}

class DeviceTypeSelector : public Platform::ContentDialog {
    Q_OBJECT

public:
    using CounterPtr = std::shared_ptr<Devices::DeviceTypeCounter>;

    explicit DeviceTypeSelector(QWidget* parent = nullptr);
    ~DeviceTypeSelector() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    /// Offers the types of the context's system (none without one) and rebuilds the rows.
    void SetContext(Repositories::IMorvContext* value);
    const std::optional<QList<Types::DeviceTypes>>& DeviceTypes() const { return m_deviceTypes; }
    /// Rebuilds the rows, one per type with a count of 0; counts entered before are lost.
    void SetDeviceTypes(std::optional<QList<Types::DeviceTypes>> value);
    const std::optional<QList<CounterPtr>>& DeviceTypeCounters() const { return m_counters; }
    const CounterPtr& CurrentlySelectedDeviceType() const { return m_selected; }
    /// In single-selection mode the previous row's count becomes 0 and this one's 1.
    void SetCurrentlySelectedDeviceType(CounterPtr value);
    bool SingleSelectionMode() const { return m_singleSelection; }
    void SetSingleSelectionMode(bool value);

    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }
    /// The count column's index in the grid.
    static constexpr int ColDeviceNum = 2;

signals:
    void ContextChanged();
    void DeviceTypesChanged();
    void DeviceTypeCountersChanged();
    void CurrentlySelectedDeviceTypeChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void evaluatePrimaryButton();
    void applyCountColumn();

    QPointer<Repositories::IMorvContext> m_context;
    std::optional<QList<Types::DeviceTypes>> m_deviceTypes;
    std::optional<QList<CounterPtr>> m_counters;
    QList<QMetaObject::Connection> m_counterConnections;
    CounterPtr m_selected;
    bool m_singleSelection = false;
    GUI::DataGrid::QivDataGrid* m_grid;
};

} // namespace Controls
