#include "model/json/Json.h"

#include "model/records/TransferLimits.h"

#include <rapidjson/error/en.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cstring>
#include <limits>

namespace Model::Json {

namespace {

// Hands every event on to the document, but converts numbers itself: RapidJSON's own
// full-precision conversion reads outside its tables for numbers such as 0.(400 zeros)1, so
// numbers arrive as text and become values here.
class NumberCheckingHandler {
public:
    explicit NumberCheckingHandler(rapidjson::Document& document) : m_document(document) {}

    bool Null() { return m_document.Null(); }
    bool Bool(bool b) { return m_document.Bool(b); }
    bool Int(int i) { return m_document.Int(i); }
    bool Uint(unsigned i) { return m_document.Uint(i); }
    bool Int64(int64_t i) { return m_document.Int64(i); }
    bool Uint64(uint64_t i) { return m_document.Uint64(i); }
    bool Double(double d) { return m_document.Double(d); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return m_document.String(text, length, copy); }
    bool StartObject() { return m_document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_document.Key(text, length, copy); }
    bool EndObject(rapidjson::SizeType count) { return m_document.EndObject(count); }
    bool StartArray() { return m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return m_document.EndArray(count); }

    // `text` is a well-formed JSON number: -?digits(.digits)?([eE][+-]?digits)?
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const char* end = text + length;
        bool integral = true;
        for (const char* p = text; p != end; ++p)
            if (*p == '.' || *p == 'e' || *p == 'E') {
                integral = false;
                break;
            }
        if (integral) {
            if (text[0] == '-') {
                int64_t value = 0;
                if (std::from_chars(text, end, value).ec == std::errc()) {
                    if (value >= std::numeric_limits<int>::min())
                        return m_document.Int(int(value));
                    return m_document.Int64(value);
                }
            } else {
                uint64_t value = 0;
                if (std::from_chars(text, end, value).ec == std::errc()) {
                    if (value <= std::numeric_limits<unsigned>::max())
                        return m_document.Uint(unsigned(value));
                    return m_document.Uint64(value);
                }
            }
            // Beyond 64 bits: a real, as RapidJSON reads it.
        }
        double value = 0;
        const auto result = std::from_chars(text, end, value);
        if (result.ec == std::errc::result_out_of_range) {
            m_refusal = QStringLiteral("the number %1 is beyond the range of reals")
                            .arg(QString::fromLatin1(text, qMin<qsizetype>(length, 40)) + (length > 40 ? QStringLiteral("...") : QString()));
            return false;
        }
        return result.ec == std::errc() && m_document.Double(value);
    }

    // Why the handler stopped the parse, when it did.
    const QString& refusal() const { return m_refusal; }

private:
    rapidjson::Document& m_document;
    QString m_refusal;
};

} // namespace

void parseDocument(QByteArrayView text, rapidjson::Document& document)
{
    if (const qsizetype bad = TransferLimits::FirstInvalidUtf8(text); bad >= 0)
        throw JsonError(QStringLiteral("the JSON text is not well formed at offset %1: Invalid encoding in string.").arg(bad));
    NumberCheckingHandler handler(document);
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document&) {
        rapidjson::Reader reader;
        rapidjson::MemoryStream bytes(text.data(), std::size_t(text.size()));
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes); // skips a BOM
        // Iterative: a deeply nested text cannot exhaust the stack.
        result = reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag
                              >(stream, handler);
        return bool(result);
    };
    document.Populate(generate);
    if (!result) {
        const QString problem = !handler.refusal().isEmpty()
                                    ? handler.refusal()
                                    : QString::fromLatin1(rapidjson::GetParseError_En(result.Code()));
        throw JsonError(
            QStringLiteral("the JSON text is not well formed at offset %1: %2").arg(result.Offset()).arg(problem));
    }
}

} // namespace Model::Json
