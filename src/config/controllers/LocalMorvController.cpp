#include "config/controllers/LocalMorvController.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ControllerBindingRows.h"
#include "config/controllers/ControllerRules.h"
#include "config/controllers/IMorvSkerrit.h"
#include "config/controllers/IRemoteMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/ILanguageEntry.h"
#include "core/AsyncExtensions.h"
#include "core/ChildListStep.h"
#include "core/ChildRecords.h"
#include "core/ConsoleSettings.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "strings/ApplicationStrings.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <exception>

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;
using Types::DeviceTypes;

namespace {

const QString kAllAddresses = QStringLiteral("255.255.255.255");

using Bytes = std::array<quint8, 4>;

// Bus count of each router type.
constexpr std::array<std::pair<DeviceTypes, qint32>, 4> routerBusCounts{{
    {DeviceTypes::BrantisRouterA, 8},
    {DeviceTypes::BrantisRouterB, 16},
    {DeviceTypes::BrantisRouterC, 24},
    {DeviceTypes::BrantisRouterD, 32},
}};

qint32 busCount(const std::optional<DeviceTypes>& type)
{
    for (const auto& [router, count] : routerBusCounts) {
        if (type == router)
            return count;
    }
    return 0;
}

/// The address as text when it is an IPv4 address other than "0.0.0.0".
std::optional<Bytes> usableAddress(const std::optional<QString>& text)
{
    if (IsBlank(text) || *text == Controller::EmptyIP)
        return std::nullopt;
    const auto parsed = Tools::IPv4Address::TryParse(*text);
    if (!parsed)
        return std::nullopt;
    return parsed->GetAddressBytes();
}

// The password as the controller keeps it; none for a text that is no password.
std::optional<QString> normalisedLcdPassword(const std::optional<QString>& text)
{
    if (IsBlank(text))
        return Helpers::ConsoleSettings::Current().DefaultLcdPassword();
    if (text->size() > 4)
        return std::nullopt;
    for (const QChar c : *text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text->rightJustified(4, u'0');
}

CustomValidationAttribute refusedPasswordRule()
{
    return CustomValidationAttribute([](const QVariant&, const ValidationContext& context) -> ValidationResultPtr {
        auto* controller = qobject_cast<LocalMorvController*>(context.ObjectInstance);
        if (!controller || !controller->RefusedLcdPassword())
            return nullptr;
        return std::make_shared<ValidationResult>(LocalMorvController::LcdPasswordRule, QStringList{context.MemberName});
    });
}

const AnnotationRegistration<LocalMorvController> annotations{AnnotationTable{
    {
        {LocalMorvController::IgnoreUniquenessCheckProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::EnableDhcpServerProperty, {.Display = DisplayAttribute::FromCatalogue("EnableDHCPServer", "ttEnableDHCPServer"),
                              .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = SmallFieldAttribute()}},
        {LocalMorvController::IsM347Property, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::CalibrationTakeProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SmtpServerProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::FromEmailAddressProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SmtpUserNameProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SmtpPasswordProperty, {.DataType = DataTypeAttribute{DataType::Password}, .Hidden = HiddenAttribute()}},
        {LocalMorvController::SmtpPortProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::NetmaskProperty, {.Display = DisplayAttribute::FromCatalogue("Netmask", "ttNetmask"), .FieldSize = MediumFieldAttribute(),
                     .Rules = Rules(RequiredAttribute(), IpAddressAttribute())}},
        {LocalMorvController::GatewayProperty, {.Display = DisplayAttribute::FromCatalogue("Gateway", "ttGateway"),
                     .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                     .Rules = Rules(ControllerRules::AddressAllowingNone())}},
        {LocalMorvController::BroadcastProperty, {.Display = DisplayAttribute::FromCatalogue("BroadcastIP", "ttBroadcastIPAddress"),
                       .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                       .Rules = Rules(IpAddressAttribute())}},
        {LocalMorvController::SystemNumberProperty, {.Display = DisplayAttribute::FromCatalogue("SystemNumber", "ttSystemNumber"),
                          .FieldSize = SmallFieldAttribute(), .Rules = Rules(RangeAttribute(1, 32), ControllerRules::UniqueSystemNumber())}},
        {LocalMorvController::LCDPasswordProperty, {.Display = DisplayAttribute::FromCatalogue("LCDPassword", "ttLCDPassword"),
                         .DataType = DataTypeAttribute{DataType::Password}, .Resettable = ResettableAttribute(),
                         .FieldSize = SmallFieldAttribute(), .Rules = Rules(RequiredAttribute(), refusedPasswordRule())}},
        {LocalMorvController::DhcpLowRangeProperty, {.Display = DisplayAttribute::FromCatalogue("DHCPRangeLowEnd", "ttDHCPRangeLowEnd"),
                          .AdvancedProperty = AdvancedPropertyAttribute(), .Resettable = ResettableAttribute(),
                          .FieldSize = MediumFieldAttribute(), .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::EnableDhcpServerProperty),
                          .Rules = Rules(IpAddressAttribute())}},
        {LocalMorvController::DhcpHighRangeProperty, {.Display = DisplayAttribute::FromCatalogue("DHCPRangeHighEnd", "ttDHCPRangeHighEnd"),
                           .AdvancedProperty = AdvancedPropertyAttribute(), .Resettable = ResettableAttribute(),
                           .FieldSize = MediumFieldAttribute(), .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::EnableDhcpServerProperty),
                           .Rules = Rules(IpAddressAttribute())}},
        {LocalMorvController::KillSkerritProperty, {.Display = DisplayAttribute::FromCatalogue("KillSkerrit", "ttKillSkerrit"),
                         .AdvancedProperty = AdvancedPropertyAttribute(), .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::HasSkerritProperty)}},
        {LocalMorvController::IgnoreBrantisMonitorTestProperty, {.Display = DisplayAttribute::FromCatalogue("ExternalBrantisMonitorTestConfig", "ttExternalBrantisMonitorTest"),
                                      .AdvancedProperty = AdvancedPropertyAttribute()}},
        {LocalMorvController::WCFPortProperty, {.Display = DisplayAttribute::FromCatalogue("WCFPort", "ttWCFPort"),
                     .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = SmallFieldAttribute(),
                     .Rules = Rules(RangeAttribute(1, 65535))}},
        {LocalMorvController::AASManagerIPProperty, {.Display = DisplayAttribute::FromCatalogue("AASManagerIP", "ttAASManIP"),
                          .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                          .Rules = Rules(IpAddressAttribute())}},
        {LocalMorvController::UseMultiM87KProperty, {.Display = DisplayAttribute::FromCatalogue("UseMultiM87KProtocol", "ttUseMultiM87K"),
                          .AdvancedProperty = AdvancedPropertyAttribute()}},
        {LocalMorvController::UnicastAnnouncementReportProperty, {.Display = DisplayAttribute::FromCatalogue("UnicastAnnouncementReport"),
                                       .AdvancedProperty = AdvancedPropertyAttribute()}},
        {LocalMorvController::HasBusRouterProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::HasSkerritProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::DiscoveredIpAddressesProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SoundCardIPProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SoundCardIP2Property, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SystemDevicesProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::BusRouterDeviceIDProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SkerritIDProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::ControllersProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::LocalBusPriorityIDProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::AnnouncementClassesProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::RemoteBusPriorityIDProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::ToneSchedulePriorityIDProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::CurrentlySelectedDeviceProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::LanguagesProperty, {.Hidden = HiddenAttribute()}},
        {LocalMorvController::SkerritSystemProperty, {.Display = DisplayAttribute::FromCatalogue("SkerritSystem", "ttSkerritSystem"),
                           .FieldSize = MediumFieldAttribute(), .ItemLookupField = ControllerRules::Lookup(LocalMorvController::ControllersProperty, "SkerritFilter")}},
        {LocalMorvController::BusRouterProperty, {.Display = DisplayAttribute::FromCatalogue("AudioBusRouter"), .AdvancedProperty = AdvancedPropertyAttribute(),
                       .FieldSize = MediumFieldAttribute(), .ItemLookupField = ControllerRules::Lookup(LocalMorvController::DeviceListProperty, "BusRouterFilter")}},
        {LocalMorvController::LocalBusPriorityProperty, {.Display = DisplayAttribute::FromCatalogue("LocalBusPriority"),
                              .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                              .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::HasBusRouterProperty), .ItemLookupField = ControllerRules::Lookup(LocalMorvController::AnnouncementClassesProperty)}},
        {LocalMorvController::RemoteBusPriorityProperty, {.Display = DisplayAttribute::FromCatalogue("RemoteBusPriority"),
                               .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                               .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::HasBusRouterProperty), .ItemLookupField = ControllerRules::Lookup(LocalMorvController::AnnouncementClassesProperty)}},
        {LocalMorvController::ToneSchedulePriorityProperty, {.Display = DisplayAttribute::FromCatalogue("ToneSchedulePriority"),
                                  .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = MediumFieldAttribute(),
                                  .ItemLookupField = ControllerRules::Lookup(LocalMorvController::AnnouncementClassesProperty)}},
        {LocalMorvController::TelephoneMicNumberProperty, {.Display = DisplayAttribute::FromCatalogue("TelephoneMicNumber"),
                                .AdvancedProperty = AdvancedPropertyAttribute(), .FieldSize = SmallFieldAttribute()}},
        {LocalMorvController::BusEntriesProperty, {.Display = DisplayAttribute::FromCatalogue("AudioBusEntries"), .AdvancedProperty = AdvancedPropertyAttribute(),
                        .VisibilityControlled = ControllerRules::ShownWhile(LocalMorvController::HasBusRouterProperty), .Rules = Rules(AllValidAttribute())}},
        {LocalMorvController::DeviceListProperty, {.Display = DisplayAttribute::FromCatalogue("Devices"), .StandaloneField = StandaloneFieldAttribute()}},
        {LocalMorvController::RtpTransmittersProperty, {.Display = DisplayAttribute::FromCatalogue("RTPTransmitters"),
                             .StandaloneField = StandaloneFieldAttribute(), .Rules = Rules(AllValidAttribute())}},
        {LocalMorvController::TtsVoicesProperty, {.Display = DisplayAttribute::FromCatalogue("Voices"), .StandaloneField = StandaloneFieldAttribute(),
                       .Rules = Rules(AllValidAttribute())}},
    },
    Rules(ObjectValidator<LocalMorvController, &LocalMorvController::ValidateLocalController>())}};

