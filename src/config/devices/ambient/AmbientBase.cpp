/*
 * Keeps an ambient control's own mode and tuning values and maps them to and from the zone's
 * ambient record. A tuning setter limits the value, compares it with the stored one and only then
 * tracks a change; a read fills an unset value with its default, except while stored values are
 * being read. There are two layers of getters: the own ones answer this control's values, and the
 * virtual ones may be overridden to answer another control's. Saving, and merging from another
 * AmbientBase, go through the own layer so that borrowed values are not stored as this control's.
 */
#include "config/devices/ambient/AmbientBase.h"

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "core/CachedCast.h"
#include "core/RecordBinding.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace ConfigurationObjects::Devices::Ambient {

namespace {

using Record = Model::Devices::Ambient;

// The record carries the control's own values: a slaved control answers its slave's through its
// getters, which a save would otherwise write in place of its own.
template <class Row, class Field, class Value>
Row writtenOwn(Row row, Field Record::*field, Value (AmbientBase::*own)())
{
    // Only Apply is replaced; the rest of the row stays as it was built. `own` points to a
    // non-virtual getter, so an override that follows another zone is not reached from here.
    row.Apply = [field, own](QObject& object, Record& record, const QMetaProperty&) {
        auto* ambient = GUI::TypeCast<AmbientBase>(&object);
        // An object of another type throws instead of leaving the field silently unwritten.
        if (!ambient)
            throw std::bad_cast();
        record.*field = (ambient->*own)();
    };
    return row;
}

// A tuning value of the record is read only when the record has it.
GUI::FieldRow<Record, std::optional<qint32>> tuningRow(GUI::RowName name, std::optional<qint32> Record::*field,
                                                       qint32 (AmbientBase::*own)())
{
    return writtenOwn(GUI::Bind<qint32>(
                          name, field, [](const std::optional<qint32>& value) { return value.value_or(0); },
                          [](qint32 value) { return std::optional<qint32>(value); })
                          .WhenSet(),
                      field, own);
}

} // namespace

AmbientBase::AmbientBase(Interfaces::IAmbientOwner* parentZone) : m_parentZone(parentZone) {}

AmbientBase::~AmbientBase() = default;

std::vector<GUI::BindingRow<Record>> AmbientBase::BaseRows()
{
    // The record's SensorThreshold and LimitGainRange come back clamped, so the samples stay in range.
    return {
        tuningRow(AttackSecondsProperty, &Record::AttackSeconds, &AmbientBase::ownAttackSeconds),
        tuningRow(CalibrationConstantProperty, &Record::CalibrationConstant, &AmbientBase::ownCalibrationConstant),
        tuningRow(LimitGainRangeProperty, &Record::LimitGainRange, &AmbientBase::ownLimitGainRange).WithSample(15),
        GUI::Bind(ModeProperty, &Record::Mode),
        GUI::ApplyStep("zone and device", &AmbientBase::applyIdentity),
        tuningRow(ReleaseSecondsProperty, &Record::ReleaseSeconds, &AmbientBase::ownReleaseSeconds),
        // An absent scaling constant is read too: the control goes back to its default.
        writtenOwn(GUI::Bind(ScalingConstantProperty, &Record::ScalingConstant).WithSample(2.5), &Record::ScalingConstant,
                   &AmbientBase::ownScalingConstant),
        tuningRow(SensorThresholdProperty, &Record::SensorThreshold, &AmbientBase::ownSensorThreshold).WithSample(70),
    };
}

Devices::Interfaces::IAudioZoneOwner* AmbientBase::Owner()
{
    return m_parentZone ? m_owner(m_parentZone->Owner()) : nullptr;
}

// Other devices are looked up by ID through this system, so a control without an owner cannot
// resolve any.
IMorv* AmbientBase::system()
{
    auto* owner = Owner();
    return owner ? owner->ParentSystem() : nullptr;
}

void AmbientBase::SetMode(Types::AmbientMode value)
{
    if (value == m_mode)
        return;
    m_mode = value;
    TrackPropertyChanged(true, ModeProperty);
    // No stored tuning value changes here; a new mode can only alter whose values the virtual
    // getters answer.
    for (const GUI::PropertyName& name : {ScalingConstantProperty, CalibrationConstantProperty, SensorThresholdProperty, AttackSecondsProperty, ReleaseSecondsProperty,
                             LimitGainRangeProperty})
        TrackPropertyChanged(false, name);
}

// `field` is one of the optional stores and `unset` is its default. With the attack time unset, an
// ordinary read stores 3 and returns 3, and no change is tracked for it.
qint32 AmbientBase::readTuning(std::optional<qint32>& field, qint32 unset)
{
    if (field)
        return *field;
    // While stored values are being read the default is answered but not kept, so the field still
    // counts as unset afterwards.
    if (ReadingStoredValues())
        return unset;
    field = unset;
    return unset;
}

void AmbientBase::setTuning(std::optional<qint32>& field, qint32 value, qint32 minimum, qint32 maximum, const QString& name)
{
    // The range is applied before the comparison, so a value that lands on the stored one is no change.
    value = std::clamp(value, minimum, maximum);
    // With 100 stored, SetSensorThreshold(120) is clamped to 100 and stops here. An unset field
    // equals no number, so SetAttackSeconds(3) on a fresh control is tracked as a change although
    // 3 is the default.
    if (field == value)
        return;
    field = value;
    TrackPropertyChanged(true, name);
}

