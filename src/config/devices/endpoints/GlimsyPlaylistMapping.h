#pragma once
// For one alert-image category of the system: which playlist a display speaker plays when an alert
// of that category is raised, and where its arrow points.

#include "config/devices/endpoints/GlimsyPlaylist.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IGlimsyDevice;
}

class GlimsyPlaylistMapping : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_STORED(OWN, QUIET, std::optional<qint32>, PlaylistID)
    QIV_STORED(OWN, QUIET, std::optional<QString>, RawDirection)
    QIV_WRITABLE(std::optional<ConfigurationObjects::Devices::GlimsyPlaylist>, Playlist)
    QIV_WRITABLE(std::optional<QString>, Direction)
    QIV_WRITABLE(std::optional<QString>, VisualDirection)
    Q_PROPERTY(QStringList PotentialDirections READ PotentialDirections)
    /// The category's name, " - " and the playlist's description ("none" without one).
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// One row of the direction table: a compass code and the arrow shown for it.
    struct DirectionRow {
        QString Code;
        QString Arrow;
    };
    /// The codes in the order the editor offers them.
    static const QList<DirectionRow>& DirectionMapping();

    /// `owner` is non-owning: the device holds its mappings.
    GlimsyPlaylistMapping(Interfaces::IGlimsyDevice* owner, qint32 alertImageCategoryId);

    Interfaces::IGlimsyDevice* Owner() const { return m_owner; }
    qint32 AlertImageCategoryID() const { return m_alertImageCategoryId; }
    /// Plain stores: the record fills them without notifications.

    /// The owner's playlist with the stored number; none when it offers no such playlist.
    std::optional<GlimsyPlaylist> Playlist() const;
    // The editor's setters notify and mark the mapping changed, so that a device whose only change
    // is a mapping is saved.
    void SetPlaylist(const std::optional<GlimsyPlaylist>& value);
    /// The stored code while the playlist shows a direction, else none.
    std::optional<QString> Direction() const;
    void SetDirection(const std::optional<QString>& value);
    /// The arrow of the stored code; none for a text that is no code (letter case counts).
    std::optional<QString> VisualDirection() const;
    /// An arrow stores its code; any other text is stored as it is.
    void SetVisualDirection(const std::optional<QString>& value);
    static QStringList PotentialDirections();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The same playlist number, category and effective direction.
    bool Equals(const GlimsyPlaylistMapping& other) const;
    bool Equals(const GUI::QivViewModelBase& other) const override;
    bool ComparesByValue() const override { return true; }
    /// Folded with 397; `directionHash` is the hash of the effective direction (0 without one).
    qint32 HashCode(qint32 directionHash) const;

protected:
    /// The playlist views come back with the stored number and code.
    QList<QMetaProperty> EditedProperties() const override;

private:
    void changed(std::initializer_list<QString> properties);

    Interfaces::IGlimsyDevice* m_owner;
    qint32 m_alertImageCategoryId;
};

} // namespace ConfigurationObjects::Devices

Q_DECLARE_METATYPE(std::optional<ConfigurationObjects::Devices::GlimsyPlaylist>)
