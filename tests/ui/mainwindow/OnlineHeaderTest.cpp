// The header of a window over an online system on the test controller: its status follows what the
// context's requests find, after the start-up load and the stand-by check as well.
#include "ui/mainwindow/WindowFixture.h"

#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/LoadAnswers.h"
#include "support/Screenshots.h"
#include "support/ZoneFamilyFixtures.h"
#include "ui/mainwindow/MainWindowHeader.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace WindowTest;
using TestSupport::awaitTask;
using TestSupport::waitUntil;

namespace {

const QColor Green(0x08, 0xA5, 0x2D);
const QColor Red(0xD8, 0x24, 0x07);

class OnlineHeader : public WindowFixture {
protected:
    OnlineHeader()
    {
        controller.start();
        TestSupport::AnswerLoadQuietly(controller, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"}}));
        controller.setSoapResult(QStringLiteral("GetSystemTime"), "01/15/2027 09:00:30");
        controller.setDocument(QStringLiteral("versions"), "[]");
        Model::Morv site;
        site.UId = OnlineId;
        site.Controllers = QList<Model::MorvController>{ZoneFamilyFixtures::localController()};
        controller.setConfiguration(Model::Json::Write(site));
        context = std::make_shared<Repositories::ConnectedMorvContext>(std::make_shared<ConfigurationObjects::Morv>());
        context->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        Repositories::ConnectedMorvContext::Timing timing;
        timing.SkerritWait = std::chrono::milliseconds(300);
        context->SetTiming(timing);
        repository->Systems.append(context);
    }
    ~OnlineHeader() override { window.reset(); }

    QString status() const { return window->Header()->LblSystemStatus()->text(); }
    QColor colour() const { return window->Header()->LblSystemStatus()->palette().color(QPalette::WindowText); }

    TestSupport::FakeController controller;
    std::shared_ptr<Repositories::ConnectedMorvContext> context;
};

TEST_F(OnlineHeader, TheStatusSaysOnlineWhileTheControllerAnswers)
{
    open(*context);
    // The stand-by check of a controller that is no stand-by system ends without a message.
    ASSERT_TRUE(waitUntil([&] { return !context->IsCheckingSkerrit(); }, std::chrono::seconds(10)));
    settle();
    EXPECT_EQ(status(), QStringLiteral("(Online)"));
    EXPECT_EQ(colour(), Green);
    window->resize(1100, 720);
    settle();
    TestSupport::saveScreenshot(*window, QStringLiteral("online-header"));

    // A request the controller does not answer, then one it answers.
    controller.failCall(QStringLiteral("/data/versions"), TestSupport::FakeController::Failure::Dropped(false));
    EXPECT_ANY_THROW(awaitTask(context->GetVersionsAsync()));
    settle();
    EXPECT_EQ(status(), QStringLiteral("(Offline)"));
    EXPECT_EQ(colour(), Red);
    controller.clearFailures();
    awaitTask(context->GetVersionsAsync());
    settle();
    EXPECT_EQ(status(), QStringLiteral("(Online)"));
    EXPECT_EQ(colour(), Green);
}

} // namespace
