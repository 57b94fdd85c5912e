#include "ui/control/users/Authorization.h"

#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/control/users/UserPermissionsViewModel.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct AuthorizationPageTest : ::testing::Test {
    QObject receiver;
    QStringList errors;
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context =
        std::make_shared<TestSupport::FakeConnectedMorvContext>(std::make_shared<ConfigurationObjects::Morv>());
    Views::Control::Authorization page;

    void SetUp() override
    {
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        DomainServices::UserPermissions read;
        read.RoleMembership = QList<DomainServices::UserOrGroupPermission>{
            {QList<DomainServices::PermissionEntry>{{"WQR Advanced Users", true}, {"WQR Installers", true}}, QStringLiteral("admin")},
            {QList<DomainServices::PermissionEntry>{{"WQR Users", true}, {"OMBRA View", true}}, QStringLiteral("ops")},
        };
        context->Auth().Permissions = read;
        page.resize(700, 300);
    }
};

TEST_F(AuthorizationPageTest, ShowsTheTableAndReportsARefusedSave)
{
    context->SignIn("admin", {"WQR Advanced Users", "WQR Installers"});
    page.ApplyContext(context);
    ASSERT_TRUE(page.DataContext());
    EXPECT_EQ(page.Grid().model()->rowCount(), 2);
    EXPECT_TRUE(page.SaveButton().isEnabled());
    page.show();
    TestSupport::saveScreenshot(page, QStringLiteral("permissions"));

    QSignalSpy saved(&page, &Views::Control::Authorization::Saved);
    page.SaveButton().click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_FALSE(saved.first().first().toBool());
    TestSupport::waitUntil([&] { return !errors.isEmpty(); });
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error setting user permissions: ")});
}

TEST_F(AuthorizationPageTest, AnOfflineSystemIsRefused)
{
    page.ApplyContext(std::make_shared<Repositories::InMemoryMorvContext>(std::make_shared<ConfigurationObjects::Morv>()));
    TestSupport::waitUntil([&] { return !errors.isEmpty(); });
    EXPECT_FALSE(page.DataContext());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Requires connection")});
}

} // namespace
