#pragma once
// The dialog over a card frame's ambient: one row per channel sensor, its text, the device its
// sensor is on (the frame itself or a Dusko device) and the sensor on that device. Each choice goes
// straight into the channel sensor, as a binding would. UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"

#include <QList>

#include <memory>

class QComboBox;
class QGridLayout;

namespace Controls::Devices {

class BrantisOneNoiseSensorPicker : public Platform::ContentDialog {
    Q_OBJECT

public:
    using AmbientPtr = std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisOneAmbient>;

    explicit BrantisOneNoiseSensorPicker(QWidget* parent = nullptr);
    ~BrantisOneNoiseSensorPicker() override;

    const AmbientPtr& EditAmbient() const { return m_ambient; }
    void SetEditAmbient(AmbientPtr value);

    /// The device and sensor choosers of channel sensor `row` (for tests and the page).
    QComboBox* DeviceChooser(int row) const;
    QComboBox* SensorChooser(int row) const;

private:
    struct Row {
        std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisOneNoiseSensor> Sensor;
        QComboBox* Devices;
        QComboBox* Sensors;
    };
    void fillRows();
    void fillDevices(Row& row);
    void fillSensors(Row& row);

    AmbientPtr m_ambient;
    QWidget* m_grid;
    QGridLayout* m_layout;
    QList<Row> m_rows;
};

} // namespace Controls::Devices