using Record = LocalMorvController::Record;

// The record field holds the opposite of the setting.
bool negated(bool value) { return !value; }

} // namespace

struct LocalMorvController::DhcpRange {
    QString Low;
    QString High;
};

const QString LocalMorvController::LcdPasswordRule = QStringLiteral("Must be 1 to 4 digits");

// The settings first (the DHCP server before its range), the lists last; the record's `IsMe`
// is the factory's, the computed addresses are only written.
const GUI::RecordBinding<LocalMorvController, Record> LocalMorvController::recordBinding{Controller::BindingRows(
    Types::AnnouncementControllerType::Morv,
    {
        GUI::Bind(AASManagerIPProperty, &Record::AASManagerIP),
        GUI::Bind(BusRouterDeviceIDProperty, &Record::BusRouterDeviceID),
        GUI::Bind<qint32>(
            CalibrationTakeProperty, &Record::CalibrationTake,
            [](const std::optional<qint32>& take) { return take.value_or(DefaultCalibrationTake); },
            [](qint32 take) { return std::optional<qint32>(take); }),
        // The range comes back only while the server runs.
        GUI::SampledWith(GUI::Bind<bool>(EnableDhcpServerProperty, &Record::DisableDhcpServer, negated, negated),
                         [](Record& m, int) { m.DisableDhcpServer = false; }),
        GUI::Bind(DhcpHighRangeProperty, &Record::DhcpHighRange),
        GUI::Bind(DhcpLowRangeProperty, &Record::DhcpLowRange),
        GUI::Bind(FromEmailAddressProperty, &Record::FromEmailAddress),
        GUI::Bind(GatewayProperty, &Record::Gateway),
        BindWhenPresent<bool>(IsM347Property, &Record::IsM347),
        BindWhenPresent<bool>(IgnoreBrantisMonitorTestProperty, &Record::IgnoreBrantisMonitorTest),
        BindWhenPresent<bool>(KillSkerritProperty, &Record::KillSkerrit),
        // The generic round trip samples a password the setter keeps.
        GUI::SampledWith(GUI::Bind(LCDPasswordProperty, &Record::LCDPassword),
                         [](Record& m, int salt) { m.LCDPassword = QString::number(salt).rightJustified(4, u'0'); }),
        GUI::Bind(SkerritIDProperty, &Record::SkerritID),
        GUI::Bind(LocalBusPriorityIDProperty, &Record::LocalBusPriorityID),
        GUI::Bind(RemoteBusPriorityIDProperty, &Record::RemoteBusPriorityID),
        GUI::Bind(NetmaskProperty, &Record::Netmask),
        GUI::Bind(SmtpPasswordProperty, &Record::SmtpPassword),
        GUI::Bind(SmtpUserNameProperty, &Record::SmtpUserName),
        GUI::Bind(SmtpServerProperty, &Record::SmtpServer),
        BindWhenPresent<qint32>(SmtpPortProperty, &Record::SmtpPort),
        GUI::Bind(SystemNumberProperty, &Record::SystemNumber),
        GUI::Bind(ToneSchedulePriorityIDProperty, &Record::ToneSchedulePriorityID),
        BindWhenPresent<bool>(UnicastAnnouncementReportProperty, &Record::UnicastAnnouncementReport),
        BindWhenPresent<bool>(UseMultiM87KProperty, &Record::UseMultiM87K),
        BindWhenPresent<qint32>(WCFPortProperty, &Record::WCFPort),
        GUI::Step(BusEntriesProperty, &LocalMorvController::parseBusEntries, &LocalMorvController::applyBusEntries),
        GUI::Step(RtpTransmittersProperty, &LocalMorvController::parseRtpTransmitters, &LocalMorvController::applyRtpTransmitters),
        GUI::ChildListStep(TtsVoicesProperty, &LocalMorvController::m_ttsVoices, &Record::TtsVoices),
        GUI::ApplyStep("computed", &LocalMorvController::applyComputed),
    })};

