// The eight page kinds: their default objects and layouts in both orientations, the factory (and
// the page it keeps for a kind it does not know), numbering, the page record and the clean-up of
// the actions a page's objects carry.

#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/UnknownKindPage.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "config/stations/touch/TouchTemplateFixture.h"
#include "config/tools/colours/ColorSerializer.h"

#include "logging/LocatedException.h"

#include <functional>
#include <stdexcept>

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using Types::ActionTypes;
using ButtonRecord = Model::MicTemplates::TouchMicTemplateActionButton;
using PageRecord = Model::MicTemplates::TouchMicTemplatePage;

/// The cells of a grid, row by row.
QList<QRect> grid(const QList<int>& lefts, const QList<int>& tops, int width, int height)
{
    // The left edge varies fastest. Lefts {64, 408} with tops {16, 220} give (64,16), (408,16),
    // (64,220), (408,220). The order matters because the result is compared with the page's
    // objects in list order.
    QList<QRect> cells;
    for (const int top : tops) {
        for (const int left : lefts)
            cells.append(QRect(left, top, width, height));
    }
    return cells;
}

/// The same size at several places.
QList<QRect> column(int left, const QList<int>& tops, int width, int height) { return grid({left}, tops, width, height); }

// One row of the geometry table. The kind is the type text the page must report, and both lists
// follow the order of the page's objects.
struct Layout {
    const char* Kind;
    // Takes the template as an argument, so that one row can build a page on several templates.
    std::function<TouchMicTemplatePage::PagePtr(TouchMicTemplate*)> Make;
    QList<QRect> Horizontal;
    QList<QRect> Vertical;
};

template <class Kind>
std::function<TouchMicTemplatePage::PagePtr(TouchMicTemplate*)> make()
{
    // Construction waits until the lambda is called, since no template exists yet when the table
    // is filled.
    return [](TouchMicTemplate* parent) { return TouchMicTemplatePage::New<Kind>(parent); };
}

// The station's geometry, object by object in list order.
const QList<Layout>& layouts()
{
    // The numbers follow from a 16 gap inside the page area. For two buttons in 800 by 424, the
    // second starts at 16 + 188 + 16 = 220 and ends 16 above the bottom, while 64 is left free at
    // each side. Upright, 16 + 348 + 16 = 380 and 380 + 348 + 16 = 744. The intercom page uses the
    // zone picker page's slots but leaves the second one, at 118 or 567, empty.
    static const QList<Layout> table{
        {"2Button", make<ButtonPage2>(), column(64, {16, 220}, 672, 188), column(16, {16, 380}, 448, 348)},
        {"4Button", make<ButtonPage4>(), grid({64, 408}, {16, 220}, 328, 188), column(16, {16, 198, 380, 562}, 448, 166)},
        {"8Button", make<ButtonPage8>(), grid({64, 408}, {16, 118, 220, 322}, 328, 86),
         grid({16, 248}, {16, 198, 380, 562}, 216, 166)},
        {"16Button", make<ButtonPage16>(), grid({64, 236, 408, 580}, {16, 118, 220, 322}, 156, 86),
         grid({16, 248}, {16, 107, 198, 289, 380, 471, 562, 653}, 216, 75)},
        {"IconPanel", make<IconPanelPage>(), {QRect(16, 16, 768, 392)}, {QRect(16, 16, 448, 712)}},
        {"ZonePickerW4", make<ButtonPage4ZoneGroupPicker>(),
         QList<QRect>{QRect(64, 16, 433, 392)} + column(561, {16, 118, 220, 322}, 175, 86),
         QList<QRect>{QRect(16, 16, 448, 476)} + column(16, {508, 567, 626, 685}, 448, 43)},
        {"IAccessCodePickerIM", make<ButtonPageIntercomMonitor>(),
         QList<QRect>{QRect(64, 16, 433, 392)} + column(561, {16, 220, 322}, 175, 86),
         QList<QRect>{QRect(16, 16, 448, 476)} + column(16, {508, 626, 685}, 448, 43)},
        {"FasPage", make<ButtonPageFasWidget>(), {QRect(0, 0, 800, 424)}, {QRect(0, 0, 480, 744)}},
    };
    return table;
}

