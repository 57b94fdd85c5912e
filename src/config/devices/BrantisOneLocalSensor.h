#pragma once
// One of the twelve local sensor inputs of a card amplifier frame ("Local 1A" … "Local 6B"), as
// its zones' ambient controls list them; also the "None" entry of a channel sensor's choice.

#include "config/devices/NoiseSensor.h"

namespace ConfigurationObjects::Devices::Ambient {

class BrantisOneLocalSensor : public NoiseSensor {
    Q_OBJECT

public:
    BrantisOneLocalSensor(qint32 id, QString displayString);
    ~BrantisOneLocalSensor() override;

    QString DisplayString() override { return m_displayString; }
    std::shared_ptr<NoiseSensor> Clone() override;

private:
    QString m_displayString;
};

} // namespace ConfigurationObjects::Devices::Ambient
