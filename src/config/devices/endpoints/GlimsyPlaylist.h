#pragma once
// One playlist of a Glimsy display speaker, as the speaker reports it. A plain value: two playlists
// with the same fields are the same playlist.

#include <QHash>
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

    /// The speaker's hash of a playlist: the fields folded with 397, in 32-bit wrap-around.
    /// `descriptionHash` is the hash of the description text (0 without one).
    qint32 HashCode(qint32 descriptionHash) const;
    /// With the description hashed by Qt.
    qint32 HashCode() const;
};

/// Folds `value` into `hash` the way the playlist and mapping hashes do.
inline qint32 FoldHash397(qint32 hash, qint32 value)
{
    return qint32((quint32(hash) * 397u) ^ quint32(value));
}

inline qint32 GlimsyPlaylist::HashCode(qint32 descriptionHash) const
{
    qint32 hash = descriptionHash;
    hash = FoldHash397(hash, ID);
    hash = FoldHash397(hash, HasText ? 1 : 0);
    return FoldHash397(hash, HasDirection ? 1 : 0);
}

inline qint32 GlimsyPlaylist::HashCode() const
{
    return HashCode(Description ? qint32(qHash(*Description)) : 0);
}

} // namespace ConfigurationObjects::Devices
