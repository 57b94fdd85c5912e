/*
 * Holds the state of one announcement, with its zones, lines and past status changes, and hands
 * each field with its name to a visitor through Fields.
 */
#pragma once
#include "LiveFeed/Messages/AnnouncementStatusChangedEvent.h"
#include "LiveFeed/Messages/LiveFeedEnumerations.h"

#include <QList>
#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// One announcement as the controller tracks it.
struct AnnouncementMessage {
    qint32 AnnouncementID = 0;
    // Empty until set, unlike the optional lists below, which start out holding a value.
    std::optional<qint32> UserGroupID;
    std::optional<QString> CallerID;
    std::optional<qint32> Extension;
    AnnouncementStatus Status = AnnouncementStatus::Active;
    // Starts as an empty list, not as an empty optional: has_value() is true on a fresh record,
    // and only a reset or an assigned nullopt makes the list absent.
    std::optional<QList<qint32>> ZoneList = QList<qint32>();
    std::optional<QList<qint32>> RequestedZoneList = QList<qint32>();
    // The member has the same name as its type and hides it inside the struct, so both the type
    // and its default are written with the full namespace.
    LiveFeed::Messages::AnnouncementType AnnouncementType = LiveFeed::Messages::AnnouncementType::None;
    qint32 InputNumber = 0;
    AvIndicator AVIndicator = AvIndicator::None;
    std::optional<QString> Originator;
    std::optional<QList<qint32>> TakeList = QList<qint32>();
    std::optional<qint32> PlaybackChannelNumber;
    std::optional<qint32> OutTieLineNumber;
    std::optional<qint32> InTieLineNumber;
    qint32 ReceiverNumber = 0;
    qint32 AnnouncementClass = 0;
    std::optional<QList<qint32>> ZoneGroupList = QList<qint32>();
    std::optional<QString> VisualText;
    std::optional<QList<qint32>> VisualTakeList = QList<qint32>();
    std::optional<QList<AnnouncementStatusChangedEvent>> StatusHistory = QList<AnnouncementStatusChangedEvent>();

    // A new member must be listed here too, or visitors pass it by. The visitor has to accept each
    // kind of value used: numbers, enumerations, optionals, and a list whose elements are
    // AnnouncementStatusChangedEvent records.
    template <class V> void Fields(V& v)
    {
        v("AnnouncementID", AnnouncementID);
        v("UserGroupID", UserGroupID);
        v("CallerID", CallerID);
        v("Extension", Extension);
        v("Status", Status);
        v("ZoneList", ZoneList);
        v("RequestedZoneList", RequestedZoneList);
        v("AnnouncementType", AnnouncementType);
        v("InputNumber", InputNumber);
        v("AVIndicator", AVIndicator);
        v("Originator", Originator);
        v("TakeList", TakeList);
        v("PlaybackChannelNumber", PlaybackChannelNumber);
        v("OutTieLineNumber", OutTieLineNumber);
        v("InTieLineNumber", InTieLineNumber);
        v("ReceiverNumber", ReceiverNumber);
        v("AnnouncementClass", AnnouncementClass);
        v("ZoneGroupList", ZoneGroupList);
        v("VisualText", VisualText);
        v("VisualTakeList", VisualTakeList);
        v("StatusHistory", StatusHistory);
    }
};

} // namespace LiveFeed::Messages
