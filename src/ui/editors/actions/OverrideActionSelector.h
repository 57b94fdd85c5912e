#pragma once
// The dialog that asks, for one action slot of a device, whether the operator means the action of
// this device or the action shared by every device of its type (the type's default device). The
// caller shows it and, when the primary button closed it, reads SelectedType.
//
// Built for an action of the default device, it edits the device's own twin of that action (same
// entry code and logic input); without one, construction fails with "Could not find action".
// UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"

#include <QMetaObject>

#include <memory>

class QLabel;
class QRadioButton;

namespace Controls::Devices {

class OverrideActionSelector : public Platform::ContentDialog {
    Q_OBJECT

public:
    enum class SelectedActionType { Specific = 0, Default = 1 };
    Q_ENUM(SelectedActionType)
    enum class ActionMode { AddEdit = 0, Delete = 1 };
    Q_ENUM(ActionMode)

    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    /// Throws std::runtime_error("Could not find action") for an action of a default device whose
    /// twin on `editDevice` is missing.
    OverrideActionSelector(DevicePtr editDevice, const ActionPtr& deviceAction, ActionMode mode, QWidget* parent = nullptr);
    ~OverrideActionSelector() override;

    SelectedActionType SelectedType() const { return m_selectedType; }
    ActionMode Mode() const { return m_mode; }
    const ActionPtr& EditAction() const { return m_editAction; }
    const DevicePtr& EditDevice() const { return m_editDevice; }
    /// The type-wide action EditAction overrides, or none.
    ActionPtr OverriddenAction() const;
    bool HasDeviceAction() const;
    bool HasDefaultAction() const;

    QRadioButton* SpecificAction() const { return m_specific; }
    QRadioButton* DefaultAction() const { return m_default; }
    QLabel* SpecificDeviceLabel() const { return m_specificDevice; }
    QLabel* SpecificDeviceActionLabel() const { return m_specificDeviceAction; }
    QLabel* DefaultDeviceLabel() const { return m_defaultDevice; }
    QLabel* DefaultDeviceActionLabel() const { return m_defaultDeviceAction; }

    /// Shows the devices and actions again.
    void RefreshLabels();

private:
    void onChecked();
    void refreshPrimaryButton();

    DevicePtr m_editDevice;
    ActionPtr m_editAction;
    ActionMode m_mode;
    SelectedActionType m_selectedType = SelectedActionType::Specific;
    QMetaObject::Connection m_actionConnection;
    QMetaObject::Connection m_overriddenConnection;
    QRadioButton* m_specific;
    QRadioButton* m_default;
    QLabel* m_specificDevice;
    QLabel* m_specificDeviceAction;
    QLabel* m_defaultDevice;
    QLabel* m_defaultDeviceAction;
};

} // namespace Controls::Devices
