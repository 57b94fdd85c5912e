// The steps through pugixml's records agree with the library's own accessors at every node and
// attribute of a document that has every kind of node: should the library's records change, this
// fails before any reader goes wrong.
#include "model/json/Json.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "support/ConfigurationFixture.h"

#include <gtest/gtest.h>

namespace Steps = Model::Serialization::XmlTreeSteps;

namespace {

// Compares every step below `node`, and returns how many nodes it compared.
int compareBelow(pugi::xml_node node)
{
    int compared = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        ++compared;
        const Steps::Node* steps = Steps::of(child);
        EXPECT_EQ(Steps::typeOf(steps), child.type());
        EXPECT_STREQ(Steps::nameOf(steps), child.name());
        EXPECT_STREQ(Steps::valueOf(steps), child.value());
        EXPECT_EQ(steps->parent, Steps::of(child.parent()));
        EXPECT_EQ(steps->firstChild, Steps::of(child.first_child()));
        EXPECT_EQ(steps->nextSibling, Steps::of(child.next_sibling()));
        EXPECT_EQ(steps->firstAttribute, Steps::of(child.first_attribute()));
        EXPECT_EQ(Steps::handle(const_cast<Steps::Node*>(steps)), child);
        for (pugi::xml_attribute attribute = child.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            const Steps::Attribute* step = Steps::of(attribute);
            EXPECT_STREQ(Steps::nameOf(step), attribute.name());
            EXPECT_STREQ(Steps::valueOf(step), attribute.value());
            EXPECT_EQ(step->next, Steps::of(attribute.next_attribute()));
        }
        compared += compareBelow(child);
    }
    return compared;
}

} // namespace

TEST(XmlTreeSteps, AgreeWithTheLibraryAtEveryStep)
{
    const QByteArray site = Model::Serialization::MorvXmlSerializer(ConfigurationFixture::build()).ToXmlText();
    const QByteArray text = "<?xml version=\"1.0\"?><!DOCTYPE r><!-- before --><r a=\"1\" b=\"\" c=\"&lt;\">"
                            "text<![CDATA[x]]><?pi data?><e/><!-- inside --><f g=\"2\">more</f>"
                            + site + "</r>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text.constData(), size_t(text.size()),
                                     pugi::parse_full | pugi::parse_ws_pcdata_single));
    EXPECT_GT(compareBelow(document), 1000);
    EXPECT_EQ(Steps::of(pugi::xml_node()), nullptr);
    EXPECT_EQ(Steps::of(pugi::xml_attribute()), nullptr);
}
