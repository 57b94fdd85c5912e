#pragma once
// The actions of one device, opened with the device's ID: a grid of the device's effective actions
// in slot order, and OK, Add, Edit and Remove. A paging station whose kind has device actions asks
// first whether the command means its own action or the one of every device of its type (the
// override dialog). Actions open in the action editor form. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/pages/forms/DeviceActionRules.h"

#include <QCoro/QCoroTask>

#include <memory>

class QPushButton;

namespace Views::Common {

class DeviceActionsEditor : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    explicit DeviceActionsEditor(QWidget* parent = nullptr);
    ~DeviceActionsEditor() override;

    const DevicePtr& EditDevice() const { return m_editDevice; }
    /// Refreshes for the new device.
    void SetEditDevice(DevicePtr value);
    const QList<ActionPtr>& Actions() const { return m_actions; }
    const ActionPtr& CurrentlySelectedAction() const { return m_selected; }
    void SetCurrentlySelectedAction(ActionPtr value);
    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }

    /// Builds the device's actions again and lists them in order.
    void Refresh();

    void btnOK_Click();
    void btnAddDeviceAction_Click() { run(DeviceActionRules::Command::Add); }
    void btnEditDeviceAction_Click() { run(DeviceActionRules::Command::Edit); }
    void grdDeviceActions_DoubleClick() { btnEditDeviceAction_Click(); }
    void btnRemoveDeviceAction_Click() { run(DeviceActionRules::Command::Remove); }

signals:
    /// A queued command has run to its end (done, refused or failed).
    void CommandFinished();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void run(DeviceActionRules::Command command);
    void addDeviceAction();
    void addDefaultAction();
    void editAction(const ActionPtr& action);
    DevicePtr defaultDeviceOfType() const;
    QCoro::Task<> overrideChoiceAsync(ActionPtr action, DeviceActionRules::Command command);
    QCoro::Task<> deleteActionAsync(ActionPtr action);

    DevicePtr m_editDevice;
    QList<ActionPtr> m_actions;
    ActionPtr m_selected;
    GUI::DataGrid::QivDataGrid* m_grid;
};

} // namespace Views::Common