LocalMorvController::LocalMorvController(IMorv* system) : Controller(system), m_transmitters(*this, this, 1, DefaultRtpTransmitters)
{
    m_SmtpPort = DefaultSmtpPort;
    m_WCFPort = DefaultWcfPort;
    m_CalibrationTake = DefaultCalibrationTake;
}

LocalMorvController::~LocalMorvController() = default;

QStringList LocalMorvController::AllIpAddresses() { return {IP().value_or(EmptyIP)}; }

QList<Tools::IPv4Address> LocalMorvController::AllTypedIpAddresses()
{
    if (const auto address = TypedIP())
        return {*address};
    return {};
}

void LocalMorvController::SetIpAddress(const std::optional<QString>& text)
{
    const std::optional<QString> old = IP();
    if (text == old)
        return;
    Controller::SetIpAddress(text);
    TrackPropertyChanged(false, NetmaskProperty);
    TrackPropertyChanged(false, BroadcastProperty);
    if (!text)
        return;
    const auto address = Tools::IPv4Address::TryParse(*text);
    if (!address)
        return;
    // Only a move between two addresses is a change of address: the first one (and a record
    // being read) only records itself.
    if (m_lastValidAddress && *m_lastValidAddress != *address && !m_loading && ParentSystem())
        ParentSystem()->ChangeLocalSystemIpAddress(m_lastValidAddress->ToString(), *text);
    m_lastValidAddress = address;
}

