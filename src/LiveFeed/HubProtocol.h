#pragma once
// The text side of the JSON hub protocol, apart from the network: records ended by the record
// separator 0x1E and split across text frames at any byte, and what one record says (its type,
// its target). Plain data, so that a fuzzer can take it in hand without a socket.
//
// A frame costs one pass over its bytes: empty records (a run of separators) are passed over
// without a look, and a record over the size limit is dropped whole, however many frames it spans.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <rapidjson/document.h>

#include <cstddef>
#include <optional>

namespace LiveFeed {

inline constexpr char HubRecordSeparator = '\x1e';

class HubRecordSplitter {
public:
    /// What one frame completed: the records, in order, without their separators and none of
    /// them empty; and how many records over the limit were dropped. The records view the frame
    /// given to Take, and Joined for the first one when it began in an earlier frame.
    struct Split {
        QByteArray Joined;
        QList<QByteArrayView> Records;
        qsizetype Oversized = 0;
    };

    explicit HubRecordSplitter(qsizetype maximumRecordSize) : m_maximum(maximumRecordSize) {}

    /// Takes the bytes of the next text frame, which must outlive the records answered.
    Split Take(QByteArrayView frame);
    /// Forgets a record begun in earlier frames (a new connection).
    void Reset();

private:
    qsizetype m_maximum;
    QByteArray m_pending;    // the record begun after the last separator
    bool m_skipping = false; // inside a record already dropped as too long
};

/// One record read as the hub protocol's JSON message. Made where it is used and never copied: a
/// record of a few kilobytes is read into the object's own buffer, without a heap allocation, and
/// a record that cannot be an object (it does not begin with a brace) is not even parsed.
class HubRecord {
public:
    enum class Fault { None, NotAnObject, NoType };
    using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>, rapidjson::MemoryPoolAllocator<>>;

    /// Reads `text`; one that is no JSON object, or has no integer "type", names its fault.
    explicit HubRecord(QByteArrayView text);
    HubRecord(const HubRecord&) = delete;
    HubRecord& operator=(const HubRecord&) = delete;

    /// The text member `name` of the message, empty when it has none or another kind of value.
    QString Text(const char* name) const;
    /// The "arguments" array, or an empty one.
    const rapidjson::Value& Arguments() const;

private:
    alignas(std::max_align_t) char m_buffer[4096];
    rapidjson::MemoryPoolAllocator<> m_pool;

public:
    Document Message;
    Fault Problem = Fault::None;
    /// The "type" member (valid when Problem is None).
    int Type = 0;
};

} // namespace LiveFeed
