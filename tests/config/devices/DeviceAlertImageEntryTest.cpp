// The alert image a sign's screen shows for a category, looked up in the root.
#include "DeviceFixture.h"

#include "config/actions/AlertImage.h"
#include "config/devices/DeviceAlertImageEntry.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::AlertImage;
using ConfigurationObjects::Devices::DeviceAlertImageEntry;

// Entries under test look up everything in the fixture's root, so this class fills the root's
// image store and each test adds the categories it needs.
class DeviceAlertImageEntries : public DeviceFixture {
public:
    // The image joins the store at once, so creation order is the order PotentialImages() lists
    // them in. A category of nullopt gives an image that belongs to no category.
    std::shared_ptr<AlertImage> image(qint32 id, std::optional<qint32> category)
    {
        auto made = std::make_shared<AlertImage>(root.get());
        made->SetID(id);
        made->SetCategoryID(category);
        root->AlertImageStore.Append(made);
        return made;
    }
};

TEST_F(DeviceAlertImageEntries, TheEntryResolvesAndOffersTheImagesOfItsCategory)
{
    const auto fire = image(1, 3);
    image(2, 4);
    image(3, std::nullopt);
    const auto evacuate = image(4, 3);
    const auto category = std::make_shared<TestSupport::FakeAlertImageCategory>(3);
    root->AlertImageCategoryStore.Append(category);

    // Category ID 3 comes before image ID 4. Images 1 and 4 carry category 3, so both are offered
    // and 4 is the resolved one.
    DeviceAlertImageEntry entry(root.get(), 3, 4);
    EXPECT_EQ(entry.Category(), category);
    EXPECT_EQ(entry.Image(), evacuate);
    EXPECT_EQ(entry.PotentialImages(), QList<DeviceAlertImageEntry::ImagePtr>({fire, evacuate})) << "none without category";
    const auto later = image(5, 3);
    EXPECT_EQ(entry.PotentialImages().size(), 3) << "follows the root's images";
    EXPECT_EQ(entry.DisplayString(), QStringLiteral("Alert Image Entry: 3"));

    entry.SetAlertImageID(99);
    EXPECT_EQ(entry.Image(), nullptr);
    EXPECT_EQ(entry.AlertImageID(), 99) << "an unknown ID is kept";
    entry.SetImage(nullptr);
    EXPECT_EQ(entry.AlertImageID(), std::nullopt);
    entry.SetImage(later);
    EXPECT_EQ(entry.AlertImageID(), 5);
    // A cleared category reads as 0, while a cleared image reads as nullopt.
    entry.SetCategory(nullptr);
    EXPECT_EQ(entry.CategoryID(), 0);

    // Only the category needs restoring before the copy, because clearing it left image ID 5 in
    // place.
    entry.SetCategoryID(3);
    const auto copy = entry.Clone();
    EXPECT_EQ(copy->ParentSystem(), root.get());
    EXPECT_EQ(copy->CategoryID(), 3);
    EXPECT_EQ(copy->AlertImageID(), 5);
}

} // namespace
} // namespace DeviceTests
