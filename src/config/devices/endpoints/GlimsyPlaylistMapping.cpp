#include "config/devices/endpoints/GlimsyPlaylistMapping.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IGlimsyDevice.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::Devices {

GlimsyPlaylistMapping::GlimsyPlaylistMapping(Interfaces::IGlimsyDevice* owner, qint32 alertImageCategoryId)
    : m_owner(owner), m_alertImageCategoryId(alertImageCategoryId)
{
}

QString GlimsyPlaylistMapping::DisplayString()
{
    QString category;
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    if (IMorv* system = device ? device->ParentSystem() : nullptr) {
        for (const auto& candidate : system->AllAlertImageCategories()) {
            if (candidate->ID() == m_alertImageCategoryId) {
                category = candidate->DisplayString();
                break;
            }
        }
    }
    QString playlist = QStringLiteral("none");
    if (m_owner && m_playlistId) {
        for (const auto& candidate : m_owner->AvailablePlaylists()) {
            if (candidate.ID == *m_playlistId) {
                if (candidate.Description && !candidate.Description->isEmpty())
                    playlist = *candidate.Description;
                break;
            }
        }
    }
    return category + QStringLiteral(" - ") + playlist;
}

} // namespace ConfigurationObjects::Devices
