// The visual alerts page against the test controller: images added with and without a category
// (the new row's description opens for typing), removed after the question, a picture uploaded in
// chunks and fetched back into the first image of its name, a failed upload that leaves the image
// as it was, the grid off while an upload runs, the picker's file types, a preview, and each row
// in view with buttons for its own image as the grid scrolls. Picture: visual-alerts.png.

#include "config/actions/AlertImage.h"
#include "config/actions/AlertImageCategory.h"
#include "config/root/Morv.h"
#include "services/contexts/ContextShell.h"
#include "support/OnlineFixture.h"
#include "support/PngBytes.h"
#include "platform/ContentDialog.h"
#include "support/ScriptedDialogHost.h"
#include "ui/pages/configuration/PageFixture.h"
#include "support/ScriptedShell.h"
#include "support/Screenshots.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/VisualAlerts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::AlertImage;
using ConfigurationObjects::AlertImageCategory;
using Platform::ContentDialogResult;
using TestSupport::FakeController;
using TestSupport::waitUntil;
using Views::Configuration::VisualAlerts;

// Runs the page against a fake controller that records uploads and SOAP calls and can be given
// replies, so both ends of a transfer can be checked. Images are put into the root, a category is
// selected in the page's list, and the grid then shows that category's images. Button handlers are
// called directly and start work that goes on in the event loop, so tests pump or wait before they
// look. Questions and file pickers are answered from scripts that must be set before the handler
// is called.
QByteArray base64(const QByteArray& bytes) { return bytes.toBase64(); }

// Members are initialised in the order they are declared, and several read an earlier one: the
// context comes from the online fixture, the root from the context. The page is last, so it is
// destroyed first, while the context, root and pickers it works with still exist.
class VisualAlertsTest : public TestSupport::OnlineFixture {
protected:
    VisualAlertsTest()
    {
        // By now keptHost already holds the previous host, because member initialisers run before
        // the constructor's body. The destructor puts that host back for the tests that follow.
        GUI::Messages::SetDialogHost(host);
        auto shell = std::make_shared<Repositories::ContextShell>();
        shell->Pickers = pickers;
        context->SetShell(shell);
        // Position 0 is Evacuation and 1 is Weather. Tests use the same number for the category of
        // an image and for the row selected in the page's category list.
        for (const char* name : {"Evacuation", "Weather"}) {
            auto category = std::make_shared<AlertImageCategory>(root.get());
            category->SetName(QString::fromLatin1(name));
            root->AddAlertImageCategory(category);
            categories.append(category);
        }
        page.resize(1000, 500);
        // Comes after the shell and categories are in place, so the page finds both when it takes
        // the context.
        page.ApplyContext(context);
        pump();
    }
    ~VisualAlertsTest() override { GUI::Messages::SetDialogHost(keptHost); }

    // The category is a position in the fixture's list, not an ID; a negative one leaves the image
    // without a category. The fields are set before the image joins the root, so the page first
    // meets it complete.
    std::shared_ptr<AlertImage> addImage(const QString& description, int category, const QString& fileName)
    {
        auto image = std::make_shared<AlertImage>(root.get());
        image->SetDescription(description);
        image->SetCategoryID(category >= 0 ? std::optional<qint32>(categories[category]->ID()) : std::nullopt);
        image->SetFileName(fileName);
        root->AddAlertImage(image);
        return image;
    }
    // Writes a one-colour picture into the temporary folder and returns its path. QImage picks the
    // format from the name's suffix, so the name needs one it can write.
    QString pictureFile(const QString& name, Qt::GlobalColor colour, int side = 64)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    /// Starts an upload for `image` and waits until the grid is back.
    void upload(const std::shared_ptr<AlertImage>& image, const QString& path)
    {
        pickers->Answers = {path};
        page.btnBrowseForImage_Click(image);
        // The grid must first be seen switched off. Waiting only for it to be on could succeed
        // before the upload had begun.
        ASSERT_TRUE(waitUntil([&] { return !page.GrdAlertImages()->isEnabled(); }, 2s)) << "the grid is off meanwhile";
        EXPECT_TRUE(image->IsLoading());
        ASSERT_TRUE(waitUntil([&] { return page.GrdAlertImages()->isEnabled(); }, 10s));
        // Time for work that follows the grid's return. A failed check in this helper leaves the
        // helper only, so the calling test goes on.
        pump(100);
    }

