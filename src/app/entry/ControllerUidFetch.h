#pragma once
// The GUID stored on a controller, as the instance key needs it: one GET of the whole
// configuration record from the controller's data service ("Accept: application/json", the
// settings' transfer time-out), of which only `UId` is read. Failures throw (see QivGetAsync);
// a record without `UId` gives none.

#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Shell {

class ControllerUidFetch {
public:
    ControllerUidFetch();
    ~ControllerUidFetch();

    /// `address` as UriTarget::AddressText gives it: a host, optionally with a port.
    QCoro::Task<std::optional<QUuid>> FetchAsync(QString address);

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace Shell
