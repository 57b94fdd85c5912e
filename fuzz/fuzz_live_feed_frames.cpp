// Any text given to the live feed's frame splitter yields wrappers, or ends with one of the codec's
// exceptions; every wrapper it yields writes a frame that reads back to the same frame, and
// describes itself, without failing.
#include "LiveFeed/FeedMessages/LiveFeedBadFormatException.h"
#include "LiveFeed/FeedMessages/LiveFeedMessageSequence.h"
#include "LiveFeed/FeedMessages/LiveFeedMissingAttributesException.h"
#include "LiveFeed/FeedMessages/LiveFeedValueException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace LiveFeed;
using namespace LiveFeed::FeedMessages;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
