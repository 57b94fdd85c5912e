#pragma once
// The system's own announcement controller, the appliance the console talks to: its address and
// network, the DHCP server it may run, its front-panel password and mail server, the priorities
// and the router of its audio buses, the stand-by controller that backs it up, and the RTP
// transmitters, bus entries and voices it owns. Each root holds one; the factory makes it from the
// record marked `IsMe`.
//
// References to other objects (announcement classes, the router, the stand-by controller) are
// kept as IDs and resolved against the root on every read.

#include "config/controllers/AudioBusEntry.h"
#include "config/controllers/Controller.h"
#include "config/controllers/IAudioBusEntryOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/RtpTransmitterSet.h"
#include "config/controllers/TtsVoice.h"
#include "core/ChildList.h"
#include "core/ChildListEdit.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class LocalMorvController : public Controller,
                            public virtual ILocalMorvController,
                            public virtual IAudioBusEntryOwner,
                            public virtual IRtpTransmitterOwner {
    Q_OBJECT
    QIV_CHILD_LIST_EDITS(ConfigurationObjects::AudioBusEntry, BusEntry, BusEntries, m_busEntries)
    /// AddTtsVoice and ClearTtsVoices are the controller interface's.
    QIV_CHILD_LIST_NAMED_CLEAR(ConfigurationObjects::TtsVoice, m_ttsVoices, , , AddTtsVoice, override, RemoveTtsVoice, ,
                               ClearTtsVoices, override)
    Q_PROPERTY(bool IgnoreUniquenessCheck READ IgnoreUniquenessCheck)
    QIV_PROPERTY(bool, EnableDhcpServer, DhcpLowRangeProperty, DhcpHighRangeProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsM347)
    QIV_STORED(OVERRIDE, QUIET, qint32, CalibrationTake)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SmtpServer)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, FromEmailAddress)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SmtpUserName)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SmtpPassword)
    QIV_STORED(OVERRIDE, TRACKED, qint32, SmtpPort)
    /// Stored without a change notice: the controller's own test recording, not a setting the
    /// operator edits.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Netmask, BroadcastProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Gateway)
    QIV_COMPUTED(OVERRIDE, QString, Broadcast)
    Q_PROPERTY(qint32 SystemNumber READ SystemNumber WRITE SetSystemNumber)
    Q_PROPERTY(std::optional<QString> LCDPassword READ LCDPassword WRITE SetLCDPassword)
    /// None while the DHCP server is off; a blank end reads (and stores, once) the default of the
    /// network while `IP` and `Netmask` are usable addresses.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, DhcpLowRange)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, DhcpHighRange)
    QIV_STORED(OVERRIDE, TRACKED, bool, KillSkerrit)
    QIV_STORED(OVERRIDE, TRACKED, bool, IgnoreBrantisMonitorTest)
    QIV_STORED(OVERRIDE, TRACKED, qint32, WCFPort)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, AASManagerIP)
    QIV_STORED(OVERRIDE, TRACKED, bool, UseMultiM87K)
    QIV_STORED(OVERRIDE, TRACKED, bool, UnicastAnnouncementReport)
    QIV_COMPUTED_AS(NONCONST, bool, HasBusRouter, BusRouter() != nullptr)
    QIV_COMPUTED_AS(NONCONST, bool, HasSkerrit, SkerritSystem() != nullptr)
    QIV_COMPUTED_AS(OVERRIDE, QStringList, DiscoveredIpAddresses, m_discoveredIpAddresses)
    QIV_COMPUTED(OVERRIDE, std::optional<QString>, SoundCardIP)
    QIV_COMPUTED(OVERRIDE, std::optional<QString>, SoundCardIP2)
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>>, SystemDevices)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, BusRouterDeviceID, BusRouterProperty, BusEntriesProperty, HasBusRouterProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, SkerritID, SkerritSystemProperty, HasSkerritProperty)
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Controllers::IController>>, Controllers)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, LocalBusPriorityID, LocalBusPriorityProperty)
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>>, AnnouncementClasses)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, RemoteBusPriorityID, RemoteBusPriorityProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, ToneSchedulePriorityID, ToneSchedulePriorityProperty)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>, CurrentlySelectedDevice)
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Interfaces::ILanguageEntry>>, Languages)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Controllers::IController> SkerritSystem READ SkerritSystem WRITE SetSkerritSystem)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> BusRouter READ BusRouter WRITE SetBusRouter)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> LocalBusPriority READ LocalBusPriority WRITE SetLocalBusPriority)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> RemoteBusPriority READ RemoteBusPriority WRITE SetRemoteBusPriority)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> ToneSchedulePriority READ ToneSchedulePriority WRITE SetToneSchedulePriority)
    Q_PROPERTY(std::optional<qint32> TelephoneMicNumber READ TelephoneMicNumber WRITE SetTelephoneMicNumber)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::AudioBusEntry>> BusEntries READ BusEntryItems)
    /// The root's devices of this controller, by type (none first), then by ID.
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>>, DeviceList)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::RtpTransmitter>> RtpTransmitters READ RtpTransmitterItems)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::TtsVoice>> TtsVoices READ TtsVoiceItems)