std::optional<QString> LocalMorvController::Netmask()
{
    if (!m_Netmask)
        m_Netmask = EmptyIP;
    return m_Netmask;
}

QString LocalMorvController::Broadcast()
{
    const auto address = Tools::IPv4Address::TryParse(IP().value_or(QString()));
    const auto mask = Tools::IPv4Address::TryParse(Netmask().value_or(QString()));
    if (!address || !mask)
        return kAllAddresses;
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = quint8(~mask->GetAddressBytes()[i] | address->GetAddressBytes()[i]);
    return Tools::IPv4Address(bytes).ToString();
}

qint32 LocalMorvController::SystemNumber()
{
    if (m_systemNumber == 0)
        m_systemNumber = 1;
    return m_systemNumber;
}

void LocalMorvController::SetSystemNumber(qint32 value)
{
    // The transmitters' default groups and ports follow the system number.
    if (SetProperty(m_systemNumber, value, SystemNumberProperty))
        m_transmitters.SystemNumberChanged();
}

std::optional<QString> LocalMorvController::LCDPassword()
{
    if (!m_lcdPassword)
        m_lcdPassword = Helpers::ConsoleSettings::Current().DefaultLcdPassword();
    return m_lcdPassword;
}

void LocalMorvController::SetLCDPassword(const std::optional<QString>& value)
{
    const auto normalised = value == m_lcdPassword ? value : normalisedLcdPassword(value);
    if (value != m_lcdPassword && !normalised) {
        // Kept aside so that validation reports it until a usable password is set; never logged.
        m_refusedLcdPassword = value;
        AddError(LCDPasswordProperty, LcdPasswordRule);
        TrackPropertyChanged(false, LCDPasswordProperty);
        return;
    }
    if (m_refusedLcdPassword) {
        m_refusedLcdPassword.reset();
        RemoveErrors(LCDPasswordProperty);
    }
    // A new password is a change like any other: it must reach the controller with the next save.
    SetProperty(m_lcdPassword, normalised, LCDPasswordProperty);
}

