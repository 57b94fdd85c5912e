/*
 * Builds a grid of combo box pairs from the ambient's channel sensors and writes each choice into
 * its sensor as it is made. Setting an ambient discards the old rows and creates new ones; picking
 * a device stores it and then refills the sensor list beside it. Both lists are filled with their
 * signals blocked, so only a later change of selection reaches the handlers that write.
 */
#include "ui/editors/ambient/BrantisOneNoiseSensorPicker.h"

#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IBrantisOneNoiseSensor.h"
#include "core/QivViewModelBase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Controls::Devices {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;

} // namespace

// m_grid must stay declared before m_layout, because members are initialised in declaration order
// and the layout is built on the grid.
BrantisOneNoiseSensorPicker::BrantisOneNoiseSensorPicker(QWidget* parent)
    : ContentDialog(parent), m_grid(new QWidget(ContentArea())), m_layout(new QGridLayout(m_grid))
{
    setObjectName(QStringLiteral("BrantisOneNoiseSensorPicker"));
    SetTitle(QStringLiteral("Noise Sensors"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_grid->setObjectName(QStringLiteral("GrdChannelSensors"));
    auto* layout = new QVBoxLayout(ContentArea());
    layout->addWidget(m_grid);
    layout->addStretch(1);
}

BrantisOneNoiseSensorPicker::~BrantisOneNoiseSensorPicker() = default;

void BrantisOneNoiseSensorPicker::SetEditAmbient(AmbientPtr value)
{
    m_ambient = std::move(value);
    fillRows();
}

QComboBox* BrantisOneNoiseSensorPicker::DeviceChooser(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].Devices : nullptr;
}

QComboBox* BrantisOneNoiseSensorPicker::SensorChooser(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].Sensors : nullptr;
}

void BrantisOneNoiseSensorPicker::fillRows()
{
    // The rows hold plain pointers to the combo boxes deleted below, so they go first.
    m_rows.clear();
    // takeAt hands over the layout item but not its widget, so both are deleted here; taking index
    // 0 each time empties the layout.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_ambient)
        return;
    const char* headers[] = {"Channel", "Sensor Device", "Sensor"};
    for (int column = 0; column < 3; ++column)
        m_layout->addWidget(new QLabel(QString::fromLatin1(headers[column]), m_grid), 0, column);
    for (const auto& sensor : m_ambient->ChannelSensors()) {
        if (!sensor)
            continue;
        const int line = int(m_rows.size());
        const QString description = sensor->Description().value_or(QString());
        auto* text = new QLabel(description.isEmpty() ? sensor->DisplayString() : description, m_grid);
        text->setTextFormat(Qt::PlainText);
        Row row{sensor, new QComboBox(m_grid), new QComboBox(m_grid)};
        m_layout->addWidget(text, line + 1, 0);
        m_layout->addWidget(row.Devices, line + 1, 1);
        m_layout->addWidget(row.Sensors, line + 1, 2);
        m_rows.append(row);
        fillDevices(m_rows.last());
        fillSensors(m_rows.last());
        // Captures the row's index and not a reference to it, since appending later rows can move
        // the list's storage.
        connect(row.Devices, &QComboBox::currentIndexChanged, this, [this, line](int index) {
            Row& changed = m_rows[line];
            // Read afresh on each change, so the index is checked against the current list; -1,
            // meaning no selection, is ignored.
            const auto devices = changed.Sensor->SensorDevices();
            if (index < 0 || index >= devices.size())
                return;
            // An entry that is not an IDevice arrives as null. The device is set before the refill
            // because fillSensors asks the sensor again for its potential sensors.
            changed.Sensor->SetSensorDevice(std::dynamic_pointer_cast<DI::IDevice>(devices[index]));
            fillSensors(changed);
        });
        connect(row.Sensors, &QComboBox::currentIndexChanged, this, [this, line](int index) {
            Row& changed = m_rows[line];
            const auto sensors = changed.Sensor->PotentialSensors();
            if (index >= 0 && index < sensors.size())
                changed.Sensor->SetSensor(sensors[index]);
        });
    }
}

void BrantisOneNoiseSensorPicker::fillDevices(Row& row)
{
    const QSignalBlocker quiet(row.Devices);
    row.Devices->clear();
    const auto devices = row.Sensor->SensorDevices();
    const auto chosen = row.Sensor->SensorDevice();
    // The chosen device is cast to the view model base so that both sides of the comparison below
    // point to the same base object; a null choice stays null and matches nothing.
    auto* chosenObject = dynamic_cast<GUI::QivViewModelBase*>(chosen.get());
    int current = 0; // the frame's own entry while no device is chosen
    for (int i = 0; i < devices.size(); ++i) {
        row.Devices->addItem(devices[i] ? devices[i]->DisplayString() : QString());
        if (chosenObject && devices[i].get() == chosenObject)
            current = i;
    }
    row.Devices->setCurrentIndex(devices.isEmpty() ? -1 : current);
}

void BrantisOneNoiseSensorPicker::fillSensors(Row& row)
{
    const QSignalBlocker quiet(row.Sensors);
    row.Sensors->clear();
    const auto sensors = row.Sensor->PotentialSensors();
    const auto chosen = row.Sensor->Sensor();
    // The first entry is shown when the chosen sensor is null or not in the list, and none when
    // the list is empty. With the signals blocked, this changes only the display.
    int current = sensors.isEmpty() ? -1 : 0;
    for (int i = 0; i < sensors.size(); ++i) {
        row.Sensors->addItem(sensors[i] ? sensors[i]->DisplayString() : QString());
        if (chosen && sensors[i] == chosen)
            current = i;
    }
    row.Sensors->setCurrentIndex(current);
}

} // namespace Controls::Devices

#include "moc_BrantisOneNoiseSensorPicker.cpp"
