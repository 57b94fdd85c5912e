/*
 * Converts between frame text and a list of attributes, alike for all kinds. For a stream, the
 * sequence cuts the text at ETX, the code letter selects a wrapper from Kinds, and a table-driven
 * wrapper's constructor calls InterpretMessage to fill the list. Values stay escaped in that list:
 * AddAttribute escapes them, AttValue undoes it on a copy, and FrameText writes them as stored.
 */
#include "LiveFeed/FeedMessages/LiveFeedMessage.h"

#include "LiveFeed/FeedMessages/LiveAmbientMessage.h"
#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "LiveFeed/FeedMessages/LiveDeviceMessage.h"
#include "LiveFeed/FeedMessages/LiveEventActivityMessage.h"
#include "LiveFeed/FeedMessages/LiveFaultMessage.h"
#include "LiveFeed/FeedMessages/LiveFeedBadFormatException.h"
#include "LiveFeed/FeedMessages/LiveFeedMessageSequence.h"
#include "LiveFeed/FeedMessages/LiveHeartbeatMessage.h"
#include "LiveFeed/FeedMessages/LiveInternalMessage.h"
#include "LiveFeed/FeedMessages/LiveMeterMessage.h"
#include "LiveFeed/FeedMessages/LiveMonTestMessage.h"
#include "LiveFeed/FeedMessages/LiveScheduledToneMessage.h"
#include "LiveFeed/FeedMessages/LiveSkerritMessage.h"

#include <QStringList>
#include <array>

namespace LiveFeed::FeedMessages {

namespace {

// No escaped form contains a raw character of another pair, so one replacement never disturbs the
// result of an earlier one.
struct Escape {
    QStringView Raw;
    QStringView Escaped;
};
// In the order they are applied, both ways.
constexpr std::array<Escape, 3> Escapes = {{{u";", u"&sc!"}, {u"[", u"&sbl!"}, {u"]", u"&sbr!"}}};

// Gives each wrapper's constructor a plain function address that Kinds can hold.
template <class W> std::unique_ptr<LiveFeedMessage> create(const QString& text)
{
    return std::make_unique<W>(text);
}

struct Kind {
    char16_t Code;
    std::unique_ptr<LiveFeedMessage> (*Create)(const QString& text);
};
// A kind without a row here yields no wrapper, and the sequence passes over its frames silently.
constexpr std::array<Kind, 11> Kinds = {{
    {u'A', &create<LiveAnnouncementMessage>},
    {u'B', &create<LiveAmbientMessage>},
    {u'E', &create<LiveEventActivityMessage>},
    {u'F', &create<LiveFaultMessage>},
    {u'H', &create<LiveHeartbeatMessage>},
    {u'L', &create<LiveSkerritMessage>},
    {u'M', &create<LiveMonTestMessage>},
    {u'N', &create<LiveInternalMessage>},
    {u'R', &create<LiveMeterMessage>},
    {u'T', &create<LiveScheduledToneMessage>},
    {u'V', &create<LiveDeviceMessage>},
}};

} // namespace

QString LiveFeedMessage::MessageString()
{
    return FrameText();
}

// Attributes D="a" and Z="b" under code R give R[Da;Zb] between STX and ETX; an empty list gives
// R[].
QString LiveFeedMessage::FrameText() const
{
    QString text;
    text.append(STX).append(MessageCode()).append(u'[');
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        if (i > 0)
            text.append(u';');
        text.append(m_attributes[i].Code).append(m_attributes[i].Value);
    }
    text.append(u']').append(ETX);
    return text;
}

QString LiveFeedMessage::DebugString()
{
    QString text = DebugDivider + u'\n';
    for (const LiveFeedAttribute& attribute : m_attributes)
        text += attribute.Code + QStringLiteral(": ") + attribute.Value + u'\n';
    text += MessageString() + u'\n';
    text += DebugDivider + u'\n';
    return text;
}

QString LiveFeedMessage::AttributeDebugString() const
{
    QString text;
    for (const LiveFeedAttribute& attribute : m_attributes)
        text += attribute.Code + QStringLiteral(" = ") + attribute.Value + u'\n';
    return text;
}

