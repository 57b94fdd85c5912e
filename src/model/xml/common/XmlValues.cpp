/*
 * Moves values between C++ types and the text of XML attributes and elements, both in pugixml
 * trees and through an XmlTextElement. On the writing side a QStringView is converted to UTF-8 by
 * toUtf8, and a character XML cannot carry, a number out of range or a date the limits refuse ends
 * in an XmlWriteError that names the place. On the reading side an absent or unparsable value is
 * an empty optional, and the UTF-8 parsers try a short ASCII path before they widen the text and
 * call the QStringView parser of the same kind. Separate helpers print nodes with their carriage
 * returns kept, and collect descendants by walking the tree's own records.
 */
#include "model/xml/common/XmlValues.h"

#include "model/records/RealText.h"
#include "model/records/RealToInteger.h"
#include "model/records/TransferLimits.h"
#include "model/xml/common/InvariantDateText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/common/XmlUtf8Text.h"
#include "model/xml/common/XmlWriteError.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Model::Serialization {
namespace {

// Rebuilds the content of `source` below `target`: attributes first, then children in document
// order. It recurses once per level of nested elements, so the stack it takes grows with the depth
// of the tree.
void copyInto(pugi::xml_node target, pugi::xml_node source)
{
    for (pugi::xml_attribute attribute : source.attributes())
        target.append_attribute(attribute.name()).set_value(attribute.value());
    for (pugi::xml_node child : source.children()) {
        // Elements are made anew by name and filled by the recursion; text, comments and other
        // kinds of node are copied whole, as they hold no elements.
        if (child.type() == pugi::node_element)
            copyInto(target.append_child(child.name()), child);
        else
            target.append_copy(child);
    }
}

} // namespace

void XmlValues::WriteInstanceValueString(pugi::xml_node parent, const char* name,
                                                   std::optional<qint32> instance, const std::optional<QString>& value)
{
    // The dereference below relies on an absent value counting as blank here. A blank value leaves
    // no element at all, not an empty one.
    if (IsBlank(value))
        return;
    AppendValueElement(parent, name, *value, instance);
}

namespace {

// Hands `value` as UTF-8 text and its length to `use`; refuses a character XML cannot carry with
// an error that `place()` names. Documents write hundreds of thousands of short values: they
// are converted on the stack instead of in a new byte array.
template <class Place, class Use> void withUtf8(QStringView value, Place place, Use use)
{
    // The converted text lives only in this frame, so `use` has to copy what it keeps. It also has
    // to go by the size it is given, since nothing here puts a terminator after the text.
    XmlValues::ShortUtf8 buffer;
    // toUtf8 gives -1 for a text it converted whole and otherwise the index of the refused
    // character, so 0 is already a refusal. `place()` is called only then, which spares every good
    // value the building of an error text.
    if (const qsizetype at = XmlValues::toUtf8(value, buffer); at >= 0) [[unlikely]]
        throw XmlWriteError(QStringLiteral("%1: the text holds %2, which XML does not allow")
                                .arg(place(), TransferLimits::DescribeCharacter(value, at)));
    use(buffer.constData(), size_t(buffer.size()));
}

QString nameOf(pugi::xml_node element) { return QString::fromUtf8(element.name()); }

// The places the errors name, the same for a node and for an element printed as it is written.
QString valueElementPlace(const char* name, const char* parent)
{
    return QStringLiteral("value element `%1` of `%2`").arg(QString::fromUtf8(name), QString::fromUtf8(parent));
}
QString attributePlace(const char* name, const char* element)
{
    return QStringLiteral("attribute `%1` of `%2`").arg(QString::fromUtf8(name), QString::fromUtf8(element));
}
QString textPlace(const char* element) { return QStringLiteral("text of `%1`").arg(QString::fromUtf8(element)); }

// Shared by both RequireRange overloads, which keep only the two comparisons to themselves. It
// does not return, so the code after a failed check is never reached.
[[noreturn]] void refuseRange(const char* name, const char* element, qint64 value, qint64 minimum, qint64 maximum)
{
    throw XmlWriteError(QStringLiteral("`%1` of `%2`: %3 lies outside %4 to %5, what the document carries")
                            .arg(QString::fromUtf8(name), QString::fromUtf8(element))
                            .arg(value)
                            .arg(minimum)
                            .arg(maximum));
}

} // namespace

