#pragma once
// The devices page: every device of the open configuration that belongs to no other device, with a
// note below the list naming the devices that belong to another device of the list (so none of a
// loaded site goes unseen: "Floor 0 <4>, of Floor 0 <3>"), a free-text filter, adding devices by type and count, removing the selected device, opening a device
// in its editor or actions form, making a display identify itself and importing a CSV list. It
// changes the configuration in memory only; the shell's save sends it. Only Identify needs the
// controller.
//
// The commands that ask, pick a file or call the controller are queued and run as tasks that catch
// their own failures and report them with a fixed text. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Views::Configuration {

class DeviceFilterTexts;

class Devices : public Controls::Page::QivPageBase {
    Q_OBJECT
    Q_PROPERTY(QString DeviceFilterString READ DeviceFilterString WRITE SetDeviceFilterString NOTIFY DeviceFilterStringChanged)

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

    explicit Devices(QWidget* parent = nullptr);
    ~Devices() override;

    void ApplyContext(ContextPtr context) override;

    const QString& DeviceFilterString() const { return m_deviceFilterString; }
    /// A change filters the grid again.
    void SetDeviceFilterString(const QString& value);
    /// A new predicate over grid items, with the filter text as it is now.
    std::function<bool(const GUI::DataGrid::SourceItem&)> FilterDevice() const;

    GUI::DataGrid::QivDataGrid* GrdDevices() const { return m_grid; }
    QLineEdit* FilterBox() const { return m_filterBox; }

    // Handlers.
    void btnEditDevice_Click();
    void GrdDevices_OnDoubleTapped() { btnEditDevice_Click(); }
    void btnEditActions_Click(const DevicePtr& device);
    void btnAddNewDevice_Click();
    void btnRemoveDevice_Click();
    void btnIdentify_Click(const DevicePtr& device);
    void btnImportDevices_Click();

    /// The note on the devices that belong to another device; empty when there are none.
    QString UnlistedText() const;

    /// Whether the row of `device` offers Identify: display devices only.
    static bool OffersIdentify(ConfigurationObjects::Devices::Device& device);

signals:
    void DeviceFilterStringChanged();
    /// A queued command has run to its end (done, refused or failed).
    void CommandFinished();

private:
    std::shared_ptr<ConfigurationObjects::Morv> root() const;
    void showUnlisted();
    QCoro::Task<> addDevicesAsync();
    QCoro::Task<> removeDeviceAsync();
    QCoro::Task<> identifyAsync(DevicePtr device);
    QCoro::Task<> importDevicesAsync();
    template <class Work>
    void queue(Work work);

    QString m_deviceFilterString;
    /// The devices' texts the filter read, kept from one keystroke to the next.
    std::shared_ptr<DeviceFilterTexts> m_filterTexts;
    /// The root and the change count (see GUI::ChangeCount) the note below the list was written
    /// for: a refresh of the grid by the filter alone changes nothing the note names.
    const void* m_unlistedRoot = nullptr;
    std::optional<quint64> m_unlistedAt;
    QLineEdit* m_filterBox;
    GUI::DataGrid::QivDataGrid* m_grid;
    QLabel* m_unlisted;
};

} // namespace Views::Configuration
