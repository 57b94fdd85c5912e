#pragma once
// Reads a record straight from the events of RapidJSON's reader, each value into its field as the
// text is parsed, without a document of the whole text beside the record.
//
//   Model::Morv root;
//   if (!JsonStreamReader::Read(text, root)) ...  // stopped: read the text through a document
//
// It reads only what it reads exactly as JsonReader reads the same text from a document, and
// stops, returning false with the record partly filled, at everything else: a text that is not
// well formed, a value that does not convert, a member whose name differs from its field's only
// in letter case, a field or key given twice, records nested deeper than JsonReader takes, values
// nested deeper than its parse on the stack goes (MaxDepth). The document reader then reads the
// text again and names the member and the position in its error (Json::Read does that), so every
// error text is the document reader's.
//
// Fields are found by name in a table per record type, made once from its field list: the
// offsets of the fields in the record, an index of their names and, per field type, how it takes
// the parser's events. Records of a list mostly name the same fields in the same order, so the
// fields the last one named are tried first.
#include "model/json/JsonReader.h"

#include <QByteArrayView>
#include <QHash>
#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace Model::Json {

class JsonStreamReader {
public:
    template <Record R> static bool Read(QByteArrayView text, R& record) { return run(text, false, sinkOf<R>(), &record); }
    // The same for the bytes of a byte array, which Qt follows with a NUL unless they are raw data
    // (QByteArray::fromRawData): the parse then stops at the NUL rather than checking for the end
    // at every byte, and reads strings and numbers where they stand rather than copying them.
    template <Record R> static bool Read(const QByteArray& text, R& record)
    {
        const bool followedByNul = text.capacity() >= text.size(); // raw data has no capacity
        return run(text, followedByNul, sinkOf<R>(), &record);
    }

    // How the values of one field type take the parser's events.
    struct Sink;
    // A name as its first and last eight bytes (four, or fewer, for a short one), which two
    // overlapping loads read: names compare, and find their slot, without a loop over their bytes.
    struct NameWords {
        quint64 head = 0;
        quint64 tail = 0;
        static NameWords of(const char* text, size_t length)
        {
            if (length >= 8)
                return {load<quint64>(text), load<quint64>(text + length - 8)};
            if (length >= 4)
                return {load<quint32>(text), load<quint32>(text + length - 4)};
            NameWords words;
            for (size_t i = 0; i < length; ++i)
                words.head = words.head << 8 | static_cast<unsigned char>(text[i]);
            return words;
        }
        friend bool operator==(const NameWords&, const NameWords&) = default;

    private:
        template <class Word> static Word load(const char* at)
        {
            Word word;
            std::memcpy(&word, at, sizeof word);
            return word;
        }
    };
    struct Field {
        std::string_view name;
        std::ptrdiff_t offset; // of the field in the record
        const Sink* sink;
    };
    // A record's fields in order, and an index of their names: all that finding a field by its
    // name needs, in one place of the index.
    struct Fields {
        struct Slot {
            NameWords words;
            const Sink* sink = nullptr;
            qint32 offset = 0;
            quint16 length = 0;
            qint16 index = -1; // in the list; -1 for an empty slot
            // Whether the slot's field has this name (of these words). The words cover sixteen
            // bytes; a longer name is compared in between as well.
            bool names(const NameWords& name, const char* text, size_t size, const std::vector<Field>& list) const
            {
                return words == name && length == size
                       && (size <= 16 || std::memcmp(list[size_t(index)].name.data() + 8, text + 8, size - 16) == 0);
            }
        };
        std::vector<Field> list;
        std::vector<Slot> byHash; // by hash of the name, a power of two of them
        void makeIndex();
        // The slot of the field named so (its words given), or null.
        const Slot* find(const NameWords& words, const char* text, size_t length) const;
    };

    struct Sink {
        // Where an object or an array goes.
        enum class Holder : quint8 { None, Record, List, Map };
        // A scalar (null, boolean, number, text): false when it does not convert.
        bool (*scalar)(JsonStreamReader& reader, void* target, const rapidjson::Value& value);
        Holder object = Holder::None;
        Holder array = Holder::None;
        // The record, list or map that an object or array fills, made empty (an optional one made
        // present).
        void* (*open)(void* target) = nullptr;
        const Fields& (*fields)() = nullptr;          // a record's
        void* (*append)(void* list) = nullptr;         // a list's: a new item at its end
        void (*close)(void* list) = nullptr;           // a list's, once its last item is read
        void (*reserve)(void* list, qsizetype size) = nullptr; // a list's: room for `size` items
        const Sink* item = nullptr;                    // a list's items, a map's values
        // A map's entry for a key; null for a key given twice, or one that is no number of the map's.
        void* (*entry)(JsonStreamReader& reader, void* map, const char* key, rapidjson::SizeType length) = nullptr;
    };

