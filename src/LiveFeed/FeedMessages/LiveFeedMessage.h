#pragma once
// The text form of a live-feed message: one frame per message, STX, the kind's code letter, "[",
// the attributes (a one-character key followed by its value) separated by ";", "]", ETX. Values
// escape ";" as "&sc!", "[" as "&sbl!" and "]" as "&sbr!"; nothing else is escaped.
//
// Every class here is plain data of one thread; nothing reaches the network or the logger, so the
// codec also runs inside the fuzz programs.

#include "LiveFeed/FeedMessages/LiveFeedAttribute.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <memory>

namespace LiveFeed::FeedMessages {

class LiveFeedMessageSequence;

class LiveFeedMessage
{
public:
    static constexpr QChar STX = QChar(2);
    static constexpr QChar ETX = QChar(3);
    static inline const QString DebugDivider = QStringLiteral("****************************************");

    virtual ~LiveFeedMessage() = default;
    LiveFeedMessage(const LiveFeedMessage&) = delete;
    LiveFeedMessage& operator=(const LiveFeedMessage&) = delete;

    /// The kind's code letter.
    virtual QChar MessageCode() const = 0;
    /// The frame of this message. A wrapper rebuilds the attributes from its record first.
    virtual QString MessageString();
    /// A multi-line description for the diagnostic log.
    virtual QString DebugString();
    /// One line per attribute: key, " = ", value.
    QString AttributeDebugString() const;

    const QList<LiveFeedAttribute>& Attributes() const { return m_attributes; }
    void ClearAttributes() { m_attributes.clear(); }
    /// Stores the escaped value; an empty or white-space value is ignored, a key already present
    /// keeps its place and takes the new value.
    void AddAttribute(QChar code, const QString& value);
    /// The unescaped, trimmed value of the key; empty text when the key is absent.
    QString AttValue(QChar code) const;
    static QString ScrubCharacters(const QString& value);

    /// Replaces the attributes by those of the text between the brackets.
    void ParseAttributes(QStringView text);
    /// Reads a whole frame of this kind; throws LiveFeedBadFormatException.
    void InterpretMessage(const QString& text);

    /// The character just before the last "[", or a space.
    static QChar GetMessageCode(QStringView text);
    /// The wrapper of the frame's kind, or nothing for a code of no kind.
    static std::unique_ptr<LiveFeedMessage> CreateQIVLiveFeedMessage(const QString& text);
    /// The wrappers of a stream of frames, read one by one as the sequence is walked.
    static LiveFeedMessageSequence CreateQIVLiveFeedMessages(QString text);

protected:
    LiveFeedMessage() = default;
    /// The frame text of the attributes as they are now.
    QString FrameText() const;

private:
    QList<LiveFeedAttribute> m_attributes;
};

} // namespace LiveFeed::FeedMessages
