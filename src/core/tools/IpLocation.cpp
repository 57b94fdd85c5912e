/*
 * Keeps a host and a port that counts only while there is a host. Port() is the one way the other
 * methods read the port: it hides the port without a host and stores the default on the first read
 * that needs it. Reading can therefore change the value, also from the display texts, Clone, the
 * reset command and the port's rule. Parse and Clone fill a new object through the setters.
 */
#include "core/tools/IpLocation.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/HostNameAttribute.h"
#include "core/annotations/RangeAttribute.h"

#include <stdexcept>

namespace GUI::Tools {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<IpLocation> annotations{AnnotationTable{
    {
        {"HostName", {.Rules = Rules(HostNameAttribute())}},
        {"Port", {.Rules = Rules(RangeAttribute(1, 65535))}},
        {"PortString", {.Hidden = HiddenAttribute()}},
        {"HasPort", {.Hidden = HiddenAttribute()}},
        {"DefaultPort", {.Hidden = HiddenAttribute()}},
        {"Required", {.Hidden = HiddenAttribute()}},
        {"DisplayString", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectRule<IpLocation, &IpLocation::ValidateHostName>(), ObjectRule<IpLocation, &IpLocation::ValidatePort>())}};

// Surrounding blanks are dropped and a sign is accepted: " 5060 " gives 5060 and "-1" gives -1,
// while "", "5060x" and "3000000000" (too large for 32 bits) give none.
std::optional<qint32> parseInt32(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

} // namespace

// Clearing the port is enough to reset it: with a default of 5060 and a port of 5070, the next
// Port() stores 5060.
IpLocation::IpLocation(bool required, std::optional<qint32> defaultPort)
    : m_defaultPort(defaultPort),
      m_required(required),
      m_resetPortCommand([this] { SetPort(std::nullopt); },
                         [this] { return hasHost() && m_defaultPort && Port() != m_defaultPort; })
{
}

std::shared_ptr<IpLocation> IpLocation::Parse(const std::optional<QString>& text, bool required,
                                               std::optional<qint32> defaultPort)
{
    QString host;
    std::optional<qint32> port;
    if (text && !text->isEmpty()) {
        if (text->contains(u':')) {
            const QStringList pieces = text->split(u':');
            host = pieces.at(0);
            // An empty piece is no integer, so "host:" throws while "host" does not.
            port = parseInt32(pieces.at(1));
            if (!port)
                throw std::invalid_argument(("The port '" + pieces.at(1) + "' of the host-and-port text '" + *text
                                             + "' is not a 32-bit decimal integer")
                                                .toStdString());
        } else {
            host = *text;
        }
    }
    auto location = std::make_shared<IpLocation>(required, defaultPort);
    location->SetHostName(host);
    location->SetPort(port);
    return location;
}

void IpLocation::SetHostName(const std::optional<QString>& value)
{
    // Port() gives none without a host, so a new host can change the port properties too.
    if (SetProperty(m_hostName, value, QStringLiteral("HostName"),
                    {QStringLiteral("DisplayString"), QStringLiteral("Port"), QStringLiteral("PortString"),
                     QStringLiteral("HasPort")}))
        m_resetPortCommand.RaiseCanExecuteChanged();
}

std::optional<qint32> IpLocation::Port()
{
    if (!hasHost())
        return std::nullopt;
    // Written to the field directly, so a read raises no notification. While stored values are
    // being read, the default is neither kept nor returned.
    if (!m_port && !ReadingStoredValues())
        m_port = m_defaultPort;
    return m_port;
}

void IpLocation::SetPort(const std::optional<qint32>& value)
{
    if (SetProperty(m_port, value, QStringLiteral("Port"), {QStringLiteral("DisplayString"), QStringLiteral("PortString")}))
        m_resetPortCommand.RaiseCanExecuteChanged();
}

std::optional<QString> IpLocation::PortString()
{
    const auto port = Port();
    return port ? std::optional<QString>(QString::number(*port)) : std::nullopt;
}

void IpLocation::SetPortString(const std::optional<QString>& value)
{
    // Unreadable text leaves no port, so with a host the next Port() gives the default.
    SetPort(value && !value->isEmpty() ? parseInt32(*value) : std::nullopt);
}

QString IpLocation::DisplayString()
{
    const auto port = Port();
    return m_hostName.value_or(QString()) + u':' + (port ? QString::number(*port) : QString());
}

// Leaves out the ':' when there is no port, so "host" can go back through Parse; the "host:" of
// DisplayString could not.
QString IpLocation::ToString()
{
    const auto port = Port();
    if (port)
        return m_hostName.value_or(QString()) + u':' + QString::number(*port);
    return m_hostName.value_or(QString());
}

std::shared_ptr<IpLocation> IpLocation::Clone()
{
    auto copy = std::make_shared<IpLocation>(m_required, m_defaultPort);
    copy->SetHostName(m_hostName);
    // Port() and not m_port: the copy gets the port in effect, and a port held without a host is
    // left behind.
    copy->SetPort(Port());
    return copy;
}

ValidationResultPtr IpLocation::ValidateHostName(IpLocation& location)
{
    if (!location.hasHost() && location.m_required)
        return std::make_shared<ValidationResult>(QStringLiteral("Must provide Host Name"), QStringList{QStringLiteral("HostName")});
    return nullptr;
}

ValidationResultPtr IpLocation::ValidatePort(IpLocation& location)
{
    // Port() fills in the default, so a missing port normally passes when there is one.
    if (!location.hasHost() || location.Port())
        return nullptr;
    return std::make_shared<ValidationResult>(QStringLiteral("Must provide Port if Host Name is defined"),
                                              QStringList{QStringLiteral("Port")});
}

} // namespace GUI::Tools
