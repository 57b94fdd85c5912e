#pragma once
// The named levels a device can carry, under fixed keys: the two microphone and four auxiliary
// inputs of a TEBRO, the microphone of an IP loudspeaker. A device lists its levels in the order
// of this table, whatever order they were added in.

#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ConfigurationObjects::Devices {

class LevelKeys {
public:
    LevelKeys() = delete;

    static constexpr const char* LevelMic = "MicLevel";
    static constexpr const char* LevelMicA = "MicALevel";
    static constexpr const char* LevelMicB = "MicBLevel";
    static constexpr const char* LevelAux1 = "Aux1Level";
    static constexpr const char* LevelAux2 = "Aux2Level";
    static constexpr const char* LevelAux3 = "Aux3Level";
    static constexpr const char* LevelAux4 = "Aux4Level";

    /// Every key, in listing order.
    static QStringList Ordered();
    /// The caption of a key on a device of `type`; "Unknown Level" for a key the type does not
    /// name.
    static QString Caption(std::optional<Types::DeviceTypes> type, QStringView key);
};

} // namespace ConfigurationObjects::Devices