    std::unique_ptr<Repositories::ConnectedMorvContext> owned = online();
    // Takes the context over from the unique pointer, which is empty from here on; the page and
    // the root below use this shared one.
    std::shared_ptr<Repositories::ConnectedMorvContext> context{std::move(owned)};
    std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    std::shared_ptr<PageTests::DialogHost> host = std::make_shared<PageTests::DialogHost>();
    std::shared_ptr<Platform::IContentDialogHost> keptHost = GUI::Messages::DialogHost();
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    QList<std::shared_ptr<AlertImageCategory>> categories;
    QTemporaryDir folder;
    VisualAlerts page;
};

TEST_F(VisualAlertsTest, TheGridListsTheSelectedCategorysImagesAndANewOneOpensForTyping)
{
    const auto exit = addImage("Exit left", 0, "exit.png");
    addImage("Storm", 1, "storm.png");
    const auto alsoEvacuation = addImage("Exit right", 0, "right.png");
    EXPECT_FALSE(page.GrpAlertCategories()->isVisibleTo(&page)) << "no category selected";

    // Without a category the image is made, but it belongs to no list shown.
    page.btnAddAlertImage_Click();
    // Three images were added above, so the one without a category is the fourth, at index 3, and
    // the next one made is at index 4.
    ASSERT_EQ(root->AlertImages().size(), 4);
    EXPECT_EQ(root->AlertImages().at(3)->CategoryID(), std::nullopt);

    page.LbAlertImageCategories()->setCurrentRow(0);
    EXPECT_TRUE(page.GrpAlertCategories()->isVisibleTo(&page));
    // The list keeps the root's order and leaves out Storm, which belongs to the other category.
    EXPECT_EQ(page.ShownImages(), (QList<VisualAlerts::ImagePtr>{exit, alsoEvacuation}));

    page.show();
    page.btnAddAlertImage_Click();
    const auto added = std::dynamic_pointer_cast<AlertImage>(root->AlertImages().at(4));
    EXPECT_EQ(added->CategoryID(), categories[0]->ID());
    EXPECT_EQ(page.ShownImages().last(), added);
    // The editor opens after the click handler has returned, so the test waits for a line edit to
    // appear in the viewport.
    ASSERT_TRUE(waitUntil([&] { return !page.GrdAlertImages()->viewport()->findChildren<QLineEdit*>().isEmpty(); }, 2s))
        << "the description cell is being edited";
    // Two images of this category come before the new one, so it stands in row 2.
    EXPECT_EQ(page.GrdAlertImages()->currentIndex().row(), 2);
    EXPECT_EQ(page.GrdAlertImages()->currentIndex().column(), VisualAlerts::DescriptionColumn);
    EXPECT_EQ(page.GrdAlertImages()->SelectedItem().Object, added.get());
    TestSupport::saveScreenshot(page, "visual-alerts");

    // Removal asks first; no keeps the image.
    page.GrdAlertImages()->selectRow(0);
    // The first question is declined, the second confirmed. Declining leaves row 0 selected, so
    // the second click is about the same image.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    page.btnRemoveAlertImage_Click();
    pump(50);
    EXPECT_TRUE(root->AlertImages().contains(exit));
    page.btnRemoveAlertImage_Click();
    pump(50);
    EXPECT_FALSE(root->AlertImages().contains(exit));
    EXPECT_EQ(page.ShownImages(), (QList<VisualAlerts::ImagePtr>{alsoEvacuation, added}));
    // The test's own pointer keeps the removed image alive, so its display string can still be
    // read.
    EXPECT_EQ(host->Shown.last().Content, "Are you sure you wish to delete " + exit->DisplayString() + "?");
}

