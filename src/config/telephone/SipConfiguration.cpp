/*
 * Holds the SIP settings of a system and answers with values that depend on the mode: stored
 * locations, domain and protocol choices come back as they are in some modes and are replaced by
 * fixed or local ones in others. The extensions and the local SIP address live on the telephone
 * interface, which is looked up on each use; reading Extensions() also subscribes to its list, so
 * that the add commands and list properties follow it. Loading writes the stored members directly,
 * while saving the locations goes through the mode-dependent getters. An edit snapshot covers
 * locations and extensions, and two object rules check the proxy and the extension limit.
 */
#include "config/telephone/SipConfiguration.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/endpoints/IIntercomButtonAction.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RegularExpressionAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/ValidateObjectAttribute.h"
#include "core/types/ResourceType.h"

#include <algorithm>

namespace ConfigurationObjects::Telephone {

using namespace GUI::DataAnnotations;
using Devices::Interfaces::IDevice;
using Devices::Interfaces::ISipExtension;
using Devices::Interfaces::ISipExtensionOwner;
using GUI::Tools::IpLocation;
using Model::Trunk;
using Types::SipConfigurationModes;

namespace {


// Base row for fields that matter while extensions register at a PBX: the visibility follows
// CanConfigureExtensions, which is true in the ExternalViaExtensions mode alone. It is returned by
// value, so the callers below can change their copy.
PropertyAnnotations shownWithExtensions(const char* label, const char* description = nullptr)
{
    return {.Display = DisplayAttribute::FromCatalogue(QString::fromLatin1(label),
                                                       description ? QString::fromLatin1(description) : QString()),
            .FieldSize = MediumFieldAttribute(), .VisibilityControlled = VisibilityControlledAttribute{SipConfiguration::CanConfigureExtensionsProperty}};
}

PropertyAnnotations location(const char* label, const char* description = nullptr)
{
    auto row = shownWithExtensions(label, description);
    row.Rules = Rules(ValidateObjectAttribute());
    return row;
}

// The visibility is optional because the prompting and direct lists are declared without one,
// while the local list is tied to CanConfigureLocalExtensions.
PropertyAnnotations extensionList(const char* label, std::optional<VisibilityControlledAttribute> visibility = std::nullopt)
{
    return {.Display = DisplayAttribute::FromCatalogue(QString::fromLatin1(label)), .StandaloneField = StandaloneFieldAttribute(),
            .VisibilityControlled = std::move(visibility)};
}

/// A list's selection: never a field of its own, and it belongs with the extensions.
PropertyAnnotations selectedExtension()
{
    return {.Hidden = HiddenAttribute(), .RelatedProperty = RelatedPropertyAttribute{SipConfiguration::ExtensionsProperty}};
}

// Besides the rows, the table carries two rules for the object as a whole. They need several
// values at once, such as the mode, the proxy and the devices, and so cannot hang on one property.
const AnnotationRegistration<SipConfiguration> annotations{AnnotationTable{
    {
        {SipConfiguration::SipConfigurationModeProperty, {.Display = DisplayAttribute::FromCatalogue("SipConfigurationMode"), .FieldSize = MediumFieldAttribute()}},
        {SipConfiguration::ProxyProperty, [] {
             // The host is judged by ValidateExternalProxy, which also knows the controller's
             // addresses and whether a device dials out.
             auto row = shownWithExtensions("PbxProxy");
             row.DataType = DataTypeAttribute{DataType::Url};
             return row;
         }()},
        {SipConfiguration::BackupProxyProperty, location("BackupPbxProxy")},
        {SipConfiguration::RegistrationTimeoutSecondsProperty, [] {
             // The default of 240 seconds set in the constructor lies inside this range of 60 to
             // 3600.
             auto row = shownWithExtensions("RegistrationTimeoutSeconds");
             row.FieldSize = SmallFieldAttribute();
             row.Rules = Rules(RangeAttribute(60, 3600));
             return row;
         }()},
        {SipConfiguration::StunServerProperty, location("StunServer", "ttStunServer")},
        {SipConfiguration::OutboundProxyProperty, location("OutboundProxy", "ttOutboundProxy")},
        {SipConfiguration::UserDomainProperty, [] {
             // The pattern accepts the empty text, so the domain may be left blank. It matters
             // because UserDomain() answers an unset domain with an empty string in the mode that
             // shows this field.
             auto row = shownWithExtensions("UserDomain", "ttUserDomain");
             auto pattern = RegularExpressionAttribute(QStringLiteral("^[^@]*$"));
             pattern.ErrorMessage = QStringLiteral("The '@' symbol is prohibited");
             row.Rules = Rules(std::move(pattern));
             return row;
         }()},
        {SipConfiguration::LocalSipIpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("LocalSipIp"), .Resettable = ResettableAttribute(),
                               .FieldSize = MediumFieldAttribute(),
                               .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = SipConfiguration::DiscoveredIpAddressesProperty},
                               .Rules = Rules(RequiredAttribute())}},
        {SipConfiguration::DtmfTypeProperty, shownWithExtensions("DtmfType")},
        {SipConfiguration::SipTransportTypeProperty, shownWithExtensions("SipTransportType")},
        {SipConfiguration::DiscoveredIpAddressesProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::CanHaveAuthorizationIdProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::CanConfigureSipProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::CanConfigureExtensionsProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::CanConfigureTrunkingProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::CanConfigureLocalExtensionsProperty, {.Hidden = HiddenAttribute()}},
        // The extensions are validated with their device, which names the first that fails.
        {SipConfiguration::ExtensionsProperty, {.Hidden = HiddenAttribute()}},
        {SipConfiguration::PromptingSipExtensionsProperty, extensionList("PromptingExtensions")},
        {SipConfiguration::DirectSipExtensionsProperty, extensionList("DirectExtensions")},
        {SipConfiguration::LocalSipExtensionsProperty, extensionList("LocalExtensions", VisibilityControlledAttribute{SipConfiguration::CanConfigureLocalExtensionsProperty})},
        {SipConfiguration::CurrentlySelectedPromptingSipExtensionProperty, selectedExtension()},
        {SipConfiguration::CurrentlySelectedDirectSipExtensionProperty, selectedExtension()},
        {SipConfiguration::CurrentlySelectedLocalSipExtensionProperty, selectedExtension()},
    },
    Rules(ObjectRule<SipConfiguration, &SipConfiguration::ValidateExternalProxy>(),
          ObjectRule<SipConfiguration, &SipConfiguration::ValidateExtensionLimit>())}};

