// The form of a touch-screen template that the station itself reads.
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>
#include <functional>

using namespace Model::MicTemplates;
using Model::Serialization::MicTemplates::TouchMicTemplateXmlSerializer;

namespace {

// The template is taken by non-const reference because building the station form renumbers its
// pages in place. A caller must pass a named template and expect its page numbers to change.
std::string stationForm(TouchMicTemplate& touchTemplate)
{
    return XmlTest::text(TouchMicTemplateXmlSerializer(touchTemplate).SerializeForMic());
}

// Hands over the whole document so that a test can look at single nodes. The result has to be kept
// in a variable, as nodes taken from it point into its memory.
pugi::xml_document stationDocument(TouchMicTemplate& touchTemplate)
{
    return TouchMicTemplateXmlSerializer(touchTemplate).SerializeForMic();
}

// The width matters beyond the page itself: the station form lays pages side by side, so the width
// of one page shifts the objects of the pages after it. The default of 100 keeps those sums easy
// to follow.
TouchMicTemplatePage page(qint32 number, const char* type, qint32 width = 100)
{
    TouchMicTemplatePage p;
    p.PageNumber = number;
    p.PageTypeName = QString::fromLatin1(type);
    p.Width = width;
    p.Height = 50;
    return p;
}

} // namespace

TEST(TouchMicTemplateStationForm, OnePageOfEachKindGolden)
{
    auto touchTemplate = TemplateFixtures::touchTemplate();
    // Each x is the page's offset plus the object's own left. Pages are 800 wide, so page 3 starts
    // at 1600 and its picker with left 5 lands at 1605; the widget with left 10 on page 4 lands at
    // 2410. The y values aren't shifted. A background has either an image or a colour: page 1
    // names its image, and the others get the template's colour.
    EXPECT_EQ(stationForm(touchTemplate),
              R"(<template title="Terminal A" templateType="M61" language="en-US" header_background_color="#FF203040" header_text_color="#FFFFFFFF">)"
              R"(<settings showFaults="0" showAlarms="0" showZoneStatus="0" showSystemStatus="0" overridable="0"/>)"
              R"(<ptt_button actionId="0"/><pickers>)"
              R"(<picker meta="3,ZonePickerW4" pickerId="301" dataEntryId="302" caption="Choose zones" multiSelect="1" pageButtonsPosition="left" x="1605" y="6" width="300" height="350">)"
              R"(<item id="1" name="Hall"/><item id="2" name="Gate 1"/><item id="3" name=""/></picker></pickers>)"
              R"(<data_entries>)"
              R"(<data_entry meta="3,ZonePickerW4" dataEntry="302" zonePicker="301" is_numeric="1" prompt="Flight number" pageButtonsPosition="left" x="1920" y="6" width="200" height="60"/>)"
              R"(</data_entries>)"
              R"(<background page_number="1" top="0" left="0" height="400" width="800" image="page1.png"/>)"
              R"(<background page_number="2" top="0" left="800" height="400" width="800" color="#FF000000"/>)"
              R"(<background page_number="3" top="0" left="1600" height="400" width="800" color="#FF000000"/>)"
              R"(<background page_number="4" top="0" left="2400" height="400" width="800" color="#FF000000"/>)"
              R"(<buttons>)"
              R"(<button meta="1,4Button" buttonId="2" confirm="1" toggle="0" background_color="#FFFF0000" text_color="#FFFFFFFF" font_size="18.5" actionId="55" zonePicker="0" dataEntry="0" width="180" height="90" x="10" y="20" caption="Evacuate">)"
              R"(<action_description command_type="StartEvent"/></button></buttons><iconGrids>)"
              R"(<iconGrid meta="2,IconPanel" iconGridId="201" width="760" height="440" x="800" y="0" columns="8" rows="5" spacing="0" cellWidth="96" cellHeight="88">)"
              R"(<security text="Gate cam" color="#FF0000FF" iconFile="cam.png" url="http://10.0.0.8/cam?a=1&amp;b=2" refreshMS="500" zoneId="14" actionId="56"/>)"
              R"(<web text="Timetable" iconFile="web.png" color="#FF111111" url="http://timetable" refreshMS="0"/>)"
              R"(<unused text="" color="" iconFile="blank.png" url=""/></iconGrid></iconGrids>)"
              R"(<fasScreen meta="4,FasPage" width="780" height="380" x="2410" y="10" flightIpAddr="10.0.0.30" showAllFlightsAtGate="false" showArrivals="true" showDepartures="true"/>)"
              R"(<alternateTemplates><alternateTemplate id="12" name="Night"/><alternateTemplate id="3" name="Day"/>)"
              R"(</alternateTemplates></template>)");
}

