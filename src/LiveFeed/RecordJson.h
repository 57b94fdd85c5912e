/*
 * Turns a record into JSON text by compile-time recursion: Write sets up the buffer and writer,
 * and writeValue picks a branch from the value's type, calling itself for optionals, nested
 * records and list items. Nothing is kept between calls, and the class cannot be instantiated. An
 * unsupported member type stops the build instead of being left out.
 */
#pragma once
// The JSON body of a record sent to the controller's feed: every member under its property name,
// in declaration order; enumerations as their numbers, date-times in ISO 8601, absent values as
// null. (The configuration's JSON form leaves defaults out and names enumeration members, which
// the feed does not read.)

#include "model/records/DateTime.h"
#include "model/records/Record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <type_traits>

namespace LiveFeed {

class RecordJson
{
public:
    RecordJson() = delete;

    template <class R> static QByteArray Write(const R& record)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writeValue(writer, record);
        // The bytes are copied by length here because the buffer ends with this call.
        return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
    }

private:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    static void writeText(Writer& writer, const QString& text)
    {
        // The explicit length keeps embedded null characters. A null QString comes out as "",
        // because only an empty optional gives null.
        const QByteArray utf8 = text.toUtf8();
        writer.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
    }

    template <class T> static void writeValue(Writer& writer, const T& value)
    {
        if constexpr (Model::IsOptional<T>::value) {
            if (value)
                writeValue(writer, *value);
            else
                writer.Null();
        } else if constexpr (Model::Record<T>) {
            writer.StartObject();
            auto field = [&writer](std::string_view name, const auto& member) {
                writer.Key(name.data(), rapidjson::SizeType(name.size()));
                writeValue(writer, member);
            };
            Model::visitFields(value, field);
            writer.EndObject();
        } else if constexpr (std::is_same_v<T, bool>) {
            // This must come before the integral branches: bool is an integral type too, and true
            // would be written as 1.
            writer.Bool(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            writer.Double(double(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            writer.Int64(value);
        } else if constexpr (std::is_integral_v<T>) {
            writer.Uint64(value);
        } else if constexpr (std::is_enum_v<T>) {
            // The number is written whether or not a member has it, so an AnnouncementStatus of
            // 200 gives 200.
            writer.Int64(qint64(value));
        } else if constexpr (std::is_same_v<T, QString>) {
            writeText(writer, value);
        } else if constexpr (std::is_same_v<T, Model::DateTime>) {
            writeText(writer, value.toIsoString());
        } else if constexpr (Model::IsList<T>::value) {
            writer.StartArray();
            for (const auto& item : value)
                writeValue(writer, item);
            writer.EndArray();
        } else {
            // The condition depends on T, so it fails only when this branch is instantiated.
            static_assert(sizeof(T) == 0, "this member type has no JSON form on the feed");
        }
    }
};

} // namespace LiveFeed
