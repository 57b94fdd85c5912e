/*
 * Carries what is known of one device as plain data. Its members are reached through Fields, which
 * hands a visitor each name with a reference to the member, so one list can serve both reading and
 * writing. Except for IsOnline, every member is optional, which keeps an absent value apart from
 * zero or an empty text.
 */
#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One device seen on the network.
struct DeviceMessage {
    // The two lists start present but empty, whereas the other optionals start absent.
    std::optional<QList<QString>> IPAddresses = QList<QString>();
    std::optional<QList<QString>> DanteNames = QList<QString>();
    std::optional<QString> MACAddress;
    std::optional<QString> Description;
    std::optional<QString> Location;
    std::optional<qint32> MicNumber;
    std::optional<qint32> FrameNumber;
    std::optional<qint32> GroupNumber;
    bool IsOnline = false;
    std::optional<Types::DeviceTypes> Type;
    std::optional<qint32> LocalID;
    std::optional<QString> Model;
    std::optional<QString> Version;

    template <class V> void Fields(V& v)
    {
        v("IPAddresses", IPAddresses);
        v("DanteNames", DanteNames);
        v("MACAddress", MACAddress);
        v("Description", Description);
        v("Location", Location);
        v("MicNumber", MicNumber);
        v("FrameNumber", FrameNumber);
        v("GroupNumber", GroupNumber);
        v("IsOnline", IsOnline);
        v("Type", Type);
        v("LocalID", LocalID);
        v("Model", Model);
        v("Version", Version);
    }
};

} // namespace LiveFeed::Messages
