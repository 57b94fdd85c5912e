#pragma once
// What the three kinds of ambient-noise control share: the six tuning values, the mode and the
// record mapping of the zone's ambient record.
//
// A tuning value is stored as an optional; the first read of an unset value stores its default, so
// a read always has a value. Setters store the given value, then pull it into its range
// (ScalingConstant 1.0 … 3.0, SensorThreshold 50 … 100, LimitGainRange 0 … 20).

#include "config/devices/ambient/interfaces/IAmbient.h"
#include "core/CachedCast.h"
#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/Ambient.h"

#include <QString>

#include <optional>
#include <vector>

namespace ConfigurationObjects::Devices::Ambient {

class AmbientBase : public GUI::QivViewModelBase, public virtual Interfaces::IAmbient {
    Q_OBJECT
    QIV_WRITABLE(Types::AmbientMode, Mode)
    QIV_WRITABLE(std::optional<double>, ScalingConstant)
    QIV_WRITABLE(qint32, CalibrationConstant)
    QIV_WRITABLE(qint32, AttackSeconds)
    QIV_WRITABLE(qint32, ReleaseSeconds)
    QIV_WRITABLE(qint32, SensorThreshold)
    QIV_WRITABLE(qint32, LimitGainRange)
    Q_PROPERTY(bool CanSlave READ CanSlave)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    static constexpr double DefaultScalingConstant = 1.4;
    static constexpr double MinimumScalingConstant = 1.0;
    static constexpr double MaximumScalingConstant = 3.0;
    static constexpr qint32 DefaultCalibrationConstant = 0;
    static constexpr qint32 DefaultAttackSeconds = 3;
    static constexpr qint32 DefaultReleaseSeconds = 4;
    static constexpr qint32 DefaultSensorThreshold = 65;
    static constexpr qint32 MinimumSensorThreshold = 50;
    static constexpr qint32 MaximumSensorThreshold = 100;
    static constexpr qint32 DefaultLimitGainRange = 10;
    static constexpr qint32 MinimumLimitGainRange = 0;
    static constexpr qint32 MaximumLimitGainRange = 20;

    ~AmbientBase() override;

    Interfaces::IAmbientOwner* ParentZone() override { return m_parentZone; }
    Devices::Interfaces::IAudioZoneOwner* Owner() override;

    Types::AmbientMode Mode() override { return m_mode; }
    /// Also raises the six tuning values (a slaved control answers them from its slave zone).
    void SetMode(Types::AmbientMode value) override;
    std::optional<double> ScalingConstant() override;
    /// An absent value is kept as absent; the next read answers (and stores) 1.4.
    void SetScalingConstant(const std::optional<double>& value) override;
    qint32 CalibrationConstant() override;
    void SetCalibrationConstant(qint32 value) override;
    qint32 AttackSeconds() override;
    void SetAttackSeconds(qint32 value) override;
    qint32 ReleaseSeconds() override;
    void SetReleaseSeconds(qint32 value) override;
    qint32 SensorThreshold() override;
    void SetSensorThreshold(qint32 value) override;
    qint32 LimitGainRange() override;
    void SetLimitGainRange(qint32 value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The source's values go straight into the stores (no clamping, no notification): a control's
    /// own values, another implementation's through its getters.
    void Merge(Interfaces::IAmbient& source) override;

    virtual void ParseModel(const Model::Devices::Ambient& record) = 0;
    virtual void ApplyToModel(Model::Devices::Ambient& record) = 0;

protected:
    /// `parentZone` is non-owning: the zone holds its control.
    explicit AmbientBase(Interfaces::IAmbientOwner* parentZone);

    /// The rows of the tuning values, the mode and the zone's identity, in record order; each kind
    /// puts its own after them.
    static std::vector<GUI::BindingRow<Model::Devices::Ambient>> BaseRows();

    /// The own values as stored, defaults stored where unset (what a slaved control falls back to).
    std::optional<double> ownScalingConstant();
    qint32 ownCalibrationConstant();
    qint32 ownAttackSeconds();
    qint32 ownReleaseSeconds();
    qint32 ownSensorThreshold();
    qint32 ownLimitGainRange();

    /// The system the zone's device belongs to; null without one.
    IMorv* system();

private:
    void applyIdentity(Model::Devices::Ambient& record);
    void setTuning(std::optional<qint32>& field, qint32 value, qint32 minimum, qint32 maximum, const QString& name);
    qint32 readTuning(std::optional<qint32>& field, qint32 unset);

    std::optional<qint32> m_attackSeconds;
    std::optional<qint32> m_calibrationConstant;
    std::optional<qint32> m_limitGainRange;
    Types::AmbientMode m_mode = Types::AmbientMode::Fixed;
    std::optional<qint32> m_releaseSeconds;
    std::optional<double> m_scalingConstant;
    std::optional<qint32> m_sensorThreshold;
    Interfaces::IAmbientOwner* m_parentZone;
    mutable GUI::CachedCast<Devices::Interfaces::IAudioZoneOwner> m_owner;
};

} // namespace ConfigurationObjects::Devices::Ambient