class PageTest : public TouchTemplateFixture {};

TEST_F(PageTest, EveryKindLaysOutItsDefaultObjectsForEitherOrientation)
{
    for (const auto& layout : layouts()) {
        SCOPED_TRACE(layout.Kind);
        // A new template for each kind keeps the pages of earlier rows out of the check.
        const auto horizontal = std::make_shared<TouchMicTemplate>(root.get());
        const auto page = layout.Make(horizontal.get());
        horizontal->AddTemplatePage(page);
        EXPECT_EQ(page->PageTypeName(), QLatin1String(layout.Kind));
        EXPECT_EQ(places(*page), layout.Horizontal);
        EXPECT_EQ(page->Width(), 800);
        // The page is 56 lower than the template, whose default height is 480. Turned, the same 56
        // come off 800 and leave 744.
        EXPECT_EQ(page->Height(), 424);

        // Turning must lay out pages that already exist, not just set the orientation for later
        // ones.
        horizontal->SetIsHorizontal(false);
        EXPECT_EQ(places(*page), layout.Vertical) << "after turning the template";
        EXPECT_EQ(page->Width(), 480);
        EXPECT_EQ(page->Height(), 744);

        // The other way to the upright layout: the template is turned before the page is made. The
        // page is not added here, so its parent alone must tell it the orientation.
        const auto vertical = std::make_shared<TouchMicTemplate>(root.get());
        vertical->SetIsHorizontal(false);
        EXPECT_EQ(places(*layout.Make(vertical.get())), layout.Vertical) << "new on a vertical template";
    }
}

TEST_F(PageTest, NewButtonPagesCaptionTheirButtonsAndGiveEachAnAction)
{
    // Counts are compared with this baseline, so the test does not depend on actions the fixture
    // may hold.
    const auto before = actionCount();
    const auto page = addPage<ButtonPage16>();
    const auto buttons = page->ObjectList().items();
    ASSERT_EQ(buttons.size(), 16);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const auto button = std::dynamic_pointer_cast<ActionButton>(buttons[i]);
        ASSERT_TRUE(button && button->ButtonAction());
        // Captions count from 1 and the list from 0. The caption is read back through the action's
        // description, which shows that the button and its action share the text.
        EXPECT_EQ(button->ButtonAction()->Description(), QStringLiteral("Template Button %1").arg(i + 1));
    }
    EXPECT_EQ(actionCount(), before + 16);
}

TEST_F(PageTest, AnIconPanelPageHoldsFortyIconsSizedByItsGrid)
{
    const auto page = addPage<IconPanelPage>();
    const auto panel = std::dynamic_pointer_cast<TouchMicTemplateIconPanel>(page->ObjectList().at(0));
    ASSERT_TRUE(panel);
    // The number of icons is the grid's cell count, 8 × 5 or 5 × 8, so turning the page needs no
    // icon added or removed.
    ASSERT_EQ(panel->Icons().size(), 40);
    EXPECT_EQ(panel->Icons().at(0)->Caption(), QStringLiteral("Icon 1"));
    EXPECT_EQ(panel->Icons().at(39)->Caption(), QStringLiteral("Icon 40"));
    // Reads the panel afresh on each call, so the same lambda serves before and after the turn.
    // One icon in the middle of the list stands for the rest.
    const auto sizes = [&] {
        return std::make_tuple(panel->ColumnCount(), panel->RowCount(), panel->Icons().at(7)->Width(), panel->Icons().at(7)->Height());
    };
    // The panel's 768 by 392 is divided among 8 columns and 5 rows: 768 / 8 = 96, and 392 / 5 =
    // 78.4 is cut to 78.
    EXPECT_EQ(sizes(), std::make_tuple(8, 5, 96, 78));
    touch->SetIsHorizontal(false);
    // Columns and rows change places. In 448 by 712, 448 / 5 = 89.6 is cut to 89, and 712 / 8 is
    // exactly 89.
    EXPECT_EQ(sizes(), std::make_tuple(5, 8, 89, 89));
}

