// The stored touch-screen template: template, pages and the page-object kinds.
#include "model/records/TouchMicTemplatePageObject.h"
#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "model/xml/common/XmlKindedListRow.h"
#include "model/xml/common/XmlReadError.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::MicTemplates;
using namespace Model::Serialization::MicTemplates;
using Model::Serialization::XmlReadError;
using TestSupport::RecordsEqual;
using XmlTest::build;
using XmlTest::load;

namespace {

// An "object" element read as the page reads it: of the kind its "type" names.
std::optional<TouchMicTemplatePageObject> readObject(pugi::xml_node element)
{
    // The result is an optional variant with one alternative for each object kind. An unknown type
    // gives nullopt and not an error, so callers check the optional before they touch the variant.
    return Model::Serialization::XmlKinds::readOneOf<TouchMicTemplatePageObject>(element, "type");
}

} // namespace

// Unlike the station form, the stored form nests objects inside their pages and keeps their own
// positions without a page offset.
TEST(TouchMicTemplateXml, StoredTemplateWithOnePageOfEachKindGolden)
{
    // Flags follow no single style: "confirm" is capitalised, "multiselect" is not. Zone ids are
    // one comma-separated attribute, while names and access codes are child elements. The
    // alternate templates sit directly under the root in their stored order, 12 before 3, so
    // sorting them by id would change the text.
    EXPECT_EQ(build<TouchMicTemplateXmlSerializer>(TemplateFixtures::touchTemplate()),
              R"(<mic_template_M61 id="9" name="Terminal A" width="800" height="480" horizontal="true" background_color="#FF000000" header_text_color="#FFFFFFFF" header_background_color="#FF203040" language="en-US" overridable="false" background_image_filename="back.png" vertical_background_image_filename="back-v.png" background_image_hash="0cc175b9c0f1b6a831c399e269772661" vertical_background_image_hash="">)"
              R"(<pages>)"
              R"(<template_page type="4Button" number="1" width="800" height="400" background_image_name="page1.png">)"
              R"(<objects>)"
              R"(<object type="action_button" id="101" width="180" height="90" left="10" top="20" caption="Evacuate" background_color="#FFFF0000" text_color="#FFFFFFFF" confirm="True" action_id="55" action_type="StartEvent" button_index="2" font_size="18.5" result_id="55"/>)"
              R"(</objects></template_page>)"
              R"(<template_page type="IconPanel" number="2" width="800" height="400" vertical_background_image_name="page2-v.png">)"
              R"(<objects>)"
              R"(<object type="icon_panel" id="201" width="760" height="440" left="0" top="0" text_color="#FF00FF00">)"
              R"(<icons>)"
              R"(<icon type="SecurityCamera" caption="Gate cam" refresh_ms="500" target_url="http://10.0.0.8/cam?a=1&amp;b=2" width="96" height="88" action_id="56" icon_url="cam.png" text_color="#FF0000FF" zone_id="14"/>)"
              R"(<icon type="GenericWebPage" caption="Timetable" refresh_ms="0" target_url="http://timetable" width="0" height="0" icon_url="web.png" text_color="#FF111111"/>)"
              R"(<icon refresh_ms="0" width="0" height="0" icon_url="blank.png"/></icons></object></objects>)"
              R"(</template_page>)"
              R"(<template_page type="ZonePickerW4" number="3" width="800" height="400" picker_id="301" data_entry_id="302">)"
              R"(<objects>)"
              R"(<object type="zone_picker" id="301" width="300" height="350" left="5" top="6" header="Choose zones" zoneids_csv="1,2,3" destination_type="Zone" multiselect="true">)"
              R"(<zg_names><zg_name>North</zg_name></zg_names><access_codes><code>7001</code></access_codes>)"
              R"(<zone_names><zone_name>Hall</zone_name><zone_name>Gate 1</zone_name><zone_name></zone_name>)"
              R"(</zone_names></object>)"
              R"(<object type="data_entry" id="302" width="200" height="60" left="320" top="6" is_numeric="true" prompt="Flight number"/>)"
              R"(</objects></template_page><template_page type="FasPage" number="4" width="800" height="400">)"
              R"(<objects>)"
              R"(<object type="fasScreen" id="401" width="780" height="380" left="10" top="10" FlightIpAddress="10.0.0.30" ShowAllFlightsAtGate="false" ShowDepartures="true" ShowArrivals="true"/>)"
              R"(</objects></template_page></pages><AlternateTemplate id="12" name="Night"/>)"
              R"(<AlternateTemplate id="3" name="Day"/></mic_template_M61>)");
    // A default template still writes its id, width and height as 0; everything else is left out
    // while unset.
    EXPECT_EQ(build<TouchMicTemplateXmlSerializer>(TouchMicTemplate()), R"(<mic_template_M61 id="0" width="0" height="0"/>)");
}

