// The add-page dialog over a real template (samples in its orientation and colours, the chosen
// kind, the edited configuration untouched), the touch-page painter's geometry and background, and
// the zone-group selector's primary button. Picture: add-template-page-vertical.png.

#include "config/root/Morv.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "support/FakeZoneGroup.h"
#include "support/PngBytes.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/editors/stations/AddTemplatePageDialog.h"
#include "ui/editors/stations/TouchPagePainter.h"
#include "ui/editors/stations/ZoneGroupSelectorDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::Morv;
using ConfigurationObjects::MicTemplates::Touch::ButtonPage16;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using Controls::MicTemplates::AddTemplatePageDialog;
using Controls::MicTemplates::TouchPagePainter;
using Controls::MicTemplates::ZoneGroupSelectorDialog;

struct TouchTemplateDialogsTest : ::testing::Test {
    std::shared_ptr<Morv> root = std::make_shared<Morv>();
    // Declared after the root because it is built with a raw pointer to it.
    std::shared_ptr<TouchMicTemplate> edited = std::make_shared<TouchMicTemplate>(root.get());
    QObject window;
    QStringList errors;

    void SetUp() override
    {
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&window, [](const QString&) {});
        // Name, orientation and colours are set to recognisable values, so the tests can tell what
        // was taken over from this template.
        edited->SetName("Terminal A");
        edited->SetIsHorizontal(false);
        edited->SetBackgroundColor(QColor(0x20, 0x30, 0x60));
        edited->SetHeaderBackgroundColor(QColor(0xC0, 0x20, 0x20));
        edited->SetHeaderTextColor(QColor(Qt::yellow));
        root->AddTouchMicTemplate(edited);
    }
};

TEST_F(TouchTemplateDialogsTest, TheFourthSampleIsTheSixteenButtonPageAndNothingEditedChanges)
{
    // Both counts are taken before the dialog exists. The dialog lives in the inner block, so they
    // are compared again after it has been built, used and destroyed.
    const auto pagesBefore = edited->Pages().size();
    const auto actionsBefore = root->ActionList().size();
    {
        AddTemplatePageDialog dialog(*edited);
        EXPECT_FALSE(dialog.MicTemplate().IsHorizontal()) << "samples in the template's orientation";
        EXPECT_EQ(dialog.MicTemplate().HeaderBackgroundColor(), edited->HeaderBackgroundColor());
        EXPECT_EQ(dialog.MicTemplate().Name(), "Terminal A");
        ASSERT_EQ(dialog.TemplateTypes().size(), 8);
        // No kind is chosen at first, and the primary button stays disabled until one is, so the
        // dialog cannot be confirmed without a page type.
        EXPECT_EQ(dialog.PageType(), nullptr);
        EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
        for (const auto& sample : dialog.TemplateTypes())
            EXPECT_FALSE(sample->IsHorizontal());

        Platform::ContentDialogHost host;
        // The dialog is shown by a task that ends when it is closed, so the test goes on at once
        // and waits up to two seconds for it to appear.
        auto shown = Helpers::DialogExtensions::ShowSingleAsync(host, dialog);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return dialog.isVisible(); }, 2s));
        dialog.CmbType()->setCurrentRow(3);
        // The chosen kind is given as the page class's Qt meta-object. There is one static
        // meta-object per class, so comparing addresses is enough. Row 3 is the fourth sample.
        EXPECT_EQ(dialog.PageType(), &ButtonPage16::staticMetaObject);
        EXPECT_TRUE(dialog.IsPrimaryButtonEnabled());
        dialog.resize(dialog.sizeHint());
        TestSupport::saveScreenshot(dialog, "add-template-page-vertical");
        // Clearing the selection does not reset the list's current row, so the page type has to
        // follow the selection. Reading currentRow instead would still give the fourth sample
        // here.
        dialog.CmbType()->clearSelection();
        EXPECT_EQ(dialog.PageType(), nullptr);
        EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
        dialog.CmbType()->setCurrentRow(3);
        dialog.PrimaryButton()->click();
        // The click closed the dialog, and its result comes out of the task started above. The
        // task is moved in because it is awaited once.
        EXPECT_EQ(TestSupport::awaitTask(std::move(shown)), Platform::ContentDialogResult::Primary);
    }
    EXPECT_EQ(edited->Pages().size(), pagesBefore);
    EXPECT_EQ(root->ActionList().size(), actionsBefore) << "the samples' actions went to the dialog's own root";
}

