#pragma once
// What the family of the device decides for its monitor test, as tables: how a run's stored
// frequency reads, which runs keep a level, a schedule or fixed times, and how a deviation is
// judged. A test outside any device, or a device without a type, is of no family.

#include "core/types/DeviceEnumerations.h"
#include "model/records/TimeSpan.h"

#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
class IMonitorTestOwner;
} // namespace Interfaces

class MonitorTestRules {
public:
    MonitorTestRules() = delete;

    enum class Family {
        /// Brantis amplifier, zone-output and transit frames (with or without the point expansion).
        BrantisPower,
        /// Brantis routers A to D.
        BrantisRouter,
        /// Card amplifier frames.
        CardFrame,
        /// Pelko network amplifiers and their backups.
        Pelko,
        /// Dusko zone-output processors.
        Dusko,
        Other,
    };

    /// The sequence codes of the three runs of a Brantis or card frame.
    static constexpr quint8 Freq20KHz = 1;
    static constexpr quint8 Freq1KHz = 2;
    static constexpr quint8 Freq400Hz = 3;
    /// The two runs of a Pelko amplifier.
    static constexpr quint8 PelkoMonTestSequenceAudible = 2;
    static constexpr quint8 PelkoMonTestSequenceInaudible = 1;

    /// The level a run reads while none is stored, on the families that always test at a level.
    static constexpr qint32 DefaultTestLevel = -20;
    static constexpr double MaxDeviation = 3.0;

    /// The first family the device belongs to, in the order above.
    static Family FamilyOf(Interfaces::IDevice* device);

    /// What a run of `device` with `sequence` reads for the stored frequency; when the rule says so,
    /// `stored` takes the value read (without a notification).
    static std::optional<quint32> ReadFrequency(Interfaces::IDevice* device, quint8 sequence, std::optional<quint32>& stored);
    /// Whether a missing level reads (and stores) DefaultTestLevel.
    static bool HasDefaultTestLevel(Family family);

    /// The latest time of day a run's start and end read; later ones read as this.
    static constexpr Model::TimeSpan LatestTime = Model::TimeSpan::fromHms(23, 59, 0);

    /// A value kept to 3 decimals, halves to the even digit.
    static double RoundToThousandths(double value);
    /// None when a value is missing or the family does not judge the pair; otherwise whether the
    /// deviation counts as a fault.
    static std::optional<bool> IsFaulted(Family family, quint8 sequence, std::optional<double> setValue,
                                         std::optional<double> testValue);

    /// The names of the external points the first run of the owner's test measures on zone `zoneId`,
    /// by point number: "Lobby (Ext. Point 4)", or "External Point 4" for a point without a
    /// description. None without a test or a run.
    static QStringList ExternalPointNames(Interfaces::IMonitorTestOwner* owner, qint32 zoneId);

    /// None on the Brantis frames without the point expansion, MonPointsA on the frame with it,
    /// unset on every other type.
    static std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfigurationOf(std::optional<Types::DeviceTypes> type);
};

} // namespace ConfigurationObjects::Devices
