#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/DeviceMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::DeviceMessage>& wrapperTable<Messages::DeviceMessage>();

// The wrapper of a device seen on the network (code V).
class LiveDeviceMessage final : public LiveFeedMessageOf<Messages::DeviceMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;

    /// The device's addresses, never empty: a record without any is given "0.0.0.0".
    QList<QString>& IPAddresses();

    static inline const QString NoAddress = QStringLiteral("0.0.0.0");
};

} // namespace LiveFeed::FeedMessages