// Renumbering follows the position in the list and not the old number, and objects must use the
// new number and offset. A mix of old and new would place a picker on the wrong page.
TEST(TouchMicTemplateStationForm, EveryObjectLandsOnItsRenumberedPage)
{
    // Listed as pages 3 and 1: the station gets them as 1 and 2, pickers and data entries too.
    TouchMicTemplate touchTemplate;
    auto first = page(3, "ZonePickerW4");
    // The page's picker id ends up on its buttons: the button below carries zonePicker="7"
    // although nothing is set on the button itself.
    first.PickerId = 7;
    TouchMicTemplateZonePicker picker;
    picker.Left = 10;
    first.Pickers = QList<TouchMicTemplateZonePicker>{picker};
    TouchMicTemplateActionButton button;
    button.Left = 20;
    first.Buttons = QList<TouchMicTemplateActionButton>{button};
    auto second = page(1, "4Button");
    TouchMicTemplateDataEntry entry;
    entry.Left = 30;
    second.DataEntries = QList<TouchMicTemplateDataEntry>{entry};
    // The same button is placed on both pages, so any difference in x comes from the page offset
    // alone.
    second.Buttons = QList<TouchMicTemplateActionButton>{button};
    touchTemplate.Pages = QList<TouchMicTemplatePage>{first, second};

    const auto document = stationDocument(touchTemplate);
    const pugi::xml_node root = document.document_element();
    // The station form groups objects by kind directly under the root and not under their pages.
    // The "meta" value, page number then page type, is what ties an object to its page.
    const pugi::xml_node pickerElement = root.child("pickers").child("picker");
    EXPECT_STREQ(pickerElement.attribute("meta").value(), "1,ZonePickerW4");
    EXPECT_STREQ(pickerElement.attribute("x").value(), "10");
    const pugi::xml_node entryElement = root.child("data_entries").child("data_entry");
    EXPECT_STREQ(entryElement.attribute("meta").value(), "2,4Button");
    // The first page is 100 wide, so the entry with left 30 on the second page is at 100 + 30 =
    // 130.
    EXPECT_STREQ(entryElement.attribute("x").value(), "130");
    const pugi::xml_node firstBackground = root.child("background");
    EXPECT_STREQ(firstBackground.attribute("page_number").value(), "1");
    // The second background starts where the first page ends.
    EXPECT_STREQ(firstBackground.next_sibling("background").attribute("left").value(), "100");
    const pugi::xml_node firstButton = root.child("buttons").child("button");
    EXPECT_STREQ(firstButton.attribute("meta").value(), "1,ZonePickerW4");
    EXPECT_STREQ(firstButton.attribute("x").value(), "20");
    EXPECT_STREQ(firstButton.attribute("zonePicker").value(), "7");
    // The same left of 20 gives 20 on the first page and 100 + 20 = 120 on the second.
    EXPECT_STREQ(firstButton.next_sibling("button").attribute("x").value(), "120");
    // The new numbers are stored in the caller's template too: 3 became 1 and 1 became 2, while
    // the order of the list is unchanged.
    EXPECT_EQ(touchTemplate.Pages->at(0).PageNumber, 1);
    EXPECT_EQ(touchTemplate.Pages->at(1).PageNumber, 2);
}