std::optional<LocalMorvController::DhcpRange> LocalMorvController::defaultDhcpRange()
{
    const auto address = usableAddress(IP());
    const auto mask = usableAddress(Netmask());
    if (!address || !mask)
        return std::nullopt;
    Bytes high{};
    for (std::size_t i = 0; i < high.size(); ++i)
        high[i] = quint8(~(*mask)[i] | (*address)[i]);
    high[3] = quint8(high[3] - 1);
    // Half way into the host part, on the network of the address.
    const quint32 half = ~Tools::IPv4Address(*mask).toIPv4Address() >> 1;
    const Bytes halfBytes = Tools::IPv4Address(half).GetAddressBytes();
    Bytes low{};
    for (std::size_t i = 0; i < low.size(); ++i) {
        low[i] = quint8(halfBytes[i] | ((*address)[i] & (*mask)[i]));
        if (low[i] == 255)
            low[i] = 0;
    }
    return DhcpRange{Tools::IPv4Address(low).ToString(), Tools::IPv4Address(high).ToString()};
}

std::optional<QString> LocalMorvController::DhcpLowRange()
{
    if (!m_EnableDhcpServer)
        return std::nullopt;
    if (IsBlank(m_DhcpLowRange)) {
        if (const auto range = defaultDhcpRange())
            m_DhcpLowRange = range->Low;
    }
    return m_DhcpLowRange;
}

std::optional<QString> LocalMorvController::DhcpHighRange()
{
    if (!m_EnableDhcpServer)
        return std::nullopt;
    if (IsBlank(m_DhcpHighRange)) {
        if (const auto range = defaultDhcpRange())
            m_DhcpHighRange = range->High;
    }
    return m_DhcpHighRange;
}

bool LocalMorvController::BusRouterFilter(QObject* candidate)
{
    auto* device = dynamic_cast<Devices::Interfaces::IDevice*>(candidate);
    return device && busCount(device->Type()) > 0;
}

bool LocalMorvController::SkerritFilter(QObject* candidate)
{
    auto* standby = dynamic_cast<IMorvSkerrit*>(candidate);
    if (!standby || !ParentSystem())
        return false;
    for (const auto& object : ParentSystem()->Controllers()) {
        auto* remote = dynamic_cast<IRemoteMorvController*>(object.get());
        if (remote && remote->SkerritSystem().get() == static_cast<IController*>(standby))
            return false;
    }
    return true;
}

QList<LocalMorvController::DevicePtr> LocalMorvController::soundCards()
{
    return ControllerRules::SoundCardsOwnedBy(ParentSystem(), LocalControllerOwnerId);
}

