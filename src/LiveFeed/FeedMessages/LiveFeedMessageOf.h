#pragma once
// A message wrapper over one record of a kind: it fills the record from a frame's attributes and
// writes the record back into attributes when its frame is asked for, by walking the kind's
// WrapperTable. The record is shared with whoever gave it (the live feed hands the record it read
// to the wrapper, not a copy).

#include "LiveFeed/FeedMessages/LiveFeedBadFormatException.h"
#include "LiveFeed/FeedMessages/LiveFeedMessage.h"
#include "LiveFeed/FeedMessages/LiveFeedMissingAttributesException.h"
#include "LiveFeed/FeedMessages/LiveFeedValueException.h"
#include "LiveFeed/FeedMessages/WrapperTable.h"

#include <memory>

namespace LiveFeed::FeedMessages {

/// The table of the kind whose record is T; each wrapper's source defines it.
template <class T> const WrapperTable<T>& wrapperTable();

template <class T> class LiveFeedMessageOf : public LiveFeedMessage
{
public:
    /// An empty record with the kind's own defaults.
    LiveFeedMessageOf()
        : m_table(wrapperTable<T>())
        , m_message(std::make_shared<T>())
    {
        if (m_table.EmptyDefaults)
            m_table.EmptyDefaults(*m_message);
    }
    /// Over the given record, shared.
    explicit LiveFeedMessageOf(std::shared_ptr<T> message)
        : m_table(wrapperTable<T>())
        , m_message(message ? std::move(message) : std::make_shared<T>())
    {
    }
    explicit LiveFeedMessageOf(T message) : LiveFeedMessageOf(std::make_shared<T>(std::move(message))) {}
    /// A new record filled from the frame; throws the codec's exceptions.
    explicit LiveFeedMessageOf(const QString& text)
        : m_table(wrapperTable<T>())
        , m_message(std::make_shared<T>())
    {
        InterpretMessage(text);
        for (const AttributeRow<T>& row : m_table.Rows)
            readRow(row);
    }

    T& Message() { return *m_message; }
    const T& Message() const { return *m_message; }
    const std::shared_ptr<T>& SharedMessage() const { return m_message; }

    QChar MessageCode() const final { return QChar(m_table.Code); }

    QString MessageString() override
    {
        if (!m_table.Header)
            return LiveFeedMessage::MessageString();
        ClearAttributes();
        for (const char16_t key : m_table.WriteOrder)
            if (const AttributeRow<T>* row = rowOf(key))
                AddAttribute(QChar(key), row->Write(*m_message));
        return FrameText();
    }

    QString DebugString() override
    {
        if (!m_table.Header)
            return LiveFeedMessage::DebugString();
        QString text = DebugDivider + u'\n' + QLatin1String(m_table.Header) + u'\n';
        for (const DebugLine<T>& line : m_table.Debug)
            line.Append(*m_message, line.Label, text);
        return text + DebugDivider + u'\n';
    }

private:
    const AttributeRow<T>* rowOf(char16_t key) const
    {
        for (const AttributeRow<T>& row : m_table.Rows)
            if (row.Key == key)
                return &row;
        return nullptr;
    }

    void readRow(const AttributeRow<T>& row)
    {
        const QString value = AttValue(QChar(row.Key));
        if (value.isEmpty()) {
            if (row.Presence == Presence::Required)
                throw LiveFeedMissingAttributesException(row.Missing ? QString::fromLatin1(row.Missing) : QString());
            if (row.Presence == Presence::WhenPresent)
                return;
        }
        try {
            row.Read(*m_message, value);
        } catch (const LiveFeedValueException& error) {
            LiveFeedValueException named(QStringLiteral("'%1' frame, attribute '%2': %3")
                                             .arg(QChar(m_table.Code), QChar(row.Key), error.Message()));
            if (m_table.WrapsValueErrors)
                throw LiveFeedBadFormatException(QStringLiteral("See the inner exception for details."),
                                                 std::make_exception_ptr(named));
            throw named;
        }
    }

    const WrapperTable<T>& m_table;
    std::shared_ptr<T> m_message;
};

} // namespace LiveFeed::FeedMessages
