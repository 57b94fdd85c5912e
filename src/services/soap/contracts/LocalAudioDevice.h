/*
 * Describes one sound device as a record of optional values, so a number that was never given
 * stays distinct from zero. Fields passes the members by reference, which lets a visitor read them
 * or fill them in.
 */
#pragma once
// One playback or recording device of the controller's own sound cards.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct LocalAudioDevice {
    static constexpr const char* DataContractName = "LocalAudioDevice";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<qint32> BitDepth;
    std::optional<QString> DeviceName;
    std::optional<qint32> NumChannels;
    std::optional<qint32> SampleRate;
    std::optional<qint32> Total;

    // Names are visited in alphabetical order, the default member order of a data contract.
    template <class V> void Fields(V& v)
    {
        v("BitDepth", BitDepth);
        v("DeviceName", DeviceName);
        v("NumChannels", NumChannels);
        v("SampleRate", SampleRate);
        v("Total", Total);
    }
    friend bool operator==(const LocalAudioDevice& a, const LocalAudioDevice& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
