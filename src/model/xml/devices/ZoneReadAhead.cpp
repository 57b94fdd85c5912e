#include "model/xml/devices/ZoneReadAhead.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlPlainName.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace Model::Serialization {

namespace {

constexpr char zoneEnd[] = "</Zone>";
constexpr char standIn[] = "<Zone/>";
// More attributes than this on one element, and the element is left to the parse.
constexpr qsizetype MostAttributes = 48;

// Per byte: what a plain name may have (XmlPlainName), and where a value's scan stops: at its
// end ('"'), where it stops being plain ('&', '<', a control character, the terminator after the
// text), and where a character beyond ASCII begins or goes on (its bytes are checked apart).
constexpr quint8 NameByte = XmlPlainName::Byte, NameStart = XmlPlainName::Start, ValueStop = 4;
constexpr std::array<quint8, 256> byteKinds = [] {
    std::array<quint8, 256> kinds = XmlPlainName::kinds;
    for (int c = 0; c < 0x20; ++c)
        kinds[std::size_t(c)] = ValueStop;
    for (int c = 0x80; c < 0x100; ++c)
        kinds[std::size_t(c)] = ValueStop;
    kinds['"'] = kinds['&'] = kinds['<'] = ValueStop;
    return kinds;
}();
bool is(char c, quint8 kind) { return byteKinds[static_cast<unsigned char>(c)] & kind; }

// The first byte from `at` that `passes` does not pass, looked at four at a time. The terminator
// after the text passes neither as a name's byte nor as a value's, so a scan stops there at the
// latest.
template <class Passes> char* passOver(char* at, Passes passes)
{
    for (;; at += 4) {
        if (!passes(at[0]))
            return at;
        if (!passes(at[1]))
            return at + 1;
        if (!passes(at[2]))
            return at + 2;
        if (!passes(at[3]))
            return at + 3;
    }
}

template <std::size_t N> bool startsWith(const char* at, const char* end, const char (&text)[N])
{
    return std::size_t(end - at) >= N - 1 && std::memcmp(at, text, N - 1) == 0;
}

// The value from `at` (just after its opening quote) ended in place; null for a value that is
// not plain (a reference, markup or a control character in it, bytes that are no UTF-8 or a
// character XML forbids, or no end to it).
inline __attribute__((always_inline)) char* endValue(char*& at)
{
    char* const value = at;
    bool checkBytes = false;
    for (;;) {
        at = passOver(at, [](char c) { return !is(c, ValueStop); });
        const auto lead = static_cast<unsigned char>(*at);
        if (lead < 0x80)
            break;
        // Two bytes of Latin text ("é") are a character XML allows; the rest is checked below.
        if (lead >= 0xC2 && lead <= 0xDF && (static_cast<unsigned char>(at[1]) & 0xC0) == 0x80) {
            at += 2;
            continue;
        }
        checkBytes = true;
        ++at;
    }
    if (*at != '"')
        return nullptr;
    if (checkBytes) {
        const TransferLimits::Utf8Scan scan = TransferLimits::ScanUtf8(QByteArrayView(value, at - value), true);
        if (scan.invalidAt >= 0 || scan.forbiddenAt >= 0)
            return nullptr;
    }
    *at++ = '\0';
    return value;
}

// Reads the attributes of a plain start tag in place, as a parser does: each name and value is
// ended where it stands (the '=' and the closing quote made terminators), so every value follows
// its name in the one buffer. From `at`, just after the element's name, to the end of the tag:
// true with `at` past it and `empty` telling "/>" from ">"; false for a tag that is not plain.
// The text at `at` is terminated, and holds no other terminator.
bool readTag(char*& at, QVarLengthArray<XmlNamedAttribute, 32>& attributes, bool& empty)
{
    attributes.clear();
    for (;;) {
        if (*at == '>') {
            ++at;
            empty = false;
            return true;
        }
        if (*at == '/') {
            if (at[1] != '>')
                return false;
            at += 2;
            empty = true;
            return true;
        }
        if (*at != ' ' || !is(at[1], NameStart) || attributes.size() == MostAttributes)
            return false;
        char* const name = ++at;
        at = passOver(at, [](char c) { return is(c, NameByte); });
        if (at[0] != '=' || at[1] != '"')
            return false;
        *at = '\0';
        at += 2;
        char* const value = endValue(at);
        if (!value)
            return false;
        attributes.append({name, value});
    }
}

// A plain trigger at `at` (its four attributes in the written order, one blank before each),
// read into `key`; false for anything else, or a value it does not read.
bool readTrigger(char*& at, const char* end, ::Model::FaultTriggerKey& key)
{
    constexpr char triggerTag[] = "<trigger";
    if (!startsWith(at, end, triggerTag))
        return false;
    at += sizeof triggerTag - 1;
    std::array<const char*, 4> values{};
    // Each name compared with a length known when compiled: a few instructions, not a call.
    const bool read = [&]<std::size_t... I>(std::index_sequence<I...>) {
        const auto value = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
            constexpr const char* name = ZoneXmlSerializer::PlainTriggerNames[N];
            constexpr std::size_t length = std::char_traits<char>::length(name);
            if (std::size_t(end - at) < length + 3 || at[0] != ' ' || std::memcmp(at + 1, name, length) != 0
                || at[length + 1] != '=' || at[length + 2] != '"')
                return false;
            at += length + 3;
            return (values[N] = endValue(at)) != nullptr;
        };
        return (value(std::integral_constant<std::size_t, I>()) && ...);
    }(std::make_index_sequence<ZoneXmlSerializer::PlainTriggerNames.size()>());
    if (!read)
        return false;
    if (!startsWith(at, end, "/>"))
        return false;
    at += 2;
    return ZoneXmlSerializer::ReadPlainTrigger(values, key);
}

