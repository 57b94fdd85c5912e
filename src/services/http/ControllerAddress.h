#pragma once
// Every URL the console sends to a controller comes from here: the data service, the SOAP
// endpoints, the live-feed hubs and posts. Nothing else joins a URL by hand.
//
//   ControllerAddress controller(QStringLiteral("fd00::5"));        // IPv6 goes in brackets
//   controller.DataService(u"devices/3/monitortest");             // http://[fd00::5]/data/devices/3/monitortest
//   controller.Hub(u"fault");                                      // http://[fd00::5]/livefeed/signalr/faulthub
//   ControllerAddress(QStringLiteral("127.0.0.1"), 40123);          // tests: the fake's port
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace Helpers {

class ControllerAddress {
public:
    /// `host`: an IPv4 or IPv6 address or a host name; none of a scheme, path or user information.
    /// Throws std::invalid_argument naming the host when it cannot stand in a URL.
    explicit ControllerAddress(const QString& host, std::optional<quint16> port = std::nullopt);

    /// The address an online context is given as text: "host", "host:port", "[v6]" or "[v6]:port"
    /// (a bare IPv6 address has no port). Throws std::invalid_argument as the constructor does.
    static ControllerAddress FromText(const QString& text);

    const QString& Host() const { return m_host; }
    std::optional<quint16> Port() const { return m_port; }

    /// "http://" (or "https://") + host[:port] + `path` (which starts with "/").
    QUrl Url(QStringView path, bool secure = false) const;
    /// The data service: "/data/" + `relative` ("", "versions", "devices/3/zones/1/eq").
    QUrl DataService(QStringView relative = {}, bool secure = false) const;
    /// A document of the data service below "/data/", each of `segments` one path segment:
    /// percent-encoded whole, so that a "/", "?", "#" or "%" inside one stays inside it. Throws
    /// std::invalid_argument for an empty segment or one of dots only (".", ".."), which would
    /// name another document.
    QUrl DataServiceDocument(const QStringList& segments) const;
    /// A file of the controller's web server below "/Orn/" (a configuration backup), each of
    /// `segments` one path segment encoded and checked as DataServiceDocument does.
    QUrl WebServerFile(const QStringList& segments) const;
    /// A live-feed hub: "/livefeed/signalr/" + kind + "hub".
    QUrl Hub(QStringView kind) const;
    /// The live-feed post of one message kind: "/livefeed/" + kind.
    QUrl LiveFeedPost(QStringView kind) const;

    /// `url` without user information, for texts that are shown or logged.
    static QUrl Redacted(QUrl url);

    friend bool operator==(const ControllerAddress&, const ControllerAddress&) = default;

private:
    QUrl documentBelow(QByteArray root, const QStringList& segments) const;

    QString m_host;
    std::optional<quint16> m_port;
};

} // namespace Helpers
