// The icon panel, the flight-information widget and the entry field.

#include "TouchFixture.h"

#include "config/actions/EntityFakes.h"
#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/FasWidget.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "core/annotations/AnnotationValidator.h"
#include "support/RecordCompare.h"

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using Types::IconVisualTypes;
namespace Records = Model::MicTemplates;

// Checks how an icon panel passes its colour to its icons and takes their changes as its own, how
// the flight widget validates, edits and records its flags, and how the entry field presents its
// prompt. PanelTest keeps one panel on the first page and fills it through its icon helper, while
// the widget and entry tests use the plain fixture and place their own object. Several tests end
// with a round trip: the object writes a record, FromModel builds a new object from it, and that
// object's own record must equal the first.
class PanelTest : public TouchFixture {
protected:
    // Sets the values before the icon joins the panel, and returns the icon so that a test can go
    // on to give it a caption or watch its signals.
    std::shared_ptr<ActionIcon> icon(std::optional<IconVisualTypes> kind, const QString& url = QString(), quint16 refresh = 0)
    {
        auto made = std::make_shared<ActionIcon>(panel.get());
        made->SetIconType(kind);
        made->SetTargetUrl(url);
        made->SetRefreshMs(refresh);
        panel->AddIcon(made);
        return made;
    }

    std::shared_ptr<TouchMicTemplateIconPanel> panel = place<TouchMicTemplateIconPanel>(page);
};

TEST_F(PanelTest, TheCaptionColourHasADefaultAndRepaintsTheIcons)
{
    EXPECT_EQ(panel->IconTextColor().rgba(), 0xFF1A1A1Au);
    const auto first = icon(IconVisualTypes::GenericWebPage);
    first->MarkClean();
    // Both objects start clean, so the dirty flags checked below can only come from the colour
    // change.
    panel->MarkClean();
    // The icon announces its colour and the two brushes derived from it but stays clean, because
    // the colour belongs to the panel and only the panel has something to save.
    const auto raised = raisedBy(*first, [&] { panel->SetIconTextColor(QColor(9, 9, 9, 0)); });
    EXPECT_EQ(raised, (QStringList{"IconTextColor", "IconTextBrush", "LabelBrush"}));
    EXPECT_FALSE(first->IsDirty());
    EXPECT_TRUE(panel->IsDirty());
    // A fully transparent colour is stored as transparent white, whatever its other channels: 9,
    // 9, 9 with alpha 0 becomes 0x00FFFFFF.
    EXPECT_EQ(panel->IconTextColor().rgba(), 0x00FFFFFFu);
    EXPECT_EQ(first->IconTextColor(), panel->IconTextColor());
    // Transparent white is what the panel already holds, so setting it again raises nothing on the
    // icon.
    EXPECT_EQ(raisedBy(*first, [&] { panel->SetIconTextColor(QColor(255, 255, 255, 0)); }), QStringList());
}

TEST_F(PanelTest, TheDescriptionHasALinePerIconOfAKnownKind)
{
    icon(IconVisualTypes::SecurityCamera, QStringLiteral("A"), 500);
    icon(IconVisualTypes::GenericWebPage, QStringLiteral("B"));
    icon(std::nullopt);
    // Four icons give three lines: an icon without a kind is listed as Undefined, but a kind with
    // an unknown value such as 5 is skipped.
    icon(static_cast<IconVisualTypes>(5));
    EXPECT_EQ(panel->ActionDescription(),
              QStringLiteral("Icons: Security Camera: A, Refresh Rate: 500\nGeneric Web Page: B\nUndefined\n"));
    panel->SetID(4);
    EXPECT_EQ(panel->DisplayString(), QStringLiteral("Icon Panel 4"));
    EXPECT_EQ(panel->ToString(), QStringLiteral("Icon Panel"));
}

TEST_F(PanelTest, IconsAreAddedOnceAndOwnedByThePanel)
{
    const auto first = icon(std::nullopt);
    // Clears the flag so that the check below shows the effect of the second AddIcon alone, which
    // must neither list the icon twice nor count as a change.
    panel->MarkClean();
    panel->AddIcon(first);
    EXPECT_FALSE(panel->IsDirty());
    EXPECT_EQ(panel->OwnedObjects(), GUI::ViewModelList{first});
    first->SetCaption(QStringLiteral("Gate"));
    // The caption is set on the icon only. GetIsDirty therefore has to look at the owned icons as
    // well as the panel's own flag.
    EXPECT_TRUE(panel->GetIsDirty()) << "an icon's change is the panel's";
    panel->ClearIcons();
    EXPECT_TRUE(panel->Icons().isEmpty());
}

