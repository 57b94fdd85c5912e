// The icons of an icon panel: their kind, picture, action, zone group, texts and record.

#include "TouchFixture.h"

#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "support/RecordCompare.h"

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using Types::IconVisualTypes;
using Record = Model::MicTemplates::TouchMicTemplateActionIcon;

// Puts icons on one icon panel, changes them through their setters or by reading a record, and
// checks what they then report and write back. The icon's action runs through nearly all of it:
// the kind sets the action's type, the zone group lives in the action's ID list, and the record
// refers to the action by ID. newIcon links both ways, giving the icon a raw pointer to the panel
// and the panel a shared pointer to the icon, so the panel must live as long as its icons are
// used.
class ActionIconTest : public TouchFixture {
protected:
    ActionIconTest() { panel->SetID(4); }

    std::shared_ptr<ActionIcon> newIcon()
    {
        auto icon = std::make_shared<ActionIcon>(panel.get());
        panel->AddIcon(icon);
        return icon;
    }

    // Initialised after the base fixture has made the page and before the constructor body runs,
    // so SetID already has a panel to work on.
    std::shared_ptr<TouchMicTemplateIconPanel> panel = place<TouchMicTemplateIconPanel>(page);
};

TEST_F(ActionIconTest, TheKindChoosesPictureLabelAndActionType)
{
    // An icon without a kind gets the fixed grey 211, 211, 211 and an unused action. The two named
    // kinds take the panel's colour and a live action.
    const struct {
        std::optional<IconVisualTypes> kind;
        QString url;
        bool panelBrush;
        ActionTypes actionType;
    } cases[] = {
        {std::nullopt, QStringLiteral("Unused Icon.png"), false, ActionTypes::Unused},
        {IconVisualTypes::GenericWebPage, QStringLiteral("Predefined Webpage Icon.png"), true, ActionTypes::Live},
        {IconVisualTypes::SecurityCamera, QStringLiteral("Security Camera Feed Icon.png"), true, ActionTypes::Live},
    };
    // This colour must differ from the grey of the unused icon, or the brush check could not tell
    // the two cases apart.
    panel->SetIconTextColor(QColor(1, 2, 3));
    const auto icon = newIcon();
    for (const auto& [kind, url, panelBrush, actionType] : cases) {
        // One icon passes through all the cases, so its existing action has to follow each change
        // of kind, not only the first.
        icon->SetIconType(kind);
        EXPECT_EQ(icon->IconUrl(), url);
        EXPECT_EQ(icon->LabelBrush().color(), panelBrush ? QColor(1, 2, 3) : QColor(211, 211, 211)) << url.toStdString();
        EXPECT_EQ(icon->LiveAction()->Type(), actionType) << url.toStdString();
        EXPECT_FALSE(icon->IconImage().isNull()) << url.toStdString();
    }
    // A value with no picture yields no name at all. It does not fall back to the picture of the
    // unused icon.
    EXPECT_EQ(ActionIcon::GetIconUrl(static_cast<IconVisualTypes>(7)), std::nullopt);
}

TEST_F(ActionIconTest, ThePictureIsOneImageLoadedAgainWhenTheKindChanges)
{
    const auto icon = newIcon();
    const QImage unused = icon->IconImage();
    // QImage copies share a cache key, while a second load would get a new key even for equal
    // pixels. Equal keys therefore prove that the picture was kept.
    EXPECT_EQ(icon->IconImage().cacheKey(), unused.cacheKey()) << "loaded once";
    icon->SetIconType(IconVisualTypes::SecurityCamera);
    const QImage camera = icon->IconImage();
    EXPECT_NE(camera.cacheKey(), unused.cacheKey());
    // The pixels are compared too, because loading the same picture twice would also change the
    // key.
    EXPECT_NE(camera, unused);
}

TEST_F(ActionIconTest, ANewIconHasAnActionOfTheTouchStationDefaultDevice)
{
    const auto icon = newIcon();
    ASSERT_TRUE(icon->LiveAction());
    EXPECT_TRUE(touchDevice->Actions().contains(icon->LiveAction()));
    // An icon without a panel has no way to reach a system and its default devices, so its action
    // stays null.
    EXPECT_EQ(ActionIcon().LiveAction(), nullptr) << "without a panel";
}

TEST_F(ActionIconTest, TheZoneGroupIsTheFirstOfTheAction)
{
    root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(5, QStringLiteral("Hall")));
    const auto hall = root->ZoneGroupStore.at(0);
    const auto icon = newIcon();
    EXPECT_EQ(icon->ZoneGroup(), nullptr);
    icon->SetZoneGroup(hall);
    EXPECT_EQ(icon->ZoneGroup(), hall);
    // The action stores only the ID 5, while the icon hands back the group object itself.
    EXPECT_EQ(icon->LiveAction()->ZoneGroupIDs().items(), QList<qint32>{5});
    // Null empties the action's ID list; no placeholder ID stays behind.
    icon->SetZoneGroup(nullptr);
    EXPECT_TRUE(icon->LiveAction()->ZoneGroupIDs().isEmpty());
}

