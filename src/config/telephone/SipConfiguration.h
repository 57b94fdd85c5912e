#pragma once
// The system's SIP settings: how the telephone interface reaches the outside world (its mode), the
// PBX/proxy, backup proxy, outbound proxy and STUN server, registration, DTMF and transport, and
// the telephone interface's local SIP address. It presents the interface's SIP extensions as three
// lists with their commands and owns the trunk settings; all of it travels as one trunk record.
//
// The mode decides which settings apply. Reading a location or a setting the mode overrides
// answers the mode's value; what is stored stays as entered, so switching to a trunk and back
// finds the servers where they were. The record gets what the getters answer.

#include "config/Forward.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/sip/LocationState.h"
#include "config/telephone/sip/TrunkConfiguration.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"
#include "core/tools/IpLocation.h"
#include "model/records/Trunk.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>

namespace ConfigurationObjects::Telephone {

class SipConfiguration : public GUI::QivViewModelBase,
                         public ISipConfiguration,
                         public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT

public:
    using ExtensionList = QList<ExtensionPtr>;

private:
    Q_PROPERTY(Types::SipConfigurationModes SipConfigurationMode READ SipConfigurationMode WRITE SetSipConfigurationMode)
    /// The stored location while extensions register at a PBX; otherwise a copy carrying the mode's
    /// values (the local SIP address as host, and port 5060 through a trunk).
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<GUI::Tools::IpLocation>, Proxy)
    /// No host through a trunk.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<GUI::Tools::IpLocation>, BackupProxy)
    QIV_STORED(OVERRIDE, TRACKED, qint32, RegistrationTimeoutSeconds)
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<GUI::Tools::IpLocation>, StunServer)
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<GUI::Tools::IpLocation>, OutboundProxy)
    /// None unless extensions register at a PBX; then the empty text for none.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, UserDomain)
    Q_PROPERTY(QString LocalSipIpAddress READ LocalSipIpAddress WRITE SetLocalSipIpAddress)
    QIV_SHOWN(OVERRIDE, TRACKED, Types::DtmfTypes, DtmfType)
    QIV_SHOWN(OVERRIDE, TRACKED, Types::SipTransportTypes, SipTransportType)
    /// The local controller's discovered addresses, then its own (or "0.0.0.0"), each once; empty
    /// without a local controller.
    QIV_COMPUTED(NONCONST, QStringList, DiscoveredIpAddresses)
    /// Whether the root's SIP configuration (normally this one) lets extensions register at a PBX.
    QIV_COMPUTED(OVERRIDE, bool, CanHaveAuthorizationId)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Sip Configuration"))
    QIV_COMPUTED(OVERRIDE, bool, CanConfigureSip)
    QIV_COMPUTED(OVERRIDE, bool, CanConfigureExtensions)
    QIV_COMPUTED(OVERRIDE, bool, CanConfigureTrunking)
    QIV_COMPUTED(OVERRIDE, bool, CanConfigureLocalExtensions)
    // Extension lists.
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>>, Extensions)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> PromptingSipExtensions READ Extensions)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> DirectSipExtensions READ Extensions)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> LocalSipExtensions READ Extensions)
    // The selection in each list: view state, so read-only here (an edit neither copies nor restores it).
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension> CurrentlySelectedPromptingSipExtension READ
                   CurrentlySelectedPromptingSipExtension)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension> CurrentlySelectedDirectSipExtension READ
                   CurrentlySelectedDirectSipExtension)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension> CurrentlySelectedLocalSipExtension READ
                   CurrentlySelectedLocalSipExtension)

