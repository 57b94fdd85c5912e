/*
 * Holds one trap receiver as an optional address, an optional port and a community, and converts
 * them to and from the texts a user edits and the stored record. Both text forms of the address
 * end in SetIPAddress, and the port text ends in SetPort. Edited text is read leniently: what
 * cannot be parsed clears the value, and ValidateEndpoint then reports it as absent. Reading a
 * record is strict and throws on a malformed address.
 */
#include "config/actions/SnmpEndpoint.h"

#include "config/actions/ObjectValidation.h"
#include "core/ConsoleSettings.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;
using Tools::IPv4Address;

namespace {

constexpr IPv4Address kLoopback(127, 0, 0, 1);

// The raw address and port are hidden while their text counterparts carry the labels, so a
// displayed field works through the string setters.
const AnnotationRegistration<SnmpEndpoint> annotations{AnnotationTable{
    {
        {SnmpEndpoint::IPProperty, {.Hidden = HiddenAttribute()}},
        {SnmpEndpoint::IPAddressStringProperty, {.Display = DisplayAttribute::FromCatalogue("IPAddress")}},
        {SnmpEndpoint::SortableIPAddressProperty, {.Hidden = HiddenAttribute()}},
        {SnmpEndpoint::PortProperty, {.Hidden = HiddenAttribute()}},
        {SnmpEndpoint::PortStringProperty, {.Display = DisplayAttribute::FromCatalogue("Port")}},
        {SnmpEndpoint::CommunityProperty, {.Display = DisplayAttribute::FromCatalogue("Community")}},
    },
    Rules(ObjectValidator<SnmpEndpoint, &SnmpEndpoint::ValidateEndpoint>())}};

} // namespace

// The record's address must be an IP address (a malformed one throws); it is kept in its standard form.
const GUI::RecordBinding<SnmpEndpoint, Model::SnmpEndpoint> SnmpEndpoint::recordBinding{
    GUI::Bind(CommunityProperty, &Model::SnmpEndpoint::Community),
    GUI::Bind<std::optional<QString>>(
        IPProperty, &Model::SnmpEndpoint::IP,
        [](const std::optional<QString>& text) {
            // Absent and empty text both mean no address. Parse has to run here, before the value
            // reaches SetIP, because SetIP would turn a malformed address into none without an
            // error.
            return !text || text->isEmpty() ? std::nullopt : std::optional<QString>(IPv4Address::Parse(*text).ToString());
        },
        [](const std::optional<QString>& text) { return text; })
        .WithSample(QStringLiteral("10.1.2.3")),
    GUI::Bind(PortProperty, &Model::SnmpEndpoint::Port),
};

SnmpEndpoint::SnmpEndpoint() : m_ip(kLoopback) {}

std::shared_ptr<SnmpEndpoint> SnmpEndpoint::NewEndpoint()
{
    auto endpoint = std::make_shared<SnmpEndpoint>();
    endpoint->SetCommunity(Helpers::ConsoleSettings::Current().DefaultSnmpCommunity());
    endpoint->SetPort(0);
    return endpoint;
}

void SnmpEndpoint::SetIPAddress(const Address& value)
{
    SetProperty(m_ip, value, IPProperty, {IPAddressProperty, DisplayStringProperty});
}

std::optional<QString> SnmpEndpoint::IP()
{
    return m_ip ? std::optional<QString>(m_ip->ToString()) : std::nullopt;
}

void SnmpEndpoint::SetIP(const std::optional<QString>& value)
{
    SetIPAddress(value ? IPv4Address::TryParse(*value) : Address());
}

QString SnmpEndpoint::IPAddressString() const { return m_ip ? m_ip->ToString() : QString(); }

void SnmpEndpoint::SetIPAddressString(const QString& text)
{
    SetIPAddress(IPv4Address::TryParse(text));
    TrackPropertyChanged(true, IPAddressStringProperty);
}

QString SnmpEndpoint::SortableIPAddress()
{
    if (!m_ip)
        return QString();
    QString text;
    for (const quint8 byte : m_ip->GetAddressBytes())
        text += QStringLiteral("%1").arg(byte, 3, 10, QLatin1Char('0'));
    return text;
}

QString SnmpEndpoint::PortString()
{
    return m_Port ? QString::number(*m_Port) : QString();
}

void SnmpEndpoint::SetPortString(const QString& text)
{
    bool ok = false;
    // toInt returns 0 on failure, so only the flag separates a typed "0" from empty or unreadable
    // text.
    const qint32 port = text.toInt(&ok);
    SetPort(ok ? std::optional<qint32>(port) : std::nullopt);
}

QString SnmpEndpoint::DisplayString()
{
    return Types::StringFormat::Format(u"{0}:{1} {2}", IPAddressString(), PortString(), Community().value_or(QString()));
}

void SnmpEndpoint::ParseModel(const Model::SnmpEndpoint& m) { recordBinding.Parse(*this, m); }

void SnmpEndpoint::ApplyToModel(Model::SnmpEndpoint& m) { recordBinding.Apply(*this, m); }

// Returns the first failure in the order port, community, address, or null when all are present.
// Port 0 counts as present, so an endpoint from NewEndpoint passes the port check.
ValidationResultPtr SnmpEndpoint::ValidateEndpoint(SnmpEndpoint& endpoint)
{
    if (!endpoint.m_Port)
        return Failure(Types::ApplicationStrings::errNoPort());
    if (endpoint.m_Community.value_or(QString()).isEmpty())
        return Failure(Types::ApplicationStrings::errNoCommunity());
    if (!endpoint.m_ip)
        return Failure(Types::ApplicationStrings::ttNoIP());
    return nullptr;
}

std::optional<QString> SnmpEndpoint::Community() { return m_Community.value_or(QString()); }

} // namespace ConfigurationObjects

#include "moc_SnmpEndpoint.cpp"