public:
    using BusEntryPtr = std::shared_ptr<AudioBusEntry>;
    using TransmitterPtr = RtpTransmitterSet::TransmitterPtr;
    using VoicePtr = std::shared_ptr<TtsVoice>;

    /// The `OwnerDeviceID` of the devices that belong to the local controller.
    static constexpr qint32 LocalControllerOwnerId = -1;
    static constexpr qint32 MaxRtpTransmitters = RtpTransmitterSet::MaxTransmitters;
    static constexpr qint32 DefaultSmtpPort = 25;
    static constexpr qint32 DefaultWcfPort = 80;
    static constexpr qint32 DefaultCalibrationTake = 7770;
    /// What the front panel shows beside a password that is not 1 to 4 digits.
    static const QString LcdPasswordRule;

    /// `system` is a non-owning back-link: the root owns its controllers. A new controller owns
    /// eight transmitters.
    explicit LocalMorvController(IMorv* system);
    ~LocalMorvController() override;

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::Morv; }
    bool IsMe() override { return true; }
    /// The one address, as text (also when it is no address).
    QStringList AllIpAddresses() override;
    /// The one address when it is an IPv4 address, else nothing.
    QList<Tools::IPv4Address> AllTypedIpAddresses() override;
    /// Stores the text; between two valid addresses (never while a record is read) the root moves
    /// the settings that held the old one.
    void SetIpAddress(const std::optional<QString>& text) override;

    // Settings.
    /// 1 while unset (stored on the first read).
    qint32 SystemNumber() override;
    /// Also tells every transmitter that its default group and port moved.
    void SetSystemNumber(qint32 value) override;
    std::optional<QString> LCDPassword() override;
    /// Blank: the installation's default; 1 to 4 digits: zero-padded to four; anything else is
    /// refused (the password stays) and reported beside the property until a usable one is set.
    void SetLCDPassword(const std::optional<QString>& value) override;
    /// The refused text, while the password beside it has not been set again.
    const std::optional<QString>& RefusedLcdPassword() const { return m_refusedLcdPassword; }

    // Links.
    /// Whether the object is a device of a router type (the router lookup's filter).
    Q_INVOKABLE bool BusRouterFilter(QObject* candidate);
    /// Whether the object is a stand-by controller that no remote controller of the system names
    /// (the stand-by lookup's filter).
    Q_INVOKABLE bool SkerritFilter(QObject* candidate);
    TtsVoiceDefaults VoiceDefaults() override;
    std::shared_ptr<IController> SkerritSystem() override;
    /// Also asks the root to fill out the devices the stand-by system implies.
    void SetSkerritSystem(const std::shared_ptr<IController>& value) override;
    DevicePtr BusRouter() override;
    void SetBusRouter(const DevicePtr& value) override;
    ClassPtr LocalBusPriority() override;
    void SetLocalBusPriority(const ClassPtr& value) override;
    ClassPtr RemoteBusPriority() override;
    void SetRemoteBusPriority(const ClassPtr& value) override;
    ClassPtr ToneSchedulePriority() override;
    void SetToneSchedulePriority(const ClassPtr& value) override;
    std::optional<qint32> TelephoneMicNumber() override;
    /// Sets the telephone interface's mic number; dropped without one.
    void SetTelephoneMicNumber(const std::optional<qint32>& value) override;

    // Bus entries.
    /// The entries after making and trimming them to the router's size (no dirty mark).
    const GUI::ReadOnlyObservableList<BusEntryPtr>& BusEntryList();
    QList<BusEntryPtr> BusEntryItems();
    QList<std::shared_ptr<IAudioBusEntry>> BusEntries() override;
    void AddDiscoveredIpAddress(const QString& address) override;
    void ClearDiscoveredIpAddresses() override;

    // Transmitters.
    /// The transmitters with their list operations and commands.
    RtpTransmitterSet& Transmitters() { return m_transmitters; }
    const RtpTransmitterSet& Transmitters() const { return m_transmitters; }
    QList<TransmitterPtr> RtpTransmitterItems() const { return m_transmitters.Items(); }
    QList<std::shared_ptr<IRtpTransmitter>> RtpTransmitters() override { return m_transmitters.Interfaces(); }
    qint32 NextRtpTransmitterID() override { return m_transmitters.NextID(); }
    /// Adds a transmitter while fewer than 50.
    GUI::RelayCommand& AddRtpTransmitterCommand() override { return m_transmitters.AddCommand(); }
    /// Asks, then removes the transmitter with the largest ID, while more than one.
    GUI::RelayCommand& RemoveRtpTransmitterCommand() override { return m_transmitters.RemoveCommand(); }

    // Voices.
    const GUI::ReadOnlyObservableList<VoicePtr>& TtsVoiceList() const { return m_ttsVoices.view(); }
    QList<VoicePtr> TtsVoiceItems() const { return m_ttsVoices.items(); }
    QList<std::shared_ptr<ITtsVoice>> TtsVoices() override;

    /// The bus entries, the root's languages, the transmitters, the voices.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

    /// The child lists are kept with the properties: a cancel puts back the transmitters, bus
    /// entries and voices the controller had, with their values.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    /// A running DHCP server needs both ends of its range, the low one not above the high one.
    static GUI::DataAnnotations::ValidationResultPtr ValidateLocalController(LocalMorvController& controller);

