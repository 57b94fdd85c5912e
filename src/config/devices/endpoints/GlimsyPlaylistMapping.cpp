/*
 * Ties an alert image category to a playlist of the device and an optional direction. Only the
 * playlist's ID and the raw direction code are stored: the playlist is looked up among the
 * device's available ones at each read, and the direction and arrow are derived from the code. The
 * setters therefore compare and store these two values, then announce the properties that depend
 * on them.
 */
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IGlimsyDevice.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::Devices {

// One table serves both ways, code to arrow and arrow to code, and its order is the order of
// PotentialDirections. The diagonal arrows take two UTF-16 units each, so arrows must be compared
// as whole strings.
const QList<GlimsyPlaylistMapping::DirectionRow>& GlimsyPlaylistMapping::DirectionMapping()
{
    static const QList<DirectionRow> rows{
        {QStringLiteral("N"), QString::fromUcs4(U"\u2191")},
        {QStringLiteral("S"), QString::fromUcs4(U"\u2193")},
        {QStringLiteral("E"), QString::fromUcs4(U"\u2192")},
        {QStringLiteral("W"), QString::fromUcs4(U"\u2190")},
        {QStringLiteral("NE"), QString::fromUcs4(U"\U0001F855")},
        {QStringLiteral("NW"), QString::fromUcs4(U"\U0001F854")},
        {QStringLiteral("SE"), QString::fromUcs4(U"\U0001F856")},
        {QStringLiteral("SW"), QString::fromUcs4(U"\U0001F857")},
    };
    return rows;
}

GlimsyPlaylistMapping::GlimsyPlaylistMapping(Interfaces::IGlimsyDevice* owner, qint32 alertImageCategoryId)
    : m_owner(owner), m_alertImageCategoryId(alertImageCategoryId)
{
}

std::optional<GlimsyPlaylist> GlimsyPlaylistMapping::Playlist() const
{
    if (!m_owner || !m_PlaylistID)
        return std::nullopt;
    for (const auto& candidate : m_owner->AvailablePlaylists().items()) {
        if (candidate.ID == *m_PlaylistID)
            return candidate;
    }
    // The ID stays stored when the device no longer lists the playlist, so the mapping finds it
    // again once it is back.
    return std::nullopt;
}

void GlimsyPlaylistMapping::changed(std::initializer_list<QString> properties)
{
    bool first = true;
    for (const auto& property : properties) {
        // The first property of a batch passes true and the rest pass false, so the order of the
        // list matters.
        TrackPropertyChanged(first, property);
        first = false;
    }
}

void GlimsyPlaylistMapping::SetPlaylist(const std::optional<GlimsyPlaylist>& value)
{
    // Just the ID counts: a playlist with the same ID but another description changes nothing.
    // Direction is announced too, because the new playlist decides whether the kept code shows.
    const std::optional<qint32> id = value ? std::optional<qint32>(value->ID) : std::nullopt;
    if (id == m_PlaylistID)
        return;
    m_PlaylistID = id;
    changed({PlaylistProperty, PlaylistIDProperty, DirectionProperty, DisplayStringProperty});
}

std::optional<QString> GlimsyPlaylistMapping::Direction() const
{
    const auto playlist = Playlist();
    // A playlist without direction hides the code but does not erase it: "NE" reads as none, and
    // comes back with a playlist that has direction.
    return playlist && playlist->HasDirection ? m_RawDirection : std::nullopt;
}

void GlimsyPlaylistMapping::SetDirection(const std::optional<QString>& value)
{
    // Compared with the raw code and not with Direction, so passing none also clears a code that
    // is hidden at the moment.
    if (value == m_RawDirection)
        return;
    m_RawDirection = value;
    changed({DirectionProperty, RawDirectionProperty, VisualDirectionProperty});
}

std::optional<QString> GlimsyPlaylistMapping::VisualDirection() const
{
    if (!m_RawDirection)
        return std::nullopt;
    for (const auto& row : DirectionMapping()) {
        if (row.Code == *m_RawDirection)
            return row.Arrow;
    }
    return std::nullopt;
}

void GlimsyPlaylistMapping::SetVisualDirection(const std::optional<QString>& value)
{
    // An arrow from the table is stored as its code, the right arrow as "E". Other text is stored
    // unchanged, and VisualDirection gives none for it unless it is a known code.
    std::optional<QString> code = value;
    if (value) {
        for (const auto& row : DirectionMapping()) {
            if (row.Arrow == *value) {
                code = row.Code;
                break;
            }
        }
    }
    if (code == m_RawDirection)
        return;
    m_RawDirection = code;
    changed({VisualDirectionProperty, RawDirectionProperty, DirectionProperty});
}

QStringList GlimsyPlaylistMapping::PotentialDirections()
{
    QStringList codes;
    for (const auto& row : DirectionMapping())
        codes.append(row.Code);
    return codes;
}

QString GlimsyPlaylistMapping::DisplayString()
{
    // Stays empty when the owner is not a device, there is no system or no category has the ID;
    // the text then starts with " - ".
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
    const auto playlist = Playlist();
    const QString description = playlist && playlist->Description && !playlist->Description->isEmpty()
                                    ? *playlist->Description
                                    : QStringLiteral("none");
    return category + QStringLiteral(" - ") + description;
}

bool GlimsyPlaylistMapping::Equals(const GlimsyPlaylistMapping& other) const
{
    // Direction is compared as it shows, so two mappings that differ only in a hidden code are
    // equal. The owner is not compared.
    return this == &other
        || (m_PlaylistID == other.m_PlaylistID && m_alertImageCategoryId == other.m_alertImageCategoryId
            && Direction() == other.Direction());
}

bool GlimsyPlaylistMapping::Equals(const GUI::QivViewModelBase& other) const
{
    const auto* mapping = dynamic_cast<const GlimsyPlaylistMapping*>(&other);
    // The exact types must match, so an object of a derived class is not equal to a plain mapping
    // from either side.
    return mapping && typeid(*mapping) == typeid(*this) && Equals(*mapping);
}

qint32 GlimsyPlaylistMapping::HashCode(qint32 directionHash) const
{
    // Uses the same three values as Equals, so that equal mappings hash alike if the caller passes
    // equal hashes for equal directions. ID 3, category 5 and no direction give 3 * 397 ^ 5 =
    // 1186, then 1186 * 397 ^ 0 = 470842.
    qint32 hash = m_PlaylistID.value_or(0);
    hash = FoldHash397(hash, m_alertImageCategoryId);
    return FoldHash397(hash, Direction() ? directionHash : 0);
}

QList<QMetaProperty> GlimsyPlaylistMapping::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    // These three are views of PlaylistID and RawDirection, which stay in. Writing back a
    // Direction that read as none while hidden would wipe the raw code.
    properties.removeIf([](const QMetaProperty& property) {
        const char* name = property.name();
        return name == PlaylistProperty || name == DirectionProperty || name == VisualDirectionProperty;
    });
    return properties;
}

} // namespace ConfigurationObjects::Devices

#include "moc_GlimsyPlaylistMapping.cpp"
