/*
 * Keeps a cached fault flag, computed from the root's fault list, and matches announcement rows by
 * extension number. The constructor copies the number and owner ID, evaluates the flag, then
 * subscribes to the list. A finished list change re-evaluates the whole list, but viewers hear of
 * it just when the result flips. Offline there is no subscription, so the flag stays true.
 */
#include "ui/monitor/tiles/ExtensionMonitorDataContext.h"

#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/faults/DisplayFault.h"
#include "core/IMorv.h"

namespace ViewModels::Devices {

ExtensionMonitorDataContext::ExtensionMonitorDataContext(ConfigurationObjects::Devices::Interfaces::ISipExtension& extension,
                                                         const std::shared_ptr<ConfigurationObjects::IMorv>& liveRoot)
    : AnnouncementTile(MonitorTileLook::CommentForm::Device),
      m_extension(static_cast<qint64>(extension.Extension().value_or(0))),
      m_root(liveRoot),
      m_online(liveRoot != nullptr)
{
    if (auto* owner = extension.Owner())
        m_ownerID = owner->ID();
    // Must follow the owner ID and root assignments, because evaluateFaults reads both.
    m_faulted = evaluateFaults();
    if (!liveRoot)
        return;
    liveRoot->FaultList().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<ConfigurationObjects::DisplayFault>>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        const bool faulted = evaluateFaults();
        if (faulted != m_faulted) {
            m_faulted = faulted;
            FaultChanged();
        }
    });
}

bool ExtensionMonitorDataContext::Concerns(const ViewModels::DisplayAnnc& row) const
{
    const auto& record = row.RealAnnc();
    // Compares the low 32 bits, so a number held as -1 in 32 bits matches 4294967295 held in 64.
    return record && record->Message().Extension &&
           static_cast<quint32>(*record->Message().Extension) == static_cast<quint32>(m_extension);
}

bool ExtensionMonitorDataContext::evaluateFaults() const
{
    auto root = m_root.lock();
    if (!m_online || !root)
        return true;
    for (const auto& fault : root->FaultList()) {
        if (!fault)
            continue;
        if (fault->FaultType() == ExtensionFaultType && fault->FaultNumber() == m_extension)
            return true;
        // With owner 12, this fault on device 12 turns the tile red; on device 13 it does not. An
        // extension without an owner skips this test.
        if (fault->FaultType() == DeviceFaultType && fault->FaultNumber() == TelephoneInterfaceFaultNumber && m_ownerID &&
            static_cast<qint64>(fault->DeviceID()) == *m_ownerID)
            return true;
    }
    return false;
}

} // namespace ViewModels::Devices

#include "moc_ExtensionMonitorDataContext.cpp"