// The zone at `at` (just after its "<Zone"), read as the zone reader reads the element: true with
// `at` past the element; false for a zone that is not plain, or one its rows refuse.
bool readZone(char*& at, const char* end, QVarLengthArray<XmlNamedAttribute, 32>& attributes, ::Model::Zone& zone)
{
    bool empty = false;
    if (!readTag(at, attributes, empty))
        return false;
    try {
        ZoneXmlSerializer::LoadAttributes({attributes.constData(), std::size_t(attributes.size())}, zone);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return false; // the reader of the original text words the refusal
    }
    if (empty)
        return true;
    QVarLengthArray<::Model::FaultTriggerKey, 8> triggers;
    while (!startsWith(at, end, zoneEnd))
        if (!readTrigger(at, end, triggers.emplace_back()))
            return false;
    at += sizeof zoneEnd - 1;
    if (!triggers.isEmpty())
        zone.FaultTriggerKeys = QList<::Model::FaultTriggerKey>(std::make_move_iterator(triggers.begin()),
                                                                 std::make_move_iterator(triggers.end()));
    return true;
}

// The next "<Zone" from `from` followed by what may follow an element's name; null for none.
char* nextZone(char* from, const char* end)
{
    constexpr char zoneTag[] = "<Zone";
    for (char* at = from; (at = static_cast<char*>(std::memchr(at, '<', std::size_t(end - at)))); ++at)
        if (startsWith(at, end, zoneTag)) {
            const char* after = at + sizeof zoneTag - 1;
            if (after == end || *after == ' ' || *after == '/' || *after == '>')
                return at;
        }
    return nullptr;
}

} // namespace

ZoneReadAhead::ZoneReadAhead(QByteArray text, const TransferLimits::Utf8Scan& scan, std::vector<std::size_t> standIns, Zones zones)
    : XmlReadAhead(ElementName, std::move(standIns)), m_text(std::move(text)), m_scan(scan), m_zones(std::move(zones))
{
}

std::unique_ptr<ZoneReadAhead> ZoneReadAhead::Of(QByteArrayView text)
{
    // The zones are read in a copy of the text, in place, and the text around them is moved
    // down over what they took: a zone is no shorter than its stand-in, so what is moved never
    // overtakes what is still to be read. Every byte of a zone read is looked at on the way (its
    // names are ASCII, its values checked as UTF-8), so the scan of the whole text the parse
    // needs is made of the rest alone, afterwards.
    QByteArray cut = text.toByteArray();
    char* const begin = cut.data();
    const char* const end = begin + cut.size();
    char* found = nextZone(begin, end);
    if (!found)
        return nullptr;
    std::vector<std::size_t> standIns;
    Zones zones;
    QVarLengthArray<XmlNamedAttribute, 32> attributes;
    char* written = begin;      // the text with stand-ins ends here
    const char* copied = begin; // the text up to here is there
    for (; found; found = nextZone(found, end)) {
        char* at = found + 5; // after "<Zone"
        if (!readZone(at, end, attributes, zones.add())) {
            // Left in the text as it stands, for the zone reader to read from the tree: the
            // bytes read in place are put back (none beyond `at` was touched).
            zones.dropLast();
            std::memcpy(found, text.data() + (found - begin), std::size_t(std::min<const char*>(at + 1, end) - found));
            ++found;
            continue;
        }
        std::memmove(written, copied, std::size_t(found - copied));
        written += found - copied;
        standIns.push_back(std::size_t(written - begin) + 1); // the stand-in's name
        std::memcpy(written, standIn, sizeof standIn - 1);
        written += sizeof standIn - 1;
        copied = found = at;
    }
    if (standIns.empty())
        return nullptr;
    std::memmove(written, copied, std::size_t(end - copied));
    cut.truncate(written - begin + (end - copied));
    cut.squeeze(); // a quarter of the text is left: the rest goes back to the allocator now
    const TransferLimits::Utf8Scan scan = TransferLimits::ScanUtf8(cut, true);
    if (scan.invalidAt >= 0 || scan.forbiddenAt >= 0 || scan.whiteSpaceControls)
        return nullptr;
    return std::unique_ptr<ZoneReadAhead>(new ZoneReadAhead(std::move(cut), scan, std::move(standIns), std::move(zones)));
}

const ZoneReadAhead* ZoneReadAhead::Open()
{
    const XmlReadAhead* const ahead = XmlReadAhead::current();
    return ahead && ahead->elementName() == ElementName ? static_cast<const ZoneReadAhead*>(ahead) : nullptr;
}

bool ZoneReadAhead::TakeInto(pugi::xml_node element, ::Model::Zone& zone) const
{
    const qsizetype index = take(element);
    if (index < 0)
        return false;
    zone = std::move(m_zones.at(std::size_t(index)));
    // Its attributes were looked at when it was read, as the zone reader looks at an element's.
    if (XmlRepeatCheck* const check = XmlRepeatCheck::current())
        check->lookedAt(element);
    return true;
}

} // namespace Model::Serialization