public:
    static constexpr qint32 DefaultPbxPort = 5060;
    static constexpr qint32 DefaultStunPort = 3478;

    /// `system` is a non-owning back-link: the root owns its SIP configuration.
    explicit SipConfiguration(IMorv* system);
    ~SipConfiguration() override;

    IMorv* ParentSystem() override { return m_parentSystem; }
    Trunks::TrunkConfiguration* TrunkConfiguration() override { return m_trunkConfiguration.get(); }

    // Mode and the values it decides.
    Types::SipConfigurationModes SipConfigurationMode() override { return m_sipConfigurationMode; }
    /// Tells every extension that its authorization ID may have changed.
    void SetSipConfigurationMode(Types::SipConfigurationModes value) override;

    // The telephone interface and its local SIP address.
    std::shared_ptr<Devices::Interfaces::IDevice> LocalTelDevice() override;
    std::shared_ptr<Devices::Interfaces::ISipExtensionOwner> LocalTelOwner();
    /// The device's address; it moves to the local controller's own when it is none of the
    /// controller's discovered addresses. Empty without a device.
    QString LocalSipIpAddress() override;
    /// Stored on the device (an empty text as none); nothing happens without one.
    void SetLocalSipIpAddress(const QString& value) override;

    static bool IsPromptingSipExtension(const ExtensionPtr& extension);
    static bool IsDirectSipExtension(const ExtensionPtr& extension);
    static bool IsLocalSipExtension(const ExtensionPtr& extension);
    /// The filters the three lists show the extensions through.
    const std::function<bool(const ExtensionPtr&)>& PromptingSipExtensionFilter() const;
    const std::function<bool(const ExtensionPtr&)>& DirectSipExtensionFilter() const;
    const std::function<bool(const ExtensionPtr&)>& LocalSipExtensionFilter() const;
    /// The non-local extensions.
    qint32 GetExtensionCount();
    bool CanAddExtensions();
    std::optional<qint32> ExtensionLimit() override { return m_extensionLimit; }
    void SetExtensionLimit(std::optional<qint32> value) override;
    void AddExtension(const ExtensionPtr& extension);
    void ClearExtensions();

    GUI::RelayCommand* AddPromptingSipExtensionCommand() override { return &m_addPromptingCommand; }
    GUI::RelayCommand* RemovePromptingSipExtensionCommand() override { return &m_removePromptingCommand; }
    GUI::RelayCommand* AddDirectSipExtensionCommand() override { return &m_addDirectCommand; }
    GUI::RelayCommand* RemoveDirectSipExtensionCommand() override { return &m_removeDirectCommand; }
    GUI::RelayCommand* AddLocalSipExtensionCommand() override { return &m_addLocalCommand; }
    GUI::RelayCommand* RemoveLocalSipExtensionCommand() override { return &m_removeLocalCommand; }
    ExtensionPtr CurrentlySelectedPromptingSipExtension() override { return m_selectedPrompting; }
    void SetCurrentlySelectedPromptingSipExtension(const ExtensionPtr& value) override;
    ExtensionPtr CurrentlySelectedDirectSipExtension() override { return m_selectedDirect; }
    void SetCurrentlySelectedDirectSipExtension(const ExtensionPtr& value) override;
    ExtensionPtr CurrentlySelectedLocalSipExtension() override { return m_selectedLocal; }
    void SetCurrentlySelectedLocalSipExtension(const ExtensionPtr& value) override;

    /// The kinds of extension the lists hold.
    enum class ExtensionKind { Prompting, Direct, Local };
    /// Asks the operator, then removes the extension selected in that kind's list (with its action,
    /// for a direct one). The selection stays.
    QCoro::Task<> RemoveSelectedExtensionAsync(ExtensionKind kind);

    void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) override;

    /// The device's extensions, the four stored locations, the trunk settings.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::Trunk& m) override;
    void ApplyToModel(Model::Trunk& m) override;
    Model::Trunk GenerateModel();

    /// The locations and the extensions (with the actions of direct ones), beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateExternalProxy(SipConfiguration& configuration);
    static GUI::DataAnnotations::ValidationResultPtr ValidateExtensionLimit(SipConfiguration& configuration);

private:
    static const GUI::RecordBinding<SipConfiguration, Model::Trunk> recordBinding;

    using LocationState = Trunks::LocationState;
    struct LocationsState {
        LocationState Proxy, BackupProxy, StunServer, OutboundProxy;
        bool operator==(const LocationsState&) const = default;
    };
    LocationsState locationsState();
    void restoreLocations(const LocationsState& state);

    /// The extensions as they were (clones) and the actions of the direct ones.
    struct ExtensionsState {
        ExtensionList Clones;
        QList<std::shared_ptr<MorvAction>> Actions;
    };
    ExtensionsState extensionsState();
    void restoreExtensions(const ExtensionsState& state);

    void parseLocations(const Model::Trunk& m);
    void applyLocations(Model::Trunk& m);
    void parseTrunk(const Model::Trunk& m);
    void applyTrunk(Model::Trunk& m);

    bool trunking() const { return m_sipConfigurationMode == Types::SipConfigurationModes::ExternalViaTrunking; }
    /// The local SIP address, or "127.0.0.1" without one.
    QString localHost();
    void watchExtensions(Devices::Interfaces::ISipExtensionOwner& owner);
    void raiseOnExtensions(std::initializer_list<GUI::PropertyName> names);
    void addExtension(ExtensionKind kind);
    static std::shared_ptr<MorvAction> actionOf(Devices::Interfaces::ISipExtensionOwner& owner, Devices::Interfaces::ISipExtension& extension);

    IMorv* m_parentSystem;
    Types::SipConfigurationModes m_sipConfigurationMode = Types::SipConfigurationModes::ExternalViaExtensions;
    LocationPtr m_pbx;
    LocationPtr m_backupPbx;
    LocationPtr m_outboundProxy;
    LocationPtr m_stunServer;
    std::shared_ptr<Trunks::TrunkConfiguration> m_trunkConfiguration;
    std::optional<qint32> m_extensionLimit;
    ExtensionPtr m_selectedPrompting;
    ExtensionPtr m_selectedDirect;
    ExtensionPtr m_selectedLocal;
    /// The device list the extension lists watch; watched once.
    const void* m_watchedList = nullptr;
    GUI::ListSubscription m_extensionsSubscription;
    GUI::RelayCommand m_addPromptingCommand;
    GUI::RelayCommand m_removePromptingCommand;
    GUI::RelayCommand m_addDirectCommand;
    GUI::RelayCommand m_removeDirectCommand;
    GUI::RelayCommand m_addLocalCommand;
    GUI::RelayCommand m_removeLocalCommand;

public:
    QIV_PROPERTY_NAME(DirectSipExtensions)
    QIV_PROPERTY_NAME(LocalSipExtensions)
    QIV_PROPERTY_NAME(LocalSipIpAddress)
    QIV_PROPERTY_NAME(PromptingSipExtensions)
    QIV_PROPERTY_NAME(SipConfigurationMode)
};

} // namespace ConfigurationObjects::Telephone