// The 240 repeats the constructor's default. The binding is marked WhenSet, so a record without a
// time-out does not replace the current value; in the other direction a written record carries a
// number.
qint32 toRegistrationTimeout(const std::optional<qint32>& field) { return field.value_or(240); }

std::optional<qint32> fromRegistrationTimeout(qint32 value) { return value; }

/// A copy of `stored` to answer with in place of it: the mode's rules change the copy only.
SipConfiguration::LocationPtr shownCopy(const SipConfiguration::LocationPtr& stored)
{
    auto copy = stored->Clone();
    copy->MarkClean();
    return copy;
}

bool sameAddress(const QString& a, const QString& b)
{
    // Compared as addresses, so that "10.0.0.9" and "010.000.000.009" are one; text that is no
    // address matches nothing.
    const auto first = Tools::IPv4Address::TryParse(a.trimmed());
    // Both sides must parse before they are compared. Without the first two tests, two host names,
    // which both fail to parse, would count as the same address.
    const auto second = Tools::IPv4Address::TryParse(b.trimmed());
    return first && second && *first == *second;
}

ValidationResultPtr failure(const QString& message, QStringList members)
{
    return std::make_shared<const ValidationResult>(message, std::move(members));
}

} // namespace

// Ties the properties to the fields of the trunk record. The locations are a step of their own
// because four objects spread over eight host and port fields, and the trunk is one because its
// configuration reads and writes the same record itself.
const GUI::RecordBinding<SipConfiguration, Trunk> SipConfiguration::recordBinding{
    GUI::Bind(SipConfigurationModeProperty, &Trunk::ConfigurationMode),
    GUI::Bind(DtmfTypeProperty, &Trunk::DtmfType),
    GUI::Step("locations", &SipConfiguration::parseLocations, &SipConfiguration::applyLocations),
    // A record without a time-out keeps the current one.
    GUI::Bind<qint32>(RegistrationTimeoutSecondsProperty, &Trunk::RegistrationTimeoutSeconds, &toRegistrationTimeout,
                      &fromRegistrationTimeout)
        .WhenSet(),
    GUI::Bind(SipTransportTypeProperty, &Trunk::SipTransportType),
    GUI::Bind(UserDomainProperty, &Trunk::UserDomain),
    GUI::Step("trunk", &SipConfiguration::parseTrunk, &SipConfiguration::applyTrunk),
};

