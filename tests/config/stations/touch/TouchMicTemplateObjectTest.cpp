// The base of every page object: IDs drawn from the template, font size, index, layout writes,
// the factory, and the page reference of copies.

#include "TouchFixture.h"

#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/FasWidget.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/ZoneGroupPicker.h"

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
namespace Records = Model::MicTemplates;

using ObjectTest = TouchFixture;

TEST_F(ObjectTest, FontSizeIsAThirdAndAHalfOfTheHeightWithinLimits)
{
    // Each expected size is the height divided by 3.5 and held between 32 and 72. 112 / 3.5 is
    // exactly 32, 175 / 3.5 is 50 and 252 / 3.5 is exactly 72. Heights of 0, 100 and -40 fall
    // below the floor, and 300 would give about 86.
    const struct {
        qint32 height;
        double fontSize;
    } cases[] = {{0, 32}, {100, 32}, {112, 32}, {175, 50}, {252, 72}, {300, 72}, {-40, 32}};
    // One object runs through all the rows, so each size must follow the newest height and not one
    // worked out earlier.
    TouchMicTemplateDataEntry entry(page.get());
    for (const auto& [height, fontSize] : cases) {
        entry.SetHeight(height);
        EXPECT_DOUBLE_EQ(entry.FontSize(), fontSize) << height;
    }
}

TEST_F(ObjectTest, UnnumberedObjectsDrawTheirIdsFromTheTemplateWhenFirstRead)
{
    // The objects are placed without reading their IDs. The order of the first reads decides the
    // numbers, not the order of placing.
    const auto a = place<TouchMicTemplateDataEntry>(page);
    const auto b = place<TouchMicTemplateDataEntry>(page);
    const auto c = place<TouchMicTemplateDataEntry>(otherPage);
    // A's next ID reads B's, whose next ID reads C's.
    EXPECT_EQ(a->ID(), 3);
    // Working out A's ID has already numbered C and B, so these reads return stored values.
    EXPECT_EQ(c->ID(), 1);
    EXPECT_EQ(b->ID(), 2);
    EXPECT_EQ(a->ID(), 3);
    // Numbering runs across the template's pages, not per page: 1 to 3 are taken, so the new
    // object on the other page gets 4.
    EXPECT_EQ(place<FasWidget>(otherPage)->ID(), 4);
}

TEST_F(ObjectTest, ARecordedIdIsKeptEvenWhenItIsZero)
{
    Records::TouchMicTemplateDataEntry record;
    // A zero present in the record counts as a number, unlike an ID that was never set, so no new
    // one is drawn on reading.
    record.ID = 0;
    const auto entry = TouchMicTemplateObject::FromModel(page.get(), record);
    // The factory ties the object to the page but does not list it; the test has to append it.
    page->Contents.append(entry);
    place<TouchMicTemplateDataEntry>(page)->SetID(7);
    EXPECT_EQ(entry->ID(), 0);
    // The next ID is one above the highest in use, 7 + 1, and not the number of objects plus one,
    // which would be 3.
    EXPECT_EQ(touchTemplate->NextObjectID(), 8);
}

TEST_F(ObjectTest, IndexIsThePlaceOnThePageAndZeroOffIt)
{
    const auto first = place<TouchMicTemplateDataEntry>(page);
    place<TouchMicTemplateDataEntry>(page);
    const auto third = place<FasWidget>(page);
    // Places count from 1, which leaves 0 free to mean "not on a page".
    EXPECT_EQ(third->Index(), 3);
    page->Contents.removeFirst();
    EXPECT_EQ(third->Index(), 2);
    // The local pointer keeps the removed object alive, so the index has to come from searching
    // the page's list.
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(TouchMicTemplateDataEntry().Index(), 0) << "no page";
}

TEST_F(ObjectTest, AnObjectWhosePageIsGoneHasNoPage)
{
    // Declared outside the block so that the object outlives its page.
    std::shared_ptr<TouchMicTemplateDataEntry> entry;
    {
        auto gone = std::make_shared<Page>(touchTemplate.get());
        entry = place<TouchMicTemplateDataEntry>(gone);
        gone->Contents.clear();
    }
    // The object must notice that its page was destroyed. Each value that depends on the page then
    // falls back to null or zero instead of reaching through a dead pointer.
    EXPECT_EQ(entry->Page(), nullptr);
    EXPECT_EQ(entry->Index(), 0);
    EXPECT_EQ(entry->ID(), 0);
    EXPECT_EQ(entry->ParentSystem(), nullptr);
}

TEST_F(ObjectTest, LayoutWritesRaiseTheirDependentsAndMarkTheObjectDirty)
{
    const struct {
        const char* property;
        QStringList raised;
    } cases[] = {
        {"Top", {"Top", "Offset"}},
        {"Left", {"Left", "Offset"}},
        {"Height", {"Height", "FontSize"}},
        {"Width", {"Width"}},
    };
    for (const auto& row : cases) {
        const char* property = row.property;
        const QStringList& raised = row.raised;
        TouchMicTemplateDataEntry entry(page.get());
        // The first write gives the property a known value and MarkClean clears its trace, so the
        // write of 20 is a real change on a clean object.
        entry.setProperty(property, 10);
        entry.MarkClean();
        // The comparison is ordered: IsDirty comes first, then the property, then the value
        // derived from it.
        EXPECT_EQ(raisedBy(entry, [&] { entry.setProperty(property, 20); }), QStringList{"IsDirty"} + raised) << property;
        EXPECT_TRUE(entry.IsDirty()) << property << ": the record carries the layout";
        entry.MarkClean();
        // Writing the value already held must raise nothing and leave the object clean.
        EXPECT_EQ(raisedBy(entry, [&] { entry.setProperty(property, 20); }), QStringList()) << property;
    }
    TouchMicTemplateDataEntry entry(page.get());
    entry.SetTop(5);
    entry.SetLeft(7);
    // QMargins takes left before top, so the 7 comes first. Two different numbers would expose a
    // swap.
    EXPECT_EQ(entry.Offset(), QMargins(7, 5, 0, 0));
}

