#pragma once
#include "model/json/JsonError.h"
#include "model/records/DateTime.h"
#include "core/types/EnumTable.h"
#include "model/records/Record.h"
#include "model/records/TimeSpan.h"
#include "model/records/TransferLimits.h"

#include <QByteArray>
#include <QUuid>
#include <QVarLengthArray>
#include <rapidjson/document.h>
#include <cstring>
#include <limits>

namespace Model::Json {

// Reads records from JSON values: members matched to fields exactly first and by case-insensitive
// name only for fields still unmatched; unknown members skipped; null reads as absent. A value
// that does not convert raises JsonError naming the member.
class JsonReader {
public:
    template <class T> static void readValue(const rapidjson::Value& json, T& out);

    // A short picture of a JSON value for error texts: 'Foo', 12, true, null, an object.
    static QString describe(const rapidjson::Value& json);
    // Whether a member's name is `name` in other letter case (ASCII letters only): how a member
    // left unmatched by its exact name is matched to a field.
    static bool sameNameIgnoringCase(const rapidjson::Value& member, std::string_view name);

private:
    friend class JsonStreamReader; // converts each value as this reader does
    template <class R> struct FieldReader;
    struct FieldNames;

    // A record that contains itself (a telephone menu node) is read, written and compared by
    // recursion, one level per nesting: refused beyond TransferLimits::MaxNesting levels.
    [[noreturn]] static void refuseNesting();
    // Two members of one object that name the same field, or the same key twice.
    [[noreturn]] static void refuseDuplicate(const rapidjson::Value& name, const rapidjson::Value& other);
    // After reading an object into a record: a member left over that names a field another
    // member already filled is a duplicate.
    template <class R> static void checkLeftOvers(const rapidjson::Value& json, R& record,
                                                  const QVarLengthArray<bool, 256>& memberUsed);
    static qint64 readKey(const QString& key, qint64 minimum, qint64 maximum);