TEST_F(PageTest, PickerPagesNameTheirDestinationAndPicker)
{
    const auto zonePage = addPage<ButtonPage4ZoneGroupPicker>();
    const auto intercomPage = addPage<ButtonPageIntercomMonitor>();
    const auto zonePicker = std::dynamic_pointer_cast<ZoneGroupPicker>(zonePage->ObjectList().at(0));
    const auto codePicker = std::dynamic_pointer_cast<AllZoneAccessCodePicker>(intercomPage->ObjectList().at(0));
    ASSERT_TRUE(zonePicker && codePicker);
    EXPECT_EQ(zonePicker->HeaderText(), QStringLiteral("Destination"));
    EXPECT_EQ(codePicker->HeaderText(), QStringLiteral("Destination"));
    // The page reports the ID of the picker among its objects, which is how the page record can
    // point to it.
    EXPECT_EQ(zonePage->PickerId(), zonePicker->ID());
    EXPECT_EQ(intercomPage->PickerId(), codePicker->ID());
    // A new list on each call: reading it twice gives the one value twice.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(zonePage->DestinationTypes(), QList{Types::ActionDestinationTypes::PromptForZoneGroup});
        EXPECT_EQ(intercomPage->DestinationTypes(), QList{Types::ActionDestinationTypes::PromptForAccessCode});
    }
    zonePage->ClearObjectList();
    // The local pointer still holds the picker, so the zero comes from the page's emptied list and
    // not from the picker being destroyed.
    EXPECT_EQ(zonePage->PickerId(), 0);
}

TEST_F(PageTest, ANewIntercomPageMakesItsIntercomAndMonitorActions)
{
    const auto before = actionCount();
    // Turned first, to show that the set of objects and their actions does not depend on the
    // orientation.
    touch->SetIsHorizontal(false);
    const auto page = addPage<ButtonPageIntercomMonitor>();
    const auto objects = page->ObjectList().items();
    // The order is fixed: picker, data entry, intercom button, monitor button. The casts below
    // rely on it.
    ASSERT_EQ(objects.size(), 4);
    const auto entry = std::dynamic_pointer_cast<TouchMicTemplateDataEntry>(objects[1]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Prompt(), QStringLiteral("Access Code"));
    EXPECT_TRUE(entry->IsNumeric());
    const auto intercom = std::dynamic_pointer_cast<FixedActionButton>(objects[2]);
    const auto monitor = std::dynamic_pointer_cast<FixedActionButton>(objects[3]);
    ASSERT_TRUE(intercom && monitor);
    EXPECT_TRUE(intercom->IsIntercom());
    EXPECT_TRUE(monitor->IsMonitor());
    EXPECT_EQ(intercom->Caption(), QStringLiteral("Intercom"));
    EXPECT_EQ(monitor->Caption(), QStringLiteral("Monitor"));
    // The two fixed buttons account for both new actions; the picker and the data entry bring
    // none.
    EXPECT_EQ(actionCount(), before + 2);

    // Without the touch-station default device the page is built without its buttons.
    root->DefaultDevices.clear();
    // The picker and the data entry remain. The buttons are left out together with their actions,
    // so the count does not move.
    EXPECT_EQ(addPage<ButtonPageIntercomMonitor>()->ObjectList().size(), 2);
    EXPECT_EQ(actionCount(), before + 2);
}

