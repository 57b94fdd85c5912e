#pragma once
// An amplifier frame for the zone and slot tests: its type, first zone number, zones, card slots
// and backup amplifier are set by the test.

#include "config/devices/AmpSlot.h"
#include "config/devices/AudioZone.h"
#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <memory>

namespace ZoneTests {

using ConfigurationObjects::Devices::AmpSlot;
using ConfigurationObjects::Devices::AudioZone;
using Types::AmpTypes;
using Types::DeviceTypes;

class Frame : public TestSupport::FakeDevice,
              public ConfigurationObjects::Devices::Interfaces::IZoneOwner,
              public ConfigurationObjects::Devices::Interfaces::IAmpSlotOwner {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    using SlotPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAmpSlot>;

    Frame(ConfigurationObjects::IMorv* system, std::optional<DeviceTypes> type) : TestSupport::FakeDevice(system, type, 1) {}

    std::optional<qint32> Start() override { return FirstNumber; }
    std::optional<qint32> BGMDeviceID() override { return BgmDevice; }
    DevicePtr OwnerDevice() override { return Group; }
    QList<ZonePtr> Zones() override { return ZoneList; }
    const GUI::ReadOnlyObservableList<SlotPtr>& AmpSlots() override { return m_slotView; }
    bool BackupAmpInstalled() override { return Backup; }

    /// A new audio zone of the frame with `id`.
    std::shared_ptr<AudioZone> addZone(qint32 id, std::optional<QString> name = std::nullopt)
    {
        auto zone = std::make_shared<AudioZone>(this, id, std::move(name));
        ZoneList.append(zone);
        return zone;
    }
    std::shared_ptr<AmpSlot> addSlot(AmpTypes kind, bool backup = false)
    {
        auto slot = std::make_shared<AmpSlot>(this, qint32(Slots.size()) + 1, kind, backup);
        Slots.Append(slot);
        return slot;
    }

    std::optional<qint32> FirstNumber;
    DevicePtr Group;
    std::optional<qint32> BgmDevice;
    bool Backup = false;
    QList<ZonePtr> ZoneList;
    GUI::ObservableList<SlotPtr> Slots;

private:
    GUI::ReadOnlyObservableList<SlotPtr> m_slotView{Slots};
};

class ZoneFixture : public ::testing::Test {
public:
    std::shared_ptr<Frame> frame(std::optional<DeviceTypes> type)
    {
        return std::make_shared<Frame>(root.get(), type);
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

} // namespace ZoneTests
