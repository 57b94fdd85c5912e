/*
 * Describes how an announcement is laid out in a frame (code A) and in debug text, and implements
 * the wrapper's helpers on top of that. The table's converters call back into the class: the
 * history attribute goes through the same two static functions that callers can use directly.
 * Visual content is the special case, since one attribute carries either a text or a list of
 * takes, and readVisual, writeVisual and SetVisualText have to agree on which one counts. The
 * editing methods change the wrapped record in place.
 */
#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"

#include <QStringList>
#include <algorithm>

namespace LiveFeed::FeedMessages {

namespace {
using Messages::AnnouncementMessage;
using Messages::AnnouncementStatus;
using Messages::AnnouncementType;
using Messages::AvIndicator;

// Starting values for the two searches through the history; each is also the result when there are
// no entries.
constexpr Model::DateTime Smallest{0};
constexpr Model::DateTime Largest{3155378975999999999LL};

// Pairs a type with its display text, which can differ from the member's name: Record shows as
// "Record Take".
struct TypeText {
    AnnouncementType Type;
    const char* Text;
};
constexpr TypeText TypeTexts[] = {
    {AnnouncementType::None, "None"},
    {AnnouncementType::Live, "Live"},
    {AnnouncementType::LiveOrDelayed, "Live or Delayed"},
    {AnnouncementType::Delayed, "Delayed"},
    {AnnouncementType::Prerecorded, "Prerecorded"},
    {AnnouncementType::Record, "Record Take"},
    {AnnouncementType::TimeTalker, "Time Talker"},
    {AnnouncementType::AASMan, "AAS Manager"},
    {AnnouncementType::KVEMPrerecorded, "K-VEM Prerecorded"},
    {AnnouncementType::KVEMLive, "K-VEM Live"},
    {AnnouncementType::Intercom, "Intercom"},
    {AnnouncementType::Monitor, "Monitor"},
    {AnnouncementType::Mute, "Mute"},
    {AnnouncementType::TTS, "TTS"},
    {AnnouncementType::SMS, "SMS"},
    {AnnouncementType::Event, "Event"},
    {AnnouncementType::Security, "Security"},
    {AnnouncementType::CombinedLive, "Combined Live"},
    {AnnouncementType::CombinedPrerecorded, "Combined Prerecorded"},
    {AnnouncementType::CombinedDelayed, "Combined Delayed"},
    {AnnouncementType::StopAnnc, "Stop Announcement"},
};

// The same pairing for statuses; GetAnncStatusString scans these rows.
struct StatusText {
    AnnouncementStatus Status;
    const char* Text;
};
constexpr StatusText StatusTexts[] = {
    {AnnouncementStatus::Active, "Active"},
    {AnnouncementStatus::Busy, "Busy"},
    {AnnouncementStatus::Ready, "Ready"},
    {AnnouncementStatus::Dying, "Dying"},
    {AnnouncementStatus::Inactive, "Inactive"},
    {AnnouncementStatus::Finished, "Finished"},
    {AnnouncementStatus::Killed, "Killed"},
    {AnnouncementStatus::ActiveChime, "Active Chime"},
    {AnnouncementStatus::Readychime, "Ready Chime"},
    {AnnouncementStatus::TTSWaiting, "TTS Waiting"},
    {AnnouncementStatus::RequestRemote, "Requesting Remote Systems"},
    {AnnouncementStatus::RequestRtpStop, "Request RTP Stop"},
    {AnnouncementStatus::RequestRemoteEnd, "Finished Requesting Remote Systems"},
    {AnnouncementStatus::RoutingDante, "Routing Dante"},
    {AnnouncementStatus::UnroutingDante, "Unrouting Dante"},
    {AnnouncementStatus::RoutingDanteChime, "Routing Dante Chime"},
    {AnnouncementStatus::Gone, "Gone"},
};

// The frame's letters of the audio/visual indicator; anything else reads as None.
struct AvLetters {
    AvIndicator Value;
    const char16_t* Letters;
};
// None has no row, so it is what Read falls back to, and Write gives an empty string for it.
constexpr AvLetters AvTexts[] = {{AvIndicator::Audio, u"A"}, {AvIndicator::Visual, u"V"}, {AvIndicator::AudioVisual, u"AV"}};

// Converter between the indicator and its frame letters. Read and Write share AvTexts, so a new
// row serves both directions.
struct AvText {
    static AvIndicator Read(const QString& text)
    {
        // The comparison is exact and case-sensitive: "AV" gives AudioVisual, while "av" or "VA"
        // matches no row and gives None.
        for (const AvLetters& row : AvTexts)
            if (text == QStringView(row.Letters))
                return row.Value;
        return AvIndicator::None;
    }
    static QString Write(AvIndicator value)
    {
        for (const AvLetters& row : AvTexts)
            if (row.Value == value)
                return QStringView(row.Letters).toString();
        return QString();
    }
    // Shows the enum's name rather than the frame letters.
    static QString Show(AvIndicator value) { return Types::enumToString(value); }
};

// Gives the public history functions the Read and Write shape that an attribute row's converter
// takes.
struct History {
    static QList<Messages::AnnouncementStatusChangedEvent> Read(const QString& text)
    {
        return LiveAnnouncementMessage::InterpretStatusHistoryString(text);
    }
    static QString Write(const QList<Messages::AnnouncementStatusChangedEvent>& history)
    {
        return LiveAnnouncementMessage::BuildStatusHistoryString(history);
    }
};

using UnlessZero = Converters::IntegerUnlessZero;

// "#" and a list of takes, or a text; without one, neither.
void readVisual(AnnouncementMessage& record, const QString& value)
{
    // "#3,7" gives the takes 3 and 7 and an empty text; "#" alone gives an empty list. A malformed
    // number throws after VisualText has already been emptied.
    if (value.startsWith(u'#')) {
        record.VisualText = QStringLiteral("");
        record.VisualTakeList = AttributeText::ReadIntegerList(QStringView(value).mid(1));
    } else if (!value.isEmpty()) {
        // VisualTakeList is left as it was; writeVisual prefers the text, so takes still in the
        // record are not written.
        record.VisualText = value;
    } else {
        // Both fields end up present but empty, not absent.
        record.VisualText = QStringLiteral("");
        record.VisualTakeList = QList<qint32>();
    }
}

QString writeVisual(const AnnouncementMessage& record)
{
    // The text wins over the takes whenever it has at least one character. An absent text counts
    // as an empty one.
    if (!record.VisualText.value_or(QString()).isEmpty())
        return *record.VisualText;
    // The "#" tells readVisual to expect takes: the list 3, 7 is written as "#3,7".
    if (record.VisualTakeList && !record.VisualTakeList->isEmpty())
        return u'#' + AttributeText::WriteIntegerList(*record.VisualTakeList);
    return QString();
}

// Letters are case-sensitive here: Z and z are different zone lists, and C and c are the caller
// and the class. The V row names its functions directly because it fills two fields, which a row
// bound to a single member cannot do.
constexpr AttributeRow<AnnouncementMessage> Rows[] = {
    attribute<&AnnouncementMessage::AnnouncementID>(u'#', Presence::Required, "AnncID"),
    attribute<&AnnouncementMessage::Status>(u'S', Presence::Required, "Status"),
    attribute<&AnnouncementMessage::StatusHistory, History>(u'Y'),
    attribute<&AnnouncementMessage::UserGroupID>(u'U'),
    attribute<&AnnouncementMessage::CallerID>(u'C'),
    attribute<&AnnouncementMessage::Extension>(u'X'),
    attribute<&AnnouncementMessage::ZoneList>(u'Z', Presence::Always),
    attribute<&AnnouncementMessage::RequestedZoneList>(u'z', Presence::Always),
    attribute<&AnnouncementMessage::AnnouncementType>(u'T', Presence::Required, "Annc Type"),
    attribute<&AnnouncementMessage::InputNumber, UnlessZero>(u'I'),
    attribute<&AnnouncementMessage::AVIndicator, AvText>(u'A', Presence::Always),
    attribute<&AnnouncementMessage::Originator>(u'O'),
    attribute<&AnnouncementMessage::TakeList>(u'K'),
    attribute<&AnnouncementMessage::PlaybackChannelNumber>(u'P'),
    attribute<&AnnouncementMessage::ReceiverNumber, UnlessZero>(u'E'),
    attribute<&AnnouncementMessage::OutTieLineNumber>(u'L'),
    attribute<&AnnouncementMessage::InTieLineNumber>(u'B'),
    attribute<&AnnouncementMessage::AnnouncementClass, UnlessZero>(u'c'),
    attribute<&AnnouncementMessage::ZoneGroupList>(u'G'),
    {u'V', Presence::Always, nullptr, &readVisual, &writeVisual},
};

// The order here is that of the debug text and is independent of Rows. StatusHistory has no line.
constexpr DebugLine<AnnouncementMessage> Lines[] = {
    line<&AnnouncementMessage::AnnouncementID>("Annc ID: "),
    line<&AnnouncementMessage::Status>("Status: "),
    line<&AnnouncementMessage::AnnouncementType>("Type: "),
    line<&AnnouncementMessage::Originator>("Originator: "),
    lineWhenExists<&AnnouncementMessage::ZoneList>("Zones: "),
    lineWhenExists<&AnnouncementMessage::RequestedZoneList>("Requested Zones: "),
    line<&AnnouncementMessage::InputNumber>("Input Number: "),
    line<&AnnouncementMessage::AVIndicator>("AV Indicator: "),
    lineWhenExists<&AnnouncementMessage::TakeList>("Takes: "),
    line<&AnnouncementMessage::PlaybackChannelNumber>("Playback Channel: "),
    line<&AnnouncementMessage::OutTieLineNumber>("Out Tieline: "),
    line<&AnnouncementMessage::InTieLineNumber>("In Tieline: "),
    line<&AnnouncementMessage::ReceiverNumber>("Receiver Number: "),
    line<&AnnouncementMessage::AnnouncementClass>("Announcement Class: "),
    lineWhenExists<&AnnouncementMessage::ZoneGroupList>("Zonegroups: "),
    line<&AnnouncementMessage::VisualText>("Visual Text: "),
    lineWhenExists<&AnnouncementMessage::VisualTakeList>("VisualTakes: "),
    line<&AnnouncementMessage::UserGroupID>("User Group ID: "),
    line<&AnnouncementMessage::CallerID>("Caller ID: "),
    line<&AnnouncementMessage::Extension>("Extension: "),
};

// The letter string holds the letter of each row once, in an order of its own, so a new row needs
// its letter added there too. The function at the end gives a record a present but empty
// VisualText, as readVisual does for an empty value.
const WrapperTable<AnnouncementMessage> Table{
    u'A', "            ANNOUNCEMENT MESSAGE", Rows, u"#STZzIAKPLBEcGVYUCXO", Lines, true,
    [](AnnouncementMessage& record) { record.VisualText = QStringLiteral(""); }};
} // namespace

template <> const WrapperTable<AnnouncementMessage>& wrapperTable<AnnouncementMessage>()
{
    return Table;
}

// Scans the whole history by tick count, so the entries need not be in time order. An absent
// history is treated as an empty one.
Model::DateTime LiveAnnouncementMessage::MostRecentEntry() const
{
    Model::DateTime latest = Smallest;
    for (const auto& entry : Message().StatusHistory.value_or(QList<Messages::AnnouncementStatusChangedEvent>()))
        latest = std::max(latest, entry.Occurred, [](const auto& a, const auto& b) { return a.Ticks() < b.Ticks(); });
    return latest;
}

// Mirror of MostRecentEntry: it starts from the largest value and keeps the smaller one at each
// step.
Model::DateTime LiveAnnouncementMessage::OldestEntry() const
{
    Model::DateTime earliest = Largest;
    for (const auto& entry : Message().StatusHistory.value_or(QList<Messages::AnnouncementStatusChangedEvent>()))
        earliest = std::min(earliest, entry.Occurred, [](const auto& a, const auto& b) { return a.Ticks() < b.Ticks(); });
    return earliest;
}

// A type added to the enum shows as "Unknown" with its number until TypeTexts gets a row for it.
QString LiveAnnouncementMessage::GetAnncTypeString(AnnouncementType type)
{
    for (const TypeText& row : TypeTexts)
        if (row.Type == type)
            return QString::fromLatin1(row.Text);
    return QStringLiteral("Unknown (%1)").arg(int(type));
}

// Looks up StatusTexts in the same way, with the same fallback for a status that has no row.
QString LiveAnnouncementMessage::GetAnncStatusString(AnnouncementStatus status)
{
    for (const StatusText& row : StatusTexts)
        if (row.Status == status)
            return QString::fromLatin1(row.Text);
    return QStringLiteral("Unknown (%1)").arg(int(status));
}

// Statuses go out as numbers, not names, so renumbering the enum changes what existing frames
// mean. Two changes give the form "1=<time>|2=<time>", and an empty history gives an empty string.
QString LiveAnnouncementMessage::BuildStatusHistoryString(const QList<Messages::AnnouncementStatusChangedEvent>& history)
{
    QStringList pieces;
    for (const auto& entry : history)
        pieces.append(QStringLiteral("%1=%2").arg(int(entry.Status)).arg(AttributeText::WriteDateTime(entry.Occurred)));
    return pieces.join(u'|');
}

QList<Messages::AnnouncementStatusChangedEvent> LiveAnnouncementMessage::InterpretStatusHistoryString(const QString& text)
{
    QList<Messages::AnnouncementStatusChangedEvent> history;
    // An empty text still splits into one empty piece, which has no "=" and therefore throws.
    for (const QStringView piece : QStringView(text).split(u'|')) {
        const QList<QStringView> parts = piece.split(u'=');
        if (parts.size() < 2)
            throw LiveFeedValueException(QStringLiteral("the history entry '%1' has no '='").arg(piece));
        // The number is cast without being matched to a member, so an unlisted status survives
        // reading and is shown as "Unknown". Parts after a second "=" are ignored.
        history.append({AnnouncementStatus(AttributeText::ReadInteger<qint32>(parts[0])),
                        AttributeText::ReadDateTime(parts[1])});
    }
    return history;
}

// A present list stays present but empty, and an absent one stays absent.
void LiveAnnouncementMessage::ClearTakes()
{
    if (Message().TakeList)
        Message().TakeList->clear();
}

void LiveAnnouncementMessage::ClearZoneGroups()
{
    if (Message().ZoneGroupList)
        Message().ZoneGroupList->clear();
}

void LiveAnnouncementMessage::ClearVisualTakeList()
{
    if (Message().VisualTakeList)
        Message().VisualTakeList->clear();
}

// The argument is a copy of the current list, or a new empty one, made before emplace replaces the
// stored value; the append then works on the list inside the record.
void LiveAnnouncementMessage::AddTake(qint32 id)
{
    Message().TakeList.emplace(Message().TakeList.value_or(QList<qint32>())).append(id);
}

// VisualText is not touched, and as long as it is not empty writeVisual sends it instead of the
// takes.
void LiveAnnouncementMessage::AddVisualTake(qint32 id)
{
    Message().VisualTakeList.emplace(Message().VisualTakeList.value_or(QList<qint32>())).append(id);
}

void LiveAnnouncementMessage::AddZoneGroup(qint32 id)
{
    // A reference into the record, so the append below changes the message itself.
    auto& groups = Message().ZoneGroupList.emplace(Message().ZoneGroupList.value_or(QList<qint32>()));
    if (!groups.contains(id))
        groups.append(id);
}

void LiveAnnouncementMessage::SetVisualText(const QString& text)
{
    Message().VisualText = text;
    // A text of white space only is stored as given but leaves the takes in place.
    if (!text.trimmed().isEmpty())
        ClearVisualTakeList();
}

} // namespace LiveFeed::FeedMessages