TEST_F(PageTest, TheFactoryMatchesTheTypeTextExactlyAndBuildsNoDefaultObjects)
{
    const auto before = actionCount();
    // The button names no action, so nothing in the record gives the reader a reason to make one.
    ButtonRecord button;
    button.Caption = QStringLiteral("Fire");
    button.Left = 5;
    button.Top = 6;
    button.Width = 70;
    button.Height = 80;
    PageRecord record;
    record.Buttons = QList{button};
    // Wrong case, a trailing blank, no text and a foreign word all miss the match. The text is
    // neither trimmed nor folded.
    for (const char* type : {"8button", "8Button ", "", "Nonsense"}) {
        record.PageTypeName = QString::fromLatin1(type);
        const auto kept = Page::FromModel(touch.get(), record);
        // An unmatched type gives a page that keeps the text and the objects, not a null pointer.
        ASSERT_TRUE(std::dynamic_pointer_cast<UnknownKindPage>(kept)) << type;
        EXPECT_EQ(kept->PageTypeName(), QString::fromLatin1(type));
        EXPECT_EQ(places(*kept), QList{QRect(5, 6, 70, 80)}) << type;
    }
    record.PageTypeName = QStringLiteral("8Button");
    const auto page = Page::FromModel(touch.get(), record);
    ASSERT_TRUE(std::dynamic_pointer_cast<ButtonPage8>(page));
    // The record lists one button and the page has exactly one. Had the eight default buttons been
    // made as well, the list would be longer.
    EXPECT_EQ(places(*page), QList{QRect(5, 6, 70, 80)}) << "the record's objects in their recorded places";
    EXPECT_EQ(actionCount(), before) << "reading a page creates no actions";
    EXPECT_EQ(Page::PageTypeNames().size(), 8);
    // Each name the factory offers must also be one it can read and report unchanged, so a new
    // kind has to be added to both sides.
    for (const auto& type : Page::PageTypeNames()) {
        record.PageTypeName = type;
        const auto read = Page::FromModel(touch.get(), record);
        ASSERT_TRUE(read) << type.toStdString();
        EXPECT_EQ(read->PageTypeName(), type);
    }
    EXPECT_EQ(actionCount(), before);
}

// A page another console or a newer controller made must survive a load and a save here.
TEST_F(PageTest, APageOfAnUnknownKindIsWrittenBackAsItWasRead)
{
    // The action has to be in the configuration before the page is read, because the button finds
    // it by the recorded ID.
    const auto action = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), root.get());
    action->SetType(ActionTypes::Live);
    root->AddAction(action);
    // The transparent background is what lets a page record carry image names, so the checks on
    // the template's image below depend on it.
    touch->SetBackgroundColor(ConfigurationObjects::Tools::ColorSerializer::Transparent());
    touch->SetHorizontalBackgroundImageFilename(QStringLiteral("template.png"));
    PageRecord record;
    record.PageTypeName = QStringLiteral("ActionPage");
    // The size differs from the usual 800 by 424, so a size filled in from the template would
    // show.
    record.Width = 640;
    record.Height = 300;
    record.BackgroundImageName = QStringLiteral("page.png");
    record.VerticalBackgroundImageName = QStringLiteral("page-v.png");
    ButtonRecord button;
    button.Caption = QStringLiteral("Evacuate");
    button.ActionID = action->ID();
    // A place at 500 lies beyond the 480 width of an upright page, so a layout step could not
    // leave it there by chance.
    button.Left = 500;
    button.Top = 350;
    button.Width = 90;
    button.Height = 40;
    record.Buttons = QList{button};

    const auto page = Page::FromModel(touch.get(), record);
    ASSERT_TRUE(page);
    // Takes the first place, so that the unknown page's number must come out as 2.
    addPage<ButtonPage2>();
    touch->AddTemplatePage(page);
    const auto read = std::dynamic_pointer_cast<ActionButton>(page->ObjectList().at(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ButtonAction(), action) << "its buttons run their actions, so the clean-up keeps them";
    touch->SetIsHorizontal(false);
    EXPECT_EQ(places(*page), QList{QRect(500, 350, 90, 40)}) << "no layout of ours moves its objects";
    EXPECT_EQ(page->FriendlyName(), QStringLiteral("ActionPage"));

    const auto copy = page->Clone(touch.get());
    // The copy is not listed in the template and its button carries an action of its own. Page
    // number and action ID are therefore checked on the original alone, after the loop.
    for (const auto& shown : {page, copy}) {
        PageRecord written;
        shown->ApplyToModel(written);
        EXPECT_EQ(written.PageTypeName, record.PageTypeName);
        EXPECT_EQ(std::make_pair(written.Width, written.Height), std::make_pair(640, 300));
        EXPECT_EQ(written.BackgroundImageName, QStringLiteral("template.png")) << "the template's image, as on every page";
        // The template has no upright image, and the page's own page-v.png does not fill the gap:
        // while the template supplies an image, both names come from it.
        EXPECT_EQ(written.VerticalBackgroundImageName, std::nullopt);
        EXPECT_FALSE(written.IconPanels) << "a list the record lacked stays absent";
        ASSERT_TRUE(written.Buttons);
        ASSERT_EQ(written.Buttons->size(), 1);
        EXPECT_EQ(written.Buttons->first().Caption, button.Caption);
        EXPECT_EQ(std::make_pair(written.Buttons->first().Left, written.Buttons->first().Top), std::make_pair(500, 350));
    }
    PageRecord written;
    page->ApplyToModel(written);
    EXPECT_EQ(written.PageNumber, 2) << "numbered by its place like any page";
    EXPECT_EQ(written.Buttons->first().ActionID, action->ID());

    touch->SetBackgroundColor(QColor(Qt::white));
    // The reused record still holds template.png from the write before, so finding page.png proves
    // that the page wrote its own name.
    page->ApplyToModel(written);
    EXPECT_EQ(written.BackgroundImageName, QStringLiteral("page.png")) << "its own images while the template has none";
    EXPECT_EQ(written.VerticalBackgroundImageName, QStringLiteral("page-v.png"));
}

