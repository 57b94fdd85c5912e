#pragma once
// For one alert-image category of the system: which playlist a display speaker plays when an alert
// of that category is raised, and where its arrow points.

#include "core/QivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IGlimsyDevice;
}

class GlimsyPlaylistMapping : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    /// `owner` is non-owning: the device holds its mappings.
    GlimsyPlaylistMapping(Interfaces::IGlimsyDevice* owner, qint32 alertImageCategoryId);

    Interfaces::IGlimsyDevice* Owner() const { return m_owner; }
    qint32 AlertImageCategoryID() const { return m_alertImageCategoryId; }
    /// Plain stores: the record fills them without notifications.
    std::optional<qint32> PlaylistID() const { return m_playlistId; }
    void SetPlaylistID(std::optional<qint32> value) { m_playlistId = value; }
    std::optional<QString> RawDirection() const { return m_rawDirection; }
    void SetRawDirection(const std::optional<QString>& value) { m_rawDirection = value; }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    /// The category's name, " - " and the playlist's description ("none" without one).
    QString DisplayString() override;

private:
    Interfaces::IGlimsyDevice* m_owner;
    std::optional<qint32> m_playlistId;
    qint32 m_alertImageCategoryId;
    std::optional<QString> m_rawDirection;
};

} // namespace ConfigurationObjects::Devices
