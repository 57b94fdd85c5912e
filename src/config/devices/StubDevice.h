#pragma once
// A light stand-in that answers the device interface without being a configuration object: it
// tracks no changes, raises no notifications and owns nothing that is saved. Pickers and views
// head their zone and input lists with one, and a device the activity monitor found on the network
// waits in one until the operator adds it (ToDevice).
//
// Every value is stored as the creator sets it; unlike Device, the stub derives none of the
// capability flags from its type except IsIpSpeaker. A value it was never given answers its empty
// default. Lives on the UI thread.

#include "core/ObjectHandOver.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDanteModuleOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/ObservableList.h"

#include <QObject>

#include <functional>
#include <memory>

namespace ConfigurationObjects::Devices {

class Device;

class StubDevice : public QObject,
                   public virtual Interfaces::IAudioZoneOwner,
                   public virtual Interfaces::IZoneOwner,
                   public virtual Interfaces::IDevice,
                   public virtual ConfigurationObjects::Interfaces::IIPv4Device,
                   public virtual Interfaces::IDanteModuleOwner {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<Interfaces::IDevice>;
    using ZonePtr = std::shared_ptr<Interfaces::IZone>;
    using DanteModulePtr = std::shared_ptr<Interfaces::IDanteModule>;
    using ListFilter = std::function<bool(const GUI::ViewModelPtr&)>;

    /// `root` is non-owning and may be none.
    explicit StubDevice(IMorv* root = nullptr) : m_ParentSystem(root) { GUI::ObjectHandOver::Note(this); }

    /// A configuration device of the stub's type in `system` (the stub's own root when none is
    /// given), with its description, address, MAC address, mic number, frame number and copies of
    /// its Dante modules. The device is new (dirty); the stub is left as it was.
    std::shared_ptr<Device> ToDevice(IMorv* system = nullptr);

// Stored values: plain get and set, nothing announced.
#define STUB_VALUE(Type, Name, Setter)                                                                                 \
public:                                                                                                                \
    Type Name() override { return m_##Name; }                                                                          \
    void Setter(const Type& value) override { m_##Name = value; }                                                      \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};
// Stored scalars, whose setters take the value.
#define STUB_SCALAR(Type, Name, Setter)                                                                                \
public:                                                                                                                \
    Type Name() override { return m_##Name; }                                                                          \
    void Setter(Type value) override { m_##Name = value; }                                                             \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};
// Stored values the device interface only reads.
#define STUB_READ_VALUE(Type, Name)                                                                                    \
public:                                                                                                                \
    Type Name() override { return m_##Name; }                                                                          \
    void Set##Name(const Type& value) { m_##Name = value; }                                                            \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};
// Stored values outside the device interface.
#define STUB_OWN_VALUE(Type, Name)                                                                                     \
public:                                                                                                                \
    Type Name() const { return m_##Name; }                                                                             \
    void Set##Name(const Type& value) { m_##Name = value; }                                                            \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};

    using OptionalInt = std::optional<qint32>;
    using OptionalText = std::optional<QString>;
    using OptionalBool = std::optional<bool>;
    using OptionalFloat = std::optional<float>;
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
    using UserGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>;

    STUB_SCALAR(IMorv*, ParentSystem, SetParentSystem)
    STUB_SCALAR(qint32, ID, SetID)
    STUB_READ_VALUE(std::optional<quint16>, DeviceHandle)
    STUB_READ_VALUE(qint32, SystemNumber)
    STUB_VALUE(OptionalInt, MicNumber, SetMicNumber)
    STUB_VALUE(OptionalText, MACAddress, SetMACAddress)
    STUB_VALUE(std::optional<Types::DeviceTypes>, Type, SetType)
    STUB_VALUE(DevicePtr, OwnerDevice, SetOwnerDevice)
    STUB_READ_VALUE(OptionalInt, OwnerDeviceID)
    STUB_READ_VALUE(OptionalBool, IsOutputDevice)
    STUB_VALUE(OptionalBool, MonitorEnabled, SetMonitorEnabled)
    STUB_READ_VALUE(bool, IsDigitalMicStation)
    STUB_READ_VALUE(bool, IsLogicDevice)
    STUB_VALUE(QStringList, IPAddresses, SetIPAddresses)
    STUB_READ_VALUE(bool, IsOnline)
    STUB_READ_VALUE(bool, IsBrantisBridgeDevice)
    STUB_VALUE(OptionalInt, FrameNumber, SetFrameNumber)
    STUB_VALUE(OptionalInt, Start, SetStart)
    STUB_VALUE(OptionalInt, Total, SetTotal)
    STUB_READ_VALUE(DevicePtr, MasterDevice)
    STUB_VALUE(OptionalInt, TovekDeviceID, SetTovekDeviceID)
    STUB_VALUE(DevicePtr, TovekDevice, SetTovekDevice)
    STUB_VALUE(DevicePtr, BackupPelkoDevice, SetBackupPelkoDevice)
    STUB_VALUE(OptionalInt, BGMDeviceID, SetBGMDeviceID)
    STUB_VALUE(OptionalInt, NumChannels, SetNumChannels)
    STUB_VALUE(DevicePtr, BGMDevice, SetBGMDevice)
    STUB_VALUE(OptionalInt, NodeIDOffset, SetNodeIDOffset)
    STUB_VALUE(OptionalInt, NodeID, SetNodeID)
    STUB_READ_VALUE(bool, IsBrantisPowerAmpUnit)
    STUB_READ_VALUE(bool, IsBrantisDsp)
    STUB_READ_VALUE(bool, IsPelkoAmp)
    STUB_READ_VALUE(bool, IsCrovelDerivative)
    STUB_VALUE(OptionalInt, PhoneMenuRepeatCount, SetPhoneMenuRepeatCount)
    STUB_VALUE(OptionalInt, PhoneNoiseFloorLevel, SetPhoneNoiseFloorLevel)
    STUB_VALUE(OptionalInt, PhoneEchoCancellationTimeMS, SetPhoneEchoCancellationTimeMS)
    STUB_VALUE(TakePtr, IntercomRequestPrompt, SetIntercomRequestPrompt)
    STUB_VALUE(OptionalFloat, DialoutUserInactivityTimeoutSeconds, SetDialoutUserInactivityTimeoutSeconds)
    STUB_VALUE(OptionalFloat, DialoutRingingTimeoutSeconds, SetDialoutRingingTimeoutSeconds)
    STUB_VALUE(OptionalInt, AccessCode, SetAccessCode)
    STUB_SCALAR(bool, Disabled, SetDisabled)
    STUB_VALUE(OptionalText, Version, SetVersion)
    STUB_READ_VALUE(bool, HasDefaultActions)
    STUB_VALUE(OptionalText, LocalCobraNetIP, SetLocalCobraNetIP)
    STUB_VALUE(OptionalText, BackupLocalCobraNetIP, SetBackupLocalCobraNetIP)
    STUB_VALUE(OptionalText, DeviceName, SetDeviceName)
    STUB_VALUE(OptionalInt, IntercomAnnouncementClassID, SetIntercomAnnouncementClassID)
    STUB_VALUE(OptionalInt, IntercomRequestAcknowledgementToneID, SetIntercomRequestAcknowledgementToneID)
    STUB_VALUE(OptionalInt, MasterDeviceID, SetMasterDeviceID)
    STUB_VALUE(OptionalText, Description, SetDescription)
    STUB_VALUE(OptionalText, Location, SetLocation)
    STUB_VALUE(UserGroupPtr, UserGroup, SetUserGroup)
    STUB_VALUE(OptionalText, Model, SetModel)
    STUB_VALUE(std::optional<Types::PalloType>, PalloType1, SetPalloType1)
    STUB_VALUE(std::optional<Types::PalloType>, PalloType2, SetPalloType2)
    STUB_VALUE(std::optional<Types::PalloType>, PalloType3, SetPalloType3)
    STUB_VALUE(std::optional<Types::WEMBOType>, WEMBOType, SetWEMBOType)
    STUB_VALUE(OptionalBool, IsHorizontal, SetIsHorizontal)
    STUB_VALUE(OptionalText, BackupCobranetIP, SetBackupCobranetIP)
    STUB_VALUE(OptionalText, CobraNetIP, SetCobraNetIP)
    STUB_READ_VALUE(QString, SortableIPAddress)
    STUB_READ_VALUE(bool, IsDefault)
    STUB_READ_VALUE(OptionalText, DeviceCategory)
    STUB_READ_VALUE(OptionalText, Netmask)
    STUB_READ_VALUE(OptionalText, Gateway)
    STUB_OWN_VALUE(QString, ZoneFilter)
    STUB_READ_VALUE(bool, ListensToBgm)
    STUB_READ_VALUE(OptionalInt, MonitorBundle)
#undef STUB_VALUE
#undef STUB_SCALAR
#undef STUB_READ_VALUE
#undef STUB_OWN_VALUE

public:
    // Members with behaviour of their own.
    /// The first address; null without one. Setting it does nothing: the addresses are the list.
    QString IP() override { return m_IPAddresses.isEmpty() ? QString() : m_IPAddresses.first(); }
    void SetIP(const QString&) override {}
    bool IsIpSpeaker() override;
    QString DisplayString() override { return m_Description.value_or(QString()); }
    QString MicDescription() override { return m_Description.value_or(QString()); }
    QString DeviceTypeName() override;
    /// A WEMBO's name, type and one zone; empty for every other type.
    QString ExtraInfo();
    /// The one mic number, whatever the index; only index 1 sets it.
    std::optional<qint32> GetMicNumber(qint32) override { return m_MicNumber; }
    void SetMicNumber(qint32 index, const std::optional<qint32>& value) override;
    using Interfaces::IDevice::SetMicNumber;
    bool HasMicNumber(qint32 number) override { return m_MicNumber == number; }
    std::optional<qint32> NextNodeID() override { return 0; }
    qint32 NextZoneID() override { return 1; }
    QList<ZonePtr> Zones() override { return m_zones; }
    void SetZones(const QList<ZonePtr>& zones) { m_zones = zones; }
    const Interfaces::LevelDictionary& LevelsDictionary() const { return m_levelsDictionary; }
    Interfaces::LevelDictionary& LevelsDictionary() { return m_levelsDictionary; }
    QList<Interfaces::LevelPtr> Levels() const;
    /// Accepts every item.
    static const ListFilter& ZonesFilter();
    /// Appends, without a duplicate check.
    void AddDanteModule(const DanteModulePtr& module) { m_danteModules.Append(module); }
    const View<Interfaces::IDanteModule>& DanteModules() override { return m_danteModulesView; }
    std::optional<QList<DanteModulePtr>> BackupDanteModules() override { return QList<DanteModulePtr>(); }
    const View<Interfaces::IIntercomButtonAction>& ButtonActions() override { return m_buttonActionsView; }
    QList<std::shared_ptr<MorvAction>> EffectiveActions() override { return {}; }
    QList<DevicePtr> DeviceList() override { return {}; }
    QStringList AllIpAddresses() override { return {}; }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return {}; }
    bool HasFaults() override { return false; }
    // No record of its own: nothing is read or written.
    void ParseModel(const Model::Devices::Device&) override {}
    void ApplyToModel(Model::Devices::Device&) override {}
    void MergeFrom(IDevice&) override {}
    void InvalidateZones() override {}

    // The configuration-object side: nothing tracked, nothing kept.
    GUI::ViewModelList OwnedObjects() override { return {}; }
    GUI::ViewModelList GetDirtyObjects() override { return {}; }
    GUI::ViewModelList DeletedObjects() override { return {}; }
    bool HasErrors() const override { return false; }
    bool GetIsDirty() override { return false; }
    bool IsDirty() const { return false; }
    void MarkClean() override {}
    bool IsEditing() override { return false; }
    const GUI::ErrorTable& Errors() const override { return m_errors; }
    void AddError(const QString&, const QString&) override {}
    void ClearErrors() override {}
    /// Every message of the table, whatever the name.
    QStringList GetErrors(const QString&) const override;
    void RemoveErrors(const QString&) override {}
    QString Error() const { return QString(); }
    QString operator[](const QString&) const { return QString(); }
    void TrackPropertyChanged(bool, const QString&) override {}
    void BeginEdit() override {}
    void CancelEdit() override {}
    void EndEdit() override {}

signals:
    /// Never raised: a stub does not change behind its creator's back.
    void PropertyChanged(const QString& propertyName);

private:
    GUI::ErrorTable m_errors;
    GUI::ObservableList<DanteModulePtr> m_danteModules;
    GUI::ReadOnlyObservableList<DanteModulePtr> m_danteModulesView{m_danteModules};
    GUI::ObservableList<std::shared_ptr<Interfaces::IIntercomButtonAction>> m_buttonActions;
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IIntercomButtonAction>> m_buttonActionsView{m_buttonActions};
    Interfaces::LevelDictionary m_levelsDictionary;
    QList<ZonePtr> m_zones;
};

} // namespace ConfigurationObjects::Devices