TEST_F(ObjectTest, SelectionInTheDesignerMarksNothingDirty)
{
    TouchMicTemplateDataEntry entry(page.get());
    entry.MarkClean();
    // The list must match exactly, so an extra IsDirty notice would fail here too.
    EXPECT_EQ(raisedBy(entry, [&] { entry.SetIsSelected(true); }), QStringList{"IsSelected"});
    EXPECT_FALSE(entry.IsDirty());
}

TEST_F(ObjectTest, TheFactoryBuildsTheKindOfTheRecord)
{
    const auto picker = [](std::optional<Records::DestinationType> destination) {
        Records::TouchMicTemplateZonePicker record;
        record.DestinationType = destination;
        return record;
    };
    // Among zone picker records, an access code destination selects the access code picker; zone
    // groups, zones and a missing destination all give the zone group picker.
    const struct {
        const char* name;
        TouchMicTemplateObject::PageObjectRecord record;
        const QMetaObject* kind;
    } cases[] = {
        {"action button", Records::TouchMicTemplateActionButton(), &ActionButton::staticMetaObject},
        {"icon panel", Records::TouchMicTemplateIconPanel(), &TouchMicTemplateIconPanel::staticMetaObject},
        {"zone picker for zone groups", picker(Records::DestinationType::ZoneGroup), &ZoneGroupPicker::staticMetaObject},
        {"zone picker for zones", picker(Records::DestinationType::Zone), &ZoneGroupPicker::staticMetaObject},
        {"zone picker without destination", picker(std::nullopt), &ZoneGroupPicker::staticMetaObject},
        {"zone picker for access codes", picker(Records::DestinationType::AccessCode), &AllZoneAccessCodePicker::staticMetaObject},
        {"data entry", Records::TouchMicTemplateDataEntry(), &TouchMicTemplateDataEntry::staticMetaObject},
        {"flight widget", Records::TouchMicTemplateFasWidget(), &FasWidget::staticMetaObject},
    };
    for (const auto& [name, record, kind] : cases) {
        const auto object = TouchMicTemplateObject::FromModel(page.get(), record);
        ASSERT_TRUE(object) << name;
        // Comparing meta-objects demands the exact class, where a dynamic cast would also accept a
        // subclass.
        EXPECT_EQ(object->metaObject(), kind) << name;
        EXPECT_EQ(object->Page(), page.get()) << name;
    }
    EXPECT_TRUE(root->ActionList().isEmpty()) << "a button read from a record makes no action";
}

// Copies name the page that holds them, draw their IDs from its template and keep nothing of the
// source's identity, the flight widget included.
TEST_F(ObjectTest, ACopyBelongsToThePageThatHoldsIt)
{
    const std::shared_ptr<TouchMicTemplateObject> sources[] = {
        place<ActionButton>(page),       place<FixedActionButton>(page), place<TouchMicTemplateIconPanel>(page),
        place<ZoneGroupPicker>(page),    place<AllZoneAccessCodePicker>(page), place<TouchMicTemplateDataEntry>(page),
        place<FasWidget>(page),
    };
    for (const auto& source : sources) {
        source->SetTop(40);
        source->SetHeight(90);
        // Reading the ID numbers the source before it is cloned, so the copy has a settled ID to
        // differ from.
        const qint32 sourceId = source->ID();
        const auto copy = source->Clone(otherPage.get());
        // The copy has to be listed before its index and ID are checked, because both are worked
        // out from the pages' lists.
        otherPage->Contents.append(copy);
        const char* kind = source->metaObject()->className();
        EXPECT_EQ(copy->metaObject(), source->metaObject()) << kind;
        EXPECT_EQ(copy->Page(), otherPage.get()) << kind;
        EXPECT_EQ(copy->Index(), otherPage->Contents.size()) << kind;
        EXPECT_NE(copy->ID(), sourceId) << kind;
        // One below the next free ID is the highest in use, so the copy must hold the newest
        // number.
        EXPECT_EQ(copy->ID(), touchTemplate->NextObjectID() - 1) << kind;
        EXPECT_EQ(copy->Top(), 40) << kind;
        EXPECT_EQ(copy->Height(), 90) << kind;
    }
}

TEST_F(ObjectTest, CopiesOfAPageInAnotherTemplateDrawFromThatTemplate)
{
    const auto source = place<FasWidget>(page);
    // With 9 in the source's template, a copied ID would show as 9 and one drawn from the wrong
    // template as 10. The empty target template gives 1.
    source->SetID(9);
    TestSupport::FakeTouchTemplate otherTemplate(2, root.get());
    const auto target = std::make_shared<Page>(&otherTemplate);
    otherTemplate.PageList = {target};
    const auto copy = source->Clone(target.get());
    target->Contents.append(copy);
    EXPECT_EQ(copy->ID(), 1);
}

} // namespace
} // namespace TouchTests