// The location objects made here stay for the lifetime of this object; loading and undoing change
// them in place. That keeps the connection to the backup proxy below valid. The add commands for
// prompting and direct extensions ask CanAddExtensions(), the one for local extensions has no
// condition, and the remove commands need a selection in their own list.
SipConfiguration::SipConfiguration(IMorv* system)
    : m_parentSystem(system),
      m_pbx(std::make_shared<IpLocation>(true, DefaultPbxPort)),
      m_backupPbx(std::make_shared<IpLocation>(false, DefaultPbxPort)),
      m_outboundProxy(std::make_shared<IpLocation>(false, DefaultPbxPort)),
      m_stunServer(std::make_shared<IpLocation>(false, DefaultStunPort)),
      m_trunkConfiguration(std::make_shared<Trunks::TrunkConfiguration>(system)),
      m_addPromptingCommand([this] { addExtension(ExtensionKind::Prompting); }, [this] { return CanAddExtensions(); }),
      m_removePromptingCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(RemoveSelectedExtensionAsync(ExtensionKind::Prompting)); },
                               [this] { return bool(m_selectedPrompting); }),
      m_addDirectCommand([this] { addExtension(ExtensionKind::Direct); }, [this] { return CanAddExtensions(); }),
      m_removeDirectCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(RemoveSelectedExtensionAsync(ExtensionKind::Direct)); },
                            [this] { return bool(m_selectedDirect); }),
      m_addLocalCommand([this] { addExtension(ExtensionKind::Local); }),
      m_removeLocalCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(RemoveSelectedExtensionAsync(ExtensionKind::Local)); },
                           [this] { return bool(m_selectedLocal); })
{
    m_SipTransportType = Types::SipTransportTypes::Udp;
    m_DtmfType = Types::DtmfTypes::Rfc2833;
    m_RegistrationTimeoutSeconds = 240;
    // An extension's IsBackup reads the backup proxy.
    connect(m_backupPbx.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this] { raiseOnExtensions({Devices::SipExtension::IsBackupProperty}); });
}

// The list belongs to the telephone interface and may outlive this object, so its callback, which
// uses this object, is cut off before the members go.
SipConfiguration::~SipConfiguration() { m_extensionsSubscription.Disconnect(); }

// ---- Mode ----

void SipConfiguration::SetSipConfigurationMode(SipConfigurationModes value)
{
    if (m_sipConfigurationMode == value)
        return;
    // The new mode is stored before anything is raised, because listeners read the properties
    // again at once and must see the answers of the new mode.
    m_sipConfigurationMode = value;
    raiseOnExtensions({Devices::SipExtension::AuthorizationIdProperty, Devices::SipExtension::AuthIdStringProperty});
    TrackPropertyChanged(true, SipConfigurationModeProperty);
    // These five are computed from the mode, so they are raised with false: they have to be read
    // again, but the stored change was already reported by the line above.
    for (const GUI::PropertyName& name : {CanConfigureTrunkingProperty, CanConfigureExtensionsProperty, CanConfigureLocalExtensionsProperty,
                             CanHaveAuthorizationIdProperty, CanConfigureSipProperty})
        TrackPropertyChanged(false, name);
}

// Examples: InternalOnly gives no SIP and no PBX extensions but does allow local ones;
// ExternalViaExtensions gives SIP and PBX extensions and closes the local ones. Local extensions
// are the exact opposite of PBX extensions, so the two cannot both be open.
bool SipConfiguration::CanConfigureSip() { return m_sipConfigurationMode != SipConfigurationModes::InternalOnly; }
bool SipConfiguration::CanConfigureExtensions() { return m_sipConfigurationMode == SipConfigurationModes::ExternalViaExtensions; }
bool SipConfiguration::CanConfigureTrunking() { return trunking(); }
bool SipConfiguration::CanConfigureLocalExtensions() { return !CanConfigureExtensions(); }

// The mode of the root's own SIP settings decides, even when this object is not the one the root
// holds. The mode stored here counts when there is no root or the root has no settings.
bool SipConfiguration::CanHaveAuthorizationId()
{
    const auto root = m_parentSystem ? m_parentSystem->SipConfiguration() : nullptr;
    const auto mode = root ? root->SipConfigurationMode() : m_sipConfigurationMode;
    return mode == SipConfigurationModes::ExternalViaExtensions;
}

// ---- Locations and the values the mode decides ----

QString SipConfiguration::localHost()
{
    // An empty local address would leave the shown proxy without a host, so the loopback address
    // stands in. Reading the address can also move the stored one, see LocalSipIpAddress().
    const QString local = LocalSipIpAddress();
    return local.isEmpty() ? QStringLiteral("127.0.0.1") : local;
}

// Outside ExternalViaExtensions the answer is a copy with the local host. For a stored host pbx
// with port 5070, a trunk shows the local address with DefaultPbxPort, and InternalOnly shows the
// local address with 5070. A caller that changes the copy does not reach m_pbx, so returning to
// ExternalViaExtensions shows the stored pair again.
SipConfiguration::LocationPtr SipConfiguration::Proxy()
{
    if (ReadingStoredValues() || m_sipConfigurationMode == SipConfigurationModes::ExternalViaExtensions)
        return m_pbx;
    auto shown = shownCopy(m_pbx);
    if (trunking())
        shown->SetPort(DefaultPbxPort);
    shown->SetHostName(localHost());
    return shown;
}

// The stored object itself is returned unless a trunk is in use, so a form edits it directly.
// While stored values are being read, the trunk's replacement is skipped.
SipConfiguration::LocationPtr SipConfiguration::BackupProxy()
{
    if (ReadingStoredValues() || !trunking())
        return m_backupPbx;
    auto shown = shownCopy(m_backupPbx);
    shown->SetHostName(std::nullopt);
    shown->SetPort(0);
    return shown;
}

