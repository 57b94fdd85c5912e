/*
 * Keeps an integer level that is clamped when read, not when written. Record values arrive as
 * doubles and are cut down to 32 bits first, so a value outside the level's range can stay stored
 * until CurrentValue() pulls it to a limit. Comparing, hashing and cloning use that getter, so
 * they can change the stored value too.
 */
#include "config/devices/Level.h"

#include "config/devices/zones/IAudioSource.h"
#include "core/RecordBinding.h"
#include "model/xml/common/ArgumentError.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ConfigurationObjects::Devices {

// The boost before the value, as the record lists them.
const GUI::RecordBinding<Level, Model::Level> Level::recordBinding{
    GUI::Bind(CurrentBoostProperty, &Model::Level::CurrentBoost),
    GUI::Bind<qint32>(CurrentValueProperty, &Model::Level::CurrentValue, &Level::FromRecordValue,
                      [](qint32 value) { return double(value); }),
};

Level::Level(GUI::IQivViewModelBase* owner, QString name, qint32 minimum, qint32 maximum)
    : m_owner(owner), m_name(std::move(name)), m_minimum(minimum), m_maximum(maximum)
{
    m_IsEnabled = true;
    // Equal bounds are accepted and pin the level to one value. The check also protects
    // CurrentValue(), because std::clamp is undefined when the lower bound exceeds the upper.
    if (maximum < minimum)
        throw Model::Serialization::ArgumentError(QStringLiteral("Maximum must be larger than minimum"), QStringLiteral("maximum"));
}

qint32 Level::CurrentValue()
{
    m_currentValue = std::clamp(m_currentValue, m_minimum, m_maximum);
    return m_currentValue;
}

void Level::SetCurrentValue(qint32 value)
{
    // Compares with the raw stored value. In a range of 0 to 10, setting 50 stores 50 and
    // notifies, and the next read gives 10.
    if (m_currentValue == value)
        return;
    m_currentValue = value;
    // The new value is already stored here, so an owner's listener that reads the level during
    // this call sees it.
    if (m_ownerSource(m_owner))
        m_owner->TrackPropertyChanged(false, Interfaces::IAudioSource::EnablePhantomPowerProperty);
    TrackPropertyChanged(true, CurrentValueProperty);
}

qint32 Level::FromRecordValue(double value)
{
    constexpr qint32 lowest = std::numeric_limits<qint32>::min();
    constexpr qint32 highest = std::numeric_limits<qint32>::max();
    // NaN fails every comparison below and would reach the final cast, which is undefined for it.
    if (std::isnan(value))
        return lowest;
    const double truncated = std::trunc(value);
    // The limits are tested as doubles because casting an out-of-range double to an integer is
    // undefined. So -3.9 gives -3, and 3e9 gives 2147483647.
    if (truncated <= double(lowest))
        return lowest;
    if (truncated >= double(highest))
        return highest;
    return qint32(truncated);
}

void Level::ParseModel(const Model::Level& record) { recordBinding.Parse(*this, record); }

void Level::ApplyToModel(Model::Level& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<Level> Level::Clone()
{
    auto copy = std::make_shared<Level>(m_owner, m_name, m_minimum, m_maximum);
    copy->SetCurrentBoost(m_CurrentBoost);
    copy->SetCurrentValue(CurrentValue());
    copy->SetIsEnabled(m_IsEnabled);
    return copy;
}

bool Level::Equals(Level& other)
{
    if (&other == this)
        return true;
    return m_minimum == other.m_minimum && m_maximum == other.m_maximum && CurrentValue() == other.CurrentValue() &&
           m_CurrentBoost == other.m_CurrentBoost && m_name == other.m_name && m_IsEnabled == other.m_IsEnabled;
}

qint32 Level::GetHashCode()
{
    // 32-bit wrapping arithmetic: unsigned, so overflow is defined.
    quint32 h = quint32(m_minimum);
    // Mixes the same six values that Equals compares; a value added here but not there could give
    // equal levels different hashes.
    for (const quint32 x : {quint32(m_maximum), quint32(CurrentValue()), quint32(m_CurrentBoost),
                            quint32(qHash(m_name)), quint32(m_IsEnabled ? 1 : 0)})
        h = (h * 397u) ^ x;
    return qint32(h);
}

} // namespace ConfigurationObjects::Devices

#include "moc_Level.cpp"