TEST_F(TouchTemplateDialogsTest, ThePainterLaysThePanelOutAndFallsBackToTheColour)
{
    // The header takes 56 of the panel's height in both orientations: 800 - 56 leaves 744 for the
    // page when vertical, 480 - 56 leaves 424 when horizontal. The title is inset by 16 on both
    // sides, 480 - 32 = 448.
    const auto vertical = TouchPagePainter::Geometry(false);
    EXPECT_EQ(vertical.Panel, QRect(0, 0, 480, 800));
    EXPECT_EQ(vertical.Header, QRect(0, 0, 480, 56));
    EXPECT_EQ(vertical.PageArea, QRect(0, 56, 480, 744));
    EXPECT_EQ(vertical.Title, QRect(16, 0, 448, 56));
    const auto horizontal = TouchPagePainter::Geometry(true);
    EXPECT_EQ(horizontal.PageArea, QRect(0, 56, 800, 424));
    // An object's position is relative to the page area, so y = 16 becomes 16 + 56 = 72, while x
    // and the size stay the same.
    EXPECT_EQ(TouchPagePainter::ObjectRect(horizontal, 16, 16, 100, 50), QRect(16, 72, 100, 50));

    // Background bytes that do not decode show the background colour.
    auto page = ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage::New<ButtonPage16>(edited.get());
    edited->SetVerticalBackgroundImageBytes(QByteArray("not a picture"));
    // The image has the panel's own size, so pixel positions equal panel positions and the checks
    // below need no scaling.
    const QImage drawn = TouchPagePainter::Render(QSize(480, 800), *edited, *page);
    EXPECT_EQ(QColor(drawn.pixel(4, 796)), edited->BackgroundColor()) << "in the margin";
    // The title ends at x = 16 + 448 = 464, so the pixel at 470 lies in the header but beside the
    // title, where no letter can cover it.
    EXPECT_EQ(QColor(drawn.pixel(470, 4)), edited->HeaderBackgroundColor());

    // A picture that decodes is drawn instead.
    edited->SetVerticalBackgroundImageBytes(TestSupport::PngBytes(Qt::green));
    // The same pixel as before is read, so the change from the background colour to green comes
    // from the picture alone.
    EXPECT_EQ(QColor(TouchPagePainter::Render(QSize(480, 800), *edited, *page).pixel(4, 796)), QColor(Qt::green));
}

TEST_F(TouchTemplateDialogsTest, TheZoneGroupSelectorEnablesItsPrimaryButtonWhileAGroupIsChosen)
{
    ZoneGroupSelectorDialog dialog;
    auto north = std::make_shared<TestSupport::FakeZoneGroup>(1, "North");
    auto south = std::make_shared<TestSupport::FakeZoneGroup>(2, "South");
    dialog.SetZoneGroups({north, south});
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
    EXPECT_EQ(dialog.List()->count(), 2);
    // Rows count from zero, so row 1 is the second group given, South.
    dialog.List()->setCurrentRow(1);
    EXPECT_EQ(dialog.SelectedZoneGroup(), south);
    EXPECT_TRUE(dialog.IsPrimaryButtonEnabled());
    // As in the page dialog, the choice follows the selection: clearing it gives a null group and
    // disables the button again.
    dialog.List()->clearSelection();
    EXPECT_EQ(dialog.SelectedZoneGroup(), nullptr);
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
    // The other direction: a group set in code must enable the button and select its row, as if it
    // had been picked in the list. It starts from a cleared selection, so neither can be left
    // over.
    dialog.SetSelectedZoneGroup(north);
    EXPECT_TRUE(dialog.IsPrimaryButtonEnabled());
    EXPECT_EQ(dialog.List()->currentRow(), 0) << "the list shows a selection made in code";
}

} // namespace