SipConfiguration::LocationPtr SipConfiguration::OutboundProxy()
{
    // Through a trunk the host is hidden and the port falls back to DefaultPbxPort. StunServer()
    // hides the host in the same way but leaves the port as stored.
    if (ReadingStoredValues() || !trunking())
        return m_outboundProxy;
    auto shown = shownCopy(m_outboundProxy);
    shown->SetHostName(std::nullopt);
    shown->SetPort(DefaultPbxPort);
    return shown;
}

SipConfiguration::LocationPtr SipConfiguration::StunServer()
{
    if (ReadingStoredValues() || !trunking())
        return m_stunServer;
    auto shown = shownCopy(m_stunServer);
    shown->SetHostName(std::nullopt);
    return shown;
}

// Three answers are possible: the raw stored value while stored values are read, none outside
// ExternalViaExtensions, and otherwise the domain with an unset one turned into the empty string.
// A caller can thus tell "does not apply" from "left blank".
std::optional<QString> SipConfiguration::UserDomain()
{
    if (ReadingStoredValues())
        return m_UserDomain;
    if (m_sipConfigurationMode != SipConfigurationModes::ExternalViaExtensions)
        return std::nullopt;
    return m_UserDomain.value_or(QString());
}

Types::DtmfTypes SipConfiguration::DtmfType()
{
    // The stored choice stays untouched under a trunk and shows again when the mode changes back.
    // SipTransportType() follows the same pattern.
    return trunking() && !ReadingStoredValues() ? Types::DtmfTypes::Rfc2833 : m_DtmfType;
}

Types::SipTransportTypes SipConfiguration::SipTransportType()
{
    return trunking() && !ReadingStoredValues() ? Types::SipTransportTypes::Udp : m_SipTransportType;
}

// ---- Telephone interface and local SIP address ----

std::shared_ptr<IDevice> SipConfiguration::LocalTelDevice()
{
    const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr;
    if (!local)
        return nullptr;
    // The first device of the right type wins, and empty entries are skipped. Callers do not keep
    // the result, so a replaced device or controller is picked up at the next call.
    for (const auto& device : local->DeviceList()) {
        if (device && device->Type() == Types::DeviceTypes::TelephoneInterface)
            return device;
    }
    return nullptr;
}

std::shared_ptr<ISipExtensionOwner> SipConfiguration::LocalTelOwner()
{
    // Also none when the device exists but does not hold SIP extensions; a dynamic cast of an
    // empty pointer gives an empty pointer, so no separate test is needed.
    return std::dynamic_pointer_cast<ISipExtensionOwner>(LocalTelDevice());
}

QStringList SipConfiguration::DiscoveredIpAddresses()
{
    const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr;
    if (!local)
        return {};
    QStringList addresses = local->DiscoveredIpAddresses();
    const auto own = local->IP();
    addresses.append(own && !own->isEmpty() ? *own : QStringLiteral("0.0.0.0"));
    addresses.removeDuplicates();
    return addresses;
}

QString SipConfiguration::LocalSipIpAddress()
{
    const auto owner = LocalTelOwner();
    if (!owner)
        return {};
    if (!ReadingStoredValues()) {
        const QStringList discovered = DiscoveredIpAddresses();
        const auto stored = owner->StoredLocalSipIpAddress();
        if (!discovered.isEmpty() && !(stored && discovered.contains(*stored))) {
            // An address the controller does not have moves to the controller's own.
            const auto local = m_parentSystem->LocalSystem();
            const auto own = local ? local->IP() : std::nullopt;
            // Without this test a controller that has no address would have the same empty value
            // written again on each read.
            if (own != stored)
                owner->SetStoredLocalSipIpAddress(own);
        }
    }
    return owner->StoredLocalSipIpAddress().value_or(QString());
}