// Zone groups are looked at before zones, and the first list that is present decides, even if it
// is empty. The golden test above shows that zones in turn come before access codes, since its
// picker has both and lists the zones.
TEST(TouchMicTemplateStationForm, PickerItemsComeFromTheFirstPresentList)
{
    struct Case {
        const char* name;
        // Fills a fresh picker for the case, so the cases share no state.
        std::function<void(TouchMicTemplateZonePicker&)> set;
        // The expected item elements as one string, joined without separators; an empty string
        // means that the picker has no items.
        const char* items;
    };
    const Case cases[] = {
        {"empty zone-group list decides", [](TouchMicTemplateZonePicker& p) {
             // The group list is empty but present, so zone 1 isn't used as a substitute and no
             // item is written.
             p.ZoneGroupIDs = QList<qint32>();
             p.ZoneIDs = QList<qint32>{1};
         }, ""},
        {"zone groups with their names", [](TouchMicTemplateZonePicker& p) {
             // Names pair with ids by index and come from the list that belongs to the chosen ids;
             // the zone names are left aside here.
             p.ZoneGroupIDs = QList<qint32>{4, 5};
             p.ZoneGroupNames = QList<QString>{QStringLiteral("North"), QStringLiteral("South")};
             p.ZoneNames = QList<QString>{QStringLiteral("ignored")};
         }, R"(<item id="4" name="North"/><item id="5" name="South"/>)"},
        {"zones without names", [](TouchMicTemplateZonePicker& p) { p.ZoneIDs = QList<qint32>{8}; }, R"(<item id="8"/>)"},
        {"access codes named by zone names, short list", [](TouchMicTemplateZonePicker& p) {
             // Access codes take their names from the zone names. The second code has no partner
             // in the shorter list, so its "name" attribute is dropped. That differs from a name
             // that is present but empty, which gives name="" as zone 3 does in the golden text.
             p.AccessCodes = QList<qint32>{7001, 7002};
             p.ZoneNames = QList<QString>{QStringLiteral("Hall")};
             p.ZoneGroupNames = QList<QString>{QStringLiteral("ignored"), QStringLiteral("ignored")};
         }, R"(<item id="7001" name="Hall"/><item id="7002"/>)"},
        {"no list", [](TouchMicTemplateZonePicker&) {}, ""},
    };
    for (const Case& c : cases) {
        // A new template is built for each case because the serializer changes the one it is
        // given.
        TouchMicTemplate touchTemplate;
        auto onlyPage = page(1, "ZonePickerW4");
        TouchMicTemplateZonePicker picker;
        c.set(picker);
        onlyPage.Pickers = QList<TouchMicTemplateZonePicker>{picker};
        touchTemplate.Pages = QList<TouchMicTemplatePage>{onlyPage};
        const auto document = stationDocument(touchTemplate);
        std::string items;
        // The loop walks the children of the single picker. If the picker were missing, pugixml
        // would hand back null nodes and the string would stay empty.
        for (const pugi::xml_node item : document.document_element().child("pickers").child("picker").children())
            items += Model::Serialization::XmlValues::ToXmlText(item).toStdString();
        EXPECT_EQ(items, c.items) << c.name;
    }
}

TEST(TouchMicTemplateStationForm, EmptyTemplateAndDefaults)
{
    TouchMicTemplate empty;
    // The four containers for pickers, data entries, buttons and icon grids are written even when
    // empty, and so are unset text attributes. "overridable" is left out while it is unset, and
    // with no pages there is no background element.
    EXPECT_EQ(stationForm(empty),
              R"(<template title="" templateType="M61" language="" header_background_color="" header_text_color="">)"
              R"(<settings showFaults="0" showAlarms="0" showZoneStatus="0" showSystemStatus="0"/><ptt_button actionId="0"/>)"
              R"(<pickers/><data_entries/><buttons/><iconGrids/></template>)");

    // Unset orientation is vertical; unset flight flags show all flights at the gate and departures.
    TouchMicTemplate touchTemplate;
    touchTemplate.Overridable = true;
    auto onlyPage = page(1, "IconPanel");
    // A default panel on a template without an orientation gets 5 columns and 8 rows. The
    // horizontal template in the golden text has the two swapped, 8 by 5.
    onlyPage.IconPanels = QList<TouchMicTemplateIconPanel>{TouchMicTemplateIconPanel()};
    onlyPage.FasWidgets = QList<TouchMicTemplateFasWidget>{TouchMicTemplateFasWidget()};
    // An address of blanks only counts as unset, so flightIpAddr is missing from the widget's
    // expected text.
    onlyPage.FasWidgets->first().FlightServiceIpAddress = QStringLiteral("  ");
    touchTemplate.Pages = QList<TouchMicTemplatePage>{onlyPage};
    const auto document = stationDocument(touchTemplate);
    const pugi::xml_node root = document.document_element();
    // A set flag is written as "1"; false gives "0" in the golden text, so unset, false and true
    // stay distinct for the station.
    EXPECT_STREQ(root.child("settings").attribute("overridable").value(), "1");
    EXPECT_EQ(Model::Serialization::XmlValues::ToXmlText(root.child("iconGrids").child("iconGrid")).toStdString(),
              R"(<iconGrid meta="1,IconPanel" iconGridId="0" width="0" height="0" x="0" y="0" columns="5" rows="8" spacing="0" cellWidth="96" cellHeight="88"/>)");
    EXPECT_EQ(Model::Serialization::XmlValues::ToXmlText(root.child("fasScreen")).toStdString(),
              R"(<fasScreen meta="1,IconPanel" width="0" height="0" x="0" y="0" showAllFlightsAtGate="true" showArrivals="false" showDepartures="true"/>)");
}
