#include "LiveFeed/HubProtocol.h"

#include <cstring>

namespace LiveFeed {

HubRecordSplitter::Split HubRecordSplitter::Take(QByteArrayView frame)
{
    Split split;
    const char* const data = frame.data();
    const qsizetype size = frame.size();
    qsizetype start = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, HubRecordSeparator, std::size_t(size - start));
        if (!found)
            break;
        const qsizetype end = static_cast<const char*>(found) - data;
        if (m_skipping) {
            // The separator that ends the record dropped earlier.
            m_skipping = false;
        } else if (m_pending.size() + (end - start) > m_maximum) {
            ++split.Oversized;
        } else if (!m_pending.isEmpty()) {
            // Only the first record of a frame can have begun before it.
            m_pending.append(data + start, end - start);
            split.Joined = std::move(m_pending);
            split.Records.append(QByteArrayView(split.Joined));
        } else if (end > start) {
            split.Records.append(QByteArrayView(data + start, end - start));
        }
        m_pending.clear();
        start = end + 1;
        // A run of separators makes no records: passed over without another search.
        while (start < size && data[start] == HubRecordSeparator)
            ++start;
    }
    if (start < size && !m_skipping) {
        if (m_pending.size() + (size - start) > m_maximum) {
            ++split.Oversized;
            m_pending.clear();
            m_skipping = true;
        } else {
            m_pending.append(data + start, size - start);
        }
    }
    return split;
}

void HubRecordSplitter::Reset()
{
    m_pending.clear();
    m_skipping = false;
}

HubRecord::HubRecord(QByteArrayView text) : m_pool(m_buffer, sizeof m_buffer), Message(&m_pool, 256, &m_pool)
{
    qsizetype first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r' || text[first] == '\n'))
        ++first;
    if (first == text.size() || text[first] != '{') {
        Problem = Fault::NotAnObject;
        return;
    }
    Message.Parse(text.data(), std::size_t(text.size()));
    if (Message.HasParseError() || !Message.IsObject()) {
        Problem = Fault::NotAnObject;
        return;
    }
    const auto type = Message.FindMember("type");
    if (type == Message.MemberEnd() || !type->value.IsInt())
        Problem = Fault::NoType;
    else
        Type = type->value.GetInt();
}

QString HubRecord::Text(const char* name) const
{
    if (!Message.IsObject())
        return {};
    const auto member = Message.FindMember(name);
    if (member == Message.MemberEnd() || !member->value.IsString())
        return {};
    return QString::fromUtf8(member->value.GetString(), qsizetype(member->value.GetStringLength()));
}

const rapidjson::Value& HubRecord::Arguments() const
{
    static const rapidjson::Value none(rapidjson::kArrayType);
    if (!Message.IsObject())
        return none;
    const auto found = Message.FindMember("arguments");
    return found != Message.MemberEnd() && found->value.IsArray() ? found->value : none;
}

} // namespace LiveFeed