TEST_F(VisualAlertsTest, AnUploadedPictureIsFetchedBackIntoTheFirstImageOfItsName)
{
    const auto target = addImage("Exit", 0, "old.png");
    // Already bears the name of the file to be uploaded, but comes second in the root's list and
    // in another category.
    const auto sameName = addImage("Exit too", 1, "exit.png");
    target->SetImageSource(QImage(2, 2, QImage::Format_RGB32));
    page.LbAlertImageCategories()->setCurrentRow(0);
    const QByteArray fetched = TestSupport::PngBytes(Qt::green);
    // The controller is told to return a green picture although a red one is sent. Green in the
    // image therefore proves that it was fetched and not taken from the local file.
    controller.setSoapResult(QStringLiteral("GetHostedImage"), base64(fetched));
    const QString path = pictureFile("exit.png", Qt::red, 64);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sent = file.readAll();

    upload(target, path);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_TRUE(statuses.contains("Upload complete"));
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("alert:exit.png")), sent);
    // Chunks hold up to 4096 bytes and the division rounds up: 4096 bytes need (4096 + 4095) /
    // 4096 = 1 call, 4097 bytes need 2.
    EXPECT_EQ(controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).size(), (sent.size() + 4095) / 4096);
    EXPECT_EQ(target->FileName(), "exit.png");
    EXPECT_FALSE(target->IsLoading());
    EXPECT_EQ(page.CurrentImageOwner(), nullptr);
    // Two images now name the file: the first of the root's list gets the picture, the other not.
    ASSERT_TRUE(waitUntil([&] { return target->ImageSource().size() == QSize(4, 4); }, 5s));
    pump(50);
    EXPECT_EQ(target->ImageSource().pixelColor(0, 0), QColor(Qt::green)) << "the picture as the controller holds it";
    EXPECT_TRUE(sameName->ImageSource().isNull());
    ASSERT_EQ(pickers->Opens.size(), 1);
    // The extensions of all offered file types are joined into one list, so the check covers their
    // order but not how they are grouped.
    QStringList offered;
    for (const auto& type : pickers->Opens[0])
        offered += type.Extensions;
    EXPECT_EQ(offered, (QStringList{".jpg", ".png", ".bmp", ".tif"})) << "no GIF";
}

