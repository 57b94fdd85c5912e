/*
 * Writes a value as JSON by picking its form from its C++ type at compile time. A record's fields
 * are visited by FieldWriter, which calls writeValue again for each, and lists and maps do the
 * same for their items, until a scalar reaches m_writer and through it m_buffer. An error gathers
 * its path on the way out, from the innermost member to the outermost. Call writeValue first and
 * text() after it; nothing here empties the buffer, so one writer serves one value.
 */
#pragma once
#include "model/records/DateTime.h"
#include "core/types/EnumTable.h"
#include "model/records/Record.h"
#include "model/records/TimeSpan.h"
#include "model/records/TransferLimits.h"
#include "model/json/JsonError.h"
#include "model/json/JsonOutput.h"

#include <QByteArray>
#include <QUuid>
#include <rapidjson/stringbuffer.h>
#include <charconv>
#include <cmath>

namespace Model::Json {

// Writes records as the compact JSON text the controller's data service exchanges: members in
// declaration order, defaults left out (an optional only when absent), enumerations by name.
// What the documents cannot carry is refused with a JsonError naming the member, never written
// changed: a text with an unpaired surrogate, a date outside the years 1 to 9999, a record nested
// in its own kind deeper than TransferLimits::MaxNesting.
class JsonWriter {
public:
    JsonWriter();

    // After a throw the buffer holds an unfinished text, open objects included, so its text must
    // not be used.
    template <class T> void writeValue(const T& value);
    // Copies the bytes, so the result outlives the writer.
    QByteArray text() const { return QByteArray(m_buffer.GetString(), qsizetype(m_buffer.GetSize())); }

    // Whether a field holding `value` is left out of its record's object.
    template <class T> static bool isDefault(const T& value);

private:
    template <bool WritesDefaults> struct FieldWriter {
        JsonWriter& writer;
        template <class T> void operator()(std::string_view name, const T& value)
        {
            // The test comes before the name is written, since a name without a value would break
            // the object. With WritesDefaults the test is compiled out, and an absent optional
            // becomes null.
            if constexpr (!WritesDefaults) {
                if (isDefault(value))
                    return;
            }
            writer.m_writer.PlainString(name);
            try {
                writer.writeValue(value);
            } catch (JsonError& error) {
                // Caught by reference and rethrown with a bare throw, so the name added here stays
                // in the same error object as it passes to the enclosing record or list.
                error.prependMember(name);
                throw;
            }
        }
    };

    void writeText(QStringView text); // also a dictionary's key
    void writeGuid(const QUuid& value);
    void writeDateTime(const DateTime& value);
    void writeLatin1(const QByteArray& text);
    void writeReal(double value);
    void writeReal(float value);
    void writeEnum(const Types::EnumTable& table, int value);

    // Must stay declared before m_writer: members are built in this order, and the constructor
    // passes the buffer to m_writer.
    rapidjson::StringBuffer m_buffer;
    JsonOutput m_writer;
};

template <class T> bool JsonWriter::isDefault(const T& value)
{
    // Only presence counts for an optional: one holding 0 is written as 0, while a plain qint32 of
    // 0 is left out. Texts and byte arrays further down go by isNull, so an empty but non-null
    // string is written as "".
    if constexpr (IsOptional<T>::value || IsNested<T>::value)
        return !value.has_value();
    else if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_floating_point_v<T>)
        return value == 0 && !std::signbit(value); // -0.0 is written, so it reads back as itself
    else if constexpr (std::is_arithmetic_v<T>)
        return value == 0;
    else if constexpr (std::is_enum_v<T>)
        return int(value) == 0;
    else if constexpr (IsQFlags<T>::value)
        return value.toInt() == 0;
    else if constexpr (std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>)
        return value.Ticks() == 0;
    else if constexpr (std::is_same_v<T, QUuid> || std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
        return value.isNull();
    else
        return false; // plain lists, dictionaries and records are always present
}

template <class T> void JsonWriter::writeValue(const T& value)
{
    if constexpr (IsOptional<T>::value || IsNested<T>::value) {
        if (value.has_value())
            writeValue(*value);
        else
            m_writer.Null();
    } else if constexpr (Record<T>) {
        // A named local, so it lives until the record's last field is written and is still there
        // while records inside it are checked. It is tested before StartObject, so a refused
        // record opens no object.
        const TransferLimits::Nesting<T> nesting;
        if (nesting.tooDeep())
            throw JsonError(QStringLiteral("records nest deeper than %1 levels").arg(TransferLimits::MaxNesting));
        m_writer.StartObject();
        // A record type opts in with a static JsonWritesDefaults that converts to true. The choice
        // covers its own fields only; a record nested in it is asked again for its own type.
        constexpr bool writesDefaults = [] {
            if constexpr (requires { T::JsonWritesDefaults; })
                return bool(T::JsonWritesDefaults);
            else
                return false;
        }();
        FieldWriter<writesDefaults> fields{*this};
        visitFields(value, fields);
        m_writer.EndObject();
    } else if constexpr (std::is_same_v<T, bool>) {
        m_writer.Bool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writeReal(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        // Widened to 64 bits, so one call serves every signed width; the unsigned branch below
        // does the same, which keeps values above the signed range positive.
        m_writer.Int64(qint64(value));
    } else if constexpr (std::is_integral_v<T>) {
        m_writer.Uint64(quint64(value));
    } else if constexpr (std::is_enum_v<T>) {
        writeEnum(Types::enumTable<T>(), int(value));
    } else if constexpr (IsQFlags<T>::value) {
        // Flags have no table of their own: their bits are looked up in the table of the
        // enumeration they combine.
        writeEnum(Types::enumTable<typename T::enum_type>(), int(value.toInt()));
    } else if constexpr (std::is_same_v<T, QString>) {
        writeText(value); // a present text is a string even when Qt calls it null
    } else if constexpr (std::is_same_v<T, QUuid>) {
        writeGuid(value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        writeLatin1(value.toBase64());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        writeDateTime(value);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        writeLatin1(value.toString().toLatin1());
    } else if constexpr (IsList<T>::value) {
        m_writer.StartArray();
        // Counts by index because a failing item needs its position in the error.
        for (qsizetype i = 0; i < value.size(); ++i) {
            try {
                writeValue(value[i]);
            } catch (JsonError& error) {
                error.prependIndex(i);
                throw;
            }
        }
        m_writer.EndArray();
    } else if constexpr (IsMap<T>::value) {
        m_writer.StartObject();
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            if constexpr (std::is_same_v<typename T::key_type, QString>) {
                // Stands outside the try below, so an error in the key itself is not prefixed with
                // that key, only with what encloses the map.
                writeText(it.key());
            } else {
                // The longest 64-bit number takes 20 characters, as -9223372036854775808 does, so
                // to_chars cannot run out of room. Keys become strings because JSON allows no
                // other member names.
                char digits[24];
                const auto written = std::to_chars(digits, digits + sizeof digits, it.key());
                m_writer.PlainString(std::string_view(digits, std::size_t(written.ptr - digits)));
            }
            try {
                writeValue(it.value());
            } catch (JsonError& error) {
                if constexpr (std::is_same_v<typename T::key_type, QString>)
                    error.prependKey(it.key());
                else
                    error.prependKey(QString::number(it.key()));
                throw;
            }
        }
        m_writer.EndObject();
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type, not whenever the header is included.
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

} // namespace Model::Json
