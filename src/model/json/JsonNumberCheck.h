#pragma once
// The parse every JSON text of the console goes through: RapidJSON's reader, iterative (a deeply
// nested text cannot exhaust the stack) unless the handler limits the nesting, a byte-order mark
// skipped, and every number converted
// here rather than by RapidJSON, whose own full-precision conversion reads outside its tables for
// numbers such as 0.(400 zeros)1. Numbers arrive as text and go on to `Handler` as its Int, Uint,
// Int64, Uint64 or Double; every other event goes on unchanged (but for where a string's bytes
// are read from, in the parse in place).
//
//   JsonNumberCheck<rapidjson::Document> check(document);
//   const rapidjson::ParseResult result = check.parse(text);  // check.refusal() says why it stopped, if it did
#include "model/json/JsonInPlaceStream.h"

#include <QByteArrayView>
#include <QString>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Model::Json {

template <class Handler> class JsonNumberCheck {
public:
    explicit JsonNumberCheck(Handler& handler) : m_handler(handler) {}

    rapidjson::ParseResult parse(QByteArrayView text) { return parse<rapidjson::kParseIterativeFlag>(text); }
    // The same parse on the calling thread's stack, one call level per nesting level: faster, for a
    // handler that refuses values nested deeper than the stack takes (StartObject and StartArray
    // come before the level below is parsed). It takes the texts the other takes, with the same
    // events.
    rapidjson::ParseResult parseRecursively(QByteArrayView text) { return parse<rapidjson::kParseDefaultFlags>(text); }
    // The same for a text followed by a NUL byte, which spares checking for its end at every
    // byte: the parse stops at the NUL as at the end. Strings and numbers are not copied but
    // given where they stand in the text (JsonInPlaceStream), not followed by a NUL byte; a
    // string with an escape is given decoded, from a buffer of this check's, to be copied.
    rapidjson::ParseResult parseRecursivelyUpToNul(const char* text)
    {
        // A byte-order mark skipped byte by byte, as the stream of the others skips it.
        for (const unsigned char mark : {0xEFu, 0xBBu, 0xBFu})
            if (static_cast<unsigned char>(*text) == mark)
                ++text;
        rapidjson::GenericReader<JsonInPlaceStream::Encoding, JsonInPlaceStream::Encoding> reader;
        JsonInPlaceStream stream(text, m_unescaped);
        return reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, *this);
    }

    // Why the check stopped the parse, when it did: a number beyond the range of reals.
    const QString& refusal() const { return m_refusal; }

    bool Null() { return m_handler.Null(); }
    bool Bool(bool b) { return m_handler.Bool(b); }
    bool Int(int i) { return m_handler.Int(i); }
    bool Uint(unsigned i) { return m_handler.Uint(i); }
    bool Int64(int64_t i) { return m_handler.Int64(i); }
    bool Uint64(uint64_t i) { return m_handler.Uint64(i); }
    bool Double(double d) { return m_handler.Double(d); }
    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        return m_unescaped.empty() ? m_handler.String(text, length, copy) : m_handler.String(m_unescaped.data(), length, true);
    }
    bool StartObject() { return m_handler.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy)
    {
        return m_unescaped.empty() ? m_handler.Key(text, length, copy) : m_handler.Key(m_unescaped.data(), length, true);
    }
    bool EndObject(rapidjson::SizeType count) { return m_handler.EndObject(count); }
    bool StartArray() { return m_handler.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return m_handler.EndArray(count); }

    // `text` is a well-formed JSON number: -?digits(.digits)?([eE][+-]?digits)?
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const char* end = text + length;
        // A whole number reads to the end as one; one with a fraction or an exponent, or beyond
        // 64 bits, is a real, as RapidJSON reads it.
        if (text[0] == '-') {
            int64_t value = 0;
            const auto [at, error] = std::from_chars(text, end, value);
            if (error == std::errc() && at == end) {
                if (value >= std::numeric_limits<int>::min())
                    return m_handler.Int(int(value));
                return m_handler.Int64(value);
            }
        } else {
            uint64_t value = 0;
            const auto [at, error] = std::from_chars(text, end, value);
            if (error == std::errc() && at == end) {
                if (value <= std::numeric_limits<unsigned>::max())
                    return m_handler.Uint(unsigned(value));
                return m_handler.Uint64(value);
            }
        }
        if (const auto value = shortDecimal(text, end))
            return m_handler.Double(*value);
        double value = 0;
        const auto result = std::from_chars(text, end, value);
        if (result.ec == std::errc::result_out_of_range) {
            m_refusal = QStringLiteral("the number %1 is beyond the range of reals")
                            .arg(QString::fromLatin1(text, qMin<qsizetype>(length, 40)) + (length > 40 ? QStringLiteral("...") : QString()));
            return false;
        }
        return result.ec == std::errc() && m_handler.Double(value);
    }

private:
    // A real with a point and no exponent, of up to 19 digits that make a whole number of at most
    // 2^53, most reals of a configuration: that number and the power of ten of its fraction are
    // exact as doubles, so their quotient is rounded once, to the nearest, as from_chars rounds.
    // (A whole number comes here only beyond 64 bits: its digits may wrap, and it is refused.)
    static std::optional<double> shortDecimal(const char* text, const char* end)
    {
        static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                                 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
        const bool minus = *text == '-';
        const char* at = text + (minus ? 1 : 0);
        if (end - at > 20)
            return std::nullopt;
        uint64_t digits = 0;
        const char* point = nullptr;
        for (; at != end; ++at) {
            if (*at == '.')
                point = at;
            else if (*at >= '0' && *at <= '9')
                digits = digits * 10 + uint64_t(*at - '0');
            else
                return std::nullopt; // an exponent
        }
        if (!point || digits > uint64_t(1) << 53)
            return std::nullopt;
        const double value = double(digits) / powersOfTen[end - point - 1];
        return minus ? -value : value;
    }

    template <unsigned Flags> rapidjson::ParseResult parse(QByteArrayView text)
    {
        rapidjson::Reader reader;
        rapidjson::MemoryStream bytes(text.data(), std::size_t(text.size()));
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes); // skips a BOM
        return reader.Parse<Flags | rapidjson::kParseNumbersAsStringsFlag>(stream, *this);
    }

    Handler& m_handler;
    QString m_refusal;
    // In a parse in place, the string being given when it has an escape, decoded (the handler
    // copies it, as it copies a string of the other parses); empty otherwise.
    std::string m_unescaped;
};

} // namespace Model::Json