void LiveFeedMessage::AddAttribute(QChar code, const QString& value)
{
    // A blank value leaves an earlier value of the key in place, which is why LiveFeedMessageOf
    // clears the list before rebuilding it.
    if (value.trimmed().isEmpty())
        return;
    QString scrubbed = ScrubCharacters(value);
    for (LiveFeedAttribute& attribute : m_attributes) {
        if (attribute.Code == code) {
            attribute.Value = std::move(scrubbed);
            return;
        }
    }
    m_attributes.append(LiveFeedAttribute{code, std::move(scrubbed)});
}

QString LiveFeedMessage::AttValue(QChar code) const
{
    for (const LiveFeedAttribute& attribute : m_attributes) {
        if (attribute.Code != code)
            continue;
        QString value = attribute.Value;
        for (const Escape& escape : Escapes)
            value.replace(escape.Escaped.data(), escape.Escaped.size(), escape.Raw.data(), escape.Raw.size());
        return value.trimmed();
    }
    return QStringLiteral("");
}

QString LiveFeedMessage::ScrubCharacters(const QString& value)
{
    QString scrubbed = value;
    for (const Escape& escape : Escapes)
        scrubbed.replace(escape.Raw.data(), escape.Raw.size(), escape.Escaped.data(), escape.Escaped.size());
    return scrubbed;
}

// The piece "Dabc" becomes key D with value "abc"; a key alone is dropped and later reads as
// absent. Values arrive escaped, and scrubbing them again changes nothing because "&" and "!" are
// not replaced.
void LiveFeedMessage::ParseAttributes(QStringView text)
{
    m_attributes.clear();
    for (const QStringView piece : text.split(u';')) {
        if (piece.size() >= 2)
            AddAttribute(piece[0], piece.mid(1).toString());
    }
}

void LiveFeedMessage::InterpretMessage(const QString& text)
{
    QString frame = text;
    // With the control characters gone, "F[#1]" has its brackets at 1 and 4, so two characters
    // from index 2, "#1", are parsed.
    frame.remove(STX).remove(ETX);
    const qsizetype open = frame.lastIndexOf(u'[');
    const qsizetype close = frame.lastIndexOf(u']');
    // A bracket at index 0 leaves no room for the code letter read below.
    if (open <= 0 || close < 0)
        throw LiveFeedBadFormatException(QStringLiteral("Bad message string"));
    if (frame[open - 1] != MessageCode())
        throw LiveFeedBadFormatException(QStringLiteral("Incorrect message code"));
    // A closing bracket before the opening one encloses nothing.
    if (close < open)
        throw LiveFeedBadFormatException(QStringLiteral("Bad message string"));
    ParseAttributes(QStringView(frame).mid(open + 1, close - open - 1));
}

QChar LiveFeedMessage::GetMessageCode(QStringView text)
{
    // The space returned for a missing letter matches no row of Kinds.
    const qsizetype open = text.lastIndexOf(u'[');
    return open <= 0 ? QChar(u' ') : text[open - 1];
}

std::unique_ptr<LiveFeedMessage> LiveFeedMessage::CreateQIVLiveFeedMessage(const QString& text)
{
    const QChar code = GetMessageCode(text);
    for (const Kind& kind : Kinds)
        if (kind.Code == code)
            return kind.Create(text);
    return nullptr;
}

// The sequence owns the text and its iterators point into it, so it must outlive them and stay
// where it is.
LiveFeedMessageSequence LiveFeedMessage::CreateQIVLiveFeedMessages(QString text)
{
    return LiveFeedMessageSequence(std::move(text));
}

LiveFeedMessageSequence::iterator& LiveFeedMessageSequence::iterator::operator++()
{
    m_current.reset();
    // A position equal to the size is still allowed: it gives one last empty piece, then moves
    // past the end and stops the loop.
    while (m_text && m_position <= m_text->size()) {
        qsizetype end = m_text->indexOf(LiveFeedMessage::ETX, m_position);
        if (end < 0)
            end = m_text->size();
        const QString piece = m_text->mid(m_position, end - m_position);
        // Advanced before the wrapper is created, so an exception leaves the position after the
        // frame that failed.
        m_position = end + 1;
        if (piece.isEmpty())
            continue;
        if ((m_current = LiveFeedMessage::CreateQIVLiveFeedMessage(piece)))
            return *this;
    }
    // Both fields return to their defaults so that the iterator compares equal to end().
    m_text = nullptr;
    m_position = 0;
    return *this;
}

} // namespace LiveFeed::FeedMessages
