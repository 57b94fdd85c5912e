// Every document the console writes for a site is XML 1.0 that a strict parser reads, not only
// text that pugixml takes back.
#include "model/xml/common/XmlValues.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateStationForm.h"
#include "support/ConfigurationFixture.h"
#include "support/TemplateFixtures.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

using namespace Model;
using Model::Serialization::XmlValues;

TEST(StrictParser, ReadsEveryDocumentOfTheFixtureSite)
{
    Morv site = ConfigurationFixture::build();
    site.TouchMicTemplates->append(TemplateFixtures::touchTemplate());
    site.Takes->append(MorvTake{99, QStringLiteral("line\r\nbreak\ttab <&> \"'"), QStringLiteral("x.wav"), {}, QStringLiteral("a\rb")});

    // The root document, the side documents, the devices in their message form, the monitor
    // tests and the button templates, each read back by a strict parser as well.
    const auto xml = TransferForms::throughXml(site);
    EXPECT_EQ(xml.strictParserProblem, QString());
    EXPECT_EQ(xml.refusedOnRead, QString());
    EXPECT_EQ(xml.refusedOnWrite, QString());

    const Serialization::MorvXmlSerializer writer(site);
    const auto strict = [](const pugi::xml_document& document) {
        return TransferForms::strictXmlProblem(XmlValues::ToXmlText(document.document_element()));
    };
    EXPECT_EQ(strict(writer.BuildZoneLookupTableXML()), QString());
    EXPECT_EQ(TransferForms::strictXmlProblem(writer.ToXmlText()), QString());
    for (auto& touchTemplate : *site.TouchMicTemplates)
        EXPECT_EQ(strict(Serialization::MicTemplates::TouchMicTemplateStationForm::Build(touchTemplate)), QString());
}

// What pugixml reads but a strict parser does not: the reason the writer refuses those characters.
TEST(StrictParser, RefusesWhatTheWriterNoLongerWrites)
{
    EXPECT_EQ(TransferForms::strictXmlProblem("<a b=\"&#13;&#9;\">&#13;</a>"), QString());
    EXPECT_NE(TransferForms::strictXmlProblem("<a b=\"&#1;\"/>"), QString());
    EXPECT_NE(TransferForms::strictXmlProblem("<a>\xef\xbf\xbf</a>"), QString());
    EXPECT_NE(TransferForms::strictXmlProblem("<a b=\"1\" b=\"2\"/>"), QString());
}
