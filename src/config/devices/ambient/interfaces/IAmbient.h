#pragma once
// The ambient-noise gain control of one audio zone: its tuning values and mode.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/AudioEnumerations.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class IAmbientOwner;

class IAmbient : public virtual GUI::IQivViewModelBase {
public:
    /// The zone that owns the control (non-owning).
    virtual IAmbientOwner* ParentZone() = 0;
    /// The zone's device; null when it is not an audio device.
    virtual Devices::Interfaces::IAudioZoneOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(Types::AmbientMode, Mode)
    /// Absent only for a slaved Brantis control whose slave zone has no control.
    QIV_INTERFACE_PROPERTY(std::optional<double>, ScalingConstant)
    QIV_INTERFACE_PROPERTY(qint32, CalibrationConstant)
    QIV_INTERFACE_PROPERTY(qint32, AttackSeconds)
    QIV_INTERFACE_PROPERTY(qint32, ReleaseSeconds)
    QIV_INTERFACE_PROPERTY(qint32, SensorThreshold)
    QIV_INTERFACE_PROPERTY(qint32, LimitGainRange)
    /// Whether the kind can follow another zone's control.
    virtual bool CanSlave() = 0;
    /// Copies the source's values into this control's stores: no clamping, no notification.
    virtual void Merge(IAmbient& source) = 0;
    /// A control of the same kind over the same zone, at its defaults (Merge copies the values).
    virtual std::shared_ptr<IAmbient> Clone() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
