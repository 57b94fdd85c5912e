#pragma once
// A zone that carries audio: its named levels, output delay, level offsets and background music.

#include "config/devices/interfaces/ILevelOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "core/PropertyDeclaration.h"

#include <QStringList>

#include <functional>
#include <memory>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZoneOwner;
class IAudioSource;

class IAudioZone : public virtual IZone, public virtual ILevelOwner {
public:
    /// The owner as an audio-zone owner; null when it is not one.
    virtual IAudioZoneOwner* AudioOwner() = 0;
    /// The owner's monitor bundle.
    virtual std::optional<qint32> MonitorBundle() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BGMChannelIndex)
    /// Always holds a value: the zone's IsEnabled.
    virtual std::optional<bool> BGMEnable() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, NightTimeOffset)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EmergencyOffset)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, DelayMS)
    virtual LevelPtr BgmLevel() = 0;
    virtual LevelPtr PagingLevel() = 0;
    virtual LevelPtr VideoLevel() = 0;
    virtual LevelPtr OverallLevel() = 0;
    virtual LevelPtr ToneLevel() = 0;
    virtual LevelPtr HandsetLevel() = 0;
    virtual LevelPtr EmergencyLevel() = 0;
    virtual LevelPtr LineoutLevel() = 0;
    virtual LevelPtr DuckLevel() = 0;
    virtual LevelPtr MicLevel() = 0;
    /// The points a speaker-line monitor test measures on this zone.
    virtual QStringList MonitorPointTypes() = 0;
    // Background music: the feed the zone plays, found by BGMChannelIndex.
    /// A channel of the owner's BGM device for an index above 0; the owner's own local choice for
    /// 0 and below. None without a match.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAudioSource>, BGMChannel)
    /// Keeps the feeds the operator may pick as the zone's BGM channel.
    virtual std::function<bool(const GUI::ViewModelPtr&)> PotentialBgmFeedsFilter() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