    // The parser's events (through JsonNumberCheck).
    bool Null();
    bool Bool(bool b);
    bool Int(int i);
    bool Uint(unsigned i);
    bool Int64(int64_t i);
    bool Uint64(uint64_t i);
    bool Double(double d);
    bool String(const char* text, rapidjson::SizeType length, bool copy);
    bool StartObject();
    bool Key(const char* text, rapidjson::SizeType length, bool copy);
    bool EndObject(rapidjson::SizeType count);
    bool StartArray();
    bool EndArray(rapidjson::SizeType count);

    template <class T> static const Sink& sinkOf();
    // A list of up to this many bytes of items is given room ahead and gives back what it leaves unused.
    static constexpr size_t SmallListBytes = 16 * 1024;

    // The text of a JSON string, as QString::fromUtf8 makes it. A site repeats most of its short
    // texts (addresses, names of kinds) thousands of times: those share one string, as copies of
    // a QString do, which spares an allocation and its memory for each.
    QString text(const char* utf8, rapidjson::SizeType length);

private:
    explicit JsonStreamReader(const Sink& sink, void* target);
    static bool run(QByteArrayView text, bool followedByNul, const Sink& sink, void* target);

    // The fields that the members of the last record of a type named, in their order, by the
    // depth it stood at: the next record of the type there (the next zone, the next band) names
    // them again, and is compared with them before its names are looked up.
    struct Pattern {
        const Fields* fields = nullptr;
        std::vector<const Fields::Slot*> named;
    };
    struct Frame {
        enum class Kind : quint8 { Record, List, Map, Skip } kind;
        quint32 skipped = 0;            // a skipped value's: the objects and arrays open in it
        void* target = nullptr;         // the record, list or map
        const Sink* sink = nullptr;     // its own
        const Fields* fields = nullptr; // a record's
        Pattern* pattern = nullptr;     // a record's: the one of its type at its depth
        const void* place = nullptr;    // a list's: its key in m_lastListSize
        quint32 found = 0;              // a record's: where its fields' flags start in m_found
        quint32 named = 0;              // a record's: the members that named a field so far
        qsizetype items = 0;            // a list's: the items read so far
    };
    static constexpr size_t PatternWays = 4; // record types read at one depth in turn
    // By depth; a deque, so that an open record's pattern stays where it is as the text goes deeper.
    std::deque<std::array<Pattern, PatternWays>> m_patterns;
    std::vector<quint8> m_nextPatternWay;                     // by depth: the way a new type takes
    // The items of the last list read in each place: a field of a record type (its slot), or else
    // a list type (its sink). The lists of one field mostly hold as many items as the last one (the
    // bands of every zone's EQ): a list is given that room when it opens, instead of growing an
    // item at a time through several copies and leaving room unused. Two fields of one list type
    // (the bands of an EQ and of a sound-masking EQ) are told apart, as their sizes differ.
    QHash<const void*, qsizetype> m_lastListSize;
    // Where the next value goes: its sink and target, or nowhere (a member no field takes), and the
    // field that names it, if a record's member does.
    struct Next {
        const Sink* sink = nullptr;
        void* target = nullptr;
        const Fields::Slot* field = nullptr;
    };

    bool scalar(const rapidjson::Value& value);
    bool open(Sink::Holder Sink::*holder);
    bool close();
    // The sink and target of the value that comes now; none when it goes nowhere.
    Next next();
    // The parts of Key off its usual path, kept out of it: a key of a map or of a skipped value; a
    // field found by its name (and remembered for the next record of the type); a member no field
    // takes.
    bool otherKey(Frame& top, const char* text, rapidjson::SizeType length);
    [[gnu::noinline]] const Fields::Slot* lookUp(const Frame& top, const NameWords& words, const char* text,
                                                 rapidjson::SizeType length);
    [[gnu::noinline]] bool unknownMember(const Fields& fields, const char* text, rapidjson::SizeType length);
    bool depthAllowed(const Fields* fields) const;

    // Objects and arrays open: the parse runs on the stack, a few hundred bytes a level. Records
    // nest far less deep, but for a telephone menu of TransferLimits::MaxNesting levels, two a
    // level; a text nested deeper goes to the document reader.
    static constexpr int MaxDepth = 4 * TransferLimits::MaxNesting;
    int m_depth = 0;
    std::vector<Frame> m_frames;
    std::vector<quint64> m_found; // a bit per field named, of the records open
    Next m_next;                  // after a member's name

    // Texts read lately, a few places per hash of their bytes; a new text takes the place of the
    // one that came there first.
    static constexpr rapidjson::SizeType SharedTextLength = 31; // longer texts are seldom repeated
    static constexpr size_t SharedTexts = 1024;
    static constexpr size_t SharedTextWays = 4;
    struct SharedText {
        NameWords words; // of its bytes, compared first
        quint8 length = 0;
        char utf8[SharedTextLength];
        QString text;
    };
    std::vector<SharedText> m_texts;
    std::vector<quint8> m_oldestWay; // by place: the way the next new text takes
};