TEST_F(ActionIconTest, TextsNameThePanelAndTheCaption)
{
    const auto icon = newIcon();
    icon->SetCaption(QStringLiteral("Lobby"));
    // The display string uses the panel's ID 4 and leaves the caption out, so it ends in a space.
    // Only ToString shows the caption.
    EXPECT_EQ(icon->DisplayString(), QStringLiteral("Icon Panel 4: Icon "));
    EXPECT_EQ(icon->ToString(), QStringLiteral("Lobby Icon"));
}

TEST_F(ActionIconTest, TheRecordCarriesTheIconAndThePanelsColour)
{
    root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(5, QStringLiteral("Hall")));
    const auto icon = newIcon();
    icon->SetIconType(IconVisualTypes::SecurityCamera);
    icon->SetCaption(QStringLiteral("Gate"));
    icon->SetTargetUrl(QStringLiteral("rtsp://10.0.0.9/feed"));
    icon->SetRefreshMs(500);
    icon->SetWidth(96);
    icon->SetHeight(78);
    icon->SetZoneGroup(root->ZoneGroupStore.at(0));
    // The colour is set on the panel after the icon is complete, yet it must reach the icon's
    // record. The text puts alpha first: 10, 20, 30 become 0A, 14, 1E behind FF.
    panel->SetIconTextColor(QColor(10, 20, 30));

    Record record;
    icon->ApplyToModel(record);
    EXPECT_EQ(record.ActionID, icon->LiveAction()->ID());
    EXPECT_EQ(record.IconUrl, QStringLiteral("Security Camera Feed Icon.png"));
    EXPECT_EQ(record.ZoneId, 5);
    EXPECT_EQ(record.IconTextColor, QStringLiteral("#FF0A141E"));

    const auto other = newIcon();
    // The second icon starts with an action of its own. Reading the record replaces it with the
    // action of the recorded ID, so both icons then share one action, unlike a clone.
    other->ParseModel(record);
    EXPECT_EQ(other->LiveAction(), icon->LiveAction());
    Record back;
    other->ApplyToModel(back);
    // Comparing whole records also covers the caption, address, interval and size, which are not
    // checked one by one above.
    EXPECT_TRUE(TestSupport::RecordsEqual(back, record));
}

TEST_F(ActionIconTest, ARecordedActionIdThatMatchesNoActionLeavesTheIconWithout)
{
    const auto icon = newIcon();
    Record record;
    record.ActionID = 999;
    // The interval is limited to 65535. Cutting 70000 down to sixteen bits would give 4464
    // instead.
    record.RefreshMs = 70000;
    icon->ParseModel(record);
    EXPECT_EQ(icon->LiveAction(), nullptr);
    EXPECT_EQ(icon->RefreshMs(), 65535) << "kept at the largest interval";
    Record back;
    // Writing has to cope with a null action: the action ID and the zone ID are both left unset.
    icon->ApplyToModel(back);
    EXPECT_EQ(back.ActionID, std::nullopt);
    EXPECT_EQ(back.ZoneId, std::nullopt);
}

TEST_F(ActionIconTest, ACopyBelongsToItsPanelWithAnActionOfItsOwn)
{
    root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(5, QStringLiteral("Hall")));
    const auto icon = newIcon();
    icon->SetIconType(IconVisualTypes::SecurityCamera);
    icon->SetCaption(QStringLiteral("Gate"));
    icon->SetRefreshMs(250);
    icon->SetZoneGroup(root->ZoneGroupStore.at(0));
    icon->SetIsSelected(true);
    // Declared before the copy so that it outlives it, since the copy points back to this panel.
    TouchMicTemplateIconPanel otherPanel(otherPage.get());
    otherPanel.SetIconTextColor(Qt::red);

    const auto copy = icon->Clone(&otherPanel);
    EXPECT_EQ(copy->Parent(), &otherPanel);
    EXPECT_EQ(copy->IconTextColor(), QColor(Qt::red));
    // With a shared action, a new zone group on the copy would also change the source. The group
    // itself is the same object in both.
    EXPECT_NE(copy->LiveAction(), icon->LiveAction());
    EXPECT_EQ(copy->Caption(), QStringLiteral("Gate"));
    EXPECT_EQ(copy->RefreshMs(), 250);
    EXPECT_EQ(copy->ZoneGroup(), icon->ZoneGroup());
    EXPECT_FALSE(copy->IsSelected());
}

} // namespace
} // namespace TouchTests
