/*
 * Stands in for a configured device so that tests can run code written against the device, action
 * owner and SIP owner interfaces. Getters answer from public fields, from the type or with a fixed
 * value, and many setters drop their argument, so a value can be read back just where a field
 * backs the pair. Actions live in a private list that callers see through a read-only view, while
 * the system, held as a plain pointer, supplies IDs and SIP settings. The type steers the
 * capability answers and decides whether the telephone settings exist at all.
 */
#pragma once
// A device for tests: a type, an ID, a mic number, the default flag, SIP extensions, and the
// actions it owns. The capability predicates follow the type catalogue; the other values are
// plain fields a test sets.

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/endpoints/SipOwnerSettings.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

// The view model base comes first because moc needs the QObject branch as the first base of a
// Q_OBJECT class. The other bases are the interfaces through which tested code reaches the device.
class FakeDevice : public GUI::QivViewModelBase,
                   public ConfigurationObjects::Devices::Interfaces::IDevice,
                   public ConfigurationObjects::Interfaces::IActionOwner,
                   public ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;
    using DevicePtr = std::shared_ptr<IDevice>;
    using ButtonActionPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IIntercomButtonAction>;
    using DanteModulePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDanteModule>;

    // An id of 0 leaves the number to be drawn from the system by the first ID() call; another
    // value is kept as given. The system is not owned and has to outlive its use here; ID() and
    // AddAction() cope with a null one. An empty type is allowed.
    FakeDevice(ConfigurationObjects::IMorv* system, std::optional<Types::DeviceTypes> type, qint32 id = 0, bool isDefault = false);
    ~FakeDevice() override;

    /// A new action of this device, added to its own list and to the root's.
    ActionPtr NewAction(std::optional<qint32> entryCode = std::nullopt);

    // Entries a test puts here directly skip the null and duplicate checks of AddSipExtension().
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> Extensions;
    // Gets one entry for each "ActionString" notice, so its length tells how often that property
    // was reported as changed.
    QStringList ActionStringChanges;
    // One value for the whole device: the overloads that take an index share it.
    std::optional<qint32> Mic;
    std::optional<qint32> Code;
    QString Name = QStringLiteral("Device");
    // Overrides the type in IsIpSpeaker(): none follows the catalogue, while true or false wins
    // over it.
    std::optional<bool> IpSpeaker;
    std::optional<qint32> Frame;
    // Answers OwnerDeviceID() alone; OwnerDevice() stays null even when this holds a number.
    std::optional<qint32> Owner;
    // Independent of the system pointer: changing one leaves the other as it is.
    qint32 System = 1;
    // The first entry is what IP() reads and SetIP() replaces; the whole list answers
    // IPAddresses() and AllIpAddresses().
    QStringList Addresses;
    // Tests fill this store and the one below; tested code sees them through the views that
    // ButtonActions() and DanteModules() return.
    GUI::ObservableList<ButtonActionPtr> ButtonActionStore;
    GUI::ObservableList<DanteModulePtr> DanteModuleStore;
    // Counts the calls of BuildActionSlots(), which builds nothing here, so a test can check that
    // the slots were asked for.
    int BuildActionSlotsCalls = 0;

    ConfigurationObjects::IMorv* ParentSystem() override { return m_system; }
    // Swaps the pointer and no more: an ID already drawn stays, and actions added earlier are not
    // passed on to the new system.
    void SetParentSystem(ConfigurationObjects::IMorv* value) override { m_system = value; }
    qint32 ID() override;
    // Setting 0 makes the next ID() draw a fresh number, provided there is a system.
    void SetID(qint32 value) override { m_id = value; }
    std::optional<quint16> DeviceHandle() override { return std::nullopt; }
    qint32 SystemNumber() override { return System; }
    std::optional<qint32> MicNumber() override { return Mic; }
    void SetMicNumber(const std::optional<qint32>& value) override { Mic = value; }
    // The index is ignored: with Mic at 7, index 0 and index 3 both answer 7.
    std::optional<qint32> GetMicNumber(qint32) override { return Mic; }
    // Writes the shared value whatever the index, so the last write counts for every index.
    void SetMicNumber(qint32, const std::optional<qint32>& value) override { Mic = value; }
    // An unset Mic matches no number, not even 0, since an empty optional never equals a value.
    bool HasMicNumber(qint32 number) override { return Mic == number; }
    QString MicDescription() override { return {}; }
    std::optional<QString> MACAddress() override { return std::nullopt; }
    // Drops the value, as do the other setters with an empty body; their getters keep giving the
    // same fixed answer.
    void SetMACAddress(const std::optional<QString>&) override {}
    std::optional<Types::DeviceTypes> Type() override { return m_type; }
    // Capability answers follow the new type from the next call on. Stored telephone settings are
    // kept, hidden while the type is another one, and show again when it returns to a telephone
    // interface.
    void SetType(const std::optional<Types::DeviceTypes>& value) override { m_type = value; }
    QList<DevicePtr> DeviceList() override { return {}; }
    DevicePtr OwnerDevice() override { return nullptr; }
    void SetOwnerDevice(const DevicePtr&) override {}
    std::optional<bool> IsOutputDevice() override { return std::nullopt; }
    std::optional<bool> MonitorEnabled() override { return std::nullopt; }
    void SetMonitorEnabled(const std::optional<bool>&) override {}
    bool IsDigitalMicStation() override;
    bool IsLogicDevice() override;
    QStringList IPAddresses() override { return Addresses; }
    void SetIPAddresses(const QStringList& value) override { Addresses = value; }
    std::optional<qint32> OwnerDeviceID() override { return Owner; }
    bool IsOnline() override { return false; }
    bool IsBrantisBridgeDevice() override;
    bool IsIpSpeaker() override;
    std::optional<qint32> FrameNumber() override { return Frame; }
    void SetFrameNumber(const std::optional<qint32>& value) override { Frame = value; }
    std::optional<qint32> Start() override { return std::nullopt; }
    void SetStart(const std::optional<qint32>&) override {}
    std::optional<qint32> Total() override { return std::nullopt; }
    void SetTotal(const std::optional<qint32>&) override {}
    const View<ConfigurationObjects::Devices::Interfaces::IIntercomButtonAction>& ButtonActions() override { return m_buttonActionView; }
    DevicePtr MasterDevice() override { return nullptr; }
    std::optional<qint32> TovekDeviceID() override { return std::nullopt; }
    void SetTovekDeviceID(const std::optional<qint32>&) override {}
    DevicePtr TovekDevice() override { return nullptr; }
    void SetTovekDevice(const DevicePtr&) override {}
    DevicePtr BackupPelkoDevice() override { return nullptr; }
    void SetBackupPelkoDevice(const DevicePtr&) override {}
    std::optional<qint32> BGMDeviceID() override { return std::nullopt; }
    void SetBGMDeviceID(const std::optional<qint32>&) override {}
    std::optional<qint32> NumChannels() override { return std::nullopt; }
    void SetNumChannels(const std::optional<qint32>&) override {}
    DevicePtr BGMDevice() override { return nullptr; }
    void SetBGMDevice(const DevicePtr&) override {}
    // The device's own list is the whole answer, and it is returned by value: actions added later
    // do not show up in a list already fetched.
    QList<ActionPtr> EffectiveActions() override { return m_actions.items(); }
    // An empty list gives the all-zero address, so a caller never gets an empty text merely
    // because no address was set.
    QString IP() override { return Addresses.value(0, QStringLiteral("0.0.0.0")); }
    void SetIP(const QString& value) override;
    std::optional<qint32> NodeIDOffset() override { return std::nullopt; }
    void SetNodeIDOffset(const std::optional<qint32>&) override {}
    std::optional<qint32> NodeID() override { return std::nullopt; }
    void SetNodeID(const std::optional<qint32>&) override {}
    bool IsBrantisPowerAmpUnit() override;
    bool IsBrantisDsp() override;
    bool IsPelkoAmp() override;
    bool IsCrovelDerivative() override;
    std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomRequestPrompt() override { return nullptr; }
    void SetIntercomRequestPrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>&) override {}
    void SetAccessCode(const std::optional<qint32>& value) override { Code = value; }
    std::optional<qint32> NextNodeID() override { return std::nullopt; }
    bool Disabled() override { return false; }
    void SetDisabled(bool) override {}
    std::optional<QString> Version() override { return std::nullopt; }
    void SetVersion(const std::optional<QString>&) override {}
    // Goes through the type predicate, so SetType() can switch this answer too.
    bool HasDefaultActions() override { return IsDigitalMicStation(); }
    std::optional<QString> LocalCobraNetIP() override { return std::nullopt; }
    void SetLocalCobraNetIP(const std::optional<QString>&) override {}
    std::optional<QString> BackupLocalCobraNetIP() override { return std::nullopt; }
    void SetBackupLocalCobraNetIP(const std::optional<QString>&) override {}
    std::optional<QString> DeviceName() override { return std::nullopt; }
    void SetDeviceName(const std::optional<QString>&) override {}
    std::optional<qint32> IntercomAnnouncementClassID() override { return std::nullopt; }
    void SetIntercomAnnouncementClassID(const std::optional<qint32>&) override {}
    std::optional<qint32> IntercomRequestAcknowledgementToneID() override { return std::nullopt; }
    void SetIntercomRequestAcknowledgementToneID(const std::optional<qint32>&) override {}
    std::optional<qint32> MasterDeviceID() override { return std::nullopt; }
    void SetMasterDeviceID(const std::optional<qint32>&) override {}
    std::optional<QString> Description() override { return Name; }
    // None becomes an empty name, so Description() then answers an empty text, not none.
    void SetDescription(const std::optional<QString>& value) override { Name = value.value_or(QString()); }
    std::optional<QString> Location() override { return std::nullopt; }
    void SetLocation(const std::optional<QString>&) override {}
    std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup> UserGroup() override { return nullptr; }
    void SetUserGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>&) override {}
    std::optional<QString> Model() override { return std::nullopt; }
    void SetModel(const std::optional<QString>&) override {}
    std::optional<Types::PalloType> PalloType1() override { return std::nullopt; }
    void SetPalloType1(const std::optional<Types::PalloType>&) override {}
    std::optional<Types::PalloType> PalloType2() override { return std::nullopt; }
    void SetPalloType2(const std::optional<Types::PalloType>&) override {}
    std::optional<Types::PalloType> PalloType3() override { return std::nullopt; }
    void SetPalloType3(const std::optional<Types::PalloType>&) override {}
    std::optional<Types::WEMBOType> WEMBOType() override { return std::nullopt; }
    void SetWEMBOType(const std::optional<Types::WEMBOType>&) override {}
    std::optional<bool> IsHorizontal() override { return std::nullopt; }
    void SetIsHorizontal(const std::optional<bool>&) override {}
    const View<ConfigurationObjects::Devices::Interfaces::IDanteModule>& DanteModules() override { return m_danteModuleView; }
    std::optional<QList<DanteModulePtr>> BackupDanteModules() override { return std::nullopt; }
    std::optional<QString> BackupCobranetIP() override { return std::nullopt; }
    void SetBackupCobranetIP(const std::optional<QString>&) override {}
    std::optional<QString> CobraNetIP() override { return std::nullopt; }
    void SetCobraNetIP(const std::optional<QString>&) override {}
    QString SortableIPAddress() override { return {}; }
    QString DeviceTypeName() override;
    bool HasFaults() override { return false; }
    bool IsDefault() override { return m_isDefault; }
    std::optional<QString> DeviceCategory() override { return std::nullopt; }
    // No record of its own: nothing is read or written.
    void ParseModel(const Model::Devices::Device&) override {}
    void ApplyToModel(Model::Devices::Device&) override {}
    // Declaring this overload would hide the MergeFrom of the view model base; the using
    // declaration below keeps both callable on a FakeDevice.
    void MergeFrom(IDevice&) override {}
    using GUI::QivViewModelBase::MergeFrom;
    void InvalidateZones() override {}
    std::optional<qint32> AccessCode() override { return Code; }

    QStringList AllIpAddresses() override { return Addresses; }
    QList<ConfigurationObjects::Tools::IPv4Address> AllTypedIpAddresses() override;

    void BuildActionSlots() override { ++BuildActionSlotsCalls; }
    // The view is read-only, so additions have to go through AddAction(), which also tells the
    // system.
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override { return m_actionView; }
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override { m_actions.Remove(action); }

    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> SIPExtensions() override { return Extensions; }
    // SIP extensions: the system's SIP settings for a telephone interface, ports by the device's rule.
    void AddSipExtension(const ExtensionPtr& extension) override
    {
        // Null and repeated extensions are ignored. The comparison is by pointer, so two separate
        // extensions with equal settings both get in.
        if (extension && !Extensions.contains(extension))
            Extensions.append(extension);
    }
    void RemoveSipExtension(const ExtensionPtr& extension) override { Extensions.removeAll(extension); }
    void ClearSipExtensions() override { Extensions.clear(); }
    // System and type are handed over anew on each call and nothing is cached here, so a change to
    // either counts at once.
    std::optional<QString> UserDomain() override { return ConfigurationObjects::Devices::SipOwnerSettings::UserDomain(m_system, m_type); }
    LocationPtr Proxy() override { return sipLocation(&ConfigurationObjects::Telephone::ISipConfiguration::Proxy); }
    LocationPtr BackupProxy() override { return sipLocation(&ConfigurationObjects::Telephone::ISipConfiguration::BackupProxy); }
    LocationPtr StunServer() override { return sipLocation(&ConfigurationObjects::Telephone::ISipConfiguration::StunServer); }
    LocationPtr OutboundProxy() override { return sipLocation(&ConfigurationObjects::Telephone::ISipConfiguration::OutboundProxy); }
    QString LocalSipIpAddress() override { return ConfigurationObjects::Devices::SipOwnerSettings::LocalSipIpAddress(m_system); }
    // The extension list is all that is handed over, so a new extension has to be added before the
    // next port is asked for, or the list still looks as it did before.
    quint32 NextSIPPort() override { return ConfigurationObjects::Devices::SipExtension::NextSipPort(Extensions); }
    quint32 NextRTPPort() override { return ConfigurationObjects::Devices::SipExtension::NextRtpPort(Extensions); }

    // Telephone interface settings, by the device's rule: a telephone interface keeps and answers
    // its default for an unset value, other types answer none; the setters only store.
    std::optional<float> DialoutRingingTimeoutSeconds() override { return telephoneValue(m_ringingTimeout, 60.0f); }
    // Storing none on a telephone interface brings the default back: the next read fills in 60
    // again.
    void SetDialoutRingingTimeoutSeconds(const std::optional<float>& value) override { m_ringingTimeout = value; }
    std::optional<float> DialoutUserInactivityTimeoutSeconds() override { return telephoneValue(m_inactivityTimeout, 5.0f); }
    // A value set while the type is something else is kept unseen and shows once the type becomes
    // a telephone interface.
    void SetDialoutUserInactivityTimeoutSeconds(const std::optional<float>& value) override { m_inactivityTimeout = value; }
    std::optional<qint32> PhoneMenuRepeatCount() override { return telephoneValue(m_menuRepeatCount, 3); }
    void SetPhoneMenuRepeatCount(const std::optional<qint32>& value) override { m_menuRepeatCount = value; }
    std::optional<qint32> PhoneNoiseFloorLevel() override { return telephoneValue(m_noiseFloor, 2500); }
    void SetPhoneNoiseFloorLevel(const std::optional<qint32>& value) override { m_noiseFloor = value; }
    std::optional<qint32> PhoneEchoCancellationTimeMS() override { return telephoneValue(m_echoCancellation, 500); }
    void SetPhoneEchoCancellationTimeMS(const std::optional<qint32>& value) override { m_echoCancellation = value; }

    void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override;
    // Shares its field with Description(), so setting the description changes this text as well.
    QString DisplayString() override { return Name; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    // Takes a pointer to one of the ISipConfiguration getters, so the proxy, backup proxy, STUN
    // and outbound proxy calls share one path and differ in the chosen getter alone.
    LocationPtr sipLocation(LocationPtr (ConfigurationObjects::Telephone::ISipConfiguration::*which)())
    {
        return ConfigurationObjects::Devices::SipOwnerSettings::Location(m_system, m_type, which);
    }

    // Reads one telephone setting and fills it in on first use. T is deduced from both arguments,
    // so the fallback must have exactly the stored type: 60.0f fits the float fields, while a
    // plain 60.0 would not compile.
    template <class T>
    std::optional<T> telephoneValue(std::optional<T>& stored, T fallback)
    {
        // An empty type compares unequal to a value, so a device without a type answers none as
        // well. The stored value is left untouched.
        if (m_type != Types::DeviceTypes::TelephoneInterface)
            return std::nullopt;
        // This makes the getter write: an unset menu repeat count reads as 3 and is stored as 3
        // from then on. A stored 0 is a value and stays 0.
        if (!stored)
            stored = fallback;
        return stored;
    }

    ConfigurationObjects::IMorv* m_system;
    std::optional<Types::DeviceTypes> m_type;
    // 0 means not drawn yet, and -1 that a draw has begun.
    qint32 m_id;
    bool m_isDefault;
    GUI::ObservableList<ActionPtr> m_actions;
    // Built from m_actions, so it must stay below it: members are initialised in declaration order
    // and destroyed in reverse.
    GUI::ReadOnlyObservableList<ActionPtr> m_actionView{m_actions};
    // The stores for this view and the next are public members declared further up, so they exist
    // before the views are built; moving them below would hand the views lists not yet
    // constructed.
    View<ConfigurationObjects::Devices::Interfaces::IIntercomButtonAction> m_buttonActionView{ButtonActionStore};
    View<ConfigurationObjects::Devices::Interfaces::IDanteModule> m_danteModuleView{DanteModuleStore};
    // This and the four fields below start empty and are filled by a setter or by the first read
    // as a telephone interface.
    std::optional<float> m_ringingTimeout;
    std::optional<float> m_inactivityTimeout;
    std::optional<qint32> m_menuRepeatCount;
    std::optional<qint32> m_noiseFloor;
    std::optional<qint32> m_echoCancellation;
};

} // namespace TestSupport
