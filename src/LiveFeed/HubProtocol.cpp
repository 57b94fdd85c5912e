#include "LiveFeed/HubProtocol.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <cstring>
#include <string.h> // memrchr

namespace LiveFeed {

HubRecordSplitter::Split HubRecordSplitter::Take(QByteArrayView frame)
{
    Split split;
    split.m_maximum = m_maximum;
    const char* const data = frame.data();
    const qsizetype size = frame.size();
    const void* found = size > 0 ? std::memchr(data, HubRecordSeparator, std::size_t(size)) : nullptr;
    if (!found) {
        keep(frame, split.m_oversized);
        return split;
    }
    // The record the first separator ends, which may have begun in an earlier frame.
    const qsizetype first = static_cast<const char*>(found) - data;
    if (m_skipping) {
        m_skipping = false;
    } else if (m_pending.size() + first > m_maximum) {
        ++split.m_oversized;
    } else if (!m_pending.isEmpty()) {
        m_pending.append(data, first);
        split.m_joined = std::move(m_pending);
        split.m_first = Split::First::Joined;
    } else if (first > 0) {
        split.m_firstInFrame = QByteArrayView(data, first);
        split.m_first = Split::First::InFrame;
    }
    m_pending.clear();
    // The records up to the last separator are complete; what follows it begins the next one.
    const char* const last =
        static_cast<const char*>(memrchr(data + first, HubRecordSeparator, std::size_t(size - first)));
    split.m_next = data + first + 1;
    split.m_end = last + 1;
    keep(frame.sliced(last + 1 - data), split.m_oversized);
    return split;
}

void HubRecordSplitter::keep(QByteArrayView rest, qsizetype& oversized)
{
    if (rest.isEmpty() || m_skipping)
        return;
    if (m_pending.size() + rest.size() > m_maximum) {
        ++oversized;
        m_pending.clear();
        m_skipping = true;
    } else {
        m_pending.append(rest);
    }
}

void HubRecordSplitter::Reset()
{
    m_pending.clear();
    m_skipping = false;
}

namespace {

// Records up to this size are checked without a document first: for them the document's setup,
// not the bytes, is most of the cost, and most such records on a hostile feed are faults.
constexpr qsizetype CheckedFirstSize = 64;
// Records up to this size are read by the recursive parser, the faster one for small texts; a
// longer one may nest deeper than the thread's stack holds, and is read iteratively.
constexpr qsizetype RecursiveReadSize = 4096;

constexpr unsigned IterativeRead = rapidjson::kParseIterativeFlag;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What the document would say of a record, without building it: whether the record is a JSON
// object, and the value of its first member named "type" when that is an integer. Mirrors
// FindMember("type") on the document: the first such member counts, members of nested values
// do not, and the number is taken as the document would hold it.
class TypeCheck : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TypeCheck> {
public:
    std::optional<int> Type;

    bool Default()
    {
        m_typeNext = false;
        return true;
    }
    bool Int(int value) { return number(rapidjson::Value(value)); }
    bool Uint(unsigned value) { return number(rapidjson::Value(value)); }
    bool Int64(int64_t value) { return number(rapidjson::Value(value)); }
    bool Uint64(uint64_t value) { return number(rapidjson::Value(value)); }
    bool Double(double value) { return number(rapidjson::Value(value)); }
    bool StartObject() { return enter(); }
    bool StartArray() { return enter(); }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool EndArray(rapidjson::SizeType) { return leave(); }
    bool Key(const char* name, rapidjson::SizeType length, bool)
    {
        if (m_depth == 1 && !m_typeSeen && length == 4 && std::memcmp(name, "type", 4) == 0)
            m_typeSeen = m_typeNext = true;
        return true;
    }

private:
    bool number(const rapidjson::Value& value)
    {
        if (m_typeNext && value.IsInt())
            Type = value.GetInt();
        m_typeNext = false;
        return true;
    }
    bool enter()
    {
        m_typeNext = false;
        ++m_depth;
        return true;
    }
    bool leave()
    {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    bool m_typeSeen = false;
    bool m_typeNext = false;
};

} // namespace

HubRecord::HubRecord(QByteArrayView text) : m_text(text)
{
    // A JSON object begins and ends with a brace, with at most white space around. The parser
    // reads a NUL byte as the end of the text: the object ends before the first one.
    qsizetype first = 0;
    qsizetype last = text.indexOf('\0');
    if (last < 0)
        last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    if (last - first < 2 || text[first] != '{' || text[last - 1] != '}') {
        Problem = Fault::NotAnObject;
        return;
    }
    if (text.size() <= CheckedFirstSize) {
        bool object = false;
        TypeCheck check;
        {
            rapidjson::MemoryPoolAllocator<> pool(m_buffer, sizeof m_buffer);
            rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>> reader(&pool);
            // Read as the document reads its text.
            rapidjson::MemoryStream memory(text.data(), std::size_t(text.size()));
            rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> bytes(memory);
            object = !reader.Parse(bytes, check).IsError();
        }
        if (!object || !check.Type) {
            Problem = object ? Fault::NoType : Fault::NotAnObject;
            return;
        }
    }
    const Document& message = read();
    if (message.HasParseError() || !message.IsObject()) {
        Problem = Fault::NotAnObject;
        return;
    }
    const auto type = message.FindMember("type");
    if (type == message.MemberEnd() || !type->value.IsInt())
        Problem = Fault::NoType;
    else
        Type = type->value.GetInt();
}

const HubRecord::Document& HubRecord::read() const
{
    if (!m_read) {
        Document& whole = m_read.emplace(m_buffer, sizeof m_buffer).Whole;
        if (m_text.size() <= RecursiveReadSize)
            whole.Parse(m_text.data(), std::size_t(m_text.size()));
        else
            whole.Parse<IterativeRead>(m_text.data(), std::size_t(m_text.size()));
    }
    return m_read->Whole;
}

const rapidjson::Value& HubRecord::Message() const
{
    static const rapidjson::Value none;
    if (Problem == Fault::NotAnObject)
        return none;
    return read();
}

QString HubRecord::Text(const char* name) const
{
    const rapidjson::Value& message = Message();
    if (!message.IsObject())
        return {};
    const auto member = message.FindMember(name);
    if (member == message.MemberEnd() || !member->value.IsString())
        return {};
    return QString::fromUtf8(member->value.GetString(), qsizetype(member->value.GetStringLength()));
}

const rapidjson::Value& HubRecord::Arguments() const
{
    static const rapidjson::Value none(rapidjson::kArrayType);
    const rapidjson::Value& message = Message();
    if (!message.IsObject())
        return none;
    const auto found = message.FindMember("arguments");
    return found != message.MemberEnd() && found->value.IsArray() ? found->value : none;
}

} // namespace LiveFeed