// The distinction to keep is between names, where blank means unset, and hashes, where an empty
// value is written and read back.
TEST(TouchMicTemplateXml, BlankNamesAreLeftOutButEmptyHashesKept)
{
    TouchMicTemplate t;
    t.Name = QStringLiteral(" ");
    t.BackgroundImageFilename = QString();
    t.VerticalBackgroundImageFilename = QString();
    t.BackgroundImageHash = QString();
    // An empty map leaves no element behind, so after the round trip it is nullopt and no longer
    // an empty map.
    t.AlternateMicTemplates = Model::OrderedMap<qint32, QString>();
    TouchMicTemplatePage page;
    // An empty button list is enough to produce the "objects" wrapper. Since that wrapper then
    // holds no button, the list reads back as nullopt: present but empty doesn't survive here.
    page.Buttons = QList<TouchMicTemplateActionButton>();
    t.Pages = QList<TouchMicTemplatePage>{page};
    const std::string xml = build<TouchMicTemplateXmlSerializer>(t);
    EXPECT_EQ(xml, R"(<mic_template_M61 id="0" width="0" height="0" background_image_hash="">)"
                   R"(<pages><template_page number="0" width="0" height="0"><objects/></template_page></pages></mic_template_M61>)");
    const auto read = load<TouchMicTemplateXmlSerializer>(xml.c_str());
    EXPECT_EQ(read.Name, std::nullopt);
    EXPECT_EQ(read.BackgroundImageFilename, std::nullopt);
    EXPECT_EQ(read.BackgroundImageHash, QString(""));
    EXPECT_EQ(read.AlternateMicTemplates.has_value(), false);
    ASSERT_EQ(read.Pages.value_or(QList<TouchMicTemplatePage>()).size(), 1);
    EXPECT_EQ(read.Pages->at(0).Buttons, std::nullopt);
}

// The field is a wider signed number, but the reader accepts only 0 to 65535. A value outside that
// range gives 0 and isn't cut down, as "-1" shows: wrapping it to 16 bits would give 65535.
TEST(TouchMicTemplateXml, IdIsAnUnsigned16BitNumber)
{
    struct Case {
        const char* id;
        qint32 expected;
    };
    const Case cases[] = {{"65535", 65535}, {"65536", 0}, {"-1", 0}, {"12", 12}, {"x", 0}};
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<mic_template_M61 id=")") + c.id + R"("/>)";
        EXPECT_EQ(load<TouchMicTemplateXmlSerializer>(xml.c_str()).ID, c.expected) << c.id;
    }
}

TEST(TouchMicTemplateXml, AlternateTemplatesKeepTheirOrderAndMayNotRepeat)
{
    // The entries come back in document order, 9 before 2. A missing name becomes an empty string
    // and a missing id becomes 0.
    const auto read = load<TouchMicTemplateXmlSerializer>(
        R"(<mic_template_M61><AlternateTemplate id="9" name="B"/><AlternateTemplate id="2"/><AlternateTemplate name="none"/></mic_template_M61>)");
    ASSERT_TRUE(read.AlternateMicTemplates);
    const QList<std::pair<qint32, QString>> entries = read.AlternateMicTemplates->entries();
    EXPECT_EQ(entries, (QList<std::pair<qint32, QString>>{{9, QStringLiteral("B")}, {2, QString()}, {0, QStringLiteral("none")}}));

    // A repeated id is refused with an error and neither entry wins. The second text has no ids at
    // all, but both entries fall back to 0 and so collide as well.
    for (const char* xml : {R"(<mic_template_M61><AlternateTemplate id="4"/><AlternateTemplate id="4"/></mic_template_M61>)",
                            R"(<mic_template_M61><AlternateTemplate/><AlternateTemplate/></mic_template_M61>)"})
        EXPECT_THROW((void)load<TouchMicTemplateXmlSerializer>(xml), XmlReadError) << xml;

    // Loading a bare element into a filled template shows two behaviours side by side: the name,
    // the pages and the alternate templates are kept, while the image file name is cleared.
    auto kept = TemplateFixtures::touchTemplate();
    TouchMicTemplateXmlSerializer reader(kept);
    const auto bare = XmlTest::parse("<mic_template_M61/>");
    reader.LoadXml(bare.document_element());
    EXPECT_EQ(kept.AlternateMicTemplates->size(), 2);
    EXPECT_EQ(kept.Pages->size(), 4);
    EXPECT_EQ(kept.Name, QStringLiteral("Terminal A"));
    EXPECT_EQ(kept.BackgroundImageFilename, std::nullopt); // always assigned
}

