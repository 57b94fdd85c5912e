#include "core/XElementExtensions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using ConfigurationObjects::XElementExtensions;

namespace {

pugi::xml_document parse(const char* xml)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(xml, pugi::parse_default | pugi::parse_comments);
    EXPECT_TRUE(result) << result.description();
    return document;
}

std::string write(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string normalized(const char* xml)
{
    const pugi::xml_document document = parse(xml);
    return write(XElementExtensions::Normalize(document.document_element()).document_element());
}

} // namespace

TEST(XElementExtensions, OrdersAttributesAndChildrenAndLeavesInputAlone)
{
    const char* xml = R"(<r b="2" a="1"><c/><a x="1"/><b/></r>)";
    const pugi::xml_document input = parse(xml);
    const pugi::xml_document output = XElementExtensions::Normalize(input.document_element());

    EXPECT_EQ(write(output.document_element()), R"(<r a="1" b="2"><a x="1"/><b/><c/></r>)");
    EXPECT_EQ(write(input.document_element()), R"(<r b="2" a="1"><c/><a x="1"/><b/></r>)");
    EXPECT_EQ(normalized(R"(<r a="1" b="2"><b/><a x="1"/><c/></r>)"), write(output.document_element()));
}

TEST(XElementExtensions, CanonicalFormOfContent)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        // equal names keep their order, also deep down
        {R"(<r><i n="2"><z/><y/></i><h/><i n="1"/></r>)", R"(<r><h/><i n="2"><y/><z/></i><i n="1"/></r>)"},
        // a leaf keeps its text without comments; CDATA counts as text
        {R"(<r b="x" a="y">one<!--c-->two<![CDATA[<3>]]></r>)", R"(<r a="y" b="x">onetwo&lt;3&gt;</r>)"},
        // an empty leaf stays empty, even with a comment inside
        {R"(<r><!--only a comment--></r>)", R"(<r/>)"},
        // text beside child elements is dropped
        {R"(<r>loose<b>kept</b>text<a/></r>)", R"(<r><a/><b>kept</b></r>)"},
        // the locale's collation, not code points: a < B < c
        {R"(<r><c/><B/><a/></r>)", R"(<r><a/><B/><c/></r>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalized(c.input), c.expected) << c.input;
}

TEST(XElementExtensions, NamespacesOrderByExpandedNames)
{
    // Names in braces sort before plain ones: "{http://www.w3.org/2000/xmlns/}p" (a prefix
    // declaration), "{urn:a}z", then "b", "m" and "xmlns" (the default declaration). Unprefixed
    // children take the default namespace: "{urn:a}b" < "{urn:d}a" < "{urn:d}b".
    const char* xml = R"(<r xmlns:p="urn:a" m="1" p:z="2" xmlns="urn:d" b="3"><p:b/><a/><b/></r>)";
    EXPECT_EQ(normalized(xml),
              R"(<r xmlns:p="urn:a" p:z="2" b="3" m="1" xmlns="urn:d"><p:b/><a/><b/></r>)");
}

TEST(XElementExtensions, NodesThatAreNoElementsGiveNothing)
{
    const pugi::xml_document document = parse("<!--c--><r b='1' a='2'/>");
    EXPECT_EQ(write(XElementExtensions::Normalize(document).document_element()), R"(<r a="2" b="1"/>)");
    EXPECT_FALSE(XElementExtensions::Normalize(document.first_child()).first_child()) << "a comment";
    EXPECT_FALSE(XElementExtensions::Normalize(pugi::xml_node()).first_child()) << "the null node";
}
