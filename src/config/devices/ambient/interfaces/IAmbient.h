#pragma once
// The ambient-noise gain control of one audio zone: its tuning values and mode.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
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
    virtual Types::AmbientMode Mode() = 0;
    virtual void SetMode(Types::AmbientMode value) = 0;
    /// Absent only for a slaved Brantis control whose slave zone has no control.
    virtual std::optional<double> ScalingConstant() = 0;
    virtual void SetScalingConstant(const std::optional<double>& value) = 0;
    virtual qint32 CalibrationConstant() = 0;
    virtual void SetCalibrationConstant(qint32 value) = 0;
    virtual qint32 AttackSeconds() = 0;
    virtual void SetAttackSeconds(qint32 value) = 0;
    virtual qint32 ReleaseSeconds() = 0;
    virtual void SetReleaseSeconds(qint32 value) = 0;
    virtual qint32 SensorThreshold() = 0;
    virtual void SetSensorThreshold(qint32 value) = 0;
    virtual qint32 LimitGainRange() = 0;
    virtual void SetLimitGainRange(qint32 value) = 0;
    /// Whether the kind can follow another zone's control.
    virtual bool CanSlave() = 0;
    /// Copies the source's values into this control's stores: no clamping, no notification.
    virtual void Merge(IAmbient& source) = 0;
    /// A control of the same kind over the same zone, at its defaults (Merge copies the values).
    virtual std::shared_ptr<IAmbient> Clone() = 0;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