TEST_F(VisualAlertsTest, AFailedUploadLeavesTheImageAsItWas)
{
    const auto image = addImage("Exit", 0, "old.png");
    QImage shown(3, 3, QImage::Format_RGB32);
    shown.fill(Qt::blue);
    image->SetImageSource(shown);
    // Cleared after the setup, so that a dirty mark at the end could only come from the failed
    // upload.
    image->MarkClean();
    page.LbAlertImageCategories()->setCurrentRow(0);
    // Only the closing call is made to fail. The file name and picture must therefore not change
    // before that call has succeeded.
    controller.queueSoapResults(QStringLiteral("EndAlertImageUpload"), {FakeController::genericResponse(false, QStringLiteral("Disk full"))});

    upload(image, pictureFile("exit.png", Qt::red));

    // Comparing the whole list also rules out a second message for the same failure.
    EXPECT_EQ(errors, (QStringList{"Error: Error in final image upload"}));
    EXPECT_FALSE(statuses.contains("Upload complete"));
    EXPECT_EQ(image->FileName(), "old.png") << "no file the controller lacks is named";
    EXPECT_FALSE(controller.uploadedFiles().contains(QStringLiteral("alert:exit.png")));
    EXPECT_EQ(image->ImageSource().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(image->IsLoading());
    EXPECT_FALSE(image->IsDirty());
    EXPECT_TRUE(page.GrdAlertImages()->isEnabled());

    // A cancelled picker starts nothing.
    pickers->Answers = {std::nullopt};
    page.btnBrowseForImage_Click(image);
    // Gives an upload started by mistake time to show itself before the checks.
    pump(50);
    EXPECT_TRUE(page.GrdAlertImages()->isEnabled());
    EXPECT_FALSE(image->IsLoading());
}

TEST_F(VisualAlertsTest, EachRowInViewHasButtonsForItsOwnImage)
{
    // More rows than the grid shows at once.
    constexpr int count = 60;
    // Numbers are padded to two digits, so row 5 is "Image 05"; the expected titles below are
    // built the same way.
    for (int i = 0; i < count; ++i)
        addImage(QStringLiteral("Image %1").arg(i, 2, 10, QLatin1Char('0')), 0, QStringLiteral("i%1.png").arg(i));
    addImage("Elsewhere", 1, "other.png");
    page.show();
    page.LbAlertImageCategories()->setCurrentRow(0);
    pump();
    auto* grid = page.GrdAlertImages();
    ASSERT_EQ(grid->model()->rowCount(), count);
    // What the row's preview button opens: the title of the preview.
    const auto previewOfRow = [&](int row) -> std::string {
        // The buttons sit in a widget laid over column 3. A row that has none gives null, reported
        // as a text of its own so that the failure names the cause.
        QWidget* cell = grid->indexWidget(grid->model()->index(row, 3));
        auto* preview = cell ? cell->findChild<QPushButton*>(QStringLiteral("BtnPreview")) : nullptr;
        if (!preview)
            return "no buttons";
        // Emptied before each click, so entry 0 is the title this click produced. If no dialog
        // opens, value(0) gives an empty text and the comparison fails.
        host->Dialogs.clear();
        preview->click();
        pump(10);
        return host->Dialogs.value(0).toStdString();
    };
    // Every row the user sees, the one cut off at the bottom among them.
    const auto expectRowsInView = [&](int from, const char* when) {
        // The row under the viewport's last pixel, which may be cut off. rowAt gives -1 where
        // there is no row, and the check that last is greater than from then fails.
        const int last = grid->rowAt(grid->viewport()->height() - 1);
        ASSERT_EQ(grid->rowAt(0), from) << when;
        ASSERT_GT(last, from) << when;
        for (int row = from; row <= last; ++row)
            EXPECT_EQ(previewOfRow(row), QStringLiteral("Image %1").arg(row, 2, 10, QLatin1Char('0')).toStdString()) << when;
    };
    expectRowsInView(0, "at first");
    grid->scrollToBottom();
    pump();
    EXPECT_EQ(previewOfRow(count - 1), "Image 59");
    // Puts row 30 at the top edge, which the helper requires of its first argument.
    grid->scrollTo(grid->model()->index(30, 0), QAbstractItemView::PositionAtTop);
    pump();
    expectRowsInView(30, "scrolled to the middle");

    // Row 0 now stands for another image. Buttons still bound to the former row would open "Image
    // 00" here.
    page.LbAlertImageCategories()->setCurrentRow(1);
    pump();
    EXPECT_EQ(previewOfRow(0), "Elsewhere");
    page.LbAlertImageCategories()->setCurrentRow(0);
    pump();
    grid->scrollToTop();
    pump();
    expectRowsInView(0, "back on the first category");
    // Measured before the page grows, so the check after the resize proves that new rows came into
    // view without any scrolling.
    const int lastBefore = grid->rowAt(grid->viewport()->height() - 1);
    page.resize(1000, 900);
    pump();
    ASSERT_GT(grid->rowAt(grid->viewport()->height() - 1), lastBefore) << "a taller page shows more rows";
    expectRowsInView(0, "on a taller page");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

TEST_F(VisualAlertsTest, APreviewShowsThePictureWithOkAsTheDefault)
{
    const auto image = addImage("Exit", 0, "exit.png");
    // Unequal sides make a scaled or turned preview show up as a different size.
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    image->SetImageSource(picture);
    // Stays empty if no dialog opens or it has no such label, and the size check at the end then
    // fails.
    std::optional<QSize> shown;
    host->OnDialog = [&](Platform::IContentDialog& dialog) {
        // Casting to a reference throws when the dialog is of another type, so the checks below
        // cannot be skipped unnoticed.
        auto& content = dynamic_cast<Platform::ContentDialog&>(dialog);
        EXPECT_EQ(content.PrimaryButtonText(), "OK");
        EXPECT_EQ(content.DefaultButton(), Platform::ContentDialogButton::Primary);
        EXPECT_EQ(content.SecondaryButtonText(), QString());
        if (auto* label = content.findChild<QLabel*>(QStringLiteral("PreviewImage")))
            shown = label->pixmap().size();
        return ContentDialogResult::Primary;
    };
    page.BtnPreview_Click(image);
    pump(50);
    EXPECT_EQ(host->Dialogs.size(), 1);
    EXPECT_EQ(shown, QSize(5, 3));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
