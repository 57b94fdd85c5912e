#pragma once
// Gives a device whose address cannot be reached a new IP address: one the operator types, or the
// system's next free address. "OK" is enabled only for an address that can be stored as it is: a
// typed text in its canonical written form, or a calculated text that is an address at all (a
// device without a root, or a root with no free address left, has none). On "OK" the device's IP
// is changed before the dialog's task completes; any other close changes nothing.

#include "config/Forward.h"
#include "core/Forward.h"
#include "platform/ContentDialog.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Controls {

class UnreachableIPResolverDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    explicit UnreachableIPResolverDialog(DevicePtr device, QWidget* parent = nullptr);

    const DevicePtr& EditDevice() const { return m_editDevice; }
    ConfigurationObjects::IMorv* ParentSystem() const { return m_parentSystem; }

    /// Whether `text` is an IPv4 address written as the address writes itself (no leading
    /// zeros, four parts).
    static bool IsCanonicalAddress(const QString& text);

    /// Runs whenever a choice or the typed text changes, and when the typed box loses focus.
    void EnableOkButton();

protected:
    void OnClosing(Platform::ContentDialogResult result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DevicePtr m_editDevice;
    ConfigurationObjects::IMorv* m_parentSystem;
    QRadioButton* m_rdoNewIPAddress;
    QRadioButton* m_rdoCalculatedIPAddress;
    QLabel* m_lblCalculatedIPAddress;
    QLineEdit* m_edtCalculatedIPAddress;
    QLabel* m_lblNewIPAddress;
    QLineEdit* m_edtNewIPAddress;
};

} // namespace Controls