void SipConfiguration::SetLocalSipIpAddress(const QString& value)
{
    const auto owner = LocalTelOwner();
    if (!owner)
        return;
    // Empty text is stored as none, so that the getter's correction and its comparison with the
    // controller's address see one form of "not set".
    owner->SetStoredLocalSipIpAddress(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
    TrackPropertyChanged(true, LocalSipIpAddressProperty);
}

// ---- Extension lists ----

SipConfiguration::ExtensionList SipConfiguration::Extensions()
{
    const auto owner = LocalTelOwner();
    if (!owner)
        return {};
    // Watching starts with the first read and moves along when the device, and with it the list,
    // is another one. Code that goes past Extensions() to the owner does not start it.
    watchExtensions(*owner);
    return owner->SIPExtensions();
}

void SipConfiguration::watchExtensions(ISipExtensionOwner& owner)
{
    const auto* list = owner.ObservableSIPExtensions();
    // The list is recognised by its address, so reading the extensions repeatedly does not stack
    // up subscriptions.
    if (!list || list == m_watchedList)
        return;
    m_extensionsSubscription.Disconnect();
    m_watchedList = list;
    m_extensionsSubscription = list->Subscribe(this, [this](const GUI::ListChange<ExtensionPtr>& change) {
        // Before the change the list still has its old length, and the add commands would count
        // the wrong number of extensions.
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        m_addDirectCommand.RaiseCanExecuteChanged();
        m_addPromptingCommand.RaiseCanExecuteChanged();
        m_addLocalCommand.RaiseCanExecuteChanged();
        // The extensions are saved with the device: the lists changing does not change this object.
        for (const GUI::PropertyName& name : {PromptingSipExtensionsProperty, DirectSipExtensionsProperty, LocalSipExtensionsProperty, ExtensionsProperty})
            TrackPropertyChanged(false, name);
    });
}

// The extension interface has no change notification of its own, hence the cast; an extension
// without a view-model base is passed over.
void SipConfiguration::raiseOnExtensions(std::initializer_list<GUI::PropertyName> names)
{
    for (const auto& extension : Extensions()) {
        if (auto* object = dynamic_cast<GUI::IQivViewModelBase*>(extension.get())) {
            for (const GUI::PropertyName& name : names)
                object->TrackPropertyChanged(false, name);
        }
    }
}

// The three tests split the extensions without overlap: local ones first, then the rest by whether
// they have an action. An empty pointer belongs to no list.
bool SipConfiguration::IsPromptingSipExtension(const ExtensionPtr& extension)
{
    return extension && !extension->IsLocal() && !extension->HasAction();
}

bool SipConfiguration::IsDirectSipExtension(const ExtensionPtr& extension)
{
    return extension && !extension->IsLocal() && extension->HasAction();
}

bool SipConfiguration::IsLocalSipExtension(const ExtensionPtr& extension) { return extension && extension->IsLocal(); }

// Returned by reference to one static object, so a view may hold on to the filter; it depends on
// the extension alone and not on this configuration.
const std::function<bool(const SipConfiguration::ExtensionPtr&)>& SipConfiguration::PromptingSipExtensionFilter() const
{
    static const std::function<bool(const ExtensionPtr&)> filter = &IsPromptingSipExtension;
    return filter;
}

const std::function<bool(const SipConfiguration::ExtensionPtr&)>& SipConfiguration::DirectSipExtensionFilter() const
{
    static const std::function<bool(const ExtensionPtr&)> filter = &IsDirectSipExtension;
    return filter;
}

const std::function<bool(const SipConfiguration::ExtensionPtr&)>& SipConfiguration::LocalSipExtensionFilter() const
{
    static const std::function<bool(const ExtensionPtr&)> filter = &IsLocalSipExtension;
    return filter;
}

// Prompting and direct extensions count together, local ones do not. Two prompting, one direct and
// four local extensions give 3.
qint32 SipConfiguration::GetExtensionCount()
{
    const auto extensions = Extensions();
    return qint32(std::count_if(extensions.begin(), extensions.end(),
                                [](const ExtensionPtr& extension) { return extension && !extension->IsLocal(); }));
}

// With a limit of 8, an addition is possible at 7 and refused at 8. Without a limit the extensions
// are not read at all.
bool SipConfiguration::CanAddExtensions() { return !m_extensionLimit || GetExtensionCount() < *m_extensionLimit; }

void SipConfiguration::SetExtensionLimit(std::optional<qint32> value)
{
    if (m_extensionLimit == value)
        return;
    m_extensionLimit = value;
    // The limit affects these two commands; local extensions are not counted, so their command
    // needs no notice.
    m_addPromptingCommand.RaiseCanExecuteChanged();
    m_addDirectCommand.RaiseCanExecuteChanged();
}

void SipConfiguration::AddExtension(const ExtensionPtr& extension)
{
    if (const auto owner = LocalTelOwner())
        owner->AddSipExtension(extension);
}

void SipConfiguration::ClearExtensions()
{
    if (const auto owner = LocalTelOwner())
        owner->ClearSipExtensions();
}

// Does nothing without a telephone interface. Otherwise the extension is made for its owner, given
// its action if it is a direct one, put in the list and then selected, in that order.
void SipConfiguration::addExtension(ExtensionKind kind)
{
    const auto device = LocalTelDevice();
    const auto owner = std::dynamic_pointer_cast<ISipExtensionOwner>(device);
    if (!owner)
        return;
    auto extension = std::make_shared<Devices::SipExtension>(owner.get(), kind == ExtensionKind::Direct, kind == ExtensionKind::Local);
    if (kind == ExtensionKind::Direct) {
        // The direct extension's action belongs to the telephone interface.
        if (auto* actionOwner = dynamic_cast<Interfaces::IActionOwner*>(device.get())) {
            auto action = std::make_shared<MorvAction>(m_parentSystem, actionOwner);
            // The action is on the device and its ID on the extension before the extension enters
            // the list. The list change makes forms read the extension, and its own lookup would
            // make another action if it found none.
            actionOwner->AddAction(action);
            extension->SetDefinedActionID(action->ID());
        }
    }
    owner->AddSipExtension(extension);
    switch (kind) {
    case ExtensionKind::Prompting: SetCurrentlySelectedPromptingSipExtension(extension); break;
    case ExtensionKind::Direct: SetCurrentlySelectedDirectSipExtension(extension); break;
    case ExtensionKind::Local: SetCurrentlySelectedLocalSipExtension(extension); break;
    }
}

void SipConfiguration::SetCurrentlySelectedPromptingSipExtension(const ExtensionPtr& value)
{
    // The remove command is told when the selection really changed, since it can run exactly while
    // something is selected. The two setters below do the same for their lists.
    if (SetViewState(m_selectedPrompting, value, CurrentlySelectedPromptingSipExtensionProperty))
        m_removePromptingCommand.RaiseCanExecuteChanged();
}

void SipConfiguration::SetCurrentlySelectedDirectSipExtension(const ExtensionPtr& value)
{
    if (SetViewState(m_selectedDirect, value, CurrentlySelectedDirectSipExtensionProperty))
        m_removeDirectCommand.RaiseCanExecuteChanged();
}

void SipConfiguration::SetCurrentlySelectedLocalSipExtension(const ExtensionPtr& value)
{
    if (SetViewState(m_selectedLocal, value, CurrentlySelectedLocalSipExtensionProperty))
        m_removeLocalCommand.RaiseCanExecuteChanged();
}

std::shared_ptr<MorvAction> SipConfiguration::actionOf(ISipExtensionOwner& owner, ISipExtension& extension)
{
    // Looked up, never made: the extension's own lookup would make a missing action anew.
    auto* actionOwner = dynamic_cast<Interfaces::IActionOwner*>(&owner);
    // An extension without an action answers none here even if it still carries an ID, so its ID
    // cannot lead to an action that belongs to something else.
    const auto id = extension.HasAction() ? extension.DefinedActionID() : std::nullopt;
    if (!actionOwner || !id)
        return nullptr;
    for (const auto& action : actionOwner->Actions()) {
        if (action && action->ID() == *id)
            return action;
    }
    return nullptr;
}

QCoro::Task<> SipConfiguration::RemoveSelectedExtensionAsync(ExtensionKind kind)
{
    // This object stays alive while the question is open.
    const auto self = weak_from_this().lock();
    QString errorText;
    // The extension is held by a pointer of its own. The selection may move while the question is
    // open, and the one the operator was asked about is the one to remove.
    ExtensionPtr selected;
    switch (kind) {
    case ExtensionKind::Prompting:
        errorText = QStringLiteral("Error removing prompting SIP extension");
        selected = m_selectedPrompting;
        break;
    case ExtensionKind::Direct:
        errorText = QStringLiteral("Error removing direct SIP extension");
        selected = m_selectedDirect;
        break;
    case ExtensionKind::Local:
        errorText = QStringLiteral("Error removing local SIP extension");
        selected = m_selectedLocal;
        break;
    }
    try {
        // The device is taken before the question and kept until the end, so the removal reaches
        // the list the extension was chosen from. A missing device or selection ends the task
        // without a message.
        const auto owner = LocalTelOwner();
        if (!owner || !selected)
            co_return;
        const auto number = selected->Extension();
        // The local list has always spelt it this way; operators may search for the text.
        const QString unknown = kind == ExtensionKind::Local ? QStringLiteral("Unkown Extension") : QStringLiteral("Unknown Extension");
        const QString name = number ? QString::number(*number) : unknown;
        if (!co_await GUI::Messages::UserVerifyDeletionAsync(name))
            co_return;
        // The action has to be found before the extension leaves the list, and it is removed after
        // it, so no listed extension points to a missing action in between. Prompting and local
        // extensions have none to remove; a direct one whose action is not found is removed alone.
        const auto action = kind == ExtensionKind::Direct ? actionOf(*owner, *selected) : nullptr;
        owner->RemoveSipExtension(selected);
        if (action) {
            if (auto* actionOwner = dynamic_cast<Interfaces::IActionOwner*>(owner.get()))
                actionOwner->RemoveAction(action);
        }
    } catch (...) {
        GUI::Messages::SendError(errorText);
    }
}

void SipConfiguration::ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress)
{
    const std::optional<QString> old(oldAddress);
    const std::optional<QString> moved(newAddress);
    // The stored values, in this order: the PBX proxy, the local SIP address, the outbound trunk's
    // proxy, the inbound trunk. The SIP settings' own outbound proxy and backup proxy name other
    // machines and stay.
    if (m_pbx->HostName() == old)
        m_pbx->SetHostName(moved);
    // The stored address is used directly: LocalSipIpAddress() could replace it by the
    // controller's address during the read, and the comparison with the old one would then fail.
    if (const auto owner = LocalTelOwner(); owner && owner->StoredLocalSipIpAddress() == old)
        owner->SetStoredLocalSipIpAddress(moved);
    if (auto* outbound = m_trunkConfiguration->Outbound()) {
        if (const auto proxy = outbound->OutboundProxy(); proxy && proxy->HostName() == old)
            proxy->SetHostName(moved);
    }
    if (auto* inbound = m_trunkConfiguration->Inbound())
        inbound->ChangeLocalSystemIpAddress(oldAddress, newAddress);
}

