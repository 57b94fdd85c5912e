#pragma once
// A site for the noise-sensor and ambient tests, with helpers that reach zones, ambients, groups and sensors.

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/interfaces/IBrantisNoiseSensorGroupOwner.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "support/RealRoot.h"

namespace TestSupport {

struct SensorSite {
    // 1 and 2 Brantis frames, 3 a noise-sensor frame of four groups, 4 a sensor relay of two; for the
    // ambient editor also 5 a network amplifier, 6 a card frame, 7 a Dusko Dante processor.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::BrantisAmpFrame, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::BrantisAmpFrame, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::BrantisNoiseFrame, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::BrantisNoiseLogicRelay, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::CardAmpFrame, std::nullopt, std::nullopt},
                                                             {Types::DeviceTypes::DuskoDante, std::nullopt, std::nullopt}});
    std::shared_ptr<ConfigurationObjects::Devices::Device> amp = site.Devices[0];
    std::shared_ptr<ConfigurationObjects::Devices::Device> otherAmp = site.Devices[1];
    std::shared_ptr<ConfigurationObjects::Devices::Device> frame = site.Devices[2];
    std::shared_ptr<ConfigurationObjects::Devices::Device> relay = site.Devices[3];

    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone> zone(const std::shared_ptr<ConfigurationObjects::Devices::Device>& device, int index) const
    {
        return std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(device->Zones().at(index));
    }
    std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient> ambient(int index = 0) const
    {
        return std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient>(std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner>(zone(amp, index))->Ambient());
    }
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensorGroup> group(const std::shared_ptr<ConfigurationObjects::Devices::Device>& device, int number) const
    {
        return device->NoiseSensorGroups().at(number - 1);
    }
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensor> sensor(int number) const
    {
        return group(frame, (number - 1) / 8 + 1)->NoiseSensors().at((number - 1) % 8);
    }
    // The zone at `index` of `device` holds the frame's sensor `number`.
    void assign(const std::shared_ptr<ConfigurationObjects::Devices::Device>& device, int index, int number) const
    {
        group(frame, (number - 1) / 8 + 1)->SetOwnerDevice(device.get());
        sensor(number)->SetSensorZone(zone(device, index));
    }
    // The first zone's ambient, on the frame with `numbers` stored.
    std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient> storedAmbient(QList<qint32> numbers) const
    {
        auto edited = ambient();
        edited->SetMode(Types::AmbientMode::Automatic);
        edited->SetNoiseSensorDeviceID(frame->ID());
        for (qint32 n : numbers)
            edited->AddNoiseSensorId(n);
        return edited;
    }
};

} // namespace TestSupport
