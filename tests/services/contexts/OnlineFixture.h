#pragma once
// An online context on the test controller: a started fake (with its hubs), console settings with
// a short transfer time-out, the error and status texts sent while a test runs, and roots with or
// without a local controller.

#include "config/controllers/ILocalMorvController.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextFixture.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"
#include "support/FakeSettings.h"

#include <QCoreApplication>
#include <QTest>

namespace TestSupport {

class OnlineFixture : public ContextFixture {
protected:
    OnlineFixture()
    {
        controller.start();
        GUI::Messages::RegisterStatusHandler(&m_statusReceiver, [this](const QString& text) { statuses.append(text); });
    }

    /// The controller's address as the context takes it.
    static QString addressText(const FakeController& fake) { return QStringLiteral("127.0.0.1:%1").arg(fake.port()); }

    /// A root as a new system has it: with its local controller (system number `systemNumber`).
    std::shared_ptr<ConfigurationObjects::Morv> rootWithLocal(qint32 systemNumber = 1)
    {
        auto offline = contextFor();
        awaitTask(offline->LoadBaseDataAsync(), std::chrono::seconds(30));
        auto root = offline->ConfigSystem();
        root->LocalSystem()->SetSystemNumber(systemNumber);
        return root;
    }
    /// An online context on `controller`; without `withLocal` its root has no local controller.
    std::unique_ptr<Repositories::ConnectedMorvContext> online(bool withLocal = false)
    {
        auto root = withLocal ? rootWithLocal() : std::make_shared<ConfigurationObjects::Morv>();
        auto context = std::make_unique<Repositories::ConnectedMorvContext>(root);
        context->SetIpAddress(addressText(controller));
        context->SetDisplayString(QStringLiteral("Hall"));
        return context;
    }
    /// The texts as one line, for comparisons that print readably.
    static std::string joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }
    /// Lets queued work run for a while.
    static void pump(int ms = 20) { QTest::qWait(ms); }

    FakeSettings settings{400};
    FakeController controller;
    QStringList statuses;

private:
    QObject m_statusReceiver;
};

} // namespace TestSupport