std::optional<QString> LocalMorvController::SoundCardIP()
{
    const auto cards = soundCards();
    return cards.isEmpty() ? std::nullopt : ControllerRules::AddressOf(*cards[0]);
}

std::optional<QString> LocalMorvController::SoundCardIP2()
{
    const auto cards = soundCards();
    return cards.size() < 2 ? std::nullopt : ControllerRules::AddressOf(*cards[1]);
}

QList<LocalMorvController::DevicePtr> LocalMorvController::SystemDevices()
{
    return ParentSystem() ? ParentSystem()->DeviceList().items() : QList<DevicePtr>();
}

QList<std::shared_ptr<IController>> LocalMorvController::Controllers()
{
    QList<std::shared_ptr<IController>> controllers;
    if (!ParentSystem())
        return controllers;
    for (const auto& object : ParentSystem()->Controllers()) {
        if (auto controller = std::dynamic_pointer_cast<IController>(object))
            controllers.append(controller);
    }
    return controllers;
}

QList<LocalMorvController::ClassPtr> LocalMorvController::AnnouncementClasses()
{
    return ParentSystem() ? ParentSystem()->AnnouncementClasses().items() : QList<ClassPtr>();
}

LocalMorvController::ClassPtr LocalMorvController::announcementClass(const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    for (const auto& cls : AnnouncementClasses()) {
        if (cls && cls->ID() == *id)
            return cls;
    }
    return nullptr;
}

std::optional<qint32> LocalMorvController::ToneSchedulePriorityID()
{
    if (m_ToneSchedulePriorityID)
        return m_ToneSchedulePriorityID;
    QList<ClassPtr> classes = AnnouncementClasses();
    if (classes.isEmpty())
        return std::nullopt;
    // The median class by priority, fixed once found; equal priorities keep list order.
    std::stable_sort(classes.begin(), classes.end(), [](const ClassPtr& a, const ClassPtr& b) { return a->Priority() < b->Priority(); });
    m_ToneSchedulePriorityID = classes[(classes.size() - 1) / 2]->ID();
    return m_ToneSchedulePriorityID;
}

QList<std::shared_ptr<Interfaces::ILanguageEntry>> LocalMorvController::Languages()
{
    return ParentSystem() ? ParentSystem()->Languages().items() : QList<std::shared_ptr<Interfaces::ILanguageEntry>>();
}

TtsVoiceDefaults LocalMorvController::VoiceDefaults()
{
    return ParentSystem() ? ParentSystem()->VoiceDefaults() : TtsVoiceDefaults{};
}

std::shared_ptr<IController> LocalMorvController::SkerritSystem()
{
    if (!m_SkerritID || !ParentSystem())
        return nullptr;
    for (const auto& object : ParentSystem()->Controllers()) {
        auto standby = std::dynamic_pointer_cast<IMorvSkerrit>(object);
        if (standby && standby->ID() == *m_SkerritID)
            return standby;
    }
    return nullptr;
}

void LocalMorvController::SetSkerritSystem(const std::shared_ptr<IController>& value)
{
    const auto id = ControllerRules::IdOf(value.get());
    if (id == m_SkerritID)
        return;
    SetSkerritID(id);
    if (ParentSystem())
        ParentSystem()->FillOutDevices();
    // The stand-by system's own device list depends on being this controller's.
    if (const auto standby = SkerritSystem())
        standby->TrackPropertyChanged(false, IController::DeviceListProperty);
}

LocalMorvController::DevicePtr LocalMorvController::BusRouter()
{
    if (!m_BusRouterDeviceID || !ParentSystem())
        return nullptr;
    // Every zone asks while a save writes it: found through the root's index.
    return ParentSystem()->DeviceByID(*m_BusRouterDeviceID);
}

