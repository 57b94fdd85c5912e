/*
 * Builds the input rows of one device at construction and later passes the end or the cancellation
 * of an edit on to them. The set of rows stays fixed after the constructor. Each input row keeps
 * its own snapshot, so finishing an edit here changes something just in those rows that have one
 * open.
 */
#include "ui/pages/globalactions/GlobalActionDeviceViewModel.h"

#include "config/actions/GlobalAction.h"
#include "config/devices/LogicInput.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ILogicInputOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "logging/Logger.h"
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"

#include <stdexcept>

namespace ViewModels::Configuration {

GlobalActionDeviceViewModel::GlobalActionDeviceViewModel(GlobalActionPtr globalAction, DevicePtr device)
    : m_globalAction(std::move(globalAction)), m_device(std::move(device))
{
    // Has to come before the rows are made, because a row whose input lacks an action throws.
    // Casting a null device gives null, so a view model without a device simply has no rows.
    if (auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_device.get()))
        owner->BuildActionSlots();
    auto* inputs = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ILogicInputOwner*>(m_device.get());
    if (!inputs)
        return;
    for (const auto& listed : inputs->LogicInputs().items()) {
        auto input = std::dynamic_pointer_cast<ConfigurationObjects::Devices::LogicInput>(listed);
        if (!input)
            continue;
        // The try sits inside the loop, so the inputs after a rejected one still get their rows.
        // Other exceptions leave the constructor.
        try {
            m_inputs.append(std::make_shared<GlobalActionInputViewModel>(m_globalAction, input));
        } catch (const std::invalid_argument& error) {
            Logging::Logger::Warning(error, "Logic input {Input} of {Device} left out of the global actions", input->ID(),
                                     m_device->DisplayString());
        }
    }
}

GlobalActionDeviceViewModel::~GlobalActionDeviceViewModel() = default;

QString GlobalActionDeviceViewModel::DisplayString()
{
    return (m_device ? m_device->DisplayString() : QString()) + QStringLiteral(" Global Action Inputs");
}

void GlobalActionDeviceViewModel::BeginEdit() { QivViewModelBase::BeginEdit(); }

void GlobalActionDeviceViewModel::EndEdit()
{
    if (!IsEditing())
        return;
    // The input rows finish first, then this row's own edit closes. Rows without an open edit
    // return at once.
    for (const InputRow& row : m_inputs)
        row->EndEdit();
    QivViewModelBase::EndEdit();
}

void GlobalActionDeviceViewModel::CancelEdit()
{
    if (!IsEditing())
        return;
    for (const InputRow& row : m_inputs)
        row->CancelEdit();
    QivViewModelBase::CancelEdit();
}

} // namespace ViewModels::Configuration

#include "moc_GlobalActionDeviceViewModel.cpp"