namespace JsonStreamDetail {

template <class T> struct Held {
    using type = T;
    static T& open(T& value) { return value; }
};
template <class T> struct Held<std::optional<T>> {
    using type = T;
    static T& open(std::optional<T>& value) { return value.emplace(); }
};
template <class T> struct Held<Nested<T>> {
    using type = T;
    static T& open(Nested<T>& value) { return value.emplace(); }
};

// The offsets of a record's fields, taken from one record made for the purpose.
template <class R> struct FieldCollector {
    const R& probe;
    JsonStreamReader::Fields& fields;
    template <class T> void operator()(std::string_view name, T& field)
    {
        const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&probe);
        fields.list.push_back({name, offset, &JsonStreamReader::sinkOf<T>()});
    }
};

template <class R> const JsonStreamReader::Fields& fieldsOf()
{
    static const JsonStreamReader::Fields fields = [] {
        JsonStreamReader::Fields collected;
        R probe{};
        FieldCollector<R> collector{probe, collected};
        probe.Fields(collector);
        collected.makeIndex();
        return collected;
    }();
    return fields;
}

} // namespace JsonStreamDetail

template <class T> const JsonStreamReader::Sink& JsonStreamReader::sinkOf()
{
    using Held = JsonStreamDetail::Held<T>;
    using Inner = typename Held::type;
    static const Sink sink = [] {
        Sink made;
        made.scalar = [](JsonStreamReader& reader, void* target, const rapidjson::Value& value) {
            if constexpr (std::is_same_v<Inner, QString>) {
                if (value.IsString()) {
                    Held::open(*static_cast<T*>(target)) = reader.text(value.GetString(), value.GetStringLength());
                    return true;
                }
            } else if constexpr (std::is_integral_v<Inner> && !std::is_same_v<Inner, bool>) {
                // A whole number in range, as the document reader takes it; anything else goes there.
                if (value.IsInt64() && std::in_range<Inner>(value.GetInt64())) {
                    Held::open(*static_cast<T*>(target)) = Inner(value.GetInt64());
                    return true;
                }
            }
            try {
                JsonReader::readValue(value, *static_cast<T*>(target));
                return true;
            } catch (const JsonError&) {
                return false;
            }
        };
        if constexpr (Record<Inner>) {
            made.object = Sink::Holder::Record;
            made.open = [](void* target) -> void* { return &Held::open(*static_cast<T*>(target)); };
            made.fields = &JsonStreamDetail::fieldsOf<Inner>;
        } else if constexpr (IsList<Inner>::value) {
            made.array = Sink::Holder::List;
            made.open = [](void* target) -> void* {
                Inner& list = Held::open(*static_cast<T*>(target));
                list.clear();
                return &list;
            };
            made.append = [](void* target) -> void* {
                Inner& list = *static_cast<Inner*>(target);
                list.resize(list.size() + 1); // made in place, default as the document reader makes them
                return &list.last();
            };
            // Grown an item at a time, a list takes up to twice the room its items need. A small
            // list read whole gives back what a few items would not fill (its room shares pages
            // with other records); a large one keeps it, as pages never written take no memory.
            // Room made ahead for a small list only: the size of the last list of a type says
            // nothing certain about the next, and a text must not make every list hold the room of
            // its largest.
            made.reserve = [](void* target, qsizetype size) {
                if (size_t(size) * sizeof(typename Inner::value_type) <= SmallListBytes)
                    static_cast<Inner*>(target)->reserve(size);
            };
            made.close = [](void* target) {
                Inner& list = *static_cast<Inner*>(target);
                constexpr size_t item = sizeof(typename Inner::value_type);
                if (size_t(list.capacity() - list.size()) * item >= 256 && size_t(list.capacity()) * item <= SmallListBytes)
                    list.squeeze();
            };
            made.item = &sinkOf<typename Inner::value_type>();
        } else if constexpr (IsMap<Inner>::value) {
            made.object = Sink::Holder::Map;
            made.open = [](void* target) -> void* {
                Inner& map = Held::open(*static_cast<T*>(target));
                map.clear();
                return &map;
            };
            made.entry = [](JsonStreamReader& reader, void* target, const char* text, rapidjson::SizeType length) -> void* {
                Inner& map = *static_cast<Inner*>(target);
                using Key = typename Inner::key_type;
                const QString key = reader.text(text, length);
                Key typedKey{};
                if constexpr (std::is_same_v<Key, QString>) {
                    typedKey = key;
                } else {
                    try {
                        typedKey = Key(JsonReader::readKey(key, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
                    } catch (const JsonError&) {
                        return nullptr;
                    }
                }
                if (map.contains(typedKey))
                    return nullptr;
                return &map[typedKey];
            };
            made.item = &sinkOf<typename Inner::mapped_type>();
        }
        return made;
    }();
    return sink;
}

} // namespace Model::Json
