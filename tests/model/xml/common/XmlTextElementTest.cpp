// An element printed as it is written gives the bytes of the same element built as a node and
// printed, whatever its texts hold.
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlWriteError.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using X = XmlValues;

namespace {

// The same writes on a node and on a text element; both printed.
template <class Write> void expectSameText(Write write)
{
    // The same callable runs against both targets, so a generic lambda has to use only calls that
    // a pugi::xml_node and an XmlTextElement both offer, or branch on the type.
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("e");
    write(node);
    XmlTextOut text;
    {
        // No call closes the element: its end is written when it goes out of scope. Without this
        // inner block the text would be compared while the element was still open.
        XmlTextElement element(text, "e");
        write(element);
    }
    EXPECT_EQ(text.view(), X::ToXmlText(node).toStdString());
}

} // namespace

TEST(XmlTextElement, EscapesEveryByteAsThePrinter)
{
    // Byte 0 is left out because XML cannot carry it. From 0x80 up the bytes in this order are not
    // well-formed UTF-8, so the comparison also covers bytes that form no character.
    std::string every;
    for (int c = 1; c < 256; ++c)
        every.push_back(char(c));
    // Quotes, markup, references, a carriage return among plain text, and empty values.
    const std::string awkward[] = {every, "a\"b'c<d>e&f", "&amp;", "x\ry", "\r\n\t", "", "Zone 1 – Café ✓"};
    for (const std::string& value : awkward) {
        expectSameText([&](auto& element) {
            element.append_attribute("a").set_value(value.data(), value.size());
            element.append_attribute("b").set_value("");
            // auto&& binds to whatever append_child returns, a node handle or a text element, and
            // keeps a returned temporary alive to the end of the lambda. The discarded if
            // constexpr branch is not instantiated, so each branch may use calls the other type
            // lacks.
            auto&& child = element.append_child("t");
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(child)>, pugi::xml_node>)
                child.text().set(value.data(), value.size());
            else
                child.text(value);
        });
    }
}

TEST(XmlTextElement, EmptyElementsAttributesAfterContentAndNodesTakenOver)
{
    expectSameText([](auto& element) {
        XmlAttributes::SetNumber(element, "ID", -4);
        XmlAttributes::SetBool(element, "on", true);
        element.append_child("empty");
        X::AppendValueElement(element, "Desc", u"", 2);
        {
            // The block ends the child before its parent is written to again; the "empty" child
            // above needs none, as its temporary ends with the statement.
            auto&& child = element.append_child("text");
            X::SetText(child, u"");
        }
        XmlAttributes::SetReal(element, "late", 0.5); // into the start tag, after "on"
        X::SetAttribute(element, "last", u"<\"ünï\">");
    });
    XmlTextOut text;
    {
        XmlTextElement element(text, "e");
        element.attribute("first", "1");
        element.child("c").attribute("x", "y");
        // What the callback adds is merged into the open element: n joins the start tag behind
        // first, although c is already written, and d follows c as content. The two calls below
        // add nothing and one empty child.
        element.writeAsNode([](pugi::xml_node node) {
            node.append_attribute("n").set_value("2");
            node.append_child("d").text().set("a\rb");
        });
        element.writeAsNode([](pugi::xml_node) {});
        element.writeAsNode([](pugi::xml_node node) { node.append_child("f"); });
    }
    EXPECT_EQ(text.view(), R"(<e first="1" n="2"><c x="y"/><d>a&#13;b</d><f/></e>)");
}

TEST(XmlTextElement, RefusesWhatTheNodeWritersRefuseWithTheSameText)
{
    const struct {
        const char* what;
        void (*onNode)(pugi::xml_node);
        void (*onText)(XmlTextElement&);
    } cases[] = {
        {"attribute", [](pugi::xml_node e) { X::SetAttribute(e, "desc", u"a\u0001"); },
         [](XmlTextElement& e) { X::SetAttribute(e, "desc", u"a\u0001"); }},
        {"text", [](pugi::xml_node e) { X::SetText(e, QStringView(u"\xD800", 1)); },
         [](XmlTextElement& e) { X::SetText(e, QStringView(u"\xD800", 1)); }},
        {"value element", [](pugi::xml_node e) { X::AppendValueElement(e, "Name", u"\uFFFE"); },
         [](XmlTextElement& e) { X::AppendValueElement(e, "Name", u"\uFFFE"); }},
        {"range", [](pugi::xml_node e) { X::RequireRange(e, "port", 70000, 0, 65535); },
         [](XmlTextElement& e) { X::RequireRange(e, "port", 70000, 0, 65535); }},
    };
    for (const auto& c : cases) {
        // Both messages start empty, and a writer that does not throw leaves its own empty.
        QString fromNode, fromText;
        pugi::xml_document document;
        try {
            c.onNode(document.append_child("device"));
        } catch (const XmlWriteError& error) {
            fromNode = error.message();
        }
        XmlTextOut text;
        try {
            XmlTextElement element(text, "device");
            c.onText(element);
        } catch (const XmlWriteError& error) {
            fromText = error.message();
        }
        // Two writers that both accept the value would give equal empty messages, so equality
        // alone would prove nothing.
        EXPECT_FALSE(fromNode.isEmpty()) << c.what;
        EXPECT_EQ(fromText, fromNode) << c.what;
    }
}
