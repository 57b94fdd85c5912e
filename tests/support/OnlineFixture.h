#pragma once
// An online context on the test controller: a started fake (with its hubs), console settings with
// a short transfer time-out, the error and status texts sent while a test runs, and roots with or
// without a local controller.

#include "config/controllers/ILocalMorvController.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/ContextFixture.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"
#include "support/FakeSettings.h"

#include <QCoreApplication>
#include <QTest>

namespace TestSupport {

class OnlineFixture : public ContextFixture {
protected:
    OnlineFixture();
    ~OnlineFixture() override;

    /// The controller's address as the context takes it.
    static QString addressText(const FakeController& fake);

    /// A root as a new system has it: with its local controller (system number `systemNumber`).
    std::shared_ptr<ConfigurationObjects::Morv> rootWithLocal(qint32 systemNumber = 1);
    /// An online context on `controller`; without `withLocal` its root has no local controller.
    std::unique_ptr<Repositories::ConnectedMorvContext> online(bool withLocal = false);
    /// The texts as one line, for comparisons that print readably.
    static std::string joined(const QStringList& texts);
    /// Lets queued work run for a while.
    static void pump(int ms = 20);

    FakeSettings settings{400};
    FakeController controller;
    QStringList statuses;

private:
    QObject m_statusReceiver;
};

} // namespace TestSupport