pugi::xml_node XmlValues::AppendValueElement(pugi::xml_node parent, const char* name, QStringView value,
                                                       std::optional<qint32> instance)
{
    // The element joins the tree before its text is checked. When the value is refused, the
    // exception leaves it there with an empty `value` attribute, so a caller that catches the
    // error must not go on to use the tree as if nothing had been added.
    pugi::xml_node element = parent.append_child(name);
    if (instance) {
        // The longest 32-bit integer, -2147483648, takes 11 characters, so 16 are enough and the
        // result of to_chars needs no error check. to_chars writes no terminator, hence the
        // explicit length below.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, *instance);
        element.append_attribute("instance").set_value(digits, size_t(written.ptr - digits));
    }
    pugi::xml_attribute attribute = element.append_attribute("value");
    withUtf8(
        value,
        [&] { return valueElementPlace(name, parent.name()); },
        [&](const char* text, size_t size) { attribute.set_value(text, size); });
    return element;
}

// Appends a new attribute each time, without looking for one of the same name: a second call with
// one name gives the element two. To change an attribute that is already there, pass it to
// SetAttributeText.
void XmlValues::SetAttribute(pugi::xml_node element, const char* name, QStringView value)
{
    SetAttributeText(element, element.append_attribute(name), value);
}

// Replaces the value of an attribute the caller already holds; `element` serves only to name the
// place in an error.
void XmlValues::SetAttributeText(pugi::xml_node element, pugi::xml_attribute attribute, QStringView value)
{
    withUtf8(
        value,
        [&] { return attributePlace(attribute.name(), element.name()); },
        [&](const char* text, size_t size) { attribute.set_value(text, size); });
}

void XmlValues::SetText(pugi::xml_node element, QStringView value)
{
    pugi::xml_text text = element.text();
    withUtf8(
        value, [&] { return textPlace(element.name()); },
        [&](const char* utf8, size_t size) { text.set(utf8, size); });
}

// The date is checked before it is formatted, in either form. `element` and `name` are not written
// to, they only tell the error where the date was to go.
QString XmlValues::DateText(const DateTime& value, DateForm form, pugi::xml_node element, const char* name)
{
    if (const auto problem = TransferLimits::DateProblem(value))
        throw XmlWriteError(QStringLiteral("`%1` of `%2`: %3").arg(QString::fromUtf8(name), nameOf(element), *problem));
    return form == DateForm::UsGeneral ? value.toUsGeneralString() : InvariantDateText::Format(value);
}

void XmlValues::SetDate(pugi::xml_node element, const char* name, const DateTime& value, DateForm form)
{
    // The text is made before SetAttribute is entered, so a refused date leaves no attribute
    // behind.
    SetAttribute(element, name, DateText(value, form, element, name));
}

void XmlValues::WriteDateValue(pugi::xml_node parent, const char* name, const std::optional<DateTime>& value,
                                         DateForm form)
{
    // An absent date writes nothing. The error for a refused date names `parent`, since the value
    // element does not exist yet at that point, and none is appended in that case.
    if (value)
        AppendValueElement(parent, name, DateText(*value, form, parent, name));
}

void XmlValues::RequireRange(pugi::xml_node element, const char* name, qint64 value, qint64 minimum,
                                       qint64 maximum)
{
    // Both bounds are allowed values: with 0 to 255, 255 passes and 256 is refused.
    if (value < minimum || value > maximum) [[unlikely]]
        refuseRange(name, element.name(), value, minimum, maximum);
}

void XmlValues::RequireRange(const XmlTextElement& element, const char* name, qint64 value, qint64 minimum, qint64 maximum)
{
    if (value < minimum || value > maximum) [[unlikely]]
        refuseRange(name, element.name(), value, minimum, maximum);
}

void XmlValues::WriteInstanceValueString(XmlTextElement& parent, const char* name, std::optional<qint32> instance,
                                         const std::optional<QString>& value)
{
    if (IsBlank(value))
        return;
    AppendValueElement(parent, name, *value, instance);
}

