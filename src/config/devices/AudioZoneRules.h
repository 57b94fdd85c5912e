#pragma once
// What the type of its device decides for an audio zone, as tables: the level keys it holds, the
// range and start value of a new level, level names, the delay range and the monitor points. An
// owner without a type, or with a type number that has no member, falls to the "any other" rows.

#include "core/PropertyName.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ConfigurationObjects::Devices {

class AudioZoneRules {
public:
    AudioZoneRules() = delete;

    using Type = std::optional<Types::DeviceTypes>;

    struct LevelRange {
        qint32 Minimum;
        qint32 Maximum;
        qint32 Start;
        bool operator==(const LevelRange&) const = default;
    };
    struct DelayRange {
        qint32 Minimum;
        qint32 Maximum;
        bool operator==(const DelayRange&) const = default;
    };

    /// The level keys a zone of `type` holds, in the order it lists them.
    static QStringList LevelKeys(Type type);
    /// Keys a zone keeps once it has them, whatever its owner's type becomes.
    static bool IsKeptLevelKey(QStringView key);
    /// Range and start value of a new level under `key`.
    static LevelRange CreateLevelRange(QStringView key, Type type);
    /// The level's caption; "Unknown Level" for a key no zone creates.
    static QString LevelName(QStringView key);
    /// The output delay range in ms; none for devices without a delay.
    static std::optional<DelayRange> Delay(Type type);
    /// The point names a speaker-line monitor test measures on a zone of `type` (external points
    /// not included).
    static QStringList MonitorPointNames(Type type);
    /// Whether a zone of `type` also lists the external monitor points it is wired to.
    static bool ListsExternalMonitorPoints(Type type);
    /// "AmpOut" gives "Amp Out".
    static QString SplitCamelCase(const QString& text);

public:
    QIV_PROPERTY_NAME(OverallLevel)
};

} // namespace ConfigurationObjects::Devices
