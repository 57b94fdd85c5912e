#pragma once
// A text followed by a NUL byte, as RapidJSON's reader takes it for a parse in place
// (kParseInsituFlag), though the text is never written: a string and a number reach the handler
// where they stand in the text, and only a string with an escape is decoded, into `unescaped`.
// The handler reads a string's bytes from there when it is not empty (JsonNumberCheck does that).
// Neither a string nor a number is followed by a NUL then; the handler takes the length given.
//
//   std::string unescaped;
//   JsonInPlaceStream stream(text, unescaped);
//   rapidjson::GenericReader<JsonInPlaceStream::Encoding, JsonInPlaceStream::Encoding> reader;
//   reader.Parse<rapidjson::kParseInsituFlag | ...>(stream, handler);
//
// The reader puts a string's decoded bytes between PutBegin and PutEnd, the closing NUL last.
// Until the first escape, what is put is what was just taken from the same place: nothing needs
// to be written. An escape takes more bytes than it puts, and from there on the bytes put no
// longer stand where they are taken: the string so far and the rest go to `unescaped`.
//
// The bytes between escapes and quotes are taken as one run rather than one by one, through the
// reader's transcoder for the stream's own encoding (UTF-8, which the caller has checked).
#include <rapidjson/encodings.h>
#include <rapidjson/rapidjson.h>
#include <rapidjson/stream.h>

#include <array>
#include <cstddef>
#include <string>

namespace Model::Json {

class JsonInPlaceStream {
public:
    using Ch = char;
    // UTF-8 under a name of its own, whose transcoder takes a string's plain bytes as a run.
    struct Encoding : rapidjson::UTF8<char> {};

    JsonInPlaceStream(const char* text, std::string& unescaped) : m_at(text), m_begin(text), m_unescaped(&unescaped) {}

    Ch Peek() const { return *m_at; }
    Ch Take() { return *m_at++; }
    size_t Tell() const { return size_t(m_at - m_begin); }

    // The reader takes the start of a string or a number as writable, but reads it only.
    Ch* PutBegin()
    {
        m_put = m_at;
        m_length = 0;
        m_inPlace = true;
        m_unescaped->clear();
        return const_cast<Ch*>(m_at);
    }
    RAPIDJSON_FORCEINLINE void Put(Ch c)
    {
        if (RAPIDJSON_LIKELY(m_inPlace && m_put + m_length == m_at - 1))
            ++m_length; // the byte just taken, where it stands (or the closing NUL, for the quote)
        else
            putElsewhere(&c, 1);
    }
    size_t PutEnd(Ch*) const { return m_length; }
    void Flush() {}

    // Takes and puts the bytes of a string up to its next quote, backslash or control character.
    RAPIDJSON_FORCEINLINE void takePlain()
    {
        const char* end = m_at;
        while (plain(*end))
            ++end;
        if (RAPIDJSON_LIKELY(m_inPlace))
            m_length += size_t(end - m_at);
        else
            putElsewhere(m_at, size_t(end - m_at));
        m_at = end;
    }

private:
    static bool plain(char c)
    {
        static constexpr std::array<bool, 256> table = [] {
            std::array<bool, 256> made{};
            for (size_t i = 0x20; i < 256; ++i)
                made[i] = i != '"' && i != '\\';
            return made;
        }();
        return table[static_cast<unsigned char>(c)];
    }

    [[gnu::noinline]] void putElsewhere(const char* bytes, size_t count)
    {
        if (m_inPlace) {
            m_inPlace = false;
            m_unescaped->assign(m_put, m_length);
        }
        m_unescaped->append(bytes, count);
        m_length += count;
    }

    const char* m_at;
    const char* m_begin;
    const char* m_put = nullptr; // where the string being put starts
    size_t m_length = 0;         // the bytes put since
    bool m_inPlace = true;       // whether they all stand where they were taken
    // The reader copies the stream for each value (copyOptimization), so the buffer is held by pointer.
    std::string* m_unescaped;
};

} // namespace Model::Json

namespace rapidjson {

// The reader works on a copy of the stream for each value, held in registers. The parse in place
// needs it so: the reader finds where a number starts from the stream it was given, which stands
// there until the number is handled.
template <> struct StreamTraits<Model::Json::JsonInPlaceStream> {
    enum { copyOptimization = 1 };
};

// The reader calls Transcode at a plain byte of a string: in place, the run of them is taken at
// once; into any other stream (a branch the parse in place compiles but never takes), a byte.
template <> struct Transcoder<Model::Json::JsonInPlaceStream::Encoding, Model::Json::JsonInPlaceStream::Encoding> {
    using Stream = Model::Json::JsonInPlaceStream;
    static bool Transcode(Stream& is, Stream& os)
    {
        RAPIDJSON_ASSERT(&is == &os);
        (void)os;
        is.takePlain();
        return true;
    }
    template <class InputStream, class OutputStream> static bool Transcode(InputStream& is, OutputStream& os)
    {
        os.Put(is.Take());
        return true;
    }
    template <class InputStream, class OutputStream> static bool Validate(InputStream& is, OutputStream& os)
    {
        return Stream::Encoding::Validate(is, os);
    }
};

} // namespace rapidjson