// ---- Owned objects, record ----

GUI::ViewModelList SipConfiguration::OwnedObjects()
{
    // Extensions that are not view models are left out. The location objects are the members
    // themselves, so what is done to the owned objects reaches the values that are kept.
    GUI::ViewModelList owned;
    for (const auto& extension : Extensions()) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(extension))
            owned.append(object);
    }
    // The stored locations: the copies the getters answer with in some modes are nobody's.
    owned << m_outboundProxy << m_pbx << m_backupPbx << m_stunServer << m_trunkConfiguration;
    return owned;
}

void SipConfiguration::ParseModel(const Model::Trunk& m) { recordBinding.Parse(*this, m); }

void SipConfiguration::ApplyToModel(Model::Trunk& m) { recordBinding.Apply(*this, m); }

Model::Trunk SipConfiguration::GenerateModel()
{
    Model::Trunk record;
    ApplyToModel(record);
    return record;
}

void SipConfiguration::parseLocations(const Model::Trunk& m)
{
    // The stored values directly: the record holds what the getters answered when it was written.
    m_pbx->SetHostName(m.PbxIpAddress);
    m_pbx->SetPort(m.PbxPort);
    m_backupPbx->SetHostName(m.BackupPbxIpAddress);
    m_backupPbx->SetPort(m.BackupPbxPort);
    m_stunServer->SetHostName(m.StunServerIpAddress);
    m_stunServer->SetPort(m.StunServerPort);
    m_outboundProxy->SetHostName(m.OutboundServerIpAddress);
    m_outboundProxy->SetPort(m.OutboundServerPort);
}

