// Any text given to the live feed's frame splitter yields wrappers, or ends with one of the codec's
// exceptions; every wrapper it yields writes a frame that reads back to the same frame, and
// describes itself, without failing.
//
// The same bytes as frames of the hub protocol's JSON framing, cut into two frames where the first
// byte says: the records do not depend on where the frames were cut, they are the non-empty runs
// between separators (none over the limit), and each reads as a message or names its fault, the
// same as a document read whole says.
#include "LiveFeed/HubProtocol.h"
#include "LiveFeed/FeedMessages/LiveFeedBadFormatException.h"
#include "LiveFeed/FeedMessages/LiveFeedMessageSequence.h"
#include "LiveFeed/FeedMessages/LiveFeedMissingAttributesException.h"
#include "LiveFeed/FeedMessages/LiveFeedValueException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace LiveFeed;
using namespace LiveFeed::FeedMessages;

namespace {

QList<QByteArray> recordsOf(HubRecordSplitter& splitter, QByteArrayView frame, qsizetype& oversized)
{
    QList<QByteArray> records;
    HubRecordSplitter::Split split = splitter.Take(frame);
    for (const QByteArrayView record : split)
        records.append(record.toByteArray());
    oversized += split.Oversized();
    return records;
}

void splitAsHubFrames(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    constexpr qsizetype Limit = 64;
    HubRecordSplitter whole(Limit);
    qsizetype wholeOversized = 0;
    const QList<QByteArray> once = recordsOf(whole, bytes, wholeOversized);
    const qsizetype cut = size > 0 ? qsizetype(data[0]) % (qsizetype(size) + 1) : 0;
    HubRecordSplitter parts(Limit);
    qsizetype partsOversized = 0;
    QList<QByteArray> twice = recordsOf(parts, bytes.first(cut), partsOversized);
    twice += recordsOf(parts, bytes.sliced(cut), partsOversized);
    if (once != twice || wholeOversized != partsOversized)
        std::abort();
    // What the records must be: every complete run between separators, empty ones passed over.
    QList<QByteArray> expected;
    qsizetype expectedOversized = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != HubRecordSeparator)
            continue;
        if (i - start > Limit)
            ++expectedOversized;
        else if (i > start)
            expected.append(bytes.sliced(start, i - start).toByteArray());
        start = i + 1;
    }
    if (bytes.size() - start > Limit)
        ++expectedOversized;
    if (once != expected || wholeOversized != expectedOversized)
        std::abort();
    for (const QByteArray& record : once) {
        const HubRecord read(record);
        if (read.Problem == HubRecord::Fault::NotAnObject && read.Message().IsObject())
            std::abort();
        // The verdict is the document's, however the record was checked first; a record that
        // does not begin with a brace (a byte-order mark, say) is no object of the protocol's.
        rapidjson::Document whole;
        whole.Parse(record.constData(), std::size_t(record.size()));
        const bool brace = record.trimmed().startsWith('{');
        HubRecord::Fault expected = HubRecord::Fault::NotAnObject;
        int type = 0;
        if (brace && !whole.HasParseError() && whole.IsObject()) {
            const auto member = whole.FindMember("type");
            expected = member != whole.MemberEnd() && member->value.IsInt() ? HubRecord::Fault::None : HubRecord::Fault::NoType;
            type = expected == HubRecord::Fault::None ? member->value.GetInt() : 0;
        }
        if (read.Problem != expected || (expected == HubRecord::Fault::None && read.Type != type))
            std::abort();
        if (read.Problem == HubRecord::Fault::None) {
            (void)read.Text("target");
            if (!read.Arguments().IsArray())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    splitAsHubFrames(data, size);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (auto& message : LiveFeedMessage::CreateQIVLiveFeedMessages(text)) {
            const QString frame = message->MessageString();
            (void)message->DebugString();
            (void)message->AttributeDebugString();
            const auto again = LiveFeedMessage::CreateQIVLiveFeedMessage(frame);
            if (!again || again->MessageCode() != message->MessageCode() || again->MessageString() != frame)
                std::abort();
        }
    } catch (const LiveFeedBadFormatException&) {
    } catch (const LiveFeedMissingAttributesException&) {
    } catch (const LiveFeedValueException&) {
    }
    return 0;
}
