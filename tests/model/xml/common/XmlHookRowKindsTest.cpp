// The row kinds made of hooks on a record of their own: values in children of their own
// (childValues), numbered instances of one value element (instanceValues), values gathered in one
// child (nested), wrapped items with a rule of their own (wrappedItems) and lists in key order
// (keyOrderedList, numberOrderedList): what each writes, when each reads a list, and the errors
// their values give.
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlElementRowsFunction.h"
#include "model/xml/common/XmlInstanceValueRows.h"
#include "model/xml/common/XmlKeyOrderedRows.h"
#include "model/xml/common/XmlNestedRows.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlWrappedItemRows.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

namespace HookRowKindsTest {

struct Tag {
    qint32 ID = 0;
};

// A wrapped item's serializer: one over each item.
class TagSerializer {
public:
    explicit TagSerializer(const Tag& tag) : m_tag(const_cast<Tag*>(&tag)) {}
    void AppendXml(pugi::xml_node parent) const
    {
        Model::Serialization::XmlAttributes::SetNumber(parent.append_child("tag"), "id", m_tag->ID);
    }
    void LoadXml(pugi::xml_node element) { m_tag->ID = Model::Serialization::XmlValues::ReadInt(element, "id").value_or(-1); }

private:
    Tag* m_tag;
};

struct Panel {
    std::optional<QList<QString>> Hosts; // read with any child
    std::optional<QList<qint32>> Ports;  // read with any port read
    std::optional<QList<qint32>> Slots;  // numbered instances
    std::optional<bool> Alarm;
    std::optional<qint32> Bundle;
    std::optional<QList<Tag>> Tags;  // items without an id left out
    std::optional<QList<Tag>> Marks; // no empty list
    std::optional<QList<Tag>> Ordered; // by ID
    std::optional<QList<Tag>> Any;     // every element of its wrapper
    std::optional<QList<Tag>> Lowest;  // the two of the lowest numbers
};

bool hasAlarm(const Panel& panel) { return panel.Alarm.has_value(); }
bool numbered(pugi::xml_node tag) { return bool(tag.attribute("id")); }

} // namespace HookRowKindsTest

using namespace HookRowKindsTest;

MORV_XML_ELEMENT_ROWS(HookRowKindsTest::Panel, alarmRows, "alarm",
    attribute("on", &Record::Alarm),
    attribute("bundle", &Record::Bundle));

MORV_XML_ELEMENT_ROWS(HookRowKindsTest::Panel, panelRows, "panel",
    childValues<"host", "value", &Record::Hosts, XmlChildValues::WhenAnyChild>(),
    childValues<"port", "number", &Record::Ports>(),
    instanceValues<"slot", &Record::Slots>(),
    nested<alarmRows, hasAlarm>(),
    wrappedItems<"tags", "tag", &Record::Tags, TagSerializer, numbered>(),
    wrappedItems<"marks", "tag", &Record::Marks, TagSerializer, nullptr, XmlWrappedItems::WhenAnyItem>(),
    keyOrderedList<"tag", &Record::Ordered, TagSerializer, &HookRowKindsTest::Tag::ID>(),
    wrappedItems<"any", "", &Record::Any, TagSerializer>(),
    numberOrderedList<"slotted", "id", &Record::Lowest, TagSerializer, 2>());

namespace {

using namespace Model::Serialization;

std::string written(const Panel& panel) { return XmlTest::written(panelRows(), panel); }
Panel read(const char* xml) { return XmlTest::read<Panel>(panelRows(), xml); }

QList<qint32> idsOf(const std::optional<QList<Tag>>& tags)
{
    QList<qint32> ids;
    for (const Tag& tag : tags.value_or(QList<Tag>()))
        ids.append(tag.ID);
    return ids;
}

} // namespace

