#pragma once
// What the text of a "wqr:" activation names: a controller by its IP address (IPv4 or IPv6, in any
// notation the address parser takes, such as the shortened 10.1; optionally with a port, as the
// online context takes it: "10.0.0.5:8080", "[fd00::5]:8080"), a stored system by its GUID (in any
// of the usual notations: 32 digits, hyphenated, in braces or parentheses, or as hexadecimal
// fields), or nothing the console knows.

#include <QHostAddress>
#include <QString>
#include <QUuid>

#include <optional>

namespace Shell {

class UriTarget {
public:
    enum class Kind { ControllerAddress, SystemId, Other };

    /// Reads the URI text; an address is tried before a GUID.
    static UriTarget Of(const QString& uriText);
    /// A GUID in any of the notations above; none otherwise.
    static std::optional<QUuid> ParseGuid(const QString& text);

    Kind TargetKind() const { return m_kind; }
    const QHostAddress& Host() const { return m_host; }
    std::optional<quint16> Port() const { return m_port; }
    /// The address's canonical text ("10.0.0.1", "fd00::5"), with ":port" ("[fd00::5]:8080") when
    /// one was given; empty for the other kinds.
    QString AddressText() const;
    /// The GUID; null for the other kinds.
    QUuid SystemId() const { return m_id; }
    /// The instance key of a GUID: its lower-case hyphenated text without braces.
    static QString Canonical(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

private:
    Kind m_kind = Kind::Other;
    QHostAddress m_host;
    std::optional<quint16> m_port;
    QUuid m_id;
};

} // namespace Shell
