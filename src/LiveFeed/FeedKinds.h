#pragma once
// The nine kinds of the live feed, as one table: the event, the kind's name (which names its hub
// and its send path, see Helpers::ControllerAddress), the method the controller invokes on the hub,
// and the record, wrapper and event-argument types. The order is the order of every walk over all kinds.

#include "LiveFeed/AmbientMessageReceivedEventArgs.h"
#include "LiveFeed/AnnouncementMessageReceiveEventArgs.h"
#include "LiveFeed/DeviceMessageReceivedEventArgs.h"
#include "LiveFeed/EventActivityMessageReceivedEventArgs.h"
#include "LiveFeed/FaultMessageReceivedEventArgs.h"
#include "LiveFeed/MeterMessageReceivedEventArgs.h"
#include "LiveFeed/MonTestMessageReceivedEventArgs.h"
#include "LiveFeed/ScheduledToneMessageReceivedEventArgs.h"
#include "LiveFeed/SkerritMessageReceivedEventArgs.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace LiveFeed {

struct FeedKindRow {
    const char* Event;
    const char* Name;
    const char* Method;
};

inline constexpr std::array<FeedKindRow, 9> FeedKindRows = {{
    {"AmbientReceived", "ambient", "AmbientMessageReceived"},
    {"AnnouncementReceived", "announcement", "AnnouncementMessageReceived"},
    {"DeviceReceived", "device", "DeviceMessageReceived"},
    {"FaultReceived", "fault", "FaultMessageReceived"},
    {"SkerritReceived", "skerrit", "SkerritMessageReceived"},
    {"MeterReceived", "meter", "MeterMessageReceived"},
    {"MonTestReceived", "montest", "MonTestMessageReceived"},
    {"ScheduledToneReceived", "scheduledtone", "ScheduledToneMessageReceived"},
    {"EventActivityReceived", "eventactivity", "EventActivityMessageReceived"},
}};

template <class R, class W, class A> struct FeedKindTypes {
    using Record = R;
    using Wrapper = W;
    using Arguments = A;
};

// In the rows' order.
using FeedKindTypeList = std::tuple<
    FeedKindTypes<Messages::AmbientMessage, FeedMessages::LiveAmbientMessage, AmbientMessageReceivedEventArgs>,
    FeedKindTypes<Messages::AnnouncementMessage, FeedMessages::LiveAnnouncementMessage, AnnouncementMessageReceiveEventArgs>,
    FeedKindTypes<Messages::DeviceMessage, FeedMessages::LiveDeviceMessage, DeviceMessageReceivedEventArgs>,
    FeedKindTypes<Messages::FaultMessage, FeedMessages::LiveFaultMessage, FaultMessageReceivedEventArgs>,
    FeedKindTypes<Messages::SkerritMessage, FeedMessages::LiveSkerritMessage, SkerritMessageReceivedEventArgs>,
    FeedKindTypes<Messages::MeterMessage, FeedMessages::LiveMeterMessage, MeterMessageReceivedEventArgs>,
    FeedKindTypes<Messages::MonTestMessage, FeedMessages::LiveMonTestMessage, MonTestMessageReceivedEventArgs>,
    FeedKindTypes<Messages::ScheduledToneMessage, FeedMessages::LiveScheduledToneMessage, ScheduledToneMessageReceivedEventArgs>,
    FeedKindTypes<Messages::EventActivityMessage, FeedMessages::LiveEventActivityMessage, EventActivityMessageReceivedEventArgs>>;
static_assert(std::tuple_size_v<FeedKindTypeList> == FeedKindRows.size());

template <std::size_t K> using FeedKind = std::tuple_element_t<K, FeedKindTypeList>;

/// The index of the kind whose event arguments are A.
template <class A, std::size_t K = 0> constexpr std::size_t feedKindOf()
{
    if constexpr (std::is_same_v<typename FeedKind<K>::Arguments, A>)
        return K;
    else
        return feedKindOf<A, K + 1>();
}
/// The same by record.
template <class R, std::size_t K = 0> constexpr std::size_t feedKindOfRecord()
{
    if constexpr (std::is_same_v<typename FeedKind<K>::Record, R>)
        return K;
    else
        return feedKindOfRecord<R, K + 1>();
}

} // namespace LiveFeed
