#pragma once
// A parametric equaliser of one audio channel as the EQ page, the editor and the report see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class IEQBand;
class IEQOwner;

class IEQObject : public virtual GUI::IQivViewModelBase {
public:
    using BandPtr = std::shared_ptr<IEQBand>;
    using BandList = GUI::ReadOnlyObservableList<BandPtr>;

    /// The owner's device; none without one.
    virtual Devices::Interfaces::IDevice* EQDevice() = 0;
    /// The bands, brought in line with the owner on every read; always the same list.
    virtual const BandList& Bands() = 0;
    QIV_INTERFACE_PROPERTY(bool, Bypass)
    QIV_INTERFACE_PROPERTY(double, Gain)
    virtual IEQOwner* EqOwner() = 0;
    /// The owner when it is an audio zone.
    virtual Devices::Interfaces::IAudioZone* ZoneOwner() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Tag)
    /// Bypass, gain, then the bands by position.
    virtual void Merge(IEQObject& other) = 0;
    virtual bool CanBypass() = 0;
    virtual bool HasGain() = 0;
    QIV_INTERFACE_PROPERTY(QString, GainString)
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