// Gives the attributes in the same order as the overload for a tree, `instance` before `value`, so
// both ways of writing agree. The text is converted before the `value` attribute is handed over,
// so a refused text never reaches it.
XmlTextElement XmlValues::AppendValueElement(XmlTextElement& parent, const char* name, QStringView value,
                                             std::optional<qint32> instance)
{
    XmlTextElement element = parent.child(name);
    if (instance) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, *instance);
        element.attribute("instance", std::string_view(digits, size_t(written.ptr - digits)));
    }
    withUtf8(
        value, [&] { return valueElementPlace(name, parent.name()); },
        [&](const char* text, size_t size) { element.attribute("value", std::string_view(text, size)); });
    return element;
}

void XmlValues::SetAttribute(XmlTextElement& element, const char* name, QStringView value)
{
    withUtf8(
        value, [&] { return attributePlace(name, element.name()); },
        [&](const char* text, size_t size) { element.attribute(name, std::string_view(text, size)); });
}

void XmlValues::SetText(XmlTextElement& element, QStringView value)
{
    withUtf8(
        value, [&] { return textPlace(element.name()); },
        [&](const char* text, size_t size) { element.text(std::string_view(text, size)); });
}

// Writes seconds as whole milliseconds, but only when reading them back gives the very same float.
// 0.25 becomes "250"; 0.0004 would round to 0 and come back as another value, so it is refused.
QString XmlValues::MillisecondsText(float seconds, pugi::xml_node element, const char* name)
{
    const auto milliseconds = RealToInteger::Round<qint32>(double(seconds) * 1000.0);
    if (milliseconds) {
        const float back = SecondsOfMilliseconds(*milliseconds);
        // The sign is compared apart because -0.0 == 0.0 holds, and an integer has no negative
        // zero to bring back. A NaN equals nothing, so it ends in the error as well.
        if (back == seconds && std::signbit(back) == std::signbit(seconds))
            return QString::number(*milliseconds);
    }
    throw XmlWriteError(QStringLiteral("`%1` of `%2`: %3 seconds are no whole number of milliseconds in 32 bits")
                            .arg(QString::fromUtf8(name), nameOf(element), RealText::toString(seconds)));
}

// The counterpart of the comma lists that are read elsewhere: 4, 6 and 9 give "4,6,9", with no
// spaces, and an empty list gives an empty text.
QString XmlValues::JoinIds(const QList<qint32>& ids)
{
    QString text;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(ids[i]);
    }
    return text;
}

QByteArray XmlValues::ToXmlText(pugi::xml_node node)
{
    XmlTextOut text;
    AppendXmlText(node, text);
    return text.take();
}

// Adds to what `text` already holds, so several nodes can be printed one after another into the
// same output. The raw format puts no indentation or line breaks between them.
void XmlValues::AppendXmlText(pugi::xml_node node, XmlTextOut& text)
{
    struct TextWriter : pugi::xml_writer {
        explicit TextWriter(XmlTextOut& text) : text(text) {}
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        XmlTextOut& text;
    } writer(text);
    // The printer escapes a carriage return in attributes but writes it as it is in element
    // text, where a parser turns it into a line feed.
    PrintKeepingLineEnds(node, writer, "", pugi::format_raw);
}

// Prints through a writer that stands between pugixml and `out` and turns each carriage return
// left in the output into a character reference. Those in attributes are already escaped by the
// printer and so pass through untouched.
void XmlValues::PrintKeepingLineEnds(pugi::xml_node node, pugi::xml_writer& out, const char* indent, unsigned int flags)
{
    // The console writes no CDATA section, the one place where a reference would not be read.
    struct Escaping : pugi::xml_writer {
        explicit Escaping(pugi::xml_writer& out) : out(out) {}
        // The printer may hand over its output in pieces of any size. Each piece can be treated
        // alone, as a carriage return is a single byte that cannot be split. "a\rb" goes out as
        // "a", "&#13;" and "b"; for two in a row the empty run between them is skipped.
        void write(const void* data, size_t size) override
        {
            const char* run = static_cast<const char*>(data);
            const char* const end = run + size;
            while (run != end) {
                const auto* found = static_cast<const char*>(std::memchr(run, '\r', size_t(end - run)));
                const char* stop = found ? found : end;
                if (stop != run)
                    out.write(run, size_t(stop - run));
                if (!found)
                    return;
                out.write("&#13;", 5);
                run = found + 1;
            }
        }
        pugi::xml_writer& out;
    } escaping(out);
    // The encoding is fixed to UTF-8 because the search is by byte: there the byte 0D is always a
    // carriage return and never part of another character. In UTF-16 output it could be half of
    // one.
    node.print(escaping, indent, flags, pugi::encoding_utf8);
}

