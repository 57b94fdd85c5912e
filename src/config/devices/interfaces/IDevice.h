#pragma once
// A configured device as the rest of the configuration sees it. The device class and the stub
// device implement it; the members keep the device's own order.

#include "config/Forward.h"
#include "config/devices/endpoints/IDanteModule.h"
#include "config/devices/endpoints/IIntercomButtonAction.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IIPv4Device.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"
#include "model/Forward.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

/// The entry codes of the four buttons of the expansion stations on ports 1, 2 and 3.
inline constexpr std::array<qint32, 4> Pallo1EntryCodes{32756, 32757, 32758, 32759};
inline constexpr std::array<qint32, 4> Pallo2EntryCodes{32760, 32761, 32762, 32763};
inline constexpr std::array<qint32, 4> Pallo3EntryCodes{32764, 32765, 32766, 32767};

/// A device copies itself from and to its record: on load, on save and wherever a device is sent
/// or taken over whole.
class IDevice : public virtual GUI::IQivViewModelBase,
                public virtual ConfigurationObjects::Interfaces::IIPv4Device,
                public virtual ConfigurationObjects::Interfaces::IModelParser<Model::Devices::Device> {
public:
    /// What an action raises on its device when its kind changes.
    QIV_PROPERTY_NAME(ActionString)
    /// What a device raises for the getters below that no declaration gives (its resolved
    /// references, numbers, own devices and effective actions) and its summary text.
    QIV_PROPERTY_NAME(BGMDevice)
    QIV_PROPERTY_NAME(BackupPelkoDevice)
    QIV_PROPERTY_NAME(DeviceHandle)
    QIV_PROPERTY_NAME(DeviceList)
    QIV_PROPERTY_NAME(EffectiveActions)
    QIV_PROPERTY_NAME(ExtraInfo)
    QIV_PROPERTY_NAME(FrameNumber)
    QIV_PROPERTY_NAME(IntercomRequestPrompt)
    QIV_PROPERTY_NAME(MasterDevice)
    QIV_PROPERTY_NAME(NodeID)
    QIV_PROPERTY_NAME(TovekDevice)
    QIV_PROPERTY_NAME(UserGroup)
    template <class T>
    using View = GUI::ReadOnlyObservableList<std::shared_ptr<T>>;

    /// Non-owning: the root outlives its devices.
    virtual IMorv* ParentSystem() = 0;
    virtual void SetParentSystem(IMorv* value) = 0;
    /// Allocated from the root on the first read while 0.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// The 16-bit address the controller uses for the device; none for devices without one.
    virtual std::optional<quint16> DeviceHandle() = 0;
    virtual qint32 SystemNumber() = 0;
    /// The mic number of input 1.
    virtual std::optional<qint32> MicNumber() = 0;
    virtual void SetMicNumber(const std::optional<qint32>& value) = 0;
    /// The mic number of input `index` (1-based).
    virtual std::optional<qint32> GetMicNumber(qint32 index) = 0;
    virtual void SetMicNumber(qint32 index, const std::optional<qint32>& value) = 0;
    virtual bool HasMicNumber(qint32 number) = 0;
    /// The caption of the mic-number field.
    virtual QString MicDescription() = 0;
    virtual std::optional<QString> MACAddress() = 0;
    virtual void SetMACAddress(const std::optional<QString>& value) = 0;
    virtual std::optional<Types::DeviceTypes> Type() = 0;
    virtual void SetType(const std::optional<Types::DeviceTypes>& value) = 0;
    /// The devices that belong to this one.
    virtual QList<std::shared_ptr<IDevice>> DeviceList() = 0;
    virtual std::shared_ptr<IDevice> OwnerDevice() = 0;
    /// The device as the owner of its zones, or none. A device with audio zones answers itself;
    /// any other device is cast, which searches its whole class hierarchy.
    virtual IZoneOwner* AsZoneOwner() { return dynamic_cast<IZoneOwner*>(this); }
    virtual void SetOwnerDevice(const std::shared_ptr<IDevice>& value) = 0;
    virtual std::optional<bool> IsOutputDevice() = 0;
    virtual std::optional<bool> MonitorEnabled() = 0;
    virtual void SetMonitorEnabled(const std::optional<bool>& value) = 0;
    /// Paging stations and the telephone interface.
    virtual bool IsDigitalMicStation() = 0;
    virtual bool IsLogicDevice() = 0;
    /// Slot 0 is the primary address; "0.0.0.0" stands for none.
    virtual QStringList IPAddresses() = 0;
    virtual void SetIPAddresses(const QStringList& value) = 0;
    virtual std::optional<qint32> OwnerDeviceID() = 0;
    virtual bool IsOnline() = 0;
    virtual bool IsBrantisBridgeDevice() = 0;
    virtual bool IsIpSpeaker() = 0;
    virtual std::optional<qint32> FrameNumber() = 0;
    virtual void SetFrameNumber(const std::optional<qint32>& value) = 0;
    /// The zone number of the first zone.
    virtual std::optional<qint32> Start() = 0;
    virtual void SetStart(const std::optional<qint32>& value) = 0;
    /// The number of zones.
    virtual std::optional<qint32> Total() = 0;
    virtual void SetTotal(const std::optional<qint32>& value) = 0;
    virtual const View<IIntercomButtonAction>& ButtonActions() = 0;
    virtual std::shared_ptr<IDevice> MasterDevice() = 0;
    virtual std::optional<qint32> TovekDeviceID() = 0;
    virtual void SetTovekDeviceID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<IDevice> TovekDevice() = 0;
    virtual void SetTovekDevice(const std::shared_ptr<IDevice>& value) = 0;
    virtual std::shared_ptr<IDevice> BackupPelkoDevice() = 0;
    virtual void SetBackupPelkoDevice(const std::shared_ptr<IDevice>& value) = 0;
    virtual std::optional<qint32> BGMDeviceID() = 0;
    virtual void SetBGMDeviceID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> NumChannels() = 0;
    virtual void SetNumChannels(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<IDevice> BGMDevice() = 0;
    virtual void SetBGMDevice(const std::shared_ptr<IDevice>& value) = 0;
    /// The actions in effect for the device: its own, and the defaults of its type it does not override.
    virtual QList<std::shared_ptr<MorvAction>> EffectiveActions() = 0;
    /// The primary address; "0.0.0.0" when there is none.
    virtual QString IP() = 0;
    virtual void SetIP(const QString& value) = 0;
    virtual std::optional<qint32> NodeIDOffset() = 0;
    virtual void SetNodeIDOffset(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> NodeID() = 0;
    virtual void SetNodeID(const std::optional<qint32>& value) = 0;
    virtual bool IsBrantisPowerAmpUnit() = 0;
    virtual bool IsBrantisDsp() = 0;
    virtual bool IsPelkoAmp() = 0;
    virtual bool IsCrovelDerivative() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PhoneMenuRepeatCount)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PhoneNoiseFloorLevel)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PhoneEchoCancellationTimeMS)
    virtual std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomRequestPrompt() = 0;
    virtual void SetIntercomRequestPrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& value) = 0;
    QIV_INTERFACE_PROPERTY(std::optional<float>, DialoutUserInactivityTimeoutSeconds)
    QIV_INTERFACE_PROPERTY(std::optional<float>, DialoutRingingTimeoutSeconds)
    virtual std::optional<qint32> AccessCode() = 0;
    virtual void SetAccessCode(const std::optional<qint32>& value) = 0;
    /// The next free node ID among the members of a group device.
    virtual std::optional<qint32> NextNodeID() = 0;
    virtual bool Disabled() = 0;
    virtual void SetDisabled(bool value) = 0;
    virtual std::optional<QString> Version() = 0;
    virtual void SetVersion(const std::optional<QString>& value) = 0;
    virtual bool HasDefaultActions() = 0;
    virtual std::optional<QString> LocalCobraNetIP() = 0;
    virtual void SetLocalCobraNetIP(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> BackupLocalCobraNetIP() = 0;
    virtual void SetBackupLocalCobraNetIP(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> DeviceName() = 0;
    virtual void SetDeviceName(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> IntercomAnnouncementClassID() = 0;
    virtual void SetIntercomAnnouncementClassID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> IntercomRequestAcknowledgementToneID() = 0;
    virtual void SetIntercomRequestAcknowledgementToneID(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> MasterDeviceID() = 0;
    virtual void SetMasterDeviceID(const std::optional<qint32>& value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Location() = 0;
    virtual void SetLocation(const std::optional<QString>& value) = 0;
    virtual std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup> UserGroup() = 0;
    virtual void SetUserGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>& value) = 0;
    /// The station's mounting variant, a member name of Types::MicModels.
    virtual std::optional<QString> Model() = 0;
    virtual void SetModel(const std::optional<QString>& value) = 0;
    /// The accessory stations on ports 1, 2 and 3.
    virtual std::optional<Types::PalloType> PalloType1() = 0;
    virtual void SetPalloType1(const std::optional<Types::PalloType>& value) = 0;
    virtual std::optional<Types::PalloType> PalloType2() = 0;
    virtual void SetPalloType2(const std::optional<Types::PalloType>& value) = 0;
    virtual std::optional<Types::PalloType> PalloType3() = 0;
    virtual void SetPalloType3(const std::optional<Types::PalloType>& value) = 0;
    virtual std::optional<Types::WEMBOType> WEMBOType() = 0;
    virtual void SetWEMBOType(const std::optional<Types::WEMBOType>& value) = 0;
    virtual std::optional<bool> IsHorizontal() = 0;
    virtual void SetIsHorizontal(const std::optional<bool>& value) = 0;
    virtual const View<IDanteModule>& DanteModules() = 0;
    /// The modules of the backup amplifier behind the device's switcher; none without either.
    virtual std::optional<QList<std::shared_ptr<IDanteModule>>> BackupDanteModules() = 0;
    virtual std::optional<QString> BackupCobranetIP() = 0;
    virtual void SetBackupCobranetIP(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> CobraNetIP() = 0;
    virtual void SetCobraNetIP(const std::optional<QString>& value) = 0;
    /// The primary address as a text that sorts like the address.
    virtual QString SortableIPAddress() = 0;
    virtual QString DeviceTypeName() = 0;
    virtual bool HasFaults() = 0;
    /// The built-in default device of its type, which carries the type's default actions.
    virtual bool IsDefault() = 0;
    /// The heading the type picker shows the type under; none when the system's sound card does
    /// not offer the type.
    virtual std::optional<QString> DeviceCategory() = 0;
    /// Takes over the values `other` has.
    virtual void MergeFrom(IDevice& other) = 0;
    virtual void InvalidateZones() = 0;

};

} // namespace ConfigurationObjects::Devices::Interfaces