// The match is case-sensitive, so "Action_Button" and "fasscreen" name no kind. An empty type and
// a missing one are treated the same.
TEST(TouchMicTemplatePageObjectXml, ChoosesTheKindByItsExactTypeName)
{
    struct Case {
        const char* type;
        // The position of the expected alternative in the variant, so reordering the variant's
        // types breaks these numbers; nullopt means that no object is made.
        std::optional<std::size_t> kind;
    };
    const Case cases[] = {
        {"action_button", 0}, {"icon_panel", 1}, {"zone_picker", 2}, {"data_entry", 3}, {"fasScreen", 4},
        {"Action_Button", std::nullopt}, {"fasscreen", std::nullopt}, {"", std::nullopt}, {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // A null type stands for a missing attribute and needs its own branch, because appending a
        // null pointer to a std::string is undefined behaviour.
        const std::string xml = c.type ? std::string(R"(<object id="5" left="7" type=")") + c.type + R"("/>)"
                                       : std::string(R"(<object id="5"/>)");
        const auto document = XmlTest::parse(xml.c_str());
        const auto object = readObject(document.document_element());
        // Presence is compared first and ends the test on a mismatch, so past the next check both
        // optionals hold a value and can be dereferenced.
        ASSERT_EQ(object.has_value(), c.kind.has_value()) << xml;
        if (!object)
            continue;
        EXPECT_EQ(object->index(), *c.kind) << xml;
        // The generic lambda is compiled for each alternative, so every kind must have ID, Left
        // and ObjectTypeName. The last one keeps the type text as it was read.
        std::visit([&](const auto& o) {
            EXPECT_EQ(o.ID, 5);
            EXPECT_EQ(o.Left, 7);
            EXPECT_EQ(o.ObjectTypeName, QString::fromLatin1(c.type));
        }, *object);
    }
}

TEST(TouchMicTemplatePageXml, ObjectsAreSortedByKindAndUnknownOnesSkipped)
{
    // The mixed list is split by kind, with document order kept inside each: entries 1 and 4 go to
    // DataEntries and 2 to Buttons. The "slider" has an unknown type, and the last element is
    // skipped for its name "other", although its type is a valid one.
    const auto page = load<TouchMicTemplatePageXmlSerializer>(
        R"(<template_page number="2" picker_id="" data_entry_id="x"><objects>)"
        R"(<object type="data_entry" id="1" is_numeric="maybe"/><object type="action_button" id="2"/><object type="slider" id="3"/>)"
        R"(<object type="data_entry" id="4" prompt=""/><other type="action_button" id="5"/></objects></template_page>)");
    EXPECT_EQ(page.PageNumber, 2);
    EXPECT_EQ(page.PickerId, std::nullopt);
    EXPECT_EQ(page.DataEntryId, std::nullopt);
    ASSERT_EQ(page.DataEntries.value_or(QList<TouchMicTemplateDataEntry>()).size(), 2);
    EXPECT_EQ(page.DataEntries->at(0).ID, 1);
    // An unreadable flag becomes false and doesn't discard the entry.
    EXPECT_FALSE(page.DataEntries->at(0).IsNumeric);
    EXPECT_EQ(page.DataEntries->at(1).Prompt, QString(""));
    ASSERT_EQ(page.Buttons.value_or(QList<TouchMicTemplateActionButton>()).size(), 1);
    EXPECT_EQ(page.Buttons->at(0).ID, 2);
    // A kind that has no object in the page stays nullopt and doesn't become an empty list, so
    // users of these lists must check for presence.
    EXPECT_EQ(page.IconPanels, std::nullopt);
    EXPECT_EQ(page.Pickers, std::nullopt);
    EXPECT_EQ(page.FasWidgets, std::nullopt);

    // Without "objects" the lists stay as they were.
    auto kept = TemplateFixtures::touchTemplate().Pages->at(0);
    TouchMicTemplatePageXmlSerializer reader(kept);
    const auto bare = XmlTest::parse(R"(<template_page/>)");
    reader.LoadXml(bare.document_element());
    EXPECT_EQ(kept.Buttons->size(), 1);
    EXPECT_EQ(kept.BackgroundImageName, std::nullopt); // always assigned
}

// The zone ids are the strict exception among the picker's lists: one bad number there rejects the
// whole read, while the other lists replace it with 0.
TEST(TouchMicTemplateObjectsXml, ZonePickerListsReadTolerantlyExceptZoneIds)
{
    // In "3,,x,5" the empty part is dropped and "x" becomes 0, which gives 3, 0, 5 and not four
    // values. The destination type and the flag are matched without regard to case.
    const auto document = XmlTest::parse(
        R"(<object type="zone_picker" zonegroups_csv="3,,x,5" destination_type="accesscode" multiselect="TRUE">)"
        R"(<access_codes><code> 12 </code><code>z</code></access_codes><zg_names/></object>)");
    const auto object = readObject(document.document_element());
    // The check for presence and kind comes before std::get, which throws when the variant holds
    // another alternative.
    ASSERT_TRUE(object && std::holds_alternative<TouchMicTemplateZonePicker>(*object));
    const auto& picker = std::get<TouchMicTemplateZonePicker>(*object);
    EXPECT_EQ(picker.ZoneGroupIDs, (QList<qint32>{3, 0, 5}));
    EXPECT_EQ(picker.AccessCodes, (QList<qint32>{12, 0}));
    EXPECT_EQ(picker.DestinationType, DestinationType::AccessCode);
    EXPECT_TRUE(picker.MultiSelect);
    // An empty "zg_names" element gives an empty list, while the missing "zone_names" gives
    // nullopt. The difference matters for the station form, where a list that is present decides
    // the items even when it is empty.
    EXPECT_EQ(picker.ZoneGroupNames, QList<QString>());
    EXPECT_EQ(picker.ZoneNames, std::nullopt);
    EXPECT_EQ(picker.ZoneIDs, std::nullopt);

    // The bad "b" sits in an object inside a page, so this also shows that the error passes
    // through the page reader and that the object isn't simply skipped.
    const auto bad = XmlTest::parse(R"(<template_page><objects><object type="zone_picker" zoneids_csv="1,b"/></objects></template_page>)");
    TouchMicTemplatePageXmlSerializer reader;
    EXPECT_THROW(reader.LoadXml(bad.document_element()), XmlReadError);
}

TEST(TouchMicTemplateObjectsXml, IconAndFlightWidgetRules)
{
    using Model::Serialization::MicTemplates::TouchMicTemplateActionIconXmlSerializer;
    // Icon types ignore case, unlike the object kinds above. The refresh time must fit 16 bits:
    // 65536 is refused and gives 0, while 65535 is still accepted.
    const auto icon = load<TouchMicTemplateActionIconXmlSerializer>(R"(<icon type="securitycamera" refresh_ms="65536" zone_id="q"/>)");
    EXPECT_EQ(icon.IconType, Types::IconVisualTypes::SecurityCamera);
    EXPECT_EQ(icon.RefreshMs, 0);
    EXPECT_EQ(icon.ZoneId, std::nullopt);
    EXPECT_EQ(load<TouchMicTemplateActionIconXmlSerializer>(R"(<icon type="1" refresh_ms="65535"/>)").RefreshMs, 65535);

    const auto document = XmlTest::parse(R"(<object type="fasScreen" ShowDepartures="" ShowArrivals="False"/>)");
    // The widget is copied out of the temporary optional, which is gone at the end of this
    // statement.
    const auto widget = std::get<TouchMicTemplateFasWidget>(*readObject(document.document_element()));
    // The flags have three states, and an empty attribute counts as unset, not as false. The
    // station form shows departures when the flag is unset, so reading "" as false would hide
    // them.
    EXPECT_EQ(widget.ShowDepartures, std::nullopt);
    EXPECT_EQ(widget.ShowArrivals, false);
    EXPECT_EQ(widget.FlightServiceIpAddress, std::nullopt);

    // The icon list is replaced only when an icon is found.
    TouchMicTemplateIconPanel panel;
    // The inner braces make one default icon, so the list starts with a size of 1.
    panel.Icons = QList<TouchMicTemplateActionIcon>{{}};
    TouchMicTemplateIconPanelXmlSerializer reader(panel);
    const auto empty = XmlTest::parse(R"(<object type="icon_panel"><icons/></object>)");
    // The "icons" element is there but empty, and the earlier icon stays. An empty element
    // therefore can't clear this list, unlike the picker's group names, which do become empty.
    reader.LoadXml(empty.document_element());
    EXPECT_EQ(panel.Icons->size(), 1);
}