std::string XmlValues::PrintedKeepingLineEnds(pugi::xml_node node, const char* indent, unsigned int flags)
{
    struct StringWriter : pugi::xml_writer {
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    PrintKeepingLineEnds(node, writer, indent, flags);
    // The text is a member of the local writer, which a plain return would copy; the move hands
    // its buffer on.
    return std::move(writer.text);
}

// Looks only at the first child of that name. A missing child and a missing attribute both give
// none, while an attribute with an empty value gives an empty string.
std::optional<QString> XmlValues::ReadValueString(pugi::xml_node element, const char* child,
                                                            const char* attribute)
{
    const pugi::xml_node node = element.child(child);
    if (!node)
        return std::nullopt;
    return ReadAttributeValue(node, attribute);
}

// Widens ASCII byte by byte into the caller's buffer, whose former content is dropped. `utf8` must
// not be null, as it is read up to its terminator.
void XmlValues::toUtf16(const char* utf8, ShortText& text)
{
    text.clear();
    for (const char* p = utf8; *p; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            const QString converted = QString::fromUtf8(utf8);
            // What was widened so far is thrown away, because the conversion above started again
            // from the beginning of the text.
            text.clear();
            text.append(reinterpret_cast<const char16_t*>(converted.utf16()), converted.size());
            return;
        }
        text.append(char16_t(*p));
    }
}

// Returns -1 when the whole text was converted, or else the index, in UTF-16 units, of the first
// character XML cannot carry. In that case `utf8` holds only what came before it.
qsizetype XmlValues::toUtf8(QStringView text, ShortUtf8& utf8)
{
    // Room for the worst case, so that the loops can write without checking. One unit gives at
    // most three bytes, and a surrogate pair gives four for its two units. The size is cut to what
    // was written at the end.
    utf8.resize(text.size() * 3);
    char* out = utf8.data();
    const char16_t* const begin = text.utf16();
    const char16_t* p = begin;
    const char16_t* const end = p + text.size();
    qsizetype refused = -1;
    while (p != end) {
        // Four characters at a time while they are printable ASCII, nearly every text.
        while (end - p >= 4) {
            quint64 four;
            std::memcpy(&four, p, sizeof four);
            constexpr quint64 Ones = 0x0001000100010001;
            // The constant repeats in each 16-bit lane, so 0xFF80 tests all four units for a bit
            // above 7F at once. The test is the same in either byte order, since every lane is
            // treated alike.
            const bool ascii = (four & (0xFF80 * Ones)) == 0;
            // Once all units are ASCII, taking 0x20 from a lane sets its top bit just when the
            // unit was smaller: 0x1F gives 0xFFFF, 0x41 gives 0x21. A borrow can disturb the lanes
            // above, but it starts only at a unit that is itself below 0x20, so the answer for the
            // four together is right.
            const bool controls = ((four - 0x20 * Ones) & ~four & (0x8000 * Ones)) != 0; // any below U+0020
            if (!ascii || controls)
                break;
            out[0] = char(p[0]);
            out[1] = char(p[1]);
            out[2] = char(p[2]);
            out[3] = char(p[3]);
            out += 4;
            p += 4;
        }
        if (p == end)
            break;
        // One character is taken alone, then the outer loop tries four at a time again, so a
        // single "é" or tab does not slow down the rest of the text.
        const char32_t c = *p++;
        if (c < 0x80) {
            // Tab, line feed and carriage return are the only characters below U+0020 that XML 1.0
            // allows.
            if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') [[unlikely]] {
                refused = p - 1 - begin;
                break;
            }
            *out++ = char(c);
            continue;
        }
        char32_t code = c;
        if (c >= 0xD800 && c <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF) {
            // Joins a surrogate pair and steps over its second half. D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) [[unlikely]] {
            refused = p - 1 - begin;
            break;
        }
        // Each branch writes all bytes but the last, which has the same form in all three and is
        // written after them. "é", U+00E9, gives C3 here and A9 below.
        if (code < 0x800) {
            *out++ = char(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (code & 0x3F));
    }
    utf8.resize(out - utf8.data());
    return refused;
}

