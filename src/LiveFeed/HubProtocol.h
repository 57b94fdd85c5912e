#pragma once
// The text side of the JSON hub protocol, apart from the network: records ended by the record
// separator 0x1E and split across text frames at any byte, and what one record says (its type,
// its target). Plain data, so that a fuzzer can take it in hand without a socket.
//
// A frame costs one pass over its bytes and nothing per record it holds beyond reading it: the
// records are found as they are read, not gathered first; empty records (a run of separators)
// are passed over without a look, and a record over the size limit is dropped whole, however
// many frames it spans.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <rapidjson/document.h>

#include <cstddef>
#include <cstring>
#include <optional>

namespace LiveFeed {

inline constexpr char HubRecordSeparator = '\x1e';

class HubRecordSplitter {
public:
    class Split;

    explicit HubRecordSplitter(qsizetype maximumRecordSize) : m_maximum(maximumRecordSize) {}

    /// Takes the bytes of the next text frame, which must outlive the split answered. What
    /// began before the frame's first separator and what follows its last one are taken at
    /// once; the records between are found as the split is read.
    Split Take(QByteArrayView frame);
    /// Forgets a record begun in earlier frames (a new connection).
    void Reset();

private:
    void keep(QByteArrayView rest, qsizetype& oversized);

    qsizetype m_maximum;
    QByteArray m_pending;    // the record begun after the last separator
    bool m_skipping = false; // inside a record already dropped as too long
};

/// The records one frame completes, in order, without their separators and none of them empty;
/// read once, front to back (`for (QByteArrayView record : split)` or Next). They view the frame,
/// and the split itself for a first record that began in an earlier frame.
class HubRecordSplitter::Split {
public:
    struct End {};
    class Iterator {
    public:
        explicit Iterator(Split* split) : m_split(split) { m_more = m_split->Next(m_record); }
        QByteArrayView operator*() const { return m_record; }
        Iterator& operator++()
        {
            m_more = m_split->Next(m_record);
            return *this;
        }
        bool operator==(End) const { return !m_more; }

    private:
        Split* m_split;
        QByteArrayView m_record;
        bool m_more;
    };

    Iterator begin() { return Iterator(this); }
    End end() const { return {}; }

    /// Sets `record` to the next record; false once there is none.
    bool Next(QByteArrayView& record);
    /// The records dropped as over the limit: the ones before the frame's first separator and
    /// after its last at once, the others as reading passes them (all once Next answered false).
    qsizetype Oversized() const { return m_oversized; }

private:
    friend class HubRecordSplitter;
    enum class First { None, Joined, InFrame };
    static constexpr char SeparatorRun[8] = {HubRecordSeparator, HubRecordSeparator, HubRecordSeparator, HubRecordSeparator,
                                             HubRecordSeparator, HubRecordSeparator, HubRecordSeparator, HubRecordSeparator};

    QByteArray m_joined; // the first record, when it began in an earlier frame
    QByteArrayView m_firstInFrame;
    First m_first = First::None;
    // The records still to read: each ends with a separator, the last one at m_end - 1.
    const char* m_next = nullptr;
    const char* m_end = nullptr;
    qsizetype m_maximum = 0;
    qsizetype m_oversized = 0;
};

inline bool HubRecordSplitter::Split::Next(QByteArrayView& record)
{
    if (m_first != First::None) {
        record = m_first == First::Joined ? QByteArrayView(m_joined) : m_firstInFrame;
        m_first = First::None;
        return true;
    }
    // Locals, not members, in the loops: a store through a char pointer could change a member.
    const char* next = m_next;
    const char* const end = m_end;
    for (;;) {
        // A run of separators makes no records: passed over without a search, eight at a time.
        while (end - next >= 8 && std::memcmp(next, SeparatorRun, 8) == 0)
            next += 8;
        while (next != end && *next == HubRecordSeparator)
            ++next;
        if (next == end) {
            m_next = next;
            return false;
        }
        // The separator is found before `end`: the last byte to read is one. A short record is
        // looked through at once, a longer one searched.
        const char* const begin = next;
        const char* const looked = end - begin > 16 ? begin + 16 : end;
        do
            ++next;
        while (next != looked && *next != HubRecordSeparator);
        if (next == looked && next != end && *next != HubRecordSeparator)
            next = static_cast<const char*>(std::memchr(next, HubRecordSeparator, std::size_t(end - next)));
        const qsizetype size = next - begin;
        ++next;
        if (size <= m_maximum) {
            m_next = next;
            record = QByteArrayView(begin, size);
            return true;
        }
        ++m_oversized;
    }
}

/// One record read as the hub protocol's JSON message. Made where it is used and never copied;
/// the text must outlive it. A record of a few kilobytes is read into the object's own buffer,
/// without a heap allocation; a record that cannot be an object (it does not begin and end with a
/// brace) is not even parsed, and a short one is first checked without building its document, so
/// that a frame of tiny faults costs about what splitting it does.
class HubRecord {
public:
    enum class Fault { None, NotAnObject, NoType };
    using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>, rapidjson::MemoryPoolAllocator<>>;

    /// Reads `text`; one that is no JSON object, or has no integer "type", names its fault.
    explicit HubRecord(QByteArrayView text);
    HubRecord(const HubRecord&) = delete;
    HubRecord& operator=(const HubRecord&) = delete;

    /// The message: its object, or null when it is none. A record without a type is read whole
    /// only when this, Text or Arguments is asked for (the handshake's answer has no type).
    const rapidjson::Value& Message() const;
    /// The text member `name` of the message, empty when it has none or another kind of value.
    QString Text(const char* name) const;
    /// The "arguments" array, or an empty one.
    const rapidjson::Value& Arguments() const;

private:
    struct Read {
        Read(char* buffer, std::size_t size) : Pool(buffer, size), Whole(&Pool, 256, &Pool) {}
        rapidjson::MemoryPoolAllocator<> Pool;
        Document Whole;
    };
    const Document& read() const;

    QByteArrayView m_text;
    alignas(std::max_align_t) mutable char m_buffer[4096];
    mutable std::optional<Read> m_read;

public:
    Fault Problem = Fault::None;
    /// The "type" member (valid when Problem is None).
    int Type = 0;
};

} // namespace LiveFeed
