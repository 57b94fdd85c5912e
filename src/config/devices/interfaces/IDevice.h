#pragma once
// A configured device as the rest of the configuration sees it. The device class and the stub
// device implement it; the members keep the device's own order.

#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/types/Enumerations.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects {
class IMorv;
class MorvAction;
} // namespace ConfigurationObjects

namespace ConfigurationObjects::Devices::Interfaces {

/// The entry codes of the four buttons of the expansion stations on ports 1, 2 and 3.
inline constexpr std::array<qint32, 4> Pallo1EntryCodes{32756, 32757, 32758, 32759};
inline constexpr std::array<qint32, 4> Pallo2EntryCodes{32760, 32761, 32762, 32763};
inline constexpr std::array<qint32, 4> Pallo3EntryCodes{32764, 32765, 32766, 32767};

class IDevice : public virtual GUI::IQivViewModelBase {
public:
    /// Non-owning: the root outlives its devices.
    virtual IMorv* ParentSystem() = 0;
    virtual void SetParentSystem(IMorv* value) = 0;
    /// Allocated from the root on the first read while 0.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual qint32 SystemNumber() = 0;
    virtual std::optional<qint32> MicNumber() = 0;
    virtual void SetMicNumber(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> GetMicNumber(qint32 index) = 0;
    virtual void SetMicNumber(qint32 index, const std::optional<qint32>& value) = 0;
    virtual bool HasMicNumber(qint32 number) = 0;
    virtual std::optional<Types::DeviceTypes> Type() = 0;
    virtual void SetType(const std::optional<Types::DeviceTypes>& value) = 0;
    /// The devices that belong to this one.
    virtual QList<std::shared_ptr<IDevice>> DeviceList() = 0;
    virtual std::shared_ptr<IDevice> OwnerDevice() = 0;
    virtual void SetOwnerDevice(const std::shared_ptr<IDevice>& value) = 0;
    virtual std::optional<bool> IsOutputDevice() = 0;
    /// Paging stations and the telephone interface.
    virtual bool IsDigitalMicStation() = 0;
    virtual bool IsLogicDevice() = 0;
    virtual QStringList IPAddresses() = 0;
    virtual std::optional<qint32> OwnerDeviceID() = 0;
    virtual bool IsBrantisBridgeDevice() = 0;
    virtual bool IsIpSpeaker() = 0;
    virtual std::optional<qint32> FrameNumber() = 0;
    virtual void SetFrameNumber(const std::optional<qint32>& value) = 0;
    /// The actions in effect for the device: its own, and the defaults of its type it does not override.
    virtual QList<std::shared_ptr<MorvAction>> EffectiveActions() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual std::optional<Types::PalloType> PalloType1() = 0;
    virtual std::optional<Types::PalloType> PalloType2() = 0;
    virtual std::optional<Types::PalloType> PalloType3() = 0;
    virtual QString DeviceTypeName() = 0;
    /// The built-in default device of its type, which carries the type's default actions.
    virtual bool IsDefault() = 0;
    virtual void InvalidateZones() = 0;

    // Touch-screen station templates: the access-code picker lists the stations by their codes.
    /// The intercom access code; none for device types that carry none.
    virtual std::optional<qint32> AccessCode() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
