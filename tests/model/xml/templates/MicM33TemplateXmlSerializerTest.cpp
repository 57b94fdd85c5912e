// The button/LCD station template: full and condensed forms.
#include "model/xml/templates/MicM33ButtonXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::MicTemplates;
using namespace Model::Serialization::MicTemplates;
using XmlTest::build;
using XmlTest::load;

// The full form stores the description twice, as an attribute and as a child element, and the
// reader below depends on both places.
TEST(MicM33TemplateXml, FullFormGolden)
{
    // "logout" is written capitalised as "False" or "True", while keypad_enabled uses lower case.
    // An empty caption still gets its element, whereas the unset captions of the second button
    // leave none.
    EXPECT_EQ(build<MicM33TemplateXmlSerializer>(TemplateFixtures::micM33Template()),
              R"(<mic_template id="7" Desc="Front desk" button_width="120" lock_timeout="900" keypad_enabled="true">)"
              R"(<Desc value="Front desk"/><default_button_color id="12"/><default_text_color id="3"/>)"
              R"(<buttons><button id="1" entry_code="4100"><logout>False</logout><caption1>All call</caption1><caption2></caption2>)"
              R"(<bg_color id="200"/><text_color id="1"/><button_action id="31"/>)"
              R"(<scroll_box title="Zones" width="90" title_bg_color="10" item_bg_color="11" sel_item_bg_color="12" title_text_color="13" item_text_color="14" sel_item_text_color="15">)"
              R"(<items><scroll_item text="Hall" item_action="32" entry_code="4101"/><scroll_item/></items></scroll_box></button>)"
              R"(<button id="2"><logout>True</logout></button></buttons>)"
              R"(<text_entries><text_entry id="0" text="Welcome"/><text_entry id="143"/></text_entries></mic_template>)");
    MicM33Template bare;
    EXPECT_EQ(build<MicM33TemplateXmlSerializer>(bare), R"(<mic_template id="0" button_width="0" keypad_enabled="false"/>)");
    // An empty list differs from an absent one: the bare template above writes no list elements,
    // while these empty lists each give an empty element.
    bare.ButtonList = QList<MicM33Button>();
    bare.TextTableEntries = QList<MicM33TextTableEntry>();
    EXPECT_EQ(build<MicM33TemplateXmlSerializer>(bare),
              R"(<mic_template id="0" button_width="0" keypad_enabled="false"><buttons/><text_entries/></mic_template>)");
}

// The condensed form uses the root name "template" instead of "mic_template" and holds the name
// only in the child element.
TEST(MicM33TemplateXml, CondensedFormCarriesIdAndNameOnly)
{
    const auto full = TemplateFixtures::micM33Template();
    EXPECT_EQ(XmlTest::text(MicM33TemplateXmlSerializer(full).BuildCondensedXml()), R"(<template id="7"><Desc value="Front desk"/></template>)");
    EXPECT_EQ(XmlTest::text(MicM33TemplateXmlSerializer(MicM33Template()).BuildCondensedXml()), R"(<template id="0"/>)");

    // The same reader takes both forms, and the fields that the condensed one lacks stay at their
    // defaults.
    const auto read = load<MicM33TemplateXmlSerializer>(R"(<template id="7"><Desc value="Front desk"/></template>)");
    MicM33Template expected;
    expected.ID = 7;
    expected.Description = QStringLiteral("Front desk");
    EXPECT_TRUE(TestSupport::RecordsEqual(expected, read));
}

TEST(MicM33TemplateXml, ReadsTheNameFromTheChildThenTheAttribute)
{
    struct Case {
        const char* xml;
        std::optional<QString> name;
    };
    // A child with text wins. A blank or missing value in the child falls back to the attribute,
    // and if neither has text the name is nullopt. When the root is some other element, the first
    // mic_template inside it is read, so "inner" is chosen and "second" ignored.
    const Case cases[] = {
        {R"(<mic_template Desc="attr"><Desc value="child"/></mic_template>)", QStringLiteral("child")},
        {R"(<mic_template Desc="attr"><Desc value=" "/></mic_template>)", QStringLiteral("attr")},
        {R"(<mic_template Desc="attr"><Desc/></mic_template>)", QStringLiteral("attr")},
        {R"(<mic_template><Desc value=""/></mic_template>)", std::nullopt},
        {R"(<wrapper><mic_template Desc="inner"/><mic_template Desc="second"/></wrapper>)", QStringLiteral("inner")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(load<MicM33TemplateXmlSerializer>(c.xml).Description, c.name) << c.xml;

    // The name is always assigned; the numbers only when they read.
    auto kept = TemplateFixtures::micM33Template();
    MicM33TemplateXmlSerializer reader(kept);
    // Only button_width holds a readable number here: " -4 " is trimmed and its sign is kept. The
    // bad id, the empty timeout and the "no" must leave 7, 900 and true from the fixture.
    const auto document = XmlTest::parse(R"(<mic_template id="x" button_width=" -4 " lock_timeout="" keypad_enabled="no"/>)");
    reader.LoadXml(document.document_element());
    // With neither child nor attribute the name is cleared, so loading into a filled template
    // doesn't preserve it as it does the numbers.
    EXPECT_EQ(kept.Description, std::nullopt);
    EXPECT_EQ(kept.ID, 7);
    EXPECT_EQ(kept.ButtonWidth, -4);
    EXPECT_EQ(kept.LockTimeout, 900);
    EXPECT_TRUE(kept.EnableKeypad);
    // There is no "buttons" element, so the two buttons of the fixture remain.
    EXPECT_EQ(kept.ButtonList.value_or(QList<MicM33Button>()).size(), 2);
}

TEST(MicM33TemplateXml, ButtonAndEntryReadTolerantly)
{
    // An unreadable id becomes -1, the same as a missing one. The flag ignores case and
    // surrounding blanks, and a caption joins the text of nested elements, so "Two " and "parts"
    // give "Two parts".
    const auto button = load<MicM33ButtonXmlSerializer>(
        R"(<button id="?"><logout> TRUE </logout><caption1>Two <i>parts</i></caption1><bg_color id="q"/><scroll_box/></button>)");
    EXPECT_EQ(button.ID, -1);
    EXPECT_TRUE(button.IsLogout);
    EXPECT_EQ(button.Caption1, QStringLiteral("Two parts"));
    EXPECT_EQ(button.Caption2, std::nullopt);
    EXPECT_EQ(button.BackgroundColorID, std::nullopt);
    // An empty scroll_box still creates the box, but its item list stays nullopt. The assertion
    // guards the dereference on the next line.
    ASSERT_TRUE(button.ScrollBox);
    EXPECT_EQ(button.ScrollBox->ScrollItems, std::nullopt);
    EXPECT_FALSE(load<MicM33ButtonXmlSerializer>(R"(<button><logout>yes</logout></button>)").IsLogout);
    EXPECT_EQ(load<MicM33ButtonXmlSerializer>(R"(<button/>)").ID, -1);

    // A text entry falls back to id 0, unlike a button with its -1. Because 0 is also a real entry
    // id in the fixture, a bad id can't be told from the first entry.
    EXPECT_EQ(load<MicM33TextTableEntryXmlSerializer>(R"(<text_entry id="z" text=""/>)").ID, 0);
    EXPECT_EQ(load<MicM33TextTableEntryXmlSerializer>(R"(<text_entry id="z" text=""/>)").Text, QString(""));
}
