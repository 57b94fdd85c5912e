// A whole fixture site loaded into a root as a load does it (the record and its side parts, the
// built-in defaults, the implied devices, then marked clean) and written back.
#include "config/root/Morv.h"
#include "config/root/MorvDefaulter.h"
#include "core/Messages.h"
#include "model/json/Json.h"
#include "support/ConfigurationFixture.h"
#include "support/FirstReadAdditions.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

namespace {

class WholeSiteTest : public ::testing::Test {
protected:
    WholeSiteTest() { GUI::Messages::SetDialogHost(host); }
    ~WholeSiteTest() override { GUI::Messages::SetDialogHost(nullptr); }

    static std::shared_ptr<ConfigurationObjects::Morv> load(const Model::Morv& record)
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->ParseModel(record);
        root->ParseToneScheduleModel(record);
        root->ParseMicPasswordsModel(record);
        root->ParseGroupsModel(record);
        TestSupport::awaitTask(ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get()));
        root->FillOutDevices();
        root->MarkClean();
        return root;
    }
    static Model::Morv written(ConfigurationObjects::Morv& root)
    {
        Model::Morv record;
        root.ApplyToModel(record);
        return record;
    }

    /// The site as the controller's data service carries it.
    Model::Morv site()
    {
        const auto carried = TransferForms::throughJson(ConfigurationFixture::build());
        EXPECT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        return carried.record.value_or(Model::Morv{});
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// Still disabled: the written site differs from the read one in more than the listed first-read
// additions. The first difference is a touch template's HeaderTextColor (absent when read, the
// default white when written); the fixture's actions that name both a device and the touch-station
// input type are also taken for unused touch-station defaults and dropped by the save's clean-up.
// Each needs a decision (an addition to list, or a fault to mend) before this can pass.
TEST_F(WholeSiteTest, DISABLED_ASiteComesBackWithOnlyWhatTheObjectsAdd)
{
    const Model::Morv read = site();
    auto root = load(read);
    Model::Morv back = written(*root);
    TestSupport::StripFirstReadAdditions(back, read);
    EXPECT_TRUE(TestSupport::RecordsEqual(read, back));
}

TEST_F(WholeSiteTest, TheWrittenDocumentIsAFixpoint)
{
    auto first = load(site());
    const Model::Morv once = written(*first);
    auto second = load(once);
    const Model::Morv twice = written(*second);
    EXPECT_TRUE(TestSupport::RecordsEqual(once, twice));
    EXPECT_EQ(Model::Json::Write(once), Model::Json::Write(twice));
}

} // namespace
