/*
 * Moves a sensor's number and description between its members and the record, and refuses
 * construction without a description.
 */
#include "config/devices/NoiseSensor.h"

#include "model/xml/common/ArgumentError.h"

namespace ConfigurationObjects::Devices {

NoiseSensor::NoiseSensor() = default;

NoiseSensor::NoiseSensor(qint32 id, const std::optional<QString>& description)
{
    // An empty text is accepted; just a missing one throws. ParseModel does not repeat this check.
    if (!description)
        throw Model::Serialization::ArgumentError(QStringLiteral("Value cannot be null."), QStringLiteral("description"));
    m_ID = id;
    m_Description = description;
}

NoiseSensor::~NoiseSensor() = default;

void NoiseSensor::ParseModel(const Model::NoiseSensor& record)
{
    SetID(record.ID);
    SetDescription(record.Description);
}

void NoiseSensor::ApplyToModel(Model::NoiseSensor& record)
{
    record.Description = Description();
    record.ID = ID();
}

} // namespace ConfigurationObjects::Devices

#include "moc_NoiseSensor.cpp"
