#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessage.h"

#include <QString>
#include <cstddef>
#include <iterator>
#include <memory>

namespace LiveFeed::FeedMessages {

// The wrappers of a stream of frames split at ETX, read lazily: each step reads the next frame.
// Empty pieces and frames of no known kind are skipped; a frame of a known kind that does not
// read ends the walk with its exception.
class LiveFeedMessageSequence
{
public:
    explicit LiveFeedMessageSequence(QString text) : m_text(std::move(text)) {}

    class iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::unique_ptr<LiveFeedMessage>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        std::unique_ptr<LiveFeedMessage>& operator*() { return m_current; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return m_text == other.m_text && m_position == other.m_position; }

    private:
        friend class LiveFeedMessageSequence;
        explicit iterator(const QString* text) : m_text(text) { ++*this; }

        const QString* m_text = nullptr;
        qsizetype m_position = 0;
        std::unique_ptr<LiveFeedMessage> m_current;
    };

    iterator begin() const { return iterator(&m_text); }
    iterator end() const { return iterator(); }

private:
    QString m_text;
};

} // namespace LiveFeed::FeedMessages
