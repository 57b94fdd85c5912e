#pragma once
// The controller's software update and the restart of its services, as the online context runs
// them. A package (".wqx", ".wqp") goes to the controller as "ResetUpdateFile", one
// "BuildUpdateFile" per 102,400 bytes of the file in order, and "SaveUpdateFile", straight on the
// domain client. Every answer is checked: a refusal or a failure stops the send at once, so the
// controller never completes a broken package, and the failure is raised naming the step.
//
// The console knows nothing of a package's inside and sends its bytes unchanged. Runs on the UI
// thread; the package is read there, one chunk ahead of the request that sends it.

#include "services/contexts/IFilePickers.h"
#include "services/soap/MORVDomainServicesoapClient.h"

#include <QCoro/QCoroTask>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

namespace Repositories {

class SoftwareUpdate {
public:
    SoftwareUpdate() = delete;

    using MorvClient = DomainServices::Morv::MORVDomainServicesoapClient;

    static constexpr qint64 ChunkSize = 102'400;

    /// The picker's choice of package files.
    static QList<IFilePickers::FileType> PackageTypes();
    /// Whether a picked file is sent as a package: its name ends in "wqx" or "wqp", in any case.
    static bool IsPackageName(const QString& fileName);

    /// Sends the whole of `package` (open for reading, at its start). `progress` is told the
    /// percentage sent (0 to 100, never falling) before each chunk goes and before the save. An
    /// empty package is refused before anything is sent.
    static QCoro::Task<> SendPackageAsync(std::shared_ptr<MorvClient> client, QIODevice& package, std::function<void(qint32)> progress);

    /// Stops the controller's services ("Error stopping services" when that is refused; the start
    /// is tried anyway), then starts them ("Services restarted" or "Error starting services"). A
    /// failure to reach the controller is raised, and after a failed stop no start is tried.
    static QCoro::Task<> RestartServicesAsync(std::shared_ptr<MorvClient> client);
};

} // namespace Repositories