void LocalMorvController::SetBusRouter(const DevicePtr& value)
{
    SetBusRouterDeviceID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

LocalMorvController::ClassPtr LocalMorvController::LocalBusPriority() { return announcementClass(m_LocalBusPriorityID); }

void LocalMorvController::SetLocalBusPriority(const ClassPtr& value)
{
    SetLocalBusPriorityID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

LocalMorvController::ClassPtr LocalMorvController::RemoteBusPriority() { return announcementClass(m_RemoteBusPriorityID); }

void LocalMorvController::SetRemoteBusPriority(const ClassPtr& value)
{
    SetRemoteBusPriorityID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

LocalMorvController::ClassPtr LocalMorvController::ToneSchedulePriority() { return announcementClass(ToneSchedulePriorityID()); }

void LocalMorvController::SetToneSchedulePriority(const ClassPtr& value)
{
    SetToneSchedulePriorityID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

LocalMorvController::DevicePtr LocalMorvController::telephoneInterface()
{
    for (const auto& device : DeviceList()) {
        if (device->Type() == DeviceTypes::TelephoneInterface)
            return device;
    }
    return nullptr;
}

std::optional<qint32> LocalMorvController::TelephoneMicNumber()
{
    const auto phone = telephoneInterface();
    return phone ? phone->MicNumber() : std::nullopt;
}

void LocalMorvController::SetTelephoneMicNumber(const std::optional<qint32>& value)
{
    // The device keeps the number and tracks its change itself.
    if (const auto phone = telephoneInterface())
        phone->SetMicNumber(value);
    TrackPropertyChanged(false, TelephoneMicNumberProperty);
}

QList<LocalMorvController::DevicePtr> LocalMorvController::DeviceList()
{
    return ControllerRules::DevicesOwnedBy(ParentSystem(), LocalControllerOwnerId);
}

void LocalMorvController::normaliseBusEntries()
{
    const auto router = BusRouter();
    const qint32 count = router ? busCount(router->Type()) : 0;
    for (qint32 i = 0; i < count; ++i) {
        const quint32 number = quint32(i + 1);
        const bool present = std::any_of(m_busEntries.begin(), m_busEntries.end(),
                                         [number](const BusEntryPtr& entry) { return entry->InputOutputNumber() == number; });
        if (present)
            continue;
        auto entry = std::make_shared<AudioBusEntry>(this, number);
        entry->SetDescription(QStringLiteral("DSP %1").arg(number));
        m_busEntries.Mutable().Insert(std::min<qsizetype>(i, m_busEntries.size()), entry);
    }
    while (m_busEntries.size() > count)
        m_busEntries.Mutable().RemoveAt(m_busEntries.size() - 1);
}

const GUI::ReadOnlyObservableList<LocalMorvController::BusEntryPtr>& LocalMorvController::BusEntryList()
{
    normaliseBusEntries();
    return m_busEntries.view();
}

QList<LocalMorvController::BusEntryPtr> LocalMorvController::BusEntryItems() { return BusEntryList().items(); }

QList<std::shared_ptr<IAudioBusEntry>> LocalMorvController::BusEntries()
{
    const auto& entries = BusEntryList();
    return QList<std::shared_ptr<IAudioBusEntry>>(entries.begin(), entries.end());
}

void LocalMorvController::AddDiscoveredIpAddress(const QString& address)
{
    if (m_discoveredIpAddresses.contains(address))
        return;
    m_discoveredIpAddresses.append(address);
    TrackPropertyChanged(false, DiscoveredIpAddressesProperty);
}

void LocalMorvController::ClearDiscoveredIpAddresses()
{
    if (m_discoveredIpAddresses.isEmpty())
        return;
    m_discoveredIpAddresses.clear();
    TrackPropertyChanged(false, DiscoveredIpAddressesProperty);
}

QList<std::shared_ptr<ITtsVoice>> LocalMorvController::TtsVoices()
{
    return QList<std::shared_ptr<ITtsVoice>>(m_ttsVoices.begin(), m_ttsVoices.end());
}

GUI::ViewModelList LocalMorvController::OwnedObjects()
{
    GUI::ViewModelList owned;
    for (const auto& entry : BusEntryList())
        owned.append(entry);
    for (const auto& language : Languages()) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(language))
            owned.append(object);
    }
    for (const auto& transmitter : m_transmitters.View())
        owned.append(transmitter);
    m_ttsVoices.AppendOwned(owned);
    return owned;
}

void LocalMorvController::ParseModel(const Record& m)
{
    const QScopedValueRollback loading(m_loading, true);
    recordBinding.Parse(*this, m);
}

void LocalMorvController::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

void LocalMorvController::parseBusEntries(const Record& m)
{
    // As loaded: no duplicate check, no dirty mark; the next read makes them fit the router.
    if (!m.BusEntries)
        return;
    QList<BusEntryPtr> entries;
    for (const auto& record : *m.BusEntries) {
        auto entry = std::make_shared<AudioBusEntry>(this);
        entry->ParseModel(record);
        entries.append(entry);
    }
    m_busEntries.Mutable().Reset(std::move(entries));
}

void LocalMorvController::applyBusEntries(Record& m) { m.BusEntries = GUI::ChildRecords<Model::AudioBusEntry>(BusEntryList()); }

void LocalMorvController::parseRtpTransmitters(const Record& m)
{
    // A record without a list keeps the transmitters.
    m_transmitters.Parse(m.RtpTransmitters, false);
}

void LocalMorvController::applyRtpTransmitters(Record& m)
{
    m.RtpTransmitters = m_transmitters.Records();
}

void LocalMorvController::applyComputed(Record& m)
{
    m.IsMe = true;
    m.Broadcast = Broadcast();
    m.SoundCardIP = SoundCardIP();
    m.SoundCardIP2 = SoundCardIP2();
}

void LocalMorvController::BeginEdit()
{
    m_transmitters.BeginEdit();
    m_busEntriesAtEdit.Begin(m_busEntries, [](AudioBusEntry& entry) { return entry.Clone(); });
    m_voicesAtEdit.Begin(m_ttsVoices, [](TtsVoice& voice) { return voice.Clone(); });
    Controller::BeginEdit();
}

void LocalMorvController::CancelEdit()
{
    const auto standby = m_SkerritID;
    Controller::CancelEdit();
    const bool transmittersChanged = m_transmitters.CancelEdit();
    const bool entriesChanged = m_busEntriesAtEdit.Cancel(m_busEntries.Mutable());
    const bool voicesChanged = m_voicesAtEdit.Cancel(m_ttsVoices.Mutable());
    if (transmittersChanged || entriesChanged || voicesChanged)
        MarkDirty();
    // The devices a stand-by system implies follow it back.
    if (m_SkerritID != standby && ParentSystem())
        ParentSystem()->FillOutDevices();
}

void LocalMorvController::EndEdit()
{
    Controller::EndEdit();
    m_transmitters.EndEdit();
    m_busEntriesAtEdit.End();
    m_voicesAtEdit.End();
}

QList<QMetaProperty> LocalMorvController::EditedProperties() const
{
    static const QList<QByteArray> resolved{SkerritSystemProperty.Latin1(), BusRouterProperty.Latin1(), LocalBusPriorityProperty.Latin1(), RemoteBusPriorityProperty.Latin1(),
                                            ToneSchedulePriorityProperty.Latin1(), TelephoneMicNumberProperty.Latin1()};
    QList<QMetaProperty> properties = Controller::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return resolved.contains(QByteArray(property.name())); });
    return properties;
}

ValidationResultPtr LocalMorvController::ValidateLocalController(LocalMorvController& controller)
{
    if (!controller.m_EnableDhcpServer)
        return nullptr;
    const auto low = controller.DhcpLowRange();
    const auto high = controller.DhcpHighRange();
    // A blank end is as good as none; the address rule of the field reports an end that is no
    // address, so the order is only checked between two addresses.
    if (IsBlank(low))
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::Error_MustProvideStartRange(), QStringList{DhcpLowRangeProperty});
    if (IsBlank(high))
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::Error_MustProvideDhcpEndRange(), QStringList{DhcpHighRangeProperty});
    const auto lowAddress = Tools::IPv4Address::TryParse(*low);
    const auto highAddress = Tools::IPv4Address::TryParse(*high);
    if (lowAddress && highAddress && lowAddress->toIPv4Address() > highAddress->toIPv4Address())
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::Error_DhcpRangeOutOfOrder(),
                                                  QStringList{DhcpLowRangeProperty, DhcpHighRangeProperty});
    return nullptr;
}

} // namespace ConfigurationObjects::Controllers

#include "moc_LocalMorvController.cpp"