std::optional<QString> XmlValues::ReadAttributeValue(pugi::xml_node element, const char* attribute)
{
    // The first attribute of that name, as pugixml finds it, without a call per attribute: most
    // names differ from the one wanted in their first letter.
    const XmlTreeSteps::Node* const node = XmlTreeSteps::of(element);
    // A null element has no record and so no attributes, which ends in none. An attribute that is
    // there without a value is still found, and reads as an empty string.
    for (const XmlTreeSteps::Attribute* at = node ? node->firstAttribute : nullptr; at; at = at->next)
        if (at->name && at->name[0] == attribute[0] && std::strcmp(at->name, attribute) == 0)
            return XmlUtf8Text::Read(XmlTreeSteps::valueOf(at));
    return std::nullopt;
}

std::optional<QString> XmlValues::ReadInstanceValueString(pugi::xml_node element, const char* child,
                                                                    qint32 instance, const char* attribute)
{
    // The first child with the wanted number decides: if it lacks `attribute` the result is none,
    // even when a later child with the same number has it.
    for (pugi::xml_node node = element.child(child); node; node = node.next_sibling(child)) {
        // A child whose `instance` gives no number counts as instance 1, so asking for 1 also
        // finds a plain element without that attribute.
        const qint32 number = ReadInt(node, "instance").value_or(1);
        if (number == instance)
            return ReadAttributeValue(node, attribute);
    }
    return std::nullopt;
}

std::optional<qint32> XmlValues::ReadInstanceValueInt(pugi::xml_node element, const char* child,
                                                                qint32 instance, const char* attribute)
{
    const auto text = ReadInstanceValueString(element, child, instance, attribute);
    return text ? ParseInt(*text) : std::nullopt;
}

