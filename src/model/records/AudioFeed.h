/*
 * Groups one channel's settings, most of which may be absent, and lets Fields pass them by name to
 * a visitor in declaration order, so the visitor needs no field list of its own.
 */
#pragma once
#include "core/types/AudioEnumerations.h"
#include "model/records/EQ.h"
#include "model/records/Level.h"
#include "model/records/Record.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One audio input channel of a device.
struct AudioFeed {
    Nested<Level> InputLevel;
    std::optional<QString> Description;
    std::optional<bool> EnablePhantomPower;
    // Cannot be absent: an index that was never set reads as 0, unlike BGMInputIndex.
    qint32 DeviceIndex = 0;
    std::optional<qint32> BGMInputIndex;
    Nested<Model::EQ> EQ;
    Types::AudioFeedTypes FeedType = {};

    template <class V> void Fields(V& v)
    {
        v("InputLevel", InputLevel);
        v("Description", Description);
        v("EnablePhantomPower", EnablePhantomPower);
        v("DeviceIndex", DeviceIndex);
        v("BGMInputIndex", BGMInputIndex);
        v("EQ", EQ);
        v("FeedType", FeedType);
    }
};

} // namespace Model
