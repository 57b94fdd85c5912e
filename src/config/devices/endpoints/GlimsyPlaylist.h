#pragma once
// One playlist of a Glimsy display speaker, as the speaker reports it. A plain value: two playlists
// with the same fields are the same playlist.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices {

class GlimsyPlaylist {
public:
    GlimsyPlaylist(qint32 id, std::optional<QString> description, bool hasText, bool hasDirection)
        : ID(id), Description(std::move(description)), HasText(hasText), HasDirection(hasDirection)
    {
    }

    qint32 ID = 0;
    std::optional<QString> Description;
    bool HasText = false;
    bool HasDirection = false;

    friend bool operator==(const GlimsyPlaylist&, const GlimsyPlaylist&) = default;
};

} // namespace ConfigurationObjects::Devices
