#pragma once
// The discovered devices page of an online system: the devices the controller finds and the
// configuration lacks (NewDevicesGrid, the process-wide list of DeviceDiscovery) and the
// configured devices (myDataGrid, one resolve button per row, tagged with its device).
//
// The page polls once when it gets its context, then at every tick of its refresh timer (60 s)
// and at every press of the refresh button; a poll is queued and not waited for, so polls may
// overlap, and the merge of one answer runs to its end. Unloading stops the timer for good; a
// page that has gone merges no answer that arrives after it.
//
// A double click on a new device adds it to the configuration or links it to a configured one
// (type choice for the main and backup amplifier pairs, owning group where the type needs one);
// a double click on a configured device opens its form; the resolve button gives a configured
// device a new address and tells the controller. Each needs the installer role. Dialogs show one
// at a time (ShowSingleAsync); questions and dialogs are queued on the page. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/monitor/devices/DeviceDiscovery.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <memory>
#include <optional>

class QComboBox;
class QPushButton;

namespace Platform {
class ContentDialog;
class IContentDialogHost;
enum class ContentDialogResult;
} // namespace Platform

namespace Views::ActivityMonitor {

class DevicesView : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using DevicePtr = DeviceDiscovery::DevicePtr;
    using DeviceClassPtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

    /// What the page reports when the signed-in user lacks the installer role.
    static constexpr const char* NoUser = "There is no user logged in to perform this operation";

    explicit DevicesView(QWidget* parent = nullptr);
    ~DevicesView() override;

    bool RequiresConnection() const override { return true; }
    /// The base's, then the configured devices' grid and a refresh.
    void ApplyContext(ContextPtr context) override;
    /// Unloading: the timer stops for good.
    void OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e) override;

    GUI::DataGrid::QivDataGrid& NewDevicesGrid() const { return *m_newDevicesGrid; }
    GUI::DataGrid::QivDataGrid& MyDataGrid() const { return *m_myDataGrid; }
    QPushButton& BtnRefresh() const { return *m_btnRefresh; }
    /// The poll timer; tests shorten it.
    QTimer& RefreshTimer() { return m_refreshTimer; }
    DeviceDiscovery& Discovery() const { return *m_discovery; }

    /// Fills the lookups and queues a poll (online only).
    void RefreshDiscoveredDevices();
    void btnRefresh_Click() { RefreshDiscoveredDevices(); }
    void RefreshTimer_Tick() { RefreshDiscoveredDevices(); }
    void DevicesView_Unloaded();
    void myNewDataGrid_DoubleClick();
    void myDataGrid_DoubleClick();

    // ---- adding a found device ----
    /// Role check, the type choice for a main-or-backup amplifier, then the add-or-replace dialog.
    void EditNewDevice(const DevicePtr& entry);
    /// Carries out the add-or-replace dialog's choice; the configuration raises
    /// "GroupedOutputsList" (without getting dirty) whatever was chosen.
    void deviceSelector_Closed(Controls::Devices::DeviceAddEditSelectorDialog& dialog, Platform::ContentDialogResult result);
    /// Shows the owner chooser (owned by the call) and gives `added` the chosen group.
    QCoro::Task<> EnsureOwnerSelection(Platform::ContentDialog* dialog, QComboBox* combo, DevicePtr added);

    // ---- configured devices ----
    /// Opens the device's form.
    void EditConfigDevice(const DevicePtr& device);
    /// The resolve button of the row whose device `tag` holds.
    void btnResolveIP_Click(const GUI::DataGrid::SourceItem& tag);
    /// Sends the device's new address to the controller and drops it from the new devices.
    void SendDownResolveMessage(const DeviceClassPtr& device);

signals:
    /// Queued work the page started has ended (tests wait for it).
    void CommandFinished();

private:
    template <class Work>
    void queue(Work work);
    bool userIsInstaller();
    std::shared_ptr<Platform::IContentDialogHost> dialogHost();
    QCoro::Task<> editNewDeviceAsync(DevicePtr entry, bool chooseType);
    QCoro::Task<> linkDanteBridgeAsync(DeviceClassPtr target, DevicePtr entry, QString key);
    QCoro::Task<> resolveAsync(DeviceClassPtr device);
    QCoro::Task<> sendResolveAsync(DeviceClassPtr device, std::optional<QString> mac, QString ip);
    void linkTo(const DevicePtr& target, const DevicePtr& entry, const QString& key);
    void addAsNew(const DevicePtr& entry, const QString& key);
    void openForm(qint32 id);

    std::shared_ptr<DeviceDiscovery> m_discovery = std::make_shared<DeviceDiscovery>();
    QTimer m_refreshTimer;
    bool m_unloaded = false;
    GUI::DataGrid::QivDataGrid* m_newDevicesGrid;
    GUI::DataGrid::QivDataGrid* m_myDataGrid;
    QPushButton* m_btnRefresh;
};

} // namespace Views::ActivityMonitor