std::optional<double> AmbientBase::ownScalingConstant()
{
    // Unlike the whole-number values, an unset constant is answered as absent, not as its default,
    // while stored values are being read.
    if (!m_scalingConstant && !ReadingStoredValues())
        m_scalingConstant = DefaultScalingConstant;
    return m_scalingConstant;
}

qint32 AmbientBase::ownCalibrationConstant() { return readTuning(m_calibrationConstant, DefaultCalibrationConstant); }
qint32 AmbientBase::ownAttackSeconds() { return readTuning(m_attackSeconds, DefaultAttackSeconds); }
qint32 AmbientBase::ownReleaseSeconds() { return readTuning(m_releaseSeconds, DefaultReleaseSeconds); }
qint32 AmbientBase::ownSensorThreshold() { return readTuning(m_sensorThreshold, DefaultSensorThreshold); }
qint32 AmbientBase::ownLimitGainRange() { return readTuning(m_limitGainRange, DefaultLimitGainRange); }

std::optional<double> AmbientBase::ScalingConstant() { return ownScalingConstant(); }
qint32 AmbientBase::CalibrationConstant() { return ownCalibrationConstant(); }
qint32 AmbientBase::AttackSeconds() { return ownAttackSeconds(); }
qint32 AmbientBase::ReleaseSeconds() { return ownReleaseSeconds(); }
qint32 AmbientBase::SensorThreshold() { return ownSensorThreshold(); }
qint32 AmbientBase::LimitGainRange() { return ownLimitGainRange(); }

void AmbientBase::SetScalingConstant(const std::optional<double>& value)
{
    std::optional<double> kept = value;
    // Only a present value is clamped: 5.0 becomes 3.0 and 0.2 becomes 1.0, while an absent one
    // passes through and clears the store.
    if (kept)
        kept = std::clamp(*kept, MinimumScalingConstant, MaximumScalingConstant);
    if (kept == m_scalingConstant)
        return;
    m_scalingConstant = kept;
    TrackPropertyChanged(true, ScalingConstantProperty);
}

void AmbientBase::SetCalibrationConstant(qint32 value)
{
    // The full qint32 range makes the clamp a no-op, so every value is kept as given; setTuning
    // still does the comparison and the tracking.
    setTuning(m_calibrationConstant, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
              CalibrationConstantProperty);
}

void AmbientBase::SetAttackSeconds(qint32 value)
{
    setTuning(m_attackSeconds, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), AttackSecondsProperty);
}

void AmbientBase::SetReleaseSeconds(qint32 value)
{
    setTuning(m_releaseSeconds, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), ReleaseSecondsProperty);
}

void AmbientBase::SetSensorThreshold(qint32 value)
{
    setTuning(m_sensorThreshold, value, MinimumSensorThreshold, MaximumSensorThreshold, SensorThresholdProperty);
}

void AmbientBase::SetLimitGainRange(qint32 value)
{
    setTuning(m_limitGainRange, value, MinimumLimitGainRange, MaximumLimitGainRange, LimitGainRangeProperty);
}

QString AmbientBase::DisplayString()
{
    // The zone is held through its ambient-owner interface, hence the cast. Without a zone, or
    // with one that is no view model, the cast gives null and the text is just " - Ambient".
    auto* zone = dynamic_cast<GUI::IQivViewModelBase*>(m_parentZone);
    return (zone ? zone->DisplayString() : QString()) + QStringLiteral(" - Ambient");
}

void AmbientBase::Merge(Interfaces::IAmbient& source)
{
    // A slaved control answers its slave's values; its own ones are what a copy must carry, or
    // merging the form's cancel copy back would replace them with the slave's.
    if (auto* control = dynamic_cast<AmbientBase*>(&source)) {
        // These reads can write to the source: a value it has not set yet gets its default stored
        // there first, so the copy receives the same number.
        m_attackSeconds = control->ownAttackSeconds();
        m_calibrationConstant = control->ownCalibrationConstant();
        m_limitGainRange = control->ownLimitGainRange();
        m_mode = control->Mode();
        m_releaseSeconds = control->ownReleaseSeconds();
        m_scalingConstant = control->ownScalingConstant();
        m_sensorThreshold = control->ownSensorThreshold();
        return;
    }
    m_attackSeconds = source.AttackSeconds();
    m_calibrationConstant = source.CalibrationConstant();
    m_limitGainRange = source.LimitGainRange();
    m_mode = source.Mode();
    m_releaseSeconds = source.ReleaseSeconds();
    m_scalingConstant = source.ScalingConstant();
    m_sensorThreshold = source.SensorThreshold();
}

void AmbientBase::applyIdentity(Model::Devices::Ambient& record)
{
    // Without a device these four fields keep what the record already held; the zone fields below
    // do the same without a zone.
    if (auto* device = Owner()) {
        const auto handle = device->DeviceHandle();
        // A device without a handle clears the record's handle, so one from an earlier save does
        // not linger.
        record.DeviceHandle = handle ? std::optional<qint32>(*handle) : std::nullopt;
        record.IpAddress = device->IP();
        record.MacAddress = device->MACAddress();
        record.ParentDeviceID = device->ID();
    }
    if (m_parentZone) {
        record.ParentZoneID = m_parentZone->ID();
        record.ParentZoneNumber = m_parentZone->ZoneNumber();
    }
}

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_AmbientBase.cpp"
