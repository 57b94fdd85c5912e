/*
 * Fills records as the parse events of a JSON text come in. run checks the UTF-8 and drives one
 * reader over the text: a key sets m_next to the place it names, the value after it fetches that
 * place through next, and each object or list that is read opens a frame that close takes off
 * again. The frame on top decides what a key or value means. A handler answers false to give up,
 * with no reason attached; run then returns false, and the target may be partly filled.
 */
#include "model/json/JsonStreamReader.h"

#include "model/json/JsonNumberCheck.h"
#include "model/records/TransferLimits.h"

#include <cstring>

namespace Model::Json {

namespace {

// The products carry most of their mixing in the high bits, and the shift brings it down to the
// low bits that the callers use. Longer texts can share words and length, so an equal hash does
// not mean an equal text.
inline size_t hashOf(const JsonStreamReader::NameWords& words, size_t length)
{
    const quint64 mixed = (words.head * 0x9E3779B97F4A7C15ull) ^ (words.tail * 0xC2B2AE3D27D4EB4Full) ^ length;
    return size_t(mixed ^ (mixed >> 29));
}

} // namespace

// Builds an open-addressing table from the finished list; find needs it done first. The size is a
// power of two, so a mask can replace the modulo, and at least twice the field count: 5 fields
// give 16 slots. Patterns keep pointers to these slots, so the table must not be rebuilt while a
// reader is at work.
void JsonStreamReader::Fields::makeIndex()
{
    Q_ASSERT(list.size() < 0x7fff);
    size_t size = 8;
    while (size < 2 * list.size())
        size *= 2;
    byHash.assign(size, Slot{});
    for (size_t i = 0; i < list.size(); ++i) {
        const Field& field = list[i];
        Q_ASSERT(field.name.size() < 0xffff && field.offset >= 0 && field.offset < 0x7fffffff);
        const NameWords words = NameWords::of(field.name.data(), field.name.size());
        size_t at = hashOf(words, field.name.size()) & (size - 1);
        while (byHash[at].index >= 0 && list[size_t(byHash[at].index)].name != field.name)
            at = (at + 1) & (size - 1);
        if (byHash[at].index < 0) // a name given twice keeps its first field, as the document reader finds it
            byHash[at] = {words, field.sink, qint32(field.offset), quint16(field.name.size()), qint16(i)};
    }
}

inline const JsonStreamReader::Fields::Slot* JsonStreamReader::Fields::find(const NameWords& words, const char* text,
                                                                            size_t length) const
{
    const size_t mask = byHash.size() - 1;
    // Ends because at least half the slots are empty, and an empty one proves the name is not in
    // the table.
    for (size_t at = hashOf(words, length) & mask;; at = (at + 1) & mask) {
        const Slot& slot = byHash[at];
        if (slot.index < 0)
            return nullptr;
        if (slot.names(words, text, length, list))
            return &slot;
    }
}

JsonStreamReader::JsonStreamReader(const Sink& sink, void* target)
    : m_next{&sink, target}, m_texts(SharedTexts), m_oldestWay(SharedTexts / SharedTextWays, 0)
{
}

// Equal short texts get the same shared QString data instead of a new allocation each time. Longer
// texts are converted directly and never enter the cache.
QString JsonStreamReader::text(const char* utf8, rapidjson::SizeType length)
{
    if (length > SharedTextLength)
        return QString::fromUtf8(utf8, qsizetype(length));
    // A few places per hash, so that two texts used in turn do not keep putting each other out.
    // The words cover sixteen bytes; a longer text is compared in between as well.
    const NameWords words = NameWords::of(utf8, length);
    const size_t set = hashOf(words, length) % (SharedTexts / SharedTextWays) * SharedTextWays;
    for (size_t way = set; way < set + SharedTextWays; ++way) {
        const SharedText& shared = m_texts[way];
        // A null text marks a place not yet used, which must not pass for an empty text. For 20
        // bytes the memcmp covers the 4 from offset 8; the length test before it keeps length - 16
        // from wrapping around.
        if (shared.words == words && shared.length == length && !shared.text.isNull()
            && (length <= 16 || std::memcmp(shared.utf8 + 8, utf8 + 8, length - 16) == 0))
            return shared.text;
    }
    // Places of a set are replaced in the order they were filled; a hit does not renew a place.
    quint8& oldest = m_oldestWay[set / SharedTextWays];
    SharedText& shared = m_texts[set + oldest];
    oldest = quint8((oldest + 1) % SharedTextWays);
    shared.text = QString::fromUtf8(utf8, qsizetype(length));
    shared.words = words;
    shared.length = quint8(length);
    std::memcpy(shared.utf8, utf8, length);
    return shared.text;
}

bool JsonStreamReader::run(QByteArrayView text, bool followedByNul, const Sink& sink, void* target)
{
    // Has to come first: QString::fromUtf8 would put replacement characters for bad bytes without
    // reporting them.
    if (TransferLimits::FirstInvalidUtf8(text) >= 0)
        return false;
    JsonStreamReader reader(sink, target);
    JsonNumberCheck<JsonStreamReader> check(reader);
    // The parse up to the NUL gets only a pointer, so the caller must pass followedByNul only when
    // a NUL really stands after the text. An empty view may have no data pointer and takes the
    // other way.
    const rapidjson::ParseResult result = followedByNul && !text.isEmpty() ? check.parseRecursivelyUpToNul(text.data())
                                                                           : check.parseRecursively(text);
    return !result.IsError();
}

// Gives the place for the value that starts now. Call it exactly once per value: in a list it
// counts the item and appends it. m_next needs no reset, since in a record or map a key sets it
// anew before each value. An empty result means the value is passed over.
inline JsonStreamReader::Next JsonStreamReader::next()
{
    if (m_frames.empty())
        return m_next; // the root
    Frame& top = m_frames.back();
    switch (top.kind) {
    case Frame::Kind::List:
        ++top.items;
        return {top.sink->item, top.sink->append(top.target)};
    case Frame::Kind::Record:
    case Frame::Kind::Map:
        return m_next; // named by the key before it
    case Frame::Kind::Skip:
        break;
    }
    return {};
}

inline bool JsonStreamReader::scalar(const rapidjson::Value& value)
{
    const Next where = next();
    return !where.sink || where.sink->scalar(*this, where.target, value);
}

bool JsonStreamReader::depthAllowed(const Fields* fields) const
{
    // Each record of the type stands at least a level below the last: only a text nested this
    // deep can hold too many.
    if (m_depth <= TransferLimits::MaxNesting)
        return true;
    // Starts at one for the record about to open, whose frame is not pushed yet.
    int depth = 1;
    for (const Frame& frame : m_frames)
        if (frame.kind == Frame::Kind::Record && frame.fields == fields)
            ++depth;
    return depth <= TransferLimits::MaxNesting;
}

bool JsonStreamReader::open(Sink::Holder Sink::*holder)
{
    if (++m_depth > MaxDepth)
        return false; // nested deeper than the parse on this stack may go
    const Next where = next();
    if (!where.sink) {
        // One frame stands for a whole skipped value and counts its open brackets. For [[1],{}]
        // the count goes 1, 2, 1, 2, 1, 0, and close then removes the frame.
        if (!m_frames.empty() && m_frames.back().kind == Frame::Kind::Skip)
            ++m_frames.back().skipped;
        else
            m_frames.push_back({.kind = Frame::Kind::Skip, .skipped = 1});
        return true;
    }
    const Sink& sink = *where.sink;
    switch (sink.*holder) {
    case Sink::Holder::None:
        return false; // an object or a list where the field takes neither
    case Sink::Holder::Record: {
        const Fields& fields = sink.fields();
        if (!depthAllowed(&fields))
            return false;
        const size_t depth = m_frames.size();
        if (depth >= m_patterns.size()) {
            m_patterns.resize(depth + 1);
            m_nextPatternWay.resize(depth + 1, 0);
        }
        // Patterns are kept per depth and record type. Only one frame stands at a depth at a time,
        // so the pattern replaced here is not in use by an open record. Its names are cleared
        // because they point into another type's table.
        auto& patterns = m_patterns[depth];
        quint32 way = 0;
        while (way < PatternWays && patterns[way].fields != &fields)
            ++way;
        if (way == PatternWays) { // a type not read at this depth lately
            way = m_nextPatternWay[depth];
            m_nextPatternWay[depth] = quint8((way + 1) % PatternWays);
            patterns[way].fields = &fields;
            patterns[way].named.clear();
        }
        m_frames.push_back({.kind = Frame::Kind::Record,
                            .target = sink.open(where.target),
                            .sink = &sink,
                            .fields = &fields,
                            .pattern = &patterns[way],
                            .found = quint32(m_found.size())});
        // One zeroed bit per field, in whole words: 64 fields take one, 65 take two. The frame has
        // noted the start, so nested records stack theirs behind it.
        m_found.resize(m_found.size() + (fields.list.size() + 63) / 64, 0);
        return true;
    }
    case Sink::Holder::List: {
        void* list = sink.open(where.target);
        // List sizes are remembered per field, or per sink for a list that no field names, such as
        // one inside a list or map. The last size is only a hint for reserve.
        const void* place = where.field ? static_cast<const void*>(where.field) : &sink;
        if (const qsizetype last = m_lastListSize.value(place); last > 0)
            sink.reserve(list, last);
        m_frames.push_back({.kind = Frame::Kind::List, .target = list, .sink = &sink, .place = place});
        return true;
    }
    case Sink::Holder::Map:
        m_frames.push_back({.kind = Frame::Kind::Map, .target = sink.open(where.target), .sink = &sink});
        return true;
    }
    return false;
}

bool JsonStreamReader::close()
{
    --m_depth;
    Frame& top = m_frames.back();
    if (top.kind == Frame::Kind::Skip) {
        if (--top.skipped == 0)
            m_frames.pop_back();
        return true;
    }
    if (top.kind == Frame::Kind::Record) {
        // Drops this record's bits, so the enclosing record's are last again.
        m_found.resize(top.found);
        // Cuts the pattern to the fields this record named, so names left from a longer record
        // before it do not stay as guesses.
        top.pattern->named.resize(top.named);
    }
    else if (top.kind == Frame::Kind::List) {
        m_lastListSize[top.place] = top.items;
        top.sink->close(top.target);
    }
    m_frames.pop_back();
    return true;
}

bool JsonStreamReader::Key(const char* text, rapidjson::SizeType length, bool)
{
    Frame& top = m_frames.back();
    if (top.kind != Frame::Kind::Record)
        return otherKey(top, text, length);
    // Nearly always the member names the field that the last record of the type named next: the
    // look-up and what follows a member no field takes stay out of this path.
    const NameWords words = NameWords::of(text, length);
    const std::vector<const Fields::Slot*>& named = top.pattern->named;
    const Fields::Slot* field = top.named < named.size() ? named[top.named] : nullptr;
    if (!field || !field->names(words, text, length, top.fields->list)) {
        field = lookUp(top, words, text, length);
        if (!field)
            return unknownMember(*top.fields, text, length);
    }
    ++top.named;
    // Field 70, for example, has bit 6 of the record's second word.
    quint64& word = m_found[top.found + size_t(field->index) / 64];
    const quint64 bit = quint64(1) << (size_t(field->index) % 64);
    if (word & bit)
        return false; // named twice
    word |= bit;
    m_next = {field->sink, static_cast<char*>(top.target) + field->offset, field};
    return true;
}

bool JsonStreamReader::otherKey(Frame& top, const char* text, rapidjson::SizeType length)
{
    if (top.kind == Frame::Kind::Skip)
        return true;
    void* entry = top.sink->entry(*this, top.target, text, length);
    if (!entry)
        return false; // a key twice, or a key that is no number of the map's
    m_next = {top.sink->item, entry, nullptr};
    return true;
}

// Corrects the pattern while looking up. After a record naming A, B, C, one naming A, C guesses B
// at the second place, finds C here and overwrites B; close then cuts the pattern to A, C.
const JsonStreamReader::Fields::Slot* JsonStreamReader::lookUp(const Frame& top, const NameWords& words,
                                                               const char* text, rapidjson::SizeType length)
{
    const Fields::Slot* field = top.fields->find(words, text, length);
    if (field) {
        std::vector<const Fields::Slot*>& named = top.pattern->named;
        if (top.named < named.size())
            named[top.named] = field;
        else
            named.push_back(field);
    }
    return field;
}

bool JsonStreamReader::unknownMember(const Fields& fields, const char* text, rapidjson::SizeType length)
{
    // A member no field takes is passed over; one whose name is a field's in other letters is
    // matched by the rules of the document reader.
    const rapidjson::Value name(rapidjson::StringRef(text, length));
    for (const Field& field : fields.list)
        if (JsonReader::sameNameIgnoringCase(name, field.name))
            return false;
    // With no sink set, the member's value is accepted and dropped by scalar, or skipped as a
    // whole by open.
    m_next = {};
    return true;
}

bool JsonStreamReader::Null() { return scalar(rapidjson::Value()); }
bool JsonStreamReader::Bool(bool b) { return scalar(rapidjson::Value(b)); }
bool JsonStreamReader::Int(int i) { return scalar(rapidjson::Value(i)); }
bool JsonStreamReader::Uint(unsigned i) { return scalar(rapidjson::Value(i)); }
bool JsonStreamReader::Int64(int64_t i) { return scalar(rapidjson::Value(i)); }
bool JsonStreamReader::Uint64(uint64_t i) { return scalar(rapidjson::Value(i)); }
bool JsonStreamReader::Double(double d) { return scalar(rapidjson::Value(d)); }
bool JsonStreamReader::String(const char* text, rapidjson::SizeType length, bool)
{
    // The value only refers to the parser's characters, so it is good for this call alone and a
    // sink has to copy what it keeps.
    return scalar(rapidjson::Value(rapidjson::StringRef(text, length)));
}
// Objects and lists share open; the member pointer picks which of the sink's two holders must
// allow the value.
bool JsonStreamReader::StartObject() { return open(&Sink::object); }
bool JsonStreamReader::EndObject(rapidjson::SizeType) { return close(); }
bool JsonStreamReader::StartArray() { return open(&Sink::array); }
bool JsonStreamReader::EndArray(rapidjson::SizeType) { return close(); }

} // namespace Model::Json