TEST_F(PageTest, ARecordedLayoutHoldsUntilTheNextTurn)
{
    // One button fewer and one more than the four slots of this kind.
    for (const int count : {3, 5}) {
        SCOPED_TRACE(count);
        PageRecord record;
        record.PageTypeName = QStringLiteral("4Button");
        // Made in place: GCC 12 at -O3 takes a moved or copied record's unset optional texts
        // for uninitialised reads.
        QList<ButtonRecord> buttons(count);
        for (int i = 0; i < count; ++i) {
            ButtonRecord& button = buttons[i];
            // Each button is shifted by its position in the list, so every one can be told apart:
            // the fifth sits at (504, 304).
            button.Left = 500 + i;
            button.Top = 300 + i;
            button.Width = 50;
            button.Height = 40;
        }
        record.Buttons = buttons;
        const auto turned = std::make_shared<TouchMicTemplate>(root.get());
        const auto page = Page::FromModel(turned.get(), record);
        turned->AddTemplatePage(page);
        // On a template of matching orientation the recorded place stands, though the kind's own
        // first slot is (64, 16).
        EXPECT_EQ(places(*page).first(), QRect(500, 300, 50, 40));
        turned->SetIsHorizontal(false);
        // The turn pairs objects with slots by list position and stops at the shorter of the two.
        // Three buttons fill three slots and no fourth button is made.
        auto expected = column(16, {16, 198, 380, 562}, 448, 166).first(std::min(count, 4));
        // The fifth button has no slot, so it stays at its recorded place.
        if (count == 5)
            expected.append(QRect(504, 304, 50, 40));
        EXPECT_EQ(places(*page), expected);
    }
}

TEST_F(PageTest, ThePageNumberFollowsThePlaceInTheTemplate)
{
    const auto first = addPage<ButtonPage2>();
    addPage<ButtonPage4>();
    const auto third = addPage<ButtonPageFasWidget>();
    EXPECT_EQ(third->PageNumber(), 3);
    touch->SetName(QStringLiteral("Lobby"));
    // The text joins template name, kind and page number, so it changes with each of them.
    EXPECT_EQ(third->DisplayString(), QStringLiteral("Lobby - FasPage 3"));
    touch->RemoveTemplatePage(first);
    // Nothing is written to the third page when the first goes. Its number is worked out from the
    // list, so it drops from 3 to 2.
    EXPECT_EQ(third->PageNumber(), 2);
    EXPECT_EQ(first->PageNumber(), 0) << "a page its template does not list";

    ButtonPage2 parentless;
    parentless.SetPageNumber(7);
    // Without a template there is no list to count in, and the number that was set is returned.
    EXPECT_EQ(parentless.PageNumber(), 7);
}

