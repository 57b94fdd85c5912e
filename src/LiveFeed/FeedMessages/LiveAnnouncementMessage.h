#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/AnnouncementMessage.h"

#include <array>

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::AnnouncementMessage>& wrapperTable<Messages::AnnouncementMessage>();

// The wrapper of an announcement (code A).
class LiveAnnouncementMessage final : public LiveFeedMessageOf<Messages::AnnouncementMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;

    /// Display texts of the audio/visual indicator, indexed by its value.
    static inline const std::array<QString, 4> AnncAVStrings = {
        QStringLiteral("None"), QStringLiteral("Audio"), QStringLiteral("Visual"), QStringLiteral("Audio/Visual")};

    /// The latest change of the history; the smallest date-time when there is none.
    Model::DateTime MostRecentEntry() const;
    /// The earliest change of the history; the largest date-time when there is none.
    Model::DateTime OldestEntry() const;

    /// The display text of a type or a status; "Unknown (<number>)" for a number of no member.
    static QString GetAnncTypeString(Messages::AnnouncementType type);
    static QString GetAnncStatusString(Messages::AnnouncementStatus status);

    /// "<status number>=<time>" per change, joined with "|".
    static QString BuildStatusHistoryString(const QList<Messages::AnnouncementStatusChangedEvent>& history);
    /// Throws LiveFeedValueException for a piece without "=" or a part that does not convert.
    static QList<Messages::AnnouncementStatusChangedEvent> InterpretStatusHistoryString(const QString& text);

    void ClearTakes();
    void ClearZoneGroups();
    void ClearVisualTakeList();
    /// Appends, repeats allowed.
    void AddTake(qint32 id);
    void AddVisualTake(qint32 id);
    /// Appends unless the group is listed already.
    void AddZoneGroup(qint32 id);
    /// A visual text that says something replaces the visual takes.
    void SetVisualText(const QString& text);
};

} // namespace LiveFeed::FeedMessages
