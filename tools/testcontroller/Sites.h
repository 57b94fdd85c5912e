#pragma once
// The configurations the test controller serves: the small fixture site of the tests, the large
// generated site of the benchmarks, none at all, or a JSON file as it stands.
#include <QByteArray>
#include <QString>

#include <optional>

namespace TestController {

struct Network {
    QString IpAddress;
    QString Netmask;
    QString Gateway;
};

/// What the test controller takes from a configuration for itself: its local controller's
/// network and system number.
struct OwnController {
    /// None when the local controller names no address.
    std::optional<Network> OwnNetwork;
    /// 1 when the configuration names no local controller.
    qint32 SystemNumber = 1;
};

struct Site {
    /// The data service's answer to GET /data/: the site's JSON, or empty for a controller that
    /// holds no configuration.
    QByteArray Configuration;
    /// The network of the controller itself: its local controller's, if the site names one.
    std::optional<Network> OwnNetwork;
};

/// "small", "large" (of `devices` devices), "empty", or the path of a JSON file; throws
/// std::runtime_error naming what is wrong.
Site MakeSite(const QString& name, int devices);

/// The controller a configuration marks as the controller itself; the defaults for a
/// configuration that is empty, names none or is no site.
OwnController OwnControllerOf(const QByteArray& configuration);

} // namespace TestController