void SipConfiguration::applyLocations(Model::Trunk& m)
{
    // Reads through the getters, so the record carries what the mode shows. Through a trunk, and
    // unless stored values are being read, the PBX host is written as the local address and the
    // backup host as none, while the members keep their own values.
    const auto proxy = Proxy();
    m.PbxIpAddress = proxy->HostName();
    // The record's PBX port always holds a number, so an unset port becomes the default. The other
    // three ports are handed over as they are, unset included.
    m.PbxPort = proxy->Port().value_or(DefaultPbxPort);
    const auto backup = BackupProxy();
    m.BackupPbxPort = backup->Port();
    m.BackupPbxIpAddress = backup->HostName();
    const auto stun = StunServer();
    m.StunServerIpAddress = stun->HostName();
    m.StunServerPort = stun->Port();
    const auto outbound = OutboundProxy();
    m.OutboundServerIpAddress = outbound->HostName();
    m.OutboundServerPort = outbound->Port();
}

void SipConfiguration::parseTrunk(const Model::Trunk& m) { m_trunkConfiguration->ParseModel(m); }

void SipConfiguration::applyTrunk(Model::Trunk& m) { m_trunkConfiguration->ApplyToModel(m); }

// ---- Edit snapshot: the locations and the extensions ----

SipConfiguration::LocationsState SipConfiguration::locationsState()
{
    // Taken from the members, not the getters: a snapshot of the shown copies would put the mode's
    // replacement values into the stored locations on restore.
    return {LocationState::Of(*m_pbx), LocationState::Of(*m_backupPbx), LocationState::Of(*m_stunServer),
            LocationState::Of(*m_outboundProxy)};
}

void SipConfiguration::restoreLocations(const LocationsState& state)
{
    // The values go back into the existing objects. Replacing the objects would cut the
    // backup-proxy connection made in the constructor and leave forms with the old ones.
    state.Proxy.ApplyTo(*m_pbx);
    state.BackupProxy.ApplyTo(*m_backupPbx);
    state.StunServer.ApplyTo(*m_stunServer);
    state.OutboundProxy.ApplyTo(*m_outboundProxy);
    TrackPropertyChanged(false, ProxyProperty);
    TrackPropertyChanged(false, BackupProxyProperty);
}

SipConfiguration::ExtensionsState SipConfiguration::extensionsState()
{
    ExtensionsState state;
    const auto owner = LocalTelOwner();
    if (!owner)
        return state;
    for (const auto& extension : Extensions()) {
        if (!extension)
            continue;
        // Extensions are cloned, so edits to the live ones do not reach the snapshot. Actions are
        // kept as the same objects, which keeps a removed action alive and lets it return with the
        // ID its extension refers to.
        state.Clones.append(extension->Clone(owner.get()));
        if (const auto action = actionOf(*owner, *extension))
            state.Actions.append(action);
    }
    return state;
}

