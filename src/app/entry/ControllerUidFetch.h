#pragma once
// The GUID stored on a controller, as the instance key needs it. First the reachability probe
// (ControllerProbe: "versions" within a second), so that an address that does not answer is known
// as such at once; then one GET of the whole configuration record from the data service ("Accept:
// application/json", the settings' transfer time-out), read off the UI thread, of which the key
// takes `UId`. The record read is kept (Answer) for the load of the instance that opens it, so
// the configuration crosses the network once. Failures throw (see ControllerProbe, QivGetAsync);
// a record without `UId` gives none. Abort ends what is under way; the fetch then throws.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Model {
struct Morv;
}

namespace Shell {

class ControllerUidFetch {
public:
    /// What a controller answered to the configuration request: the address it came from (as
    /// UriTarget::AddressText gives it) and the record, null when the controller holds none.
    struct ConfigurationAnswer {
        QString Address;
        std::shared_ptr<Model::Morv> Record;
    };

    ControllerUidFetch();
    ~ControllerUidFetch();

    /// `address` as UriTarget::AddressText gives it: a host, optionally with a port.
    QCoro::Task<std::optional<QUuid>> FetchAsync(QString address);
    /// Ends the requests under way.
    void Abort();
    /// The answer of the last fetch that read one.
    const std::optional<ConfigurationAnswer>& Answer() const { return m_answer; }

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::optional<ConfigurationAnswer> m_answer;
};

} // namespace Shell
