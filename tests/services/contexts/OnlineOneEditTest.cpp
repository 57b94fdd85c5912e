// One edit sends one change: a site loaded from the controller, edited in one field and saved,
// tells the controller about that object alone; what the load had to repair is repaired at load,
// where the user sees it, and never at the save.
#include "services/contexts/SaveFixture.h"

#include "config/actions/ZoneGroup.h"
#include "config/root/Morv.h"
#include "support/AsTheControllerSendsIt.h"

namespace {

using namespace std::chrono_literals;
using Repositories::ConnectedMorvContext;

class OnlineOneEditTest : public TestSupport::SaveFixture {
protected:
    /// The change commands the save sent, without the one every save ends with.
    QStringList changeCommands() const
    {
        QStringList changes = commands();
        changes.removeAll(QStringLiteral("<SendAllConfig />"));
        return changes;
    }
    static qsizetype membersOf(ConfigurationObjects::Morv& root, qsizetype group)
    {
        return root.ZoneGroups().at(group)->ZoneNumbers().size();
    }
};

// The fixture site as the controller keeps it: only the edited zone group goes out as changed,
// and no member of any zone group moves at the save, refused or not.
TEST_F(OnlineOneEditTest, EditingOneZoneGroupSendsThatZoneGroupAlone)
{
    const Model::Morv site = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build());
    auto context = loadedOnline(site);
    const auto root = context->ConfigSystem();
    ASSERT_FALSE(root->ZoneGroups().isEmpty());
    QList<qsizetype> members;
    for (qsizetype i = 0; i < root->ZoneGroups().size(); ++i)
        members.append(membersOf(*root, i));
    EXPECT_FALSE(context->HasUnsavedChanges()) << root->GetDirtyObjects().size() << " changed objects after the load";

    root->ZoneGroups().at(0)->SetDescription(QStringLiteral("Renamed"));
    const auto dirty = root->GetDirtyObjects();
    const auto result = TestSupport::awaitTask(context->PerformSaveAsync(), 30s);
    drain();
    ASSERT_TRUE(result.Success) << result.Message.value_or(QString()).toStdString();

    const QStringList changes = changeCommands();
    ASSERT_EQ(changes.size(), 1) << joined(changes) << " (" << dirty.size() << " dirty before the save)";
    EXPECT_TRUE(changes.first().contains(QLatin1String("<zonegroup id=\"1\">"))) << changes.first().toStdString();
    EXPECT_TRUE(changes.first().contains(QLatin1String("Renamed"))) << changes.first().toStdString();
    for (qsizetype i = 0; i < root->ZoneGroups().size(); ++i)
        EXPECT_EQ(membersOf(*root, i), members.at(i)) << "zone group " << i;
}

// A site the controller holds with references the console drops (zone groups naming zones that
// no device has): the load drops them at once, the grid shows it, and they are pending changes.
TEST_F(OnlineOneEditTest, WhatTheLoadRepairsIsAChangeBeforeTheSave)
{
    Model::Morv site = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build());
    ASSERT_TRUE(site.ZoneGroups && !site.ZoneGroups->isEmpty());
    Model::ZoneGroup& first = (*site.ZoneGroups)[0];
    const qsizetype stored = first.ZoneNumbers ? first.ZoneNumbers->size() : 0;
    first.ZoneNumbers = first.ZoneNumbers.value_or(QList<qint32>{}) << 999999;
    auto context = loadedOnline(site);
    const auto root = context->ConfigSystem();
    EXPECT_EQ(membersOf(*root, 0), stored);
    EXPECT_TRUE(context->HasUnsavedChanges());
    const auto dirty = root->GetDirtyObjects();
    EXPECT_TRUE(dirty.contains(std::dynamic_pointer_cast<GUI::IQivViewModelBase>(root->ZoneGroups().at(0))));
}

} // namespace