void SipConfiguration::restoreExtensions(const ExtensionsState& state)
{
    const auto device = LocalTelDevice();
    const auto owner = std::dynamic_pointer_cast<ISipExtensionOwner>(device);
    if (!owner)
        return;
    // The list is rebuilt from the clones in their old order. Extensions added during the edit
    // vanish with the clearing, and afterwards the list holds the clones instead of the objects it
    // held before.
    owner->ClearSipExtensions();
    for (const auto& clone : state.Clones)
        owner->AddSipExtension(clone);
    // A direct extension removed during the edit took its action with it: the action comes back to
    // the device and is no longer due for deletion at the next save.
    auto* actionOwner = dynamic_cast<Interfaces::IActionOwner*>(device.get());
    auto* root = dynamic_cast<GUI::QivViewModelBase*>(m_parentSystem);
    for (const auto& action : state.Actions) {
        // An action still on the device is the same object and is skipped, so it is not added
        // twice.
        if (!actionOwner || actionOwner->Actions().contains(action))
            continue;
        actionOwner->AddAction(action);
        if (root)
            root->RemoveDeletedObject(action);
        if (auto* deviceObject = dynamic_cast<GUI::QivViewModelBase*>(device.get()))
            deviceObject->RemoveDeletedObject(action);
    }
}

const QList<GUI::EditedPart>& SipConfiguration::EditedParts() const
{
    // The list is the same for each configuration, so it is built once; the member pointers are
    // applied to the object being edited. Locations are restored before extensions.
    static const QList<GUI::EditedPart> parts{
        GUI::EditedPart::Of(&SipConfiguration::locationsState, &SipConfiguration::restoreLocations),
        GUI::EditedPart::Of(&SipConfiguration::extensionsState, &SipConfiguration::restoreExtensions),
    };
    return parts;
}

// ---- Validation ----

ValidationResultPtr SipConfiguration::ValidateExternalProxy(SipConfiguration& configuration)
{
    // The rule applies while extensions register at a PBX and at least one exists; otherwise the
    // proxy has no one to serve and passes in whatever state it is.
    if (configuration.m_sipConfigurationMode != SipConfigurationModes::ExternalViaExtensions || configuration.Extensions().isEmpty())
        return nullptr;
    const QString proxyHost = configuration.Proxy()->HostName().value_or(QString());
    const QString outboundHost = configuration.OutboundProxy()->HostName().value_or(QString());
    IMorv* system = configuration.m_parentSystem;
    if (const auto local = system ? system->LocalSystem() : nullptr) {
        for (const QString& address : local->DiscoveredIpAddresses()) {
            if (sameAddress(proxyHost, address))
                return failure(QStringLiteral("Cannot use local address (") + address + QStringLiteral(") as a proxy."), {ProxyProperty});
            if (sameAddress(outboundHost, address))
                return failure(QStringLiteral("Cannot use local address (") + address + QStringLiteral(") as an outbound proxy."),
                               {OutboundProxyProperty});
        }
    }
    if (!system)
        return nullptr;
    const auto dialsOut = [](const std::shared_ptr<IDevice>& device) {
        // An empty device gets no type, which differs from both group types, so the function
        // returns before the device is used.
        const auto type = device ? device->Type() : std::nullopt;
        if (type != Types::DeviceTypes::CobraNetGroup && type != Types::DeviceTypes::IPEndpointGroup)
            return false;
        const auto& buttons = device->ButtonActions();
        return std::any_of(buttons.begin(), buttons.end(), [](const auto& button) {
            return button && button->ActionType() == Types::IntercomButtonActionType::DialNumber;
        });
    };
    const auto& devices = system->DeviceList();
    if (std::any_of(devices.begin(), devices.end(), dialsOut) && (proxyHost.isEmpty() || proxyHost == QLatin1String("0.0.0.0")))
        return failure(QStringLiteral("Must provide proxy to for dialout."), {ProxyProperty});
    return nullptr;
}

ValidationResultPtr SipConfiguration::ValidateExtensionLimit(SipConfiguration& configuration)
{
    // A count equal to the limit passes: with a limit of 8, 8 extensions are accepted and 9 fail.
    // The add commands stop at 8, but extensions can also arrive through AddExtension() or the
    // device, or the limit can be lowered afterwards.
    const auto limit = configuration.m_extensionLimit;
    if (!limit || configuration.GetExtensionCount() <= *limit)
        return nullptr;
    return failure(QStringLiteral("Extensions over limit (limit %1).  Performance will suffer.").arg(*limit),
                   {DirectSipExtensionsProperty, PromptingSipExtensionsProperty, LocalSipExtensionsProperty});
}

} // namespace ConfigurationObjects::Telephone

#include "moc_SipConfiguration.cpp"