    static void readBool(const rapidjson::Value& json, bool& out);
    static qint64 readSigned(const rapidjson::Value& json, qint64 minimum, qint64 maximum, const char* kind);
    static quint64 readUnsigned(const rapidjson::Value& json, quint64 maximum, const char* kind);
    static double readReal(const rapidjson::Value& json);
    static int readEnum(const rapidjson::Value& json, const Types::EnumTable& table);
    static void readText(const rapidjson::Value& json, QString& out);
    static QUuid readGuid(const rapidjson::Value& json);
    static QByteArray readBytes(const rapidjson::Value& json);
    static DateTime readDateTime(const rapidjson::Value& json);
    static TimeSpan readTimeSpan(const rapidjson::Value& json);
    static void expect(const rapidjson::Value& json, bool ok, const char* kind);
};

template <class R> struct JsonReader::FieldReader {
    const rapidjson::Value& object;
    QVarLengthArray<bool, 256>& memberUsed;
    QVarLengthArray<bool, 256>& fieldFound;
    bool caseInsensitivePass = false;
    rapidjson::SizeType cursor = 0;
    qsizetype fieldIndex = 0;
    rapidjson::SizeType matched = 0;

    template <class T> void operator()(std::string_view name, T& field)
    {
        const qsizetype index = fieldIndex++;
        if (!caseInsensitivePass)
            fieldFound.append(false);
        else if (fieldFound[index])
            return;
        const rapidjson::SizeType count = object.MemberCount();
        const auto members = object.MemberBegin();
        for (rapidjson::SizeType step = 0; step < count; ++step) {
            // Writers keep declaration order, so the next member is almost always the one.
            const rapidjson::SizeType i = (cursor + step) % count;
            if (memberUsed[i])
                continue;
            const rapidjson::Value& memberName = members[i].name;
            const bool same = caseInsensitivePass
                ? sameNameIgnoringCase(memberName, name)
                : memberName.GetStringLength() == name.size()
                    && std::memcmp(memberName.GetString(), name.data(), name.size()) == 0;
            if (!same)
                continue;
            memberUsed[i] = true;
            fieldFound[index] = true;
            cursor = i + 1;
            ++matched;
            try {
                readValue(members[i].value, field);
            } catch (JsonError& error) {
                error.prependMember(name);
                throw;
            }
            return;
        }
    }
};

// Collects the field names of a record, in order.
struct JsonReader::FieldNames {
    QVarLengthArray<std::string_view, 128> names;
    template <class T> void operator()(std::string_view name, T&) { names.append(name); }
};

template <class R>
void JsonReader::checkLeftOvers(const rapidjson::Value& json, R& record, const QVarLengthArray<bool, 256>& memberUsed)
{
    FieldNames fields;
    record.Fields(fields);
    const auto members = json.MemberBegin();
    for (rapidjson::SizeType i = 0; i < json.MemberCount(); ++i) {
        if (memberUsed[i])
            continue;
        const rapidjson::Value& name = members[i].name;
        for (const std::string_view field : fields.names) {
            if (!sameNameIgnoringCase(name, field))
                continue;
            // The field went to another member: the same name twice, or two spellings of a
            // field that no member names exactly. A spelling beside the exact name is ignored.
            for (rapidjson::SizeType j = 0; j < json.MemberCount(); ++j) {
                if (!memberUsed[j] || !sameNameIgnoringCase(members[j].name, field))
                    continue;
                const bool exact = members[j].name.GetStringLength() == field.size()
                                   && std::memcmp(members[j].name.GetString(), field.data(), field.size()) == 0;
                const bool same = members[j].name == name;
                if (same || !exact)
                    refuseDuplicate(name, members[j].name);
            }
        }
    }
}

template <class T> void JsonReader::readValue(const rapidjson::Value& json, T& out)
{
    if constexpr (IsOptional<T>::value || IsNested<T>::value) {
        if (json.IsNull()) {
            out.reset();
        } else {
            out.emplace();
            readValue(json, *out);
        }
    } else if constexpr (Record<T>) {
        expect(json, json.IsObject(), "an object");
        const TransferLimits::Nesting<T> nesting;
        if (nesting.tooDeep())
            refuseNesting();
        QVarLengthArray<bool, 256> memberUsed(json.MemberCount(), false);
        QVarLengthArray<bool, 256> fieldFound;
        FieldReader<T> fields{json, memberUsed, fieldFound};
        out.Fields(fields);
        if (fields.matched < json.MemberCount() && fields.matched < rapidjson::SizeType(fieldFound.size())) {
            fields.caseInsensitivePass = true;
            fields.fieldIndex = 0;
            out.Fields(fields);
        }
        if (fields.matched < json.MemberCount())
            checkLeftOvers(json, out, memberUsed);
    } else if constexpr (std::is_same_v<T, bool>) {
        readBool(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = T(readReal(json));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = T(readSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                           sizeof(T) == 1 ? "an 8-bit integer" : sizeof(T) == 2 ? "a 16-bit integer"
                               : sizeof(T) == 4 ? "a 32-bit integer" : "a 64-bit integer"));
    } else if constexpr (std::is_integral_v<T>) {
        out = T(readUnsigned(json, std::numeric_limits<T>::max(),
                             sizeof(T) == 1 ? "an unsigned 8-bit integer" : sizeof(T) == 2 ? "an unsigned 16-bit integer"
                                 : sizeof(T) == 4 ? "an unsigned 32-bit integer" : "an unsigned 64-bit integer"));
    } else if constexpr (std::is_enum_v<T>) {
        out = T(readEnum(json, Types::enumTable<T>()));
    } else if constexpr (IsQFlags<T>::value) {
        out = T::fromInt(readEnum(json, Types::enumTable<typename T::enum_type>()));
    } else if constexpr (std::is_same_v<T, QString>) {
        readText(json, out);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        out = readGuid(json);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        out = readBytes(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = readDateTime(json);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        out = readTimeSpan(json);
    } else if constexpr (IsList<T>::value) {
        out.clear();
        if (json.IsNull())
            return;
        expect(json, json.IsArray(), "a list");
        out.resize(json.Size());
        for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
            try {
                readValue(json[i], out[i]);
            } catch (JsonError& error) {
                error.prependIndex(i);
                throw;
            }
        }
    } else if constexpr (IsMap<T>::value) {
        out.clear();
        if (json.IsNull())
            return;
        expect(json, json.IsObject(), "a dictionary");
        using Key = typename T::key_type;
        for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
            const QString key = QString::fromUtf8(it->name.GetString(), it->name.GetStringLength());
            Key typedKey{};
            if constexpr (std::is_same_v<Key, QString>)
                typedKey = key;
            else
                typedKey = Key(readKey(key, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
            if (out.contains(typedKey)) {
                for (auto earlier = json.MemberBegin(); earlier != it; ++earlier) {
                    const QString text = QString::fromUtf8(earlier->name.GetString(), earlier->name.GetStringLength());
                    if constexpr (std::is_same_v<Key, QString>) {
                        if (text == key)
                            refuseDuplicate(it->name, earlier->name);
                    } else if (readKey(text, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()) == typedKey) {
                        refuseDuplicate(it->name, earlier->name);
                    }
                }
            }
            try {
                readValue(it->value, out[typedKey]);
            } catch (JsonError& error) {
                error.prependKey(key);
                throw;
            }
        }
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

} // namespace Model::Json
