#include "config/controllers/Controller.h"

#include "config/controllers/LocalMorvController.h"
#include "config/controllers/MorvSkerrit.h"
#include "config/controllers/OzdController.h"
#include "config/controllers/OzdSkerrit.h"
#include "config/controllers/RemoteM710Controller.h"
#include "config/controllers/RemoteM920Controller.h"
#include "config/controllers/RemoteMorvController.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "model/xml/common/ArgumentError.h"

#include <QLocale>

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;

namespace {

// No other address of the system may equal the controller's.
UniqueInOwnerAttribute uniqueAddress()
{
    UniqueInOwnerAttribute rule(Controller::ParentSystemProperty, {QStringLiteral("IPv4Devices"), Controller::AllIpAddressesProperty});
    rule.UseMemberNameInLookup = false;
    return rule;
}

DisplayAttribute first(DisplayAttribute display)
{
    display.Order = -1;
    return display;
}

const AnnotationRegistration<Controller> annotations{AnnotationTable{{
    {Controller::ParentSystemProperty, {.Hidden = HiddenAttribute()}},
    {Controller::IDProperty, {.Hidden = HiddenAttribute()}},
    {Controller::TypeProperty, {.Display = first(DisplayAttribute::FromCatalogue("ControllerType"))}},
    {Controller::DescriptionProperty, {.Display = first(DisplayAttribute::FromCatalogue("Description"))}},
    {Controller::IPProperty, {.Display = first(DisplayAttribute::FromCatalogue("IPAddress", "ttIPAddress")),
            .FieldSize = MediumFieldAttribute(),
            .Rules = Rules(RequiredAttribute(), IpAddressAttribute(), uniqueAddress())}},
    {Controller::IsMeProperty, {.Hidden = HiddenAttribute()}},
    {Controller::AllIpAddressesProperty, {.Hidden = HiddenAttribute()}},
    {Controller::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

template <class Kind>
std::shared_ptr<Controller> parsed(const Controller::Record& m, IMorv* system)
{
    auto controller = std::make_shared<Kind>(system);
    controller->ParseModel(m);
    return controller;
}

} // namespace

const QString Controller::EmptyIP = QStringLiteral("0.0.0.0");

Controller::Controller(IMorv* system) : m_parentSystem(system) {}

std::shared_ptr<Controller> Controller::FromModel(const Record& m, IMorv* system)
{
    using Kind = Types::AnnouncementControllerType;
    if (m.IsMe) {
        // The system's own controller is of the local kind whatever type its record names; read
        // as such, a record of another type still loads instead of being refused.
        Record own = m;
        own.Type = Kind::Morv;
        return parsed<LocalMorvController>(own, system);
    }
    switch (m.Type) {
    case Kind::Drisk:
        GUI::Messages::SendError(QStringLiteral("Drisk Device not implemented"));
        return nullptr;
    case Kind::Morv:
        return parsed<RemoteMorvController>(m, system);
    case Kind::OZD:
        return parsed<OzdController>(m, system);
    case Kind::OZDSkerrit:
        return parsed<OzdSkerrit>(m, system);
    case Kind::MorvSkerrit:
        return parsed<MorvSkerrit>(m, system);
    case Kind::RemoteM920:
        return parsed<RemoteM920Controller>(m, system);
    case Kind::SeriesM710:
        return parsed<RemoteM710Controller>(m, system);
    default:
        // A kind this console does not know: skipped without a word.
        return nullptr;
    }
}

qint32 Controller::ID()
{
    if (m_ID == 0) {
        // -1 while the root counts keeps this controller out of the maximum (and from recursing).
        m_ID = -1;
        m_ID = m_parentSystem ? m_parentSystem->NextSystemID() : 0;
    }
    return m_ID;
}

std::optional<QString> Controller::IP()
{
    if (!m_ip)
        m_ip = EmptyIP;
    return m_ip;
}

std::optional<Tools::IPv4Address> Controller::TypedIP() { return Tools::IPv4Address::TryParse(IP().value_or(EmptyIP)); }

void Controller::SetIpAddress(const std::optional<QString>& text)
{
    // None differs from every text, the empty one included.
    if (m_ip == text)
        return;
    m_ip = text;
    TrackPropertyChanged(true, IPProperty);
}

QString Controller::DisplayString()
{
    if (!m_Description || m_Description->isEmpty())
        return QLocale().toString(ID());
    return *m_Description;
}

std::vector<Controller::Row> Controller::BindingRows(Types::AnnouncementControllerType kind, std::initializer_list<Row> own)
{
    std::vector<Row> rows{
        // The generic round trip samples a record of the binding's own kind.
        GUI::SampledWith(GUI::Step(TypeProperty, &Controller::parseType, &Controller::applyType),
                         [kind](Record& m, int) { m.Type = kind; }),
        GUI::Bind(DescriptionProperty, &Record::Description),
        GUI::Bind(IDProperty, &Record::ID),
        GUI::Bind(IPProperty, &Record::IP),
    };
    rows.insert(rows.end(), own);
    return rows;
}

QStringList Controller::AddressesWith(const std::optional<QString>& second, bool keepEmpty)
{
    QStringList addresses{IP().value_or(EmptyIP)};
    if (second && (keepEmpty || !second->isEmpty()))
        addresses.append(*second);
    return addresses;
}

QList<Tools::IPv4Address> Controller::TypedAddressesWith(const std::optional<Tools::IPv4Address>& second)
{
    QList<Tools::IPv4Address> addresses;
    if (const auto address = TypedIP())
        addresses.append(*address);
    if (second)
        addresses.append(*second);
    return addresses;
}

std::optional<Tools::IPv4Address> Controller::TypedAddressOf(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return Tools::IPv4Address::TryParse(*text);
}

bool Controller::IgnoreUniquenessCheck() { return m_parentSystem && !m_parentSystem->RequireSystemNumberUniqueness(); }

QList<std::shared_ptr<Devices::Interfaces::IDevice>> Controller::SystemDeviceList()
{
    return m_parentSystem ? m_parentSystem->DeviceList().items() : QList<std::shared_ptr<Devices::Interfaces::IDevice>>();
}

void Controller::parseType(const Record& m)
{
    if (m.Type != ControllerType())
        throw Model::Serialization::ArgumentError(QStringLiteral("Type does not match"), QStringLiteral("model"));
}

void Controller::applyType(Record& m) { m.Type = ControllerType(); }

} // namespace ConfigurationObjects::Controllers

#include "moc_Controller.cpp"