TEST_F(PanelTest, ThePanelRecordCarriesItsIconsAndColour)
{
    icon(IconVisualTypes::SecurityCamera, QStringLiteral("rtsp://a"), 500)->SetCaption(QStringLiteral("Gate"));
    icon(std::nullopt)->SetCaption(QStringLiteral("Icon 2"));
    panel->SetIconTextColor(QColor(1, 2, 3));
    panel->SetWidth(768);
    Records::TouchMicTemplateIconPanel record;
    panel->ApplyToModel(record);
    ASSERT_EQ(record.Icons->size(), 2);
    EXPECT_EQ(record.IconTextColor, QStringLiteral("#FF010203"));
    // The one panel colour is written twice, in the panel's record and in the record of each icon.
    EXPECT_EQ(record.Icons->at(0).IconTextColor, QStringLiteral("#FF010203"));
    EXPECT_EQ(record.ObjectTypeName, QStringLiteral("icon_panel"));

    const auto read = TouchMicTemplateObject::FromModel(otherPage.get(), record);
    // std::get throws if the record read back is of another kind, so this line also proves that
    // FromModel built an icon panel.
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Records::TouchMicTemplateIconPanel>(read->GenerateModel()), record));
}

TEST_F(PanelTest, ThePanelsOwnColourWinsOverItsIconsColours)
{
    Records::TouchMicTemplateIconPanel record;
    Records::TouchMicTemplateActionIcon iconRecord;
    iconRecord.IconTextColor = QStringLiteral("#FF00FF00");
    record.Icons = QList<Records::TouchMicTemplateActionIcon>{iconRecord};
    record.IconTextColor = QStringLiteral("#FF0000FF");
    // The icon's record says green and the panel's says blue; the panel's colour is the one that
    // stays.
    panel->ParseModel(record);
    EXPECT_EQ(panel->IconTextColor(), QColor(Qt::blue));

    record.IconTextColor = QStringLiteral("");
    // The same record is read a second time with a blank panel colour, so the green of its icon
    // takes effect. The single icon counted below shows that a list replaces the earlier icons and
    // is not added to them.
    panel->ParseModel(record);
    EXPECT_EQ(panel->IconTextColor(), QColor(Qt::green)) << "a blank panel colour leaves the icons' colour";

    Records::TouchMicTemplateIconPanel withoutIcons;
    withoutIcons.IconTextColor = QStringLiteral("#FFFF0000");
    // Without an icon list the record's red is ignored as well, so the panel keeps both the icon
    // and the green from the read before.
    panel->ParseModel(withoutIcons);
    EXPECT_EQ(panel->Icons().size(), 1) << "no list, no change";
    EXPECT_EQ(panel->IconTextColor(), QColor(Qt::green));
}

TEST_F(PanelTest, ACopiedPanelsIconsBelongToTheCopy)
{
    icon(IconVisualTypes::GenericWebPage, QStringLiteral("http://b"))->SetCaption(QStringLiteral("Web"));
    panel->SetIconTextColor(QColor(1, 2, 3));
    // Clone returns the base type. The cast holds because a cloned icon panel is itself an icon
    // panel.
    const auto copy = std::static_pointer_cast<TouchMicTemplateIconPanel>(panel->Clone(otherPage.get()));
    ASSERT_EQ(copy->Icons().size(), 1);
    const auto copied = copy->Icons().at(0);
    EXPECT_EQ(copied->Parent(), copy.get());
    EXPECT_EQ(copied->TargetUrl(), QStringLiteral("http://b"));
    EXPECT_EQ(copied->IconTextColor(), QColor(1, 2, 3));
    // Recolouring the copy shows that the two panels share no icon: only the copied icon turns
    // red.
    copy->SetIconTextColor(Qt::red);
    EXPECT_EQ(panel->Icons().at(0)->IconTextColor(), QColor(1, 2, 3)) << "the source keeps its colour";
    EXPECT_EQ(copied->IconTextColor(), QColor(Qt::red));
}

using WidgetTest = TouchFixture;