std::optional<qint32> XmlValues::ParseInt(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // An empty text after trimming is no number, and a leading minus is refused up front, so "-0"
    // does not read either.
    if (trimmed.isEmpty()) // the empty pieces of a list: no number, and quickly so
        return std::nullopt;
    // toInt and toUInt clear `ok` for stray characters and for a number too large for 32 bits
    // alike, so overflow reads as none and is not cut.
    bool ok = false;
    const qint32 value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<quint32> XmlValues::ParseUint(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // A minus sign is turned away before the conversion, so even "-0" is no unsigned number.
    if (trimmed.isEmpty() || trimmed.startsWith(u'-'))
        return std::nullopt;
    bool ok = false;
    const quint32 value = trimmed.toUInt(&ok, 10);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

std::optional<bool> XmlValues::ParseBool(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

namespace {

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of `text`, or -1 when it holds a byte past ASCII.
std::ptrdiff_t asciiLength(const char* text)
{
    const char* p = text;
    for (; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return -1;
    return p - text;
}

// White space, an optional sign, decimal digits, white space: the integer text that both the
// general parsers and this one take the same way. Anything else is for the general parsers.
template <class I> std::optional<I> plainInteger(const char* text)
{
    const char* begin = text;
    while (isAsciiSpace(*begin))
        ++begin;
    bool negative = false;
    // Steps over either sign but remembers only the minus. The check below wants a digit right
    // after it, so "+", "- 5" and "--5" go to the general parser.
    if (*begin == '-' || *begin == '+')
        negative = *begin++ == '-';
    if (*begin < '0' || *begin > '9')
        return std::nullopt;
    quint64 magnitude = 0;
    const char* p = begin;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Reached at a nineteenth digit. Eighteen digits stay below 10^18, which fits both quint64
        // and qint64, so neither the sum below nor the negation further down can overflow.
        if (p - begin == 18) // longer texts, leading zeros and all, go to the general parser
            return std::nullopt;
        magnitude = magnitude * 10 + quint64(*p - '0');
    }
    while (isAsciiSpace(*p))
        ++p;
    // Something other than white space follows the digits, as in "12a" or "1 2".
    if (*p != '\0')
        return std::nullopt;
    if constexpr (std::is_signed_v<I>) {
        // The negative side reaches one further: "-2147483648" has the magnitude 2147483648 and is
        // taken, while the same digits without the sign are not.
        if (negative ? magnitude > quint64(std::numeric_limits<I>::max()) + 1 : magnitude > quint64(std::numeric_limits<I>::max()))
            return std::nullopt;
        return negative ? I(-qint64(magnitude)) : I(magnitude);
    } else {
        if (negative || magnitude > quint64(std::numeric_limits<I>::max()))
            return std::nullopt;
        return I(magnitude);
    }
}

// The way out of the short paths: widens the text and hands it to the general parser. The view
// points into a buffer of this frame, so a parser used here must return a value that does not
// refer to its text.
template <class Parser> auto viaUtf16(const char* text, Parser parser)
{
    XmlValues::ShortText converted;
    XmlValues::toUtf16(text, converted);
    return parser(QStringView(converted.constData(), converted.size()));
}

} // namespace

namespace {

// Whether `text` is plain ASCII without a single digit ("*", "none"): no parser takes that as a number.
bool asciiWithoutDigits(const char* text)
{
    for (const char* p = text; *p; ++p)
        if ((*p >= '0' && *p <= '9') || static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

} // namespace

// Three steps from cheap to costly: plain ASCII digits, then an early none for a text such as "*",
// and only then the widened text. None from plainInteger means only that it did not take the text,
// so it cannot be returned as the answer.
std::optional<qint32> XmlValues::ParseOtherIntUtf8(const char* text)
{
    if (const auto value = plainInteger<qint32>(text))
        return value;
    if (asciiWithoutDigits(text))
        return std::nullopt;
    return viaUtf16(text, ParseInt);
}

std::optional<quint32> XmlValues::ParseUintUtf8(const char* text)
{
    if (const auto value = plainInteger<quint32>(text))
        return value;
    if (asciiWithoutDigits(text))
        return std::nullopt;
    return viaUtf16(text, ParseUint);
}

// Tells a number too large for its member from other text that does not parse. None means either
// that the number fits or that the text is no decimal integer, so this cannot be used to check
// that a text is valid.
std::optional<QString> XmlValues::BeyondThirtyTwoBits(const char* given, bool isUnsigned)
{
    // Most texts that are no number are no number from their first byte on.
    const char first = given[0];
    if (!(first >= '0' && first <= '9') && first != '-' && first != '+' && first != ' ' && first != '\t' && first != '\r'
        && first != '\n')
        return std::nullopt;
    std::string_view text(given);
    while (!text.empty() && std::strchr(" \t\r\n", text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back()))
        text.remove_suffix(1);
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    // A negative text for an unsigned member is a matter of its sign and not of its size, so it is
    // not reported here.
    if (isUnsigned && negative)
        return std::nullopt;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Only a number that no 32-bit member holds: a form may take a narrower range on purpose.
    const quint64 limit = isUnsigned ? quint64(std::numeric_limits<quint32>::max())
                          : negative ? quint64(std::numeric_limits<qint32>::max()) + 1
                                     : quint64(std::numeric_limits<qint32>::max());
    quint64 magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + quint64(c - '0');
        // Stopping at the first excess keeps `magnitude` from overflowing, however many digits
        // follow: it is at most ten times the limit and nine more. Leading zeros do no harm, so
        // "0000000000005" is still 5. For an unsigned member 4294967295 passes and 4294967296 is
        // reported.
        if (magnitude > limit)
            break;
    }
    if (magnitude <= limit)
        return std::nullopt;
    return QStringLiteral("%1 does not fit in 32 bits").arg(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// Throws only for an integer that is too large. Any other text that is no number passes without an
// error and is left to the caller.
void XmlValues::RefuseIntegerBeyond32Bits(pugi::xml_node element, pugi::xml_attribute attribute, bool isUnsigned)
{
    if (const auto why = BeyondThirtyTwoBits(attribute.value(), isUnsigned))
        throw XmlReadError(QStringLiteral("attribute `%1` of `%2`: %3")
                               .arg(QString::fromUtf8(attribute.name()), QString::fromUtf8(element.name()), *why));
}

std::optional<bool> XmlValues::ParseBoolUtf8(const char* text)
{
    // "True", "False" and their schema forms in line, each letter looked at once (the comparison
    // stops at the end of a shorter text); any other text is left to the general parser.
    if ((text[0] == 'T' || text[0] == 't') && text[1] == 'r' && text[2] == 'u' && text[3] == 'e' && text[4] == '\0')
        return true;
    if ((text[0] == 'F' || text[0] == 'f') && text[1] == 'a' && text[2] == 'l' && text[3] == 's' && text[4] == 'e'
        && text[5] == '\0')
        return false;
    // Takes the rest, such as "TRUE" or " true ", which ParseBool accepts because it trims and
    // ignores letter case.
    return viaUtf16(text, ParseBool);
}

std::optional<float> XmlValues::ParseFloatUtf8(const char* text)
{
    // An empty text has length 0 and goes to the ASCII parser; only a byte past ASCII gives -1 and
    // the way through UTF-16.
    const std::ptrdiff_t length = asciiLength(text);
    if (length >= 0)
        return RealText::parseFloatAscii(std::string_view(text, size_t(length)));
    return viaUtf16(text, ParseFloat);
}

std::optional<double> XmlValues::ParseDoubleUtf8(const char* text)
{
    const std::ptrdiff_t length = asciiLength(text);
    if (length >= 0)
        return RealText::parseDoubleAscii(std::string_view(text, size_t(length)));
    return viaUtf16(text, ParseDouble);
}

std::optional<float> XmlValues::ParseFloat(QStringView text) { return RealText::parseFloat(text); }
std::optional<double> XmlValues::ParseDouble(QStringView text) { return RealText::parseDouble(text); }
std::optional<DateTime> XmlValues::ParseDateTime(QStringView text) { return DateTime::parse(text); }
std::optional<TimeSpan> XmlValues::ParseTimeSpan(QStringView text) { return TimeSpan::parse(text); }

QList<pugi::xml_node> XmlValues::Descendants(pugi::xml_node element, const char* name)
{
    const char* names[] = {name};
    QList<pugi::xml_node> found[1];
    Descendants(element, names, found);
    return found[0];
}

// Appends to found[i] the elements named names[i], so `found` needs at least as many lists as
// there are names, and what the lists already hold stays. The starting element itself is not
// tested. A name given twice fills both of its lists.
void XmlValues::Descendants(pugi::xml_node element, std::span<const char* const> names,
                                      std::span<QList<pugi::xml_node>> found)
{
    // In document order, each node before what lies below it.
    const XmlTreeSteps::Node* const root = XmlTreeSteps::of(element);
    if (!root)
        return;
    // The first letters of the names, a bit each: nearly every node is some other element, told
    // apart by its first letter alone.
    quint64 firstLetters[4] = {};
    // The 256 possible first bytes are spread over four words: the top two bits choose the word
    // and the low six the bit. For "v", 118, that is word 1, bit 54.
    for (const char* name : names)
        firstLetters[quint8(name[0]) >> 6] |= quint64(1) << (quint8(name[0]) & 63);
    for (XmlTreeSteps::Node* node = root->firstChild; node;) {
        // A node without a name has "" here.
        const char* own = XmlTreeSteps::nameOf(node);
        if ((firstLetters[quint8(own[0]) >> 6] >> (quint8(own[0]) & 63)) & 1)
            for (size_t i = 0; i < names.size(); ++i)
                if (own[0] == names[i][0] && std::strcmp(own, names[i]) == 0 && XmlTreeSteps::isElement(node))
                    found[i].append(XmlTreeSteps::handle(node));
        if (node->firstChild) {
            node = node->firstChild;
            continue;
        }
        // Climbs until a node has a next sibling, so no stack or recursion is needed, however deep
        // the tree. The test for the root comes first: without it the walk would leave the subtree
        // and go on to the siblings of the starting element.
        while (node != root && !node->nextSibling)
            node = node->parent;
        node = node == root ? nullptr : node->nextSibling;
    }
}

// Searches depth first in document order and stops at the first match, without testing `element`
// itself. With no match the result is an empty node.
pugi::xml_node XmlValues::FirstDescendant(pugi::xml_node element, const char* name)
{
    return element.find_node([name](pugi::xml_node node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
    });
}

// The copy is a document of its own and the source stays as it was. Nodes taken from the result
// are valid only as long as the caller keeps that document.
pugi::xml_document XmlValues::NormalizeEndTags(pugi::xml_node element)
{
    pugi::xml_document document;
    copyInto(document.append_child(element.name()), element);
    return document;
}

} // namespace Model::Serialization
