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
#include "model/json/JsonWriter.h"

#include <QByteArrayView>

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

template <class R> R Read(QByteArrayView text)
{
    rapidjson::Document document;
    parseDocument(text, document);
    R record{};
    JsonReader::readValue(document, record);
    return record;
}

} // namespace Model::Json
