/*
 * Walks a start tag attribute by attribute, cutting names and values out of the buffer itself; the
 * full UTF-8 scan is left to values with bytes that endValue cannot settle alone.
 */
#include "model/xml/common/XmlPlainText.h"

#include "model/records/TransferLimits.h"

namespace Model::Serialization {

namespace {

// More attributes than this on one element, and the element is left to the parser.
constexpr qsizetype MostAttributes = 48;

} // namespace

// On false, `at` may have moved and the names and values passed so far are already terminated in
// the buffer.
bool XmlPlainText::readTag(char*& at, Attributes& attributes, bool& empty)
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
        // The blank is tested first, so at[1] still lies within the terminated text. With 48
        // attributes read, a 49th ends the read.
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

bool XmlPlainText::isTextOfXml(const char* begin, const char* end)
{
    const TransferLimits::Utf8Scan scan = TransferLimits::ScanUtf8(QByteArrayView(begin, end - begin), true);
    // A negative position means that no such byte was found.
    return scan.invalidAt < 0 && scan.forbiddenAt < 0;
}

} // namespace Model::Serialization
