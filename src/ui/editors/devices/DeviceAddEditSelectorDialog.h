#pragma once
// The dialog shown for a device found on the network: add it as a new device (AddNewDevice), or
// let it replace one of the configured devices of its type (ReplaceDevices, ReplaceDevice). The
// primary button is enabled once one of the two is chosen; choosing to add clears the device to
// replace. The caller reads AddNewDevice and ReplaceDevice after the primary button. UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"
#include "platform/ContentDialog.h"

#include <QList>

#include <memory>

class QCheckBox;
class QListWidget;

namespace Controls::Devices {

class DeviceAddEditSelectorDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    /// Offers the devices of `system` whose type is the found device's (both unset count as the same).
    DeviceAddEditSelectorDialog(ConfigurationObjects::IMorv* system, DevicePtr editDevice, QWidget* parent = nullptr);
    ~DeviceAddEditSelectorDialog() override;

    const DevicePtr& EditDevice() const { return m_editDevice; }
    const QList<DevicePtr>& ReplaceDevices() const { return m_replaceDevices; }
    void SetReplaceDevices(QList<DevicePtr> value);
    const DevicePtr& ReplaceDevice() const { return m_replaceDevice; }
    /// A device that is not among ReplaceDevices is still taken; none clears the choice.
    void SetReplaceDevice(DevicePtr value);
    bool AddNewDevice() const { return m_addNewDevice; }
    void SetAddNewDevice(bool value);

    QListWidget* ReplaceList() const { return m_list; }
    QCheckBox* AddNewBox() const { return m_addNew; }

signals:
    void ReplaceDevicesChanged();
    void ReplaceDeviceChanged();
    void AddNewDeviceChanged();

private:
    void evaluatePrimaryButton();
    void fillList();

    DevicePtr m_editDevice;
    QList<DevicePtr> m_replaceDevices;
    DevicePtr m_replaceDevice;
    bool m_addNewDevice = false;
    QCheckBox* m_addNew;
    QListWidget* m_list;
};

} // namespace Controls::Devices