TEST(XmlHookRowKinds, WriteEachValueItemAndGroupWhereItsRuleSays)
{
    EXPECT_EQ(written(Panel()), "<panel/>");

    Panel panel;
    panel.Hosts = QList<QString>{QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")};
    panel.Ports = QList<qint32>();
    panel.Slots = QList<qint32>{5, 6};
    panel.Alarm = false;
    panel.Bundle = 7;
    panel.Tags = QList<Tag>{{1}, {2}};
    panel.Marks = QList<Tag>();
    panel.Ordered = QList<Tag>{{3}, {1}, {2}};
    EXPECT_EQ(written(panel), R"(<panel><host value="10.0.0.2"/><host value="10.0.0.3"/>)"
                              R"(<slot instance="1" value="5"/><slot instance="2" value="6"/><alarm on="False" bundle="7"/>)"
                              R"(<tags><tag id="1"/><tag id="2"/></tags><marks/><tag id="1"/><tag id="2"/><tag id="3"/></panel>)");

    // Printed as it is written, the same bytes.
    XmlTextOut printed;
    {
        XmlTextElement element(printed, "panel");
        panelRows().WriteText(element, panel);
    }
    EXPECT_EQ(printed.view(), written(panel));

    panel.Alarm.reset(); // the group is written with its first value only
    EXPECT_EQ(written(panel).find("alarm"), std::string::npos);
}

TEST(XmlHookRowKinds, ReadListsByTheirOwnRules)
{
    const Panel bare = read("<panel/>");
    EXPECT_FALSE(bare.Hosts);
    EXPECT_FALSE(bare.Ports);
    EXPECT_FALSE(bare.Slots);
    EXPECT_FALSE(bare.Alarm);
    EXPECT_FALSE(bare.Bundle);
    EXPECT_FALSE(bare.Tags);
    EXPECT_FALSE(bare.Marks);
    EXPECT_FALSE(bare.Ordered);

    // Children without a value: a host list, empty, but no port list; empty wrappers: a tag list
    // but no mark list. A group's values are read from its first child only.
    const Panel empty = read(R"(<panel><host/><port/><port number="x"/><tags/><marks/><alarm bundle="3"/><alarm on="True"/></panel>)");
    ASSERT_TRUE(empty.Hosts);
    EXPECT_TRUE(empty.Hosts->isEmpty());
    EXPECT_FALSE(empty.Ports);
    ASSERT_TRUE(empty.Tags);
    EXPECT_TRUE(empty.Tags->isEmpty());
    EXPECT_FALSE(empty.Marks);
    EXPECT_FALSE(empty.Alarm);
    EXPECT_EQ(empty.Bundle, 3);

    // Items in document order, wherever their children stand; a tag without an id is left out
    // of one list and read as -1 into the other.
    const Panel full = read(R"(<panel><port number="80"/><host value="a"/><port number=" 81 "/><port/>)"
                            R"(<tags><tag id="4"/><tag/><other id="9"/><tag id="5"/></tags><marks><tag/></marks></panel>)");
    EXPECT_EQ(full.Hosts, (QList<QString>{QStringLiteral("a")}));
    EXPECT_EQ(full.Ports, (QList<qint32>{80, 81}));
    EXPECT_EQ(idsOf(full.Tags), (QList<qint32>{4, 5}));
    EXPECT_EQ(idsOf(full.Marks), (QList<qint32>{-1}));
    EXPECT_FALSE(full.Ordered); // the wrapped tags are no direct children
    EXPECT_EQ(idsOf(read(R"(<panel><any><tag id="1"/>text<x id="2"/><!--c--></any></panel>)").Any), (QList<qint32>{1, 2}));
    // A number that does not read counts as 0 (and the tag reads it as -1).
    EXPECT_EQ(idsOf(read(R"(<panel><slotted id="3"/><slotted id="x"/><slotted id="1"/></panel>)").Lowest), (QList<qint32>{-1, 1}));
    EXPECT_FALSE(bare.Lowest);
    EXPECT_EQ(idsOf(read(R"(<panel><tag id="5"/><tag/><tag id="2"/></panel>)").Ordered), (QList<qint32>{-1, 2, 5}));

    // Instances in their numbers' order, the first of each number, up to a gap or a value that
    // does not read; an instance without a number is instance 1.
    const struct {
        const char* xml;
        std::optional<QList<qint32>> expected;
    } instances[] = {
        {R"(<panel><slot instance="2" value="8"/><slot value="7"/><slot instance="1" value="1"/><slot instance="3" value="9"/></panel>)",
         QList<qint32>{7, 8, 9}},
        {R"(<panel><slot instance="1" value="7"/><slot instance="3" value="9"/></panel>)", QList<qint32>{7}},
        {R"(<panel><slot instance="1" value="7"/><slot instance="2" value="x"/><slot instance="3" value="9"/></panel>)",
         QList<qint32>{7}},
        {R"(<panel><slot instance="2" value="8"/><slot instance="1"/></panel>)", std::nullopt},
    };
    for (const auto& c : instances)
        EXPECT_EQ(read(c.xml).Slots, c.expected) << c.xml;
}

TEST(XmlHookRowKinds, NumbersBeyondTheirBitsFailNamingTheirChild)
{
    const char* const cases[] = {
        R"(<panel><port number="80"/><port number="99999999999"/></panel>)",
        R"(<panel><alarm bundle="-99999999999"/></panel>)",
        R"(<panel><slotted id="1"/><slotted id="4294967296"/></panel>)",
    };
    for (const char* xml : cases) {
        try {
            read(xml);
            ADD_FAILURE() << "no error for " << xml;
        } catch (const XmlReadError& error) {
            // The wording is XmlValues::ReadInt's, whatever the rows are made of.
            const auto document = XmlTest::parse(xml);
            const pugi::xml_node beyond = document.document_element().last_child();
            std::string expected;
            try {
                XmlValues::ReadInt(beyond, beyond.first_attribute().name());
            } catch (const XmlReadError& direct) {
                expected = direct.message().toStdString();
            }
            EXPECT_EQ(error.message().toStdString(), expected) << xml;
            EXPECT_NE(expected, "") << xml;
        }
    }
}