TEST_F(PageTest, ThePageRecordNamesImagesOnlyWhileTheBackgroundIsTransparent)
{
    const auto page = addPage<ButtonPage4>();
    touch->SetHorizontalBackgroundImageFilename(QStringLiteral("4.png"));
    PageRecord record;
    // The field is filled beforehand, so a name left alone can be told from one written as absent.
    record.BackgroundImageName = QStringLiteral("kept.png");
    page->ApplyToModel(record);
    EXPECT_EQ(record.BackgroundImageName, QStringLiteral("kept.png")) << "white background";
    EXPECT_FALSE(record.PickerId);
    EXPECT_FALSE(record.DataEntryId);
    EXPECT_EQ(record.PageTypeName, QStringLiteral("4Button"));
    EXPECT_EQ(std::make_pair(record.Width, record.Height), std::make_pair(800, 424));

    touch->SetBackgroundColor(ConfigurationObjects::Tools::ColorSerializer::Transparent());
    page->ApplyToModel(record);
    // The second write into the same record now replaces the earlier name, since the background
    // has become transparent.
    EXPECT_EQ(record.BackgroundImageName, QStringLiteral("4.png"));
    EXPECT_EQ(record.VerticalBackgroundImageName, std::nullopt) << "a null file name is written as none";
}

TEST_F(PageTest, PickerPagesRecordTheirPickerAndEntryField)
{
    const auto zonePage = addPage<ButtonPage4ZoneGroupPicker>();
    PageRecord zoneRecord;
    zonePage->ApplyToModel(zoneRecord);
    // The ID in the record must be the one the page reports, so that a reader can find the picker
    // in the record's own list.
    EXPECT_EQ(zoneRecord.PickerId, zonePage->PickerId());
    EXPECT_FALSE(zoneRecord.DataEntryId);
    ASSERT_TRUE(zoneRecord.Pickers && zoneRecord.Buttons);
    EXPECT_EQ(zoneRecord.Pickers->size(), 1);
    // Pickers and buttons go into separate lists, so the page's five objects split into one and
    // four.
    EXPECT_EQ(zoneRecord.Buttons->size(), 4);

    const auto intercomPage = addPage<ButtonPageIntercomMonitor>();
    PageRecord intercomRecord;
    intercomPage->ApplyToModel(intercomRecord);
    EXPECT_EQ(intercomRecord.PickerId, intercomPage->PickerId());
    // The data entry is the second object of an intercom page, after the picker.
    EXPECT_EQ(intercomRecord.DataEntryId, intercomPage->ObjectList().at(1)->ID());
    ASSERT_TRUE(intercomRecord.Buttons);
    EXPECT_EQ(intercomRecord.Buttons->size(), 2) << "fixed buttons are among the buttons";
    EXPECT_EQ(intercomRecord.Pickers->first().DestinationType, Model::MicTemplates::DestinationType::AccessCode);
}

/// A button whose record cannot be made.
class BrokenButton : public ActionButton {
public:
    using ActionButton::ActionButton;
    // Replaces the step in which an object makes its own record, so the failure arises inside the
    // page's write.
    PageObjectRecord GenerateModel() override { throw std::runtime_error("no record today"); }
};

TEST_F(PageTest, AFailureWhileWritingTheRecordNamesThePageAndKeepsItsCause)
{
    const auto page = addPage<ButtonPage2>();
    // Added after the two ordinary buttons, so the page has good objects as well as the failing
    // one.
    page->AddObject(std::make_shared<BrokenButton>(page.get(), false));
    PageRecord record;
    try {
        page->ApplyToModel(record);
        // FAIL returns from the test, so a write that raises nothing is reported here instead of
        // passing silently.
        FAIL() << "no failure";
    } catch (const Logging::LocatedException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Error applying mic template"));
        try {
            // Throws just when the caught error carries another one inside. Without a cause,
            // control reaches the FAIL below.
            std::rethrow_if_nested(error);
            FAIL() << "no cause attached";
        } catch (const std::runtime_error& cause) {
            EXPECT_STREQ(cause.what(), "no record today");
        }
    }
}

