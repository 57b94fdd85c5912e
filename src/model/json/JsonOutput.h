#pragma once
#include <QStringView>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string_view>

namespace Model::Json {

// RapidJSON's compact writer with the string forms our records need, each written in one pass
// straight into the buffer: a UTF-16 text checked, encoded and escaped together, and texts that
// are known to need no escaping (field names, dates, GUIDs) copied as they are.
class JsonOutput : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    explicit JsonOutput(rapidjson::StringBuffer& buffer) : Writer(buffer) {}

    // A text as a string, or as a member name where one is due. False when the text holds an
    // unpaired surrogate, which UTF-8 has no form for; what was written is then incomplete, and
    // the document is to be given up.
    bool Text(QStringView text);
    // UTF-8 text as a string (or a member name), escaped as JSON needs; the bytes are not checked.
    void Utf8String(std::string_view text);
    // A string of ASCII characters that JSON takes as they are: no quote, backslash or control
    // character. Also a member name where one is due.
    void PlainString(std::string_view text);
};

} // namespace Model::Json
