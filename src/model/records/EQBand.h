/*
 * Holds one filter band and passes its fields to a visitor, keeping values that were never given
 * distinct from zero.
 */
#pragma once

#include "core/types/AudioEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One filter band of an equaliser.
struct EQBand {
    std::optional<qint32> Slope;
    std::optional<Types::EQClass> Class;
    std::optional<double> Bandwidth;
    // A stored 0.0 counts as a set gain.
    std::optional<double> Gain;
    std::optional<qint32> CenterFrequency;
    // Starts as the enum's zero value, whether or not an enumerator has that value.
    Types::EQType Type = {};
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("Slope", Slope);
        v("Class", Class);
        v("Bandwidth", Bandwidth);
        v("Gain", Gain);
        v("CenterFrequency", CenterFrequency);
        v("Type", Type);
        v("ID", ID);
    }
};

} // namespace Model
