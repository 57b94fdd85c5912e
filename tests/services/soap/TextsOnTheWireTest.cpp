// Texts on their way to the controller and back: what each writer of XML for the controller
// prints, read by a second, conforming reader (Qt's, which folds raw line ends and normalises
// attribute values as XML says), gives every text as it was written; a null text goes as nil and
// only it. The SOAP replies keep the texts the controller wrote.
#include "model/xml/common/XmlValues.h"
#include "services/contexts/ChangeMessages.h"
#include "services/soap/MORVDomainServicesoapClient.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"
#include "ui/pages/commands/DeviceCommands.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <pugixml.hpp>

using DomainServices::XElement;
using DomainServices::Morv::MORVDomainServicesoapClient;
using TestSupport::awaitTask;

namespace {

// The name goes into SCOPED_TRACE, so a failure tells which text was lost on the way.
struct Text {
    const char* name;
    QString value;
};
// The kinds of text that XML damages when they are printed raw. A reader folds a raw CR LF to LF,
// so "one\r\ntwo\r\n" would come back as "one\ntwo\n", and in an attribute a raw TAB or LF becomes
// a space. They survive only when the writer prints them as character references. The last one is
// empty but not null, which the nil checks depend on.
const Text texts[] = {
    {"CR LF", QStringLiteral("one\r\ntwo\r\n")},
    {"a lone CR", QStringLiteral("one\rtwo")},
    {"LF", QStringLiteral("one\ntwo")},
    {"TAB", QStringLiteral("a\tb")},
    {"leading and trailing spaces", QStringLiteral("  a b  ")},
    {"spaces only", QStringLiteral("   ")},
    {"empty", QStringLiteral("")},
};

/// What the second reader makes of the first element named `name` (local name).
struct Read {
    // Stays false when no element of that name was read, so a missing element can be told from an
    // empty or a nil one.
    bool found = false;
    bool nil = false;
    QString text;
    QXmlStreamAttributes attributes;
};
// Takes the first match in document order and ignores its prefix. Malformed XML ends the loop as
// well, because atEnd() is also true after a parse error; the result then has found == false.
Read readElement(const QByteArray& xml, QStringView name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            Read read;
            read.found = true;
            // Taken before the text: readElementText moves the reader on to the end tag, where the
            // attributes are no longer at hand.
            read.attributes = reader.attributes();
            // Looked up by namespace URI, so the prefix the writer chose does not matter.
            read.nil = read.attributes.value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil")) == u"true";
            // Joins the text of nested elements too; with the default behaviour a child element
            // would be a read error.
            read.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            return read;
        }
    }
    return {};
}

/// An element carrying `text` as its attribute `Note` and as its text.
pugi::xml_document carrying(const QString& text)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("zonegroup");
    // pugixml copies the UTF-8 bytes into the document, so the temporary from toUtf8() may go at
    // the end of the statement.
    element.append_attribute("Note").set_value(text.toUtf8().constData());
    element.text().set(text.toUtf8().constData());
    return document;
}

// The order of the members matters: they are built from top to bottom, and the client asks for the
// controller's address, so the controller has to be there and started by then.
class TextsOnTheWire : public ::testing::Test {
protected:
    TestSupport::FakeSettings settings;
    TestSupport::FakeController controller;
    // The comma expression runs start() as part of building the members, between the controller
    // and the client; the value itself is just true.
    const bool started = (controller.start(), true);
    MORVDomainServicesoapClient client{MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap,
                                       controller.address()};
};

TEST_F(TextsOnTheWire, EveryWriterForTheControllerKeepsTheText)
{
    // Each writer prints the element `carrying` builds; the reader finds it by its name.
    struct Writer {
        const char* name;
        std::function<QByteArray(const pugi::xml_document&)> print;
    };
    // Two of the writers return a QString and are turned into UTF-8 here, so that the reader gets
    // bytes from all four. The change message puts the element inside another one, which the
    // search by name passes over.
    const Writer writers[] = {
        {"an XML element's text", [](const pugi::xml_document& d) { return XElement(d.document_element()).ToText(); }},
        {"a change message", [](const pugi::xml_document& d) { return Repositories::ChangeMessages::Wrapped("UpdateData", d.document_element()).toUtf8(); }},
        {"a device command", [](const pugi::xml_document& d) { return Views::Commands::DeviceCommands::CommandText(d).toUtf8(); }},
        {"a record's element", [](const pugi::xml_document& d) { return Model::Serialization::XmlValues::ToXmlText(d.document_element()); }},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const pugi::xml_document document = carrying(t.value);
        for (const Writer& w : writers) {
            SCOPED_TRACE(w.name);
            const Read read = readElement(w.print(document), u"zonegroup");
            // Ends the test here, because for the empty text a missing element would pass the
            // comparison below: its null QString equals "".
            ASSERT_TRUE(read.found);
            EXPECT_EQ(read.text, t.value);
            EXPECT_EQ(read.attributes.value(QStringLiteral("Note")), t.value);
        }
    }
}

