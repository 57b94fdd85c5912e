// The preview widget over a template: the first redraw is queued, every change of the template, a
// button or the button list redraws at once, a template no longer shown is let go, and clicks
// reach the keys. Pictures: station-preview-buttons.png, station-preview-scrollbox.png.

#include "config/stations/MicM33Colors.h"
#include "support/Screenshots.h"
#include "ui/editors/stations/MicM33PreviewWindow.h"
#include "ui/editors/stations/StationFixture.h"

#include <QTest>

namespace {

using namespace StationTests;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Colors;
using Controls::MicTemplates::MicM33PreviewWindow;
using Controls::MicTemplates::PreviewElement;
using Controls::MicTemplates::PreviewGeometry;
using Controls::MicTemplates::PreviewKey;

// The preview is a member of the derived struct, so it is destroyed before the template, the root
// and the message lists held by the base.
struct MicM33PreviewWindowTest : StationFixture {
    MicM33PreviewWindow preview;
    // The scene is dereferenced unchecked, so the first, queued redraw must have run: call
    // settle() after SetDataContext before using this or click().
    QString text(PreviewElement e) const { return (*preview.Scene())[e].Text; }
    void click(PreviewElement e)
    {
        // The geometry is worked out anew from the current scene for each click, since a key press
        // can change which elements are shown and where they lie.
        const auto g = PreviewGeometry::Of(*preview.Scene());
        QTest::mouseClick(&preview, Qt::LeftButton, {}, g[e].center());
    }
};

TEST_F(MicM33PreviewWindowTest, ChangesRedrawAtOnceAndAnOldTemplateIsLetGo)
{
    const auto first = addButton("All Call");
    addButton("Lobby");
    preview.SetDataContext(micTemplate);
    EXPECT_FALSE(preview.Scene().has_value()) << "the first redraw is queued";
    // This is the one settle() in the test. Every later check follows its change directly, so a
    // redraw that was merely queued would fail it.
    settle();
    ASSERT_TRUE(preview.Scene().has_value());
    EXPECT_EQ(text(PreviewElement::TxtButton1).trimmed(), "All Call");

    first->SetCaption1("Evacuate");
    EXPECT_EQ(text(PreviewElement::TxtButton1).trimmed(), "Evacuate") << "a caption change redraws at once";
    first->SetBackgroundColor(MicM33Colors::GetColor(196));
    EXPECT_EQ((*preview.Scene())[PreviewElement::BrdButton1].Background, first->BackgroundBrush());
    // The button at index 0 goes, so Lobby moves up into its place and the second place becomes
    // hidden.
    micTemplate->RemoveButton(first);
    EXPECT_EQ(text(PreviewElement::TxtButton1).trimmed(), "Lobby") << "a removal redraws at once";
    EXPECT_FALSE((*preview.Scene())[PreviewElement::BrdButton2].Visible);
    const auto added = addButton("Added");
    EXPECT_TRUE((*preview.Scene())[PreviewElement::BrdButton2].Visible);
    // The button joined after the template was set, so this fails if the preview listens just to
    // the buttons it found at the start.
    added->SetCaption1("Renamed");
    EXPECT_EQ(text(PreviewElement::TxtButton2).trimmed(), "Renamed") << "an added button is followed too";

    // Another context: the old template no longer reaches the preview, and its box is closed.
    const auto zones = addButton("Zones");
    addBox(*zones, "Zones", 2);
    // The template now holds Lobby, Renamed and Zones, which puts Zones on the third key.
    preview.Press(PreviewKey::Button3);
    ASSERT_NE(preview.State().CurrentScrollBox(), nullptr);
    micTemplate->RemoveButton(zones);
    // The root is not a template, so it serves as a context of another type: MyTemplate becomes
    // null.
    preview.SetDataContext(root);
    EXPECT_EQ(preview.State().CurrentScrollBox(), nullptr);
    EXPECT_EQ(preview.MyTemplate(), nullptr);
    // A caption change and a list change are both tried, as they reach the preview by different
    // notifications. The last scene stays in place, which is why the old caption can still be
    // read.
    added->SetCaption1("Unseen");
    micTemplate->RemoveButton(added);
    EXPECT_EQ(text(PreviewElement::TxtButton2).trimmed(), "Renamed") << "without a template nothing is redrawn";
}

TEST_F(MicM33PreviewWindowTest, ClicksReachTheKeysAndPictures)
{
    const auto fire = addAction("Fire Page");
    addButton("Fire")->SetButtonAction(fire);
    const auto zones = addButton("Zones");
    auto box = addBox(*zones, "Pick a zone", 6);
    // These buttons bring the count to five, one more than a page holds, so Logout is alone on the
    // second page and the Next key is shown.
    addButton("Paging");
    addButton("Intercom");
    addButton("Logout")->SetIsLogout(true);
    preview.SetDataContext(micTemplate);
    // click() passes scene geometry on as widget coordinates, so the widget takes its preferred
    // size before any clicking.
    preview.resize(preview.sizeHint());
    preview.show();
    settle();
    TestSupport::saveScreenshot(preview, "station-preview-buttons");

    click(PreviewElement::BrdButton1);
    EXPECT_EQ(statuses, QStringList{"This will launch action: " + fire->DisplayString()});
    click(PreviewElement::BrdButton2);
    EXPECT_EQ(preview.State().CurrentScrollBox(), box);
    // The scroll arrows are fields of the geometry and not preview elements, so click() cannot
    // reach them. The geometry is taken after the box opened and is reused for the later arrow
    // clicks.
    const auto g = PreviewGeometry::Of(*preview.Scene());
    QTest::mouseClick(&preview, Qt::LeftButton, {}, g.ScrollDown.center());
    QTest::mouseClick(&preview, Qt::LeftButton, {}, g.ScrollDown.center());
    EXPECT_EQ(preview.State().ScrollSelection(), 2);
    QTest::mouseClick(&preview, Qt::LeftButton, {}, g.ScrollUp.center());
    EXPECT_EQ(preview.State().ScrollSelection(), 1);
    preview.resize(preview.sizeHint());
    TestSupport::saveScreenshot(preview, "station-preview-scrollbox");

    // The box shown is followed: a new title, and items removed under the selection.
    box->SetTitle("Zones");
    EXPECT_EQ(text(PreviewElement::TxtScrollTitle), "Zones");
    // From index 1 the five clicks give 2, 3, 4, 5 and again 5, since index 5 is the last of six
    // items.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(&preview, Qt::LeftButton, {}, g.ScrollDown.center());
    EXPECT_EQ(preview.State().ScrollSelection(), 5);
    // The higher index goes first; removing index 4 first would leave five items and make index 5
    // out of range. Four items remain, so the selection drops from 5 to 3.
    box->RemoveScrollItem(box->ScrollItems().at(5));
    box->RemoveScrollItem(box->ScrollItems().at(4));
    EXPECT_EQ(preview.State().ScrollSelection(), 3) << "kept on the last item left";
    // At index 5 the rows showed items 3 to 6. With four items left they must move back to the
    // top, or the lower rows would be blank.
    EXPECT_EQ(text(PreviewElement::TxtScroll4), "Item 4");
    EXPECT_TRUE((*preview.Scene())[PreviewElement::BrdScroll4].Visible);

    click(PreviewElement::BrdSelect);
    EXPECT_EQ(preview.State().CurrentScrollBox(), nullptr);
    // The single status is the one from the Fire button; Select on an item without an action
    // closes the box and adds none.
    EXPECT_EQ(statuses.size(), 1) << "the item has no action";
    click(PreviewElement::BrdNext);
    // The offset counts buttons, not pages: the second page starts at 4, so its first place shows
    // the fifth button.
    EXPECT_EQ(preview.State().ButtonOffset(), 4);
    EXPECT_EQ(text(PreviewElement::TxtButton1).trimmed(), "Logout");
    click(PreviewElement::BrdPrev);
    EXPECT_EQ(preview.State().ButtonOffset(), 0);
}

} // namespace
