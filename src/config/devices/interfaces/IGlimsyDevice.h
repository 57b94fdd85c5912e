#pragma once
// A display speaker that plays playlists for alert-image categories.

#include "config/Forward.h"
#include "config/devices/endpoints/GlimsyPlaylist.h"
#include "core/ObservableList.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IGlimsyDevice {
public:
    virtual ~IGlimsyDevice() = default;
    /// One mapping per alert-image category.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& AlertImagePlaylistMappings() = 0;
    /// The playlists the speaker offers.
    virtual const GUI::ReadOnlyObservableList<GlimsyPlaylist>& AvailablePlaylists() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