// Three ways into the envelope are tried with every text: as a plain parameter, as an XML element
// and as XML inside a text. The null text comes last, on its own.
TEST_F(TextsOnTheWire, TheEnvelopeCarriesTextsAsTheyWereWrittenAndNilOnlyForNull)
{
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // A text parameter.
        controller.clearRequests();
        awaitTask(client.SaveUserLogActionAsync(QStringLiteral("dana"), t.value));
        // One call makes one request, so first() below is surely the message just sent.
        ASSERT_EQ(controller.requests().size(), 1);
        const TestSupport::FakeController::Request sent = controller.requests().first();
        const Read message = readElement(sent.Body, u"message");
        ASSERT_TRUE(message.found);
        // Matters most for the empty text, which has to go as an empty element and not as nil.
        EXPECT_FALSE(message.nil);
        EXPECT_EQ(message.text, t.value);
        const auto* parameter = sent.Parameter(u"message");
        ASSERT_NE(parameter, nullptr);
        // Compared as an optional, so an absent text fails even where an empty one is expected.
        EXPECT_EQ(parameter->Text(), std::optional<QString>(t.value)) << "as the test controller reads it";

        // An element parameter: its attributes and its text.
        controller.clearRequests();
        // The temporary document lives to the end of the whole statement, and so until the awaited
        // call is done.
        awaitTask(client.SaveSkerritXmlAsync(XElement(carrying(t.value).document_element())));
        const Read element = readElement(controller.requests().first().Body, u"zonegroup");
        ASSERT_TRUE(element.found);
        EXPECT_EQ(element.text, t.value);
        EXPECT_EQ(element.attributes.value(QStringLiteral("Note")), t.value);

        // A command whose own text is XML: the controller reads the text, then the XML in it.
        controller.clearRequests();
        // The text is escaped twice: once in the inner XML and again as text of the envelope,
        // where the ampersand of an inner reference has to be escaped itself. A writer that skips
        // either step shows up in the inner reading below.
        awaitTask(client.RunSpecialCommandAsync(Repositories::ChangeMessages::Wrapped("UpdateData", carrying(t.value).document_element())));
        const auto command = controller.requests().first().Parameter(u"command")->Text();
        ASSERT_TRUE(command.has_value());
        const Read inner = readElement(command->toUtf8(), u"zonegroup");
        ASSERT_TRUE(inner.found) << command->toStdString();
        EXPECT_EQ(inner.text, t.value);
        EXPECT_EQ(inner.attributes.value(QStringLiteral("Note")), t.value);
    }

    controller.clearRequests();
    // QString() is null, unlike the QStringLiteral("") in the table, and is the one value here
    // expected to go as nil.
    awaitTask(client.SaveUserLogActionAsync(QStringLiteral("dana"), QString()));
    const Read nil = readElement(controller.requests().first().Body, u"message");
    EXPECT_TRUE(nil.nil) << "a null text is absent";
    EXPECT_EQ(controller.requests().first().Parameter(u"message")->Text(), std::nullopt);
}

TEST_F(TextsOnTheWire, RepliesKeepReferencedLineEndsTabsAndBlanks)
{
    // References decode to the characters themselves, past the folding of raw line ends. The
    // blanks in Value test something else: a parser may drop text made of white space alone, as
    // pugixml does by default.
    controller.setSoapResult(QStringLiteral("RunSpecialCommand"),
                             "<a:Message>one&#xD;&#xA;two&#xD;three&#x9;x</a:Message><a:Success>true</a:Success><a:Value>   </a:Value>");
    const DomainServices::GenericResponse answer = awaitTask(client.RunSpecialCommandAsync(QStringLiteral("x")));
    EXPECT_EQ(answer.Message, QStringLiteral("one\r\ntwo\rthree\tx"));
    EXPECT_EQ(answer.Value, QStringLiteral("   "));

    controller.setSoapResult(QStringLiteral("RunSpecialCommand"), "<a:Message></a:Message><a:Success>true</a:Success><a:Value i:nil=\"true\"/>");
    const DomainServices::GenericResponse empty = awaitTask(client.RunSpecialCommandAsync(QStringLiteral("x")));
    // This check tells an empty text from nil; the comparison after it would also accept a null
    // QString.
    ASSERT_TRUE(empty.Message.has_value());
    EXPECT_EQ(*empty.Message, QString()) << "an empty text";
    EXPECT_FALSE(empty.Value.has_value()) << "nil";

    // The same characters in an attribute, in a text and as a text of blanks, this time in a reply
    // that is handed on as an element.
    controller.setSoapResult(QStringLiteral("GetSkerritXml"), "<Skerrit Note=\"a&#xD;&#xA;b&#x9;c\"><Peer>   </Peer><Name>x&#xD;y</Name></Skerrit>");
    const std::optional<XElement> skerrit = awaitTask(client.GetSkerritXmlAsync());
    ASSERT_TRUE(skerrit.has_value());
    EXPECT_STREQ(skerrit->Root().attribute("Note").value(), "a\r\nb\tc");
    EXPECT_STREQ(skerrit->Root().child("Peer").text().get(), "   ");
    EXPECT_STREQ(skerrit->Root().child("Name").text().get(), "x\ry");
    // And as a text read back into an element.
    const XElement again = XElement::Parse(skerrit->ToText());
    EXPECT_STREQ(again.Root().child("Peer").text().get(), "   ");
    EXPECT_STREQ(again.Root().child("Name").text().get(), "x\ry");
}

} // namespace
