#pragma once
// Stands in for the override dialog until the editor controls bring it: the members the device
// actions form uses. The answer is SelectedType when the dialog closes with its primary button.

#include "platform/ContentDialog.h"
#include "ui/pages/forms/DeviceActionRules.h"

#include <memory>

namespace ConfigurationObjects {
class MorvAction;
namespace Devices {
class Device;
}
} // namespace ConfigurationObjects

namespace Controls::Devices {

class OverrideActionSelector : public Platform::ContentDialog {
    Q_OBJECT

public:
    using SelectedTypes = Views::Common::DeviceActionRules::SelectedType;
    using ActionMode = Views::Common::DeviceActionRules::ActionMode;

    OverrideActionSelector(std::shared_ptr<ConfigurationObjects::Devices::Device> device,
                           std::shared_ptr<ConfigurationObjects::MorvAction> action, ActionMode mode, QWidget* parent = nullptr);

    const std::shared_ptr<ConfigurationObjects::MorvAction>& EditAction() const { return m_action; }
    ActionMode Mode() const { return m_mode; }
    SelectedTypes SelectedType() const { return m_selectedType; }
    void SetSelectedType(SelectedTypes value) { m_selectedType = value; }

private:
    std::shared_ptr<ConfigurationObjects::Devices::Device> m_device;
    std::shared_ptr<ConfigurationObjects::MorvAction> m_action;
    ActionMode m_mode;
    SelectedTypes m_selectedType = SelectedTypes::Specific;
};

} // namespace Controls::Devices
