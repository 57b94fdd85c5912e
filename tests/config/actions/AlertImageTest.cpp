#include "config/actions/AlertImage.h"

#include "EntityFakes.h"
#include "config/actions/AlertImageCategory.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"
#include "support/TaskWait.h"

#include <QBuffer>

#include <gtest/gtest.h>

using ConfigurationObjects::AlertImage;
using ConfigurationObjects::AlertImageCategory;

namespace {

class AlertImageTest : public ::testing::Test {
protected:
    AlertImageTest()
    {
        for (qint32 id : {1, 2}) {
            auto category = std::make_shared<AlertImageCategory>(root.get());
            category->SetID(id);
            category->SetName(QStringLiteral("Slot %1").arg(id));
            root->AlertImageCategoryStore.Append(category);
        }
    }
    std::shared_ptr<AlertImage> add(qint32 id = -1)
    {
        auto image = std::make_shared<AlertImage>(root.get());
        if (id != -1)
            image->SetID(id);
        root->AlertImageStore.Append(image);
        return image;
    }
    static QString failure(AlertImage& image)
    {
        const auto result = AlertImage::ValidateImage(image);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(AlertImageTest, IdsAreAllocatedOnceFromTheRoot)
{
    add(4);
    auto image = add();
    EXPECT_EQ(image->ID(), 5);
    EXPECT_EQ(image->ID(), 5);
    EXPECT_EQ(image->DisplayString(), QStringLiteral("#  5"));

    auto category = std::make_shared<AlertImageCategory>(root.get());
    root->AlertImageCategoryStore.Append(category);
    EXPECT_EQ(category->ID(), 3);
    EXPECT_EQ(category->DisplayString(), QStringLiteral("3: "));
    category->SetID(8);
    EXPECT_TRUE(category->CanHaveAlertImages());
    category->SetID(9);
    EXPECT_FALSE(category->CanHaveAlertImages());
}

TEST_F(AlertImageTest, AddressesUseTheBareEncodedFileName)
{
    auto image = add(1);
    EXPECT_TRUE(image->ImageUri().isEmpty());
    EXPECT_TRUE(image->ClientUri().toString().endsWith(QStringLiteral("Images/")));
    EXPECT_EQ(image->HostAbsoluteAddress(), QStringLiteral("127.0.0.1"));

    root->Local = std::make_shared<EntityFakes::FakeController>(1, QStringLiteral("Local"), QStringLiteral("10.0.0.5"));
    image->SetFileName(QStringLiteral("../../secret/fire exit#1.png"));
    EXPECT_EQ(image->FileName(), QStringLiteral("fire exit#1.png"));
    EXPECT_EQ(image->ImageUri().toString(QUrl::FullyEncoded), QStringLiteral("http://10.0.0.5/ClientImages/fire%20exit%231.png"));
    EXPECT_EQ(image->ClientUri().toString(QUrl::FullyEncoded), QStringLiteral("https://10.0.0.5/Orn/Images/fire%20exit%231.png"));

    image->SetClientUri(QUrl(QStringLiteral("https://10.0.0.5/Orn/Images/stairs%20up.png")));
    EXPECT_EQ(image->FileName(), QStringLiteral("stairs up.png"));
}

TEST_F(AlertImageTest, ValidationNeedsAFileAndAKnownCategory)
{
    auto image = add(1);
    EXPECT_EQ(failure(*image), QStringLiteral("Must provide a path"));
    image->SetFileName(QStringLiteral("a.png"));
    EXPECT_EQ(failure(*image), QStringLiteral("Must provide a category"));
    image->SetCategoryID(7);
    EXPECT_EQ(failure(*image), QStringLiteral("Must provide a category"));
    image->SetCategory(root->AlertImageCategoryStore.at(1));
    EXPECT_EQ(image->CategoryID(), 2);
    EXPECT_EQ(failure(*image), QString());
}

TEST_F(AlertImageTest, APictureNeverMakesTheImageChanged)
{
    auto image = add(1);
    image->SetFileName(QStringLiteral("a.png"));
    image->MarkClean();

    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    image->SetIsLoading(true);
    TestSupport::waitFor(image->LoadImageBytesAsync(bytes));
    image->SetIsLoading(false);
    EXPECT_FALSE(image->ImageSource().isNull());
    EXPECT_FALSE(image->IsDirty());

    EXPECT_THROW(TestSupport::waitFor(image->LoadImageBytesAsync(QByteArray("not a picture"))), std::exception);
    EXPECT_FALSE(image->ImageSource().isNull()) << "a failed decode keeps the picture";

    image->SetFileName(QStringLiteral("b.png"));
    EXPECT_TRUE(image->ImageSource().isNull()) << "a new file forgets the picture";
}

TEST_F(AlertImageTest, ARecordRoundTripsWithTheBareFileName)
{
    Model::AlertImage record;
    record.ID = 3;
    record.CategoryID = 2;
    record.Description = QStringLiteral("Exit");
    record.ImageUri = QStringLiteral("C:\\Images\\exit.png");
    auto image = std::make_shared<AlertImage>(root.get());
    image->ParseModel(record);
    Model::AlertImage written;
    image->ApplyToModel(written);
    record.ImageUri = QStringLiteral("exit.png");
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));

    Model::AlertImageCategory category;
    category.ID = 4;
    category.Name = QStringLiteral("Lobby");
    AlertImageCategory parsed(root.get());
    parsed.ParseModel(category);
    Model::AlertImageCategory categoryWritten;
    parsed.ApplyToModel(categoryWritten);
    EXPECT_TRUE(TestSupport::RecordsEqual(category, categoryWritten));
}

TEST_F(AlertImageTest, CancelRestoresEveryEditedProperty)
{
    auto image = add(3);
    image->SetCategoryID(1);
    image->SetDescription(QStringLiteral("Exit"));
    image->SetFileName(QStringLiteral("exit.png"));
    Model::AlertImage before;
    image->ApplyToModel(before);

    image->BeginEdit();
    image->SetID(30);
    image->SetCategoryID(2);
    image->SetDescription(QStringLiteral("Other"));
    image->SetFileName(QStringLiteral("other.png"));
    image->SetIsLoading(true);
    image->CancelEdit();

    Model::AlertImage after;
    image->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));
    EXPECT_FALSE(image->IsLoading());
}

} // namespace
