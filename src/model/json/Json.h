#pragma once
// The JSON form of the records.
//
//   QByteArray text = Model::Json::Write(record);            // compact, members in field order
//   Model::Morv root = Model::Json::Read<Model::Morv>(text); // throws Model::Json::JsonError
//
// Rules: a field at its default is left out (0, false, member 0, zero date or span, absent
// text/optional/list/record; a present optional is always written, an empty list as []);
// reals in their shortest form with a point; enumerations by name; GUIDs in lower case; dates
// "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]"; spans "[d.]hh:mm:ss[.fffffff]". A record with
// `static constexpr bool JsonWritesDefaults = true;` writes every field, absent ones as null.
// A failed read returns nothing: the error names the member, e.g.
// "member `Devices[3].Type`: 'Foo' is not a device type".
#include "model/json/JsonError.h"
#include "model/json/JsonReader.h"
#include "model/json/JsonStreamReader.h"
#include "model/json/JsonWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <concepts>

namespace Model {
struct Morv;
}

namespace Model::Json {

template <class R> QByteArray Write(const R& record)
{
    JsonWriter writer;
    writer.writeValue(record);
    return writer.text();
}

// Parses the whole text first; throws JsonError when it is not well formed or a value does
// not convert.
void parseDocument(QByteArrayView text, rapidjson::Document& document);

// Through a document of the whole text (JsonReader): the reader whose error texts every read gives.
template <class R> R ReadThroughDocument(QByteArrayView text)
{
    rapidjson::Document document;
    parseDocument(text, document);
    R record{};
    JsonReader::readValue(document, record);
    return record;
}

namespace Detail {
template <class R, class Text> R read(const Text& text)
{
    if constexpr (Record<R>) {
        R record{};
        if (JsonStreamReader::Read(text, record))
            return record;
    }
    return ReadThroughDocument<R>(text);
}
} // namespace Detail

// Straight from the parser's events (JsonStreamReader), without a document beside the record;
// a text that reader leaves is read again through the document, which gives the record or the
// error.
template <class R> R Read(QByteArrayView text) { return Detail::read<R>(text); }

// The same for the bytes of a byte array, which the parse takes faster (JsonStreamReader).
template <class R, class Bytes>
    requires std::same_as<Bytes, QByteArray>
R Read(const Bytes& text)
{
    return Detail::read<R>(text);
}

// The root record's read and write are compiled once, in JsonRoot.cpp, rather than in every source
// that reads or writes a whole site: instantiated there, they cost each such source 15 to 30 s of
// compile time. The stream reader's table of the root (its sink) too, for the sources that call
// JsonStreamReader::Read on a root themselves (the stream reader's tests, fuzz_json_record).
extern template QByteArray Write<Morv>(const Morv&);
extern template Morv ReadThroughDocument<Morv>(QByteArrayView);
extern template const JsonStreamReader::Sink& JsonStreamReader::sinkOf<Morv>();
extern template Morv Read<Morv>(QByteArrayView);
extern template Morv Read<Morv, QByteArray>(const QByteArray&);

} // namespace Model::Json