protected:
    /// The resolved references (router, priorities, stand-by system, telephone mic number) are
    /// kept through their IDs and devices; restoring them would drop an ID whose object is gone.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<LocalMorvController, Record> recordBinding;
    struct DhcpRange;
    /// The default range of the controller's network; none while `IP` or `Netmask` is blank,
    /// "0.0.0.0" or no address.
    std::optional<DhcpRange> defaultDhcpRange();
    ClassPtr announcementClass(const std::optional<qint32>& id);
    /// The root's sound cards of this controller, by ID.
    QList<DevicePtr> soundCards();
    DevicePtr telephoneInterface();
    void normaliseBusEntries();

    void parseBusEntries(const Record& m);
    void applyBusEntries(Record& m);
    void parseRtpTransmitters(const Record& m);
    void applyRtpTransmitters(Record& m);
    void applyComputed(Record& m);
    qint32 m_systemNumber = 0;
    std::optional<QString> m_lcdPassword;
    std::optional<QString> m_refusedLcdPassword;
    /// The last address set that was an IPv4 address: an address change is a move from it.
    std::optional<Tools::IPv4Address> m_lastValidAddress;
    bool m_loading = false;

    QStringList m_discoveredIpAddresses;

    GUI::ChildListEdit<AudioBusEntry> m_busEntriesAtEdit;
    GUI::ChildListEdit<TtsVoice> m_voicesAtEdit;
    RtpTransmitterSet m_transmitters;

public:
    QIV_PROPERTY_NAME(IgnoreUniquenessCheck)
    QIV_PROPERTY_NAME(RtpTransmitters)
    QIV_PROPERTY_NAME(TtsVoices)
};

} // namespace ConfigurationObjects::Controllers

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::AudioBusEntry)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::TtsVoice)
