#pragma once
// An IPv4 address as four bytes, first byte most significant. Parsed only from dotted text with
// four decimal parts 0-255, so that any other text is reported instead of guessed at.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace ConfigurationObjects::Tools {

class IPv4Address
{
public:
    constexpr IPv4Address() = default;
    constexpr IPv4Address(quint8 b0, quint8 b1, quint8 b2, quint8 b3) : m_bytes {b0, b1, b2, b3} {}
    constexpr explicit IPv4Address(const std::array<quint8, 4>& bytes) : m_bytes(bytes) {}
    /// The host-order number, as QHostAddress takes and gives it.
    constexpr explicit IPv4Address(quint32 value)
        : m_bytes {quint8(value >> 24), quint8(value >> 16), quint8(value >> 8), quint8(value)}
    {
    }

    /// No value for anything but "a.b.c.d" with four decimal parts 0-255.
    static std::optional<IPv4Address> TryParse(QStringView text);
    /// Throws Logging::LocatedException naming the text when it is not an IPv4 address.
    static IPv4Address Parse(QStringView text);

    constexpr const std::array<quint8, 4>& GetAddressBytes() const { return m_bytes; }
    constexpr quint32 toIPv4Address() const
    {
        return (quint32(m_bytes[0]) << 24) | (quint32(m_bytes[1]) << 16) | (quint32(m_bytes[2]) << 8) | m_bytes[3];
    }
    /// Dotted text, "10.0.0.5".
    QString ToString() const;

    friend constexpr bool operator==(const IPv4Address&, const IPv4Address&) = default;

private:
    std::array<quint8, 4> m_bytes {};
};

} // namespace ConfigurationObjects::Tools
