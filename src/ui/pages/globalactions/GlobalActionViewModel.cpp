/*
 * Presents one global action for editing: its description and, below it, a row for each device
 * that has logic inputs. The device rows are built in the constructor and rebuilt as a whole by
 * RefreshContributingInputs. An edit is open while the description snapshot exists; ending or
 * cancelling it goes on to the device rows, which pass it to their input rows. EndInputEdits takes
 * a shorter way and addresses the input rows directly.
 */
#include "ui/pages/globalactions/GlobalActionViewModel.h"

#include "config/actions/GlobalAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ILogicInputOwner.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/pages/globalactions/GlobalActionDeviceViewModel.h"
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"

#include <algorithm>

namespace ViewModels::Configuration {

namespace {

const GUI::DataAnnotations::AnnotationRegistration<GlobalActionViewModel> annotations{GUI::DataAnnotations::AnnotationTable{
    {"Description", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("DescriptionC")}},
}};

} // namespace

GlobalActionViewModel::GlobalActionViewModel(Repositories::IMorvContext* context, GlobalActionPtr globalAction)
    : m_context(context), m_globalAction(std::move(globalAction)), m_editActionCommand([this] { EditAction(); })
{
    RefreshContributingInputs();
}

GlobalActionViewModel::~GlobalActionViewModel() = default;

std::optional<QString> GlobalActionViewModel::Description() const
{
    return m_globalAction ? m_globalAction->Description() : std::nullopt;
}

void GlobalActionViewModel::SetDescription(const std::optional<QString>& value)
{
    // An unchanged value raises no notification. CancelEdit comes through here too, so cancelling
    // without a changed description announces nothing for it.
    if (!m_globalAction || m_globalAction->Description() == value)
        return;
    m_globalAction->SetDescription(value);
    TrackPropertyChanged(false, QStringLiteral("Description"));
    // DisplayString is derived from the description and has to be announced with it.
    TrackPropertyChanged(false, QStringLiteral("DisplayString"));
}

std::shared_ptr<ConfigurationObjects::MorvAction> GlobalActionViewModel::OwnedAction() const
{
    return m_globalAction ? m_globalAction->OwnedAction() : nullptr;
}

void GlobalActionViewModel::SetLogicInputDevices(const QList<DeviceRow>& rows)
{
    m_devices = rows;
    TrackPropertyChanged(false, QStringLiteral("LogicInputDevices"));
}

// Makes new rows instead of updating the old ones, so row pointers taken earlier no longer belong
// to the list. Without a global action or a parent system the list becomes empty.
void GlobalActionViewModel::RefreshContributingInputs()
{
    using ConfigurationObjects::Devices::Interfaces::IDevice;
    QList<std::shared_ptr<IDevice>> devices;
    if (auto* root = m_globalAction ? m_globalAction->ParentSystem() : nullptr)
        for (const auto& device : root->DeviceList().items()) {
            auto* inputs = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ILogicInputOwner*>(device.get());
            // Devices that can own logic inputs but have none at present get no row.
            if (inputs && !inputs->LogicInputs().isEmpty())
                devices.append(device);
        }
    // A device without a microphone number counts as 0, and the stable sort keeps the system's
    // order among equals. Numbers 3, none and 1 come out as none, 1, 3.
    std::ranges::stable_sort(devices, {}, [](const std::shared_ptr<IDevice>& device) { return device->MicNumber().value_or(0); });
    QList<DeviceRow> rows;
    for (const auto& device : devices)
        rows.append(std::make_shared<GlobalActionDeviceViewModel>(m_globalAction, device));
    SetLogicInputDevices(rows);
}

QString GlobalActionViewModel::DisplayString()
{
    // A missing and an empty description both show as "Unnamed".
    const auto description = Description();
    return description && !description->isEmpty() ? *description : QStringLiteral("Unnamed");
}

void GlobalActionViewModel::EditAction()
{
    if (!m_globalAction)
        return;
    // The slots are built before the action ID is read for the navigation. Without a context they
    // are still built, but no page opens.
    m_globalAction->BuildActionSlots();
    if (m_context)
        m_context->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {m_globalAction->ActionID()});
}

void GlobalActionViewModel::EndInputEdits()
{
    // Edit and Swap open an edit on the input row alone, and the device row's EndEdit does nothing
    // unless that row is editing itself. Going to the inputs directly reaches those edits as well;
    // inputs without one ignore the call.
    for (const DeviceRow& device : m_devices)
        for (const auto& input : device->Inputs())
            input->EndEdit();
}

void GlobalActionViewModel::BeginEdit()
{
    // A repeated call keeps the first snapshot, so cancelling returns to the description from
    // before the first BeginEdit.
    if (!m_descriptionSnapshot)
        m_descriptionSnapshot = Description();
    QivViewModelBase::BeginEdit();
}

void GlobalActionViewModel::EndEdit()
{
    if (!m_descriptionSnapshot)
        return;
    // Cleared before the rows are told, so a nested call finds no open edit and returns.
    m_descriptionSnapshot.reset();
    for (const DeviceRow& row : m_devices)
        row->EndEdit();
    QivViewModelBase::EndEdit();
}

void GlobalActionViewModel::CancelEdit()
{
    if (!m_descriptionSnapshot)
        return;
    // The value is copied out before the reset, and SetDescription then restores it with the usual
    // notifications. The rows are cancelled afterwards and the base comes last.
    const auto kept = *m_descriptionSnapshot;
    m_descriptionSnapshot.reset();
    SetDescription(kept);
    for (const DeviceRow& row : m_devices)
        row->CancelEdit();
    QivViewModelBase::CancelEdit();
}

} // namespace ViewModels::Configuration

#include "moc_GlobalActionViewModel.cpp"
