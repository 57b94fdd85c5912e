#pragma once
// A local data folder of the test's own, offline contexts over new roots, and the error texts the
// contexts send while a test runs. A load switches the process's action-list refresh on (as it
// stays in the console once a system is open); the fixture gives the switch back as the test found
// it, so the tests after it that build roots by hand start from the same process state.

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/SystemFolder.h"
#include "support/LocalDataFixture.h"
#include "support/TaskWait.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <memory>

namespace TestSupport {

class ContextFixture : public LocalDataFixture {
protected:
    static inline const QUuid SiteId = QUuid::fromString(QStringLiteral("{0b6f2a3c-4d5e-4f60-8172-93a4b5c6d7e8}"));

    ContextFixture();
    ~ContextFixture() override;

    /// A context over a new, empty root of the system `uid`.
    static std::unique_ptr<Repositories::InMemoryMorvContext> contextFor(const QUuid& uid = SiteId);
    /// A context of the site, loaded from the folder.
    static std::unique_ptr<Repositories::InMemoryMorvContext> loaded(const QUuid& uid = SiteId);
    QString sitePath(const QString& relative = QString()) const;
    /// Lets queued messages arrive.
    void settle();

    QStringList errors;

private:
    bool m_refreshBefore = ConfigurationObjects::Devices::Device::RefreshActionList();
    QObject m_receiver;
};

} // namespace TestSupport
