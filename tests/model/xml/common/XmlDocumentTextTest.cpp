#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

using Model::Serialization::XmlDocumentText;
using Model::Serialization::XmlReadError;

namespace {

// The refusal of `<r><e ATTRIBUTES/></r>`, or "" when it is read.
std::string refusalOf(const QByteArray& attributes)
{
    try {
        XmlDocumentText::Parse("<r><e " + attributes + "/></r>", "the document");
        return {};
    } catch (const XmlReadError& error) {
        return error.message().toStdString();
    }
}

// The tree as text: every node's type, name and value, and every attribute, in document order.
std::string dump(pugi::xml_node node)
{
    std::string text = std::to_string(int(node.type())) + "<" + node.name() + ">[" + node.value() + "]";
    for (const pugi::xml_attribute attribute : node.attributes())
        text += std::string(" ") + attribute.name() + "=[" + attribute.value() + "]";
    for (const pugi::xml_node child : node.children()) {
        // Appended piece by piece: GCC 12 at -O3 takes "(" + a temporary for an overlapping copy.
        text += '(';
        text += dump(child);
        text += ')';
    }
    return text;
}

// What Parse gives for `text`, and what the parser gives with all its conversions, written the
// same way: the tree, or the refusal.
std::pair<std::string, std::string> parsedBothWays(const QByteArray& text)
{
    std::string ours;
    try {
        ours = dump(XmlDocumentText::Parse(text, "the document"));
    } catch (const XmlReadError& error) {
        ours = error.message().toStdString();
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.constData(), size_t(text.size()),
                                                               pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    const std::string full = result ? dump(document)
                                    : "the document is not well-formed XML at offset " + std::to_string(result.offset) + ": "
                                          + result.description();
    return {ours, full};
}

QByteArray numbered(int count, const char* stem = "a")
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += stem + QByteArray::number(i) + "=\"1\" ";
    return attributes;
}

} // namespace

// Names are told apart by their first bytes before they are compared whole: names that share
// those bytes, short names and long lists must each be judged by the whole name.
TEST(XmlDocumentText, AnAttributeGivenTwiceIsRefusedAndOnlyThen)
{
    const struct {
        QByteArray attributes;
        const char* repeated; // null when the element is read
    } cases[] = {
        {"a=\"1\" b=\"2\"", nullptr},
        {"a=\"1\" a=\"2\"", "a"},
        {"ab=\"1\" a=\"2\" abc=\"3\" abcd=\"4\" abcde=\"5\"", nullptr},
        {"ab=\"1\" a=\"2\" abc=\"3\" abc=\"4\"", "abc"},
        {"abcd=\"1\" x=\"2\" abcd=\"3\"", "abcd"},
        {"BGMLevel=\"1\" BGMBoost=\"2\" BGMChannel=\"3\" BGMEnable=\"4\" BGMLevels=\"5\"", nullptr},
        {"PagingLevel=\"1\" PagingBoost=\"2\" PagingLevel=\"3\"", "PagingLevel"},
        {"d=\"1\" c=\"1\" b=\"1\" a=\"1\" \xc3\xa9t\xc3\xa9=\"1\" \xc3\xa9t\xc3\xa8=\"1\"", nullptr},
        {numbered(16), nullptr},
        {numbered(16) + "a15=\"2\"", "a15"},
        {numbered(40), nullptr},
        {numbered(40) + "a3=\"2\"", "a3"},
        {numbered(40) + "a39=\"2\"", "a39"},
        {"a1=\"1\" " + numbered(40), "a1"}, // the first repeat in document order is named
        {numbered(20, "x") + numbered(20, "xx"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes.toStdString());
        const std::string refusal = refusalOf(c.attributes);
        if (!c.repeated)
            EXPECT_EQ(refusal, "");
        else
            EXPECT_EQ(refusal, std::string("the document is not well-formed XML at offset 4: the element `e` has the attribute `")
                                   + c.repeated + "` twice");
    }
}

// A text without tabs and line ends is parsed without the parser's conversions of them: what that
// parse reads, and where it refuses, must be what the full parse gives. Every prefix of a text
// with each construct the parser knows ends inside each of them.
TEST(XmlDocumentText, ATextWithoutLineEndsReadsAndFailsAsWithTheConversions)
{
    const QByteArray texts[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"1 &amp; 2\" b='&#x41;&lt;'><!-- c --><e>  </e>"
        "<![CDATA[a]]b]]><f x=\"\"/>t&gt;<?p q?><g>&#65;</g></r>",
        "<r><e a=\"x\ty\">line\r\nend<![CDATA[p\rq]]></e></r>", // with conversions to make
    };
    for (const QByteArray& text : texts)
        for (qsizetype size = 0; size <= text.size(); ++size) {
            const QByteArray prefix = text.first(size);
            SCOPED_TRACE(prefix.toStdString());
            const auto [ours, full] = parsedBothWays(prefix);
            EXPECT_EQ(ours, full);
        }
}

// A text parsed in place gives the tree Parse gives, and is refused where Parse refuses it;
// a text with references or line ends is parsed by Parse itself.
TEST(XmlDocumentText, AParseInPlaceReadsAndRefusesAsParseDoes)
{
    const QByteArray texts[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"1 &amp; 2\" b='x&lt;'><!-- c --><e>  </e>"
        "<![CDATA[a]]b]]><f x=\"\"/>t&gt;<?p q?><g>z</g></r>",
        "<r/><s/>",
        "<r/>t",
        "<r a=\"1\" a=\"2\"/>",
        "<r><e a=\"x\ty\">&#65;line\r\nend</e></r>",
    };
    for (const QByteArray& text : texts)
        for (qsizetype size = 0; size <= text.size(); ++size) {
            const QByteArray prefix = text.first(size);
            SCOPED_TRACE(prefix.toStdString());
            std::string parsed;
            bool refused = false;
            try {
                parsed = dump(XmlDocumentText::Parse(prefix, "the document"));
            } catch (const XmlReadError& error) {
                parsed = error.message().toStdString();
                refused = true;
            }
            QByteArray changing = prefix;
            changing.detach();
            try {
                const pugi::xml_document document = XmlDocumentText::ParseInPlace(
                    changing, "the document", XmlDocumentText::Attributes::CheckedHere, Model::TransferLimits::ScanUtf8(prefix, true));
                EXPECT_FALSE(refused) << parsed;
                EXPECT_EQ(dump(document), parsed);
            } catch (const XmlReadError& error) {
                EXPECT_TRUE(refused) << error.message().toStdString();
            }
        }
}