TEST_F(PageTest, AnIntercomRecordGivesFixedButtonsOfTheRecordedActions)
{
    const auto intercom = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), root.get());
    intercom->SetType(ActionTypes::Intercom);
    root->AddAction(intercom);
    const auto monitor = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), root.get());
    monitor->SetType(ActionTypes::Monitor);
    root->AddAction(monitor);
    // Taken after both actions were added, so any rise means that the read made actions of its
    // own.
    const auto before = actionCount();

    // The record lists no picker and no data entry, and the page does not supply them: two objects
    // are expected, not the usual four.
    PageRecord record;
    record.PageTypeName = QStringLiteral("IAccessCodePickerIM");
    ButtonRecord first;
    first.ActionID = intercom->ID();
    ButtonRecord second;
    second.ActionID = monitor->ID();
    // These are plain button records. The page kind, not the record, decides that they become
    // fixed buttons.
    record.Buttons = QList{first, second};
    const auto page = Page::FromModel(touch.get(), record);
    ASSERT_TRUE(page);
    const auto objects = page->ObjectList().items();
    ASSERT_EQ(objects.size(), 2);
    const auto fixedFirst = std::dynamic_pointer_cast<FixedActionButton>(objects[0]);
    const auto fixedSecond = std::dynamic_pointer_cast<FixedActionButton>(objects[1]);
    ASSERT_TRUE(fixedFirst && fixedSecond);
    // The very same action objects are expected, so the buttons must link to the existing ones and
    // not to copies.
    EXPECT_EQ(fixedFirst->ButtonAction(), intercom);
    EXPECT_EQ(fixedSecond->ButtonAction(), monitor);
    EXPECT_EQ(actionCount(), before);
}

TEST_F(PageTest, AClonedPageCopiesObjectsPlacesAndActionsForItsNewTemplate)
{
    const auto page = addPage<ButtonPage2>();
    const auto moved = std::dynamic_pointer_cast<ActionButton>(page->ObjectList().at(0));
    // Moves the button off its slot, so that a clone which laid itself out afresh could not match
    // the source.
    moved->SetLeft(33);
    moved->SetTop(44);
    const auto target = std::make_shared<TouchMicTemplate>(root.get());
    const auto before = actionCount();
    const auto copy = page->Clone(target.get());
    EXPECT_EQ(copy->Parent(), target.get());
    // Cloning sets the parent but does not list the page; the caller has to add it before it has a
    // number.
    EXPECT_EQ(copy->PageNumber(), 0) << "not yet in its template";
    target->AddTemplatePage(copy);
    EXPECT_EQ(places(*copy), places(*page));
    // The baseline was taken once the source had its own two actions, so the rise of two belongs
    // to the copy.
    EXPECT_EQ(actionCount(), before + 2) << "each button's action is copied, no default actions are made";
    const auto copied = std::dynamic_pointer_cast<ActionButton>(copy->ObjectList().at(0));
    ASSERT_TRUE(copied && copied->ButtonAction());
    // Separate actions let the copy be edited or cleaned up without touching the source.
    EXPECT_NE(copied->ButtonAction(), moved->ButtonAction());
    EXPECT_EQ(copied->ButtonAction()->Description(), QStringLiteral("Template Button 1"));

    target->SetIsHorizontal(false);
    // The copied place (33, 44) gives way to the first slot, because a turn applies the kind's
    // layout to copied objects too.
    EXPECT_EQ(places(*copy), column(16, {16, 380}, 448, 348)) << "turning lays the copy out afresh";
}

TEST_F(PageTest, CleanupRemovesTheActionsOfButtonsIconsAndFixedButtons)
{
    const auto buttons = addPage<ButtonPage2>();
    const auto icons = addPage<IconPanelPage>();
    const auto intercom = addPage<ButtonPageIntercomMonitor>();
    // A control: this action belongs to no page, so the clean-up has to leave it.
    const auto unrelated = std::make_shared<ConfigurationObjects::MorvAction>(root.get(), root.get());
    root->AddAction(unrelated);
    // Two buttons, forty icons, two fixed buttons and the unrelated action make 45. The clean-up
    // should take 44 and leave one.
    ASSERT_EQ(actionCount(), 2 + 40 + 2 + 1);
    for (const auto& page : QList<TouchMicTemplatePage::PagePtr>{buttons, icons, intercom})
        page->CleanupReferences();
    EXPECT_EQ(root->ActionList().items(), QList{unrelated});
    EXPECT_EQ(root->MyDeletedObjects().size(), 44) << "the next save deletes them on the controller";
    // The clean-up concerns the actions and not the page's own list, so the page still holds its
    // buttons.
    EXPECT_EQ(buttons->ObjectList().size(), 2) << "the objects stay";
}

} // namespace
} // namespace TouchTests
