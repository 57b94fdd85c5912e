#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"

#include <gtest/gtest.h>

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