TEST_F(WidgetTest, AWidgetMustShowArrivalsOrDepartures)
{
    const auto widget = place<FasWidget>(page);
    EXPECT_TRUE(widget->ShowDepartures());
    EXPECT_FALSE(widget->ShowArrivals());
    // A null result means that the widget is valid. The default state passes because departures
    // are on.
    EXPECT_EQ(FasWidget::ValidateWidget(*widget), nullptr);
    widget->SetShowDepartures(false);
    const auto failure = FasWidget::ValidateWidget(*widget);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->ErrorMessage(), QStringLiteral("Must provide either Arrivals or Departures"));
    EXPECT_EQ(failure->MemberNames(), (QStringList{"ShowDepartures", "ShowArrivals"}));
    // Calling the rule directly does not show that it is attached to the class, so the general
    // validator must find the failure too.
    EXPECT_FALSE(GUI::DataAnnotations::AnnotationValidator::Validate(*widget).isEmpty()) << "the class rule is declared";
    widget->SetShowArrivals(true);
    EXPECT_EQ(FasWidget::ValidateWidget(*widget), nullptr);
}

TEST_F(WidgetTest, TheServiceAddressDefaultsToTheLocalControllers)
{
    const auto widget = place<FasWidget>(page);
    // This early read finds no address, and that empty result must not be kept, or the controller
    // set next would go unnoticed.
    EXPECT_EQ(widget->FlightServiceIpAddress(), std::nullopt) << "no local controller yet";
    const auto local = std::make_shared<EntityFakes::FakeController>(1, QStringLiteral("Local"), QStringLiteral("10.0.0.5"));
    root->Local = local;
    EXPECT_EQ(widget->FlightServiceIpAddress(), QStringLiteral("10.0.0.5"));
    local->SetIP(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(widget->FlightServiceIpAddress(), QStringLiteral("10.0.0.5"));
}

TEST_F(WidgetTest, CancelRestoresAndEndKeepsTheFlags)
{
    const auto widget = place<FasWidget>(page);
    widget->BeginEdit();
    widget->SetShowArrivals(true);
    widget->CancelEdit();
    EXPECT_FALSE(widget->ShowArrivals());
    // The second edit starts from the restored state, so the flag that is on at the end comes from
    // EndEdit keeping it and not from the cancelled edit.
    widget->BeginEdit();
    widget->SetShowArrivals(true);
    widget->EndEdit();
    EXPECT_TRUE(widget->ShowArrivals());
}

TEST_F(WidgetTest, FlagsTheRecordLeavesOpenKeepTheWidgets)
{
    const auto widget = place<FasWidget>(page);
    // Only the arrivals flag and the address are filled in. The flags left unset must not be read
    // as false, so departures stay on.
    Records::TouchMicTemplateFasWidget record;
    record.ShowArrivals = true;
    record.FlightServiceIpAddress = QStringLiteral("10.1.1.1");
    widget->ParseModel(record);
    EXPECT_TRUE(widget->ShowDepartures());
    EXPECT_TRUE(widget->ShowArrivals());
    Records::TouchMicTemplateFasWidget back;
    widget->ApplyToModel(back);
    EXPECT_EQ(back.ShowDepartures, true);
    // Writing fills in the flags that the record read before had left unset, here with the
    // widget's own false.
    EXPECT_EQ(back.ShowAllFlightsAtGate, false);
    EXPECT_EQ(back.FlightServiceIpAddress, QStringLiteral("10.1.1.1"));
    EXPECT_EQ(back.ObjectTypeName, QStringLiteral("fasScreen"));
    const auto read = TouchMicTemplateObject::FromModel(page.get(), back);
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Records::TouchMicTemplateFasWidget>(read->GenerateModel()), back));
}

using EntryTest = TouchFixture;

TEST_F(EntryTest, TheEntryFieldShowsItsPrompt)
{
    const auto entry = place<TouchMicTemplateDataEntry>(page);
    entry->SetID(12);
    entry->SetPrompt(QStringLiteral("Access Code"));
    entry->SetIsNumeric(true);
    // The display string joins the ID and the prompt, while the description is a fixed text that
    // uses neither.
    EXPECT_EQ(entry->DisplayString(), QStringLiteral("12: Access Code"));
    EXPECT_EQ(entry->ActionDescription(), QStringLiteral("Data Entry"));
    Records::TouchMicTemplateDataEntry record;
    entry->ApplyToModel(record);
    EXPECT_EQ(record.ObjectTypeName, QStringLiteral("data_entry"));
    const auto read = TouchMicTemplateObject::FromModel(page.get(), record);
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Records::TouchMicTemplateDataEntry>(read->GenerateModel()), record));
    const auto copy = std::static_pointer_cast<TouchMicTemplateDataEntry>(entry->Clone(page.get()));
    EXPECT_EQ(copy->Prompt(), QStringLiteral("Access Code"));
    EXPECT_TRUE(copy->IsNumeric());
}

} // namespace
} // namespace TouchTests
