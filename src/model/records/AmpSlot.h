/*
 * Holds one slot's settings and passes them by JSON name to the visitor given to Fields.
 */
#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One amplifier card slot of an amplifier frame.
struct AmpSlot {
    qint32 ID = 0;
    qint32 NumChannels = 0;
    bool BackupEnabled = false;
    bool IsLineDriver = false;
    // Optional, so a present type of value 0 is still written, unlike a false BackupEnabled.
    std::optional<Types::AmpTypes> AmpType;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("NumChannels", NumChannels);
        v("BackupEnabled", BackupEnabled);
        v("IsLineDriver", IsLineDriver);
        v("AmpType", AmpType);
    }
};

} // namespace Model
