/*
 * Groups two optional lists of LocalAudioDevice, one for playback and one for recording, behind a
 * single Fields visit.
 */
#pragma once
// The controller's own playback and recording devices.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/LocalAudioDevice.h"

#include <QList>
#include <optional>

namespace DomainServices {

struct LocalSoundCard {
    static constexpr const char* DataContractName = "LocalSoundCard";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // No list and an empty list are different states, so check that there is a value before
    // walking through the devices.
    std::optional<QList<LocalAudioDevice>> PlaybackDevices;
    std::optional<QList<LocalAudioDevice>> RecordingDevices;

    template <class V> void Fields(V& v)
    {
        v("PlaybackDevices", PlaybackDevices);
        v("RecordingDevices", RecordingDevices);
    }
    friend bool operator==(const LocalSoundCard& a, const LocalSoundCard& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
