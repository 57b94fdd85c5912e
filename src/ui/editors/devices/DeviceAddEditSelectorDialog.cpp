/*
 * Keeps the choice between adding a device and replacing a configured one in step with a check box
 * and a list. Input from the operator and calls from code take the same path: the widgets' signals
 * call SetAddNewDevice and SetReplaceDevice, which store the value, move the widget with its
 * signals blocked, emit the change and evaluate the primary button again.
 */
#include "ui/editors/devices/DeviceAddEditSelectorDialog.h"

#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Controls::Devices {

DeviceAddEditSelectorDialog::DeviceAddEditSelectorDialog(ConfigurationObjects::IMorv* system, DevicePtr editDevice, QWidget* parent)
    : ContentDialog(parent), m_editDevice(std::move(editDevice)), m_addNew(new QCheckBox(QStringLiteral("Add as a new device"), ContentArea())),
      m_list(new QListWidget(ContentArea()))
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(QStringLiteral("Add or Replace Device"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    SetIsPrimaryButtonEnabled(false);
    m_addNew->setObjectName(QStringLiteral("ChkAddNewDevice"));
    m_list->setObjectName(QStringLiteral("LstReplaceDevices"));
    auto* prompt = new QLabel(QStringLiteral("Or replace this configured device:"), ContentArea());
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_addNew);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    connect(m_addNew, &QCheckBox::toggled, this, [this](bool on) { SetAddNewDevice(on); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that the list has no current row and becomes a null device.
        SetReplaceDevice(row >= 0 && row < m_replaceDevices.size() ? m_replaceDevices.at(row) : nullptr);
    });

    QList<DevicePtr> sameType;
    // Without a system or a found device the list stays empty, and only adding is on offer.
    if (system && m_editDevice) {
        const auto type = m_editDevice->Type();
        for (const DevicePtr& device : system->DeviceList())
            if (device && device->Type() == type)
                sameType.append(device);
    }
    SetReplaceDevices(std::move(sameType));
    resize(420, 400);
}

DeviceAddEditSelectorDialog::~DeviceAddEditSelectorDialog() = default;

void DeviceAddEditSelectorDialog::SetReplaceDevices(QList<DevicePtr> value)
{
    m_replaceDevices = std::move(value);
    fillList();
    emit ReplaceDevicesChanged();
}

void DeviceAddEditSelectorDialog::fillList()
{
    // Clearing and selecting rows would report row changes, and the connected handler would
    // overwrite m_replaceDevice with them.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const DevicePtr& device : m_replaceDevices) {
        auto* entry = new QListWidgetItem(device ? device->DisplayString() : QString(), m_list);
        entry->setData(Qt::UserRole, QVariant::fromValue(device));
    }
    // The chosen device survives a new list that does not contain it: the index is then -1 and no
    // row is shown as current.
    m_list->setCurrentRow(int(m_replaceDevices.indexOf(m_replaceDevice)));
}

void DeviceAddEditSelectorDialog::SetReplaceDevice(DevicePtr value)
{
    if (m_replaceDevice != value) {
        m_replaceDevice = std::move(value);
        const int row = m_replaceDevice ? int(m_replaceDevices.indexOf(m_replaceDevice)) : -1;
        // After a click in the list the row is already right; it is moved only when the choice
        // came from code.
        if (m_list->currentRow() != row) {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
            // Removes the highlight too, so that no row looks chosen when there is no device to
            // replace.
            if (row < 0)
                m_list->clearSelection();
        }
        emit ReplaceDeviceChanged();
    }
    // Outside the comparison, so the button is brought up to date even when the device did not
    // change.
    evaluatePrimaryButton();
}

void DeviceAddEditSelectorDialog::SetAddNewDevice(bool value)
{
    if (m_addNewDevice != value) {
        m_addNewDevice = value;
        if (m_addNew->isChecked() != value) {
            const QSignalBlocker blocker(m_addNew);
            m_addNew->setChecked(value);
        }
        emit AddNewDeviceChanged();
        // Comes after the signal, so a listener to AddNewDeviceChanged can still see the old
        // ReplaceDevice; ReplaceDeviceChanged follows if there was one to clear.
        if (value)
            SetReplaceDevice(nullptr);
    }
    evaluatePrimaryButton();
}

void DeviceAddEditSelectorDialog::evaluatePrimaryButton() { SetIsPrimaryButtonEnabled(m_addNewDevice || m_replaceDevice != nullptr); }

} // namespace Controls::Devices

#include "moc_DeviceAddEditSelectorDialog.cpp"
