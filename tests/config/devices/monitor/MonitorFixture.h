/*
 * Provides the frame, tests and text form that the monitor-test cases share. A case gets a Frame
 * from frame(), either lets MonTest() create the default test or puts one built with testOf() and
 * addEntry() into Test, and compares the result as text through entriesOf(). Zones, slots, tests
 * and entries are handed raw pointers to their owner, so a case holds on to the frame for as long
 * as it uses them.
 */
#pragma once
// An amplifier frame for the monitor-test tests: its type, zones and card slots are set by the
// test; its MonTest brings the test to the type's default structure on every read, as the device
// does.

#include "config/devices/AmpSlot.h"
#include "config/devices/AudioZone.h"
#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/monitor/MonitorTestDefaults.h"
#include "config/devices/monitor/MonitorTestRun.h"
#include "config/devices/monitor/MonitorTestSubEntry.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <memory>

namespace MonitorTests {

using ConfigurationObjects::Devices::AmpSlot;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::MonitorTest;
using ConfigurationObjects::Devices::MonitorTestRun;
using ConfigurationObjects::Devices::MonitorTestSubEntry;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestRun;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry;
using Types::AmpTypes;
using Types::DeviceTypes;

// FakeDevice has to stay the first base: with Q_OBJECT, moc expects the QObject-derived class at
// the head of the list.
class Frame : public TestSupport::FakeDevice,
              public ConfigurationObjects::Devices::Interfaces::IZoneOwner,
              public ConfigurationObjects::Devices::Interfaces::IAmpSlotOwner,
              public ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    using SlotPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAmpSlot>;
    using TestPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTest>;

    Frame(ConfigurationObjects::IMorv* system, std::optional<DeviceTypes> type) : TestSupport::FakeDevice(system, type, 12) {}

    // Returns a copy of the list, but the zones in it are shared, so changes to a zone are seen by
    // the frame while appending to the result is not.
    QList<ZonePtr> Zones() override { return ZoneList; }
    const GUI::ReadOnlyObservableList<SlotPtr>& AmpSlots() override { return m_slotView; }
    TestPtr MonTest() override
    {
        // Test may still be null here. Apply gets the member itself, so a test it creates stays in
        // Test and the next read finds it again. Reading Test directly skips this step and shows
        // the state as it is.
        ConfigurationObjects::Devices::MonitorTestDefaults::Apply(*this, Test);
        return Test;
    }
    void SetMonTest(const TestPtr& value) override { Test = value; }

    // The number is taken as given, without a check for duplicates.
    std::shared_ptr<AudioZone> addZone(qint32 id, std::optional<QString> name = std::nullopt)
    {
        auto zone = std::make_shared<AudioZone>(this, id, std::move(name));
        ZoneList.append(zone);
        return zone;
    }
    // Numbers start at 1 whatever ZoneList already holds, so calling this on a frame with zones
    // would repeat numbers.
    void addZones(qint32 count)
    {
        for (qint32 id = 1; id <= count; ++id)
            addZone(id);
    }
    std::shared_ptr<AmpSlot> addSlot(AmpTypes kind)
    {
        // The slot number is the current size plus one, so the first slot is 1; it has to be
        // computed before the append.
        auto slot = std::make_shared<AmpSlot>(this, qint32(Slots.size()) + 1, kind, false);
        Slots.Append(slot);
        return slot;
    }

    // Public so that a case can also append zones of other kinds, which addZone() does not make.
    QList<ZonePtr> ZoneList;
    GUI::ObservableList<SlotPtr> Slots;
    TestPtr Test;

private:
    // Must stay declared after Slots: members are built in declaration order, and the view is
    // constructed from that list.
    GUI::ReadOnlyObservableList<SlotPtr> m_slotView{Slots};
};

class MonitorFixture : public ::testing::Test {
public:
    // Without a zone count the frame has no zones, and default runs then have nothing to measure.
    std::shared_ptr<Frame> frame(std::optional<DeviceTypes> type, qint32 zones = 0)
    {
        auto made = std::make_shared<Frame>(root.get(), type);
        made->addZones(zones);
        return made;
    }

    /// A bare test of `owner` with one run per sequence, named after it.
    static std::shared_ptr<MonitorTest> testOf(Frame& owner, std::initializer_list<quint8> sequences = {})
    {
        auto test = std::make_shared<MonitorTest>(&owner);
        // Runs keep the order of the list, not of their numbers, and nothing is completed to the
        // defaults until the test is read through a frame's MonTest().
        for (const quint8 sequence : sequences)
            test->AddTestRun(std::make_shared<MonitorTestRun>(test.get(), QStringLiteral("Run %1").arg(sequence), sequence));
        return test;
    }

    // Without a point number the entry stands for the amplifier's own point, and its text has no #
    // part.
    static std::shared_ptr<MonitorTestSubEntry> addEntry(IMonitorTestRun& run, qint32 zoneId, const QString& point,
                                                          std::optional<qint32> pointId = std::nullopt)
    {
        auto entry = std::make_shared<MonitorTestSubEntry>(&run, zoneId, point);
        entry->SetPointId(pointId);
        run.AddSubEntry(entry);
        return entry;
    }

    /// "zone:point[#id]" of each entry of `run`, in order.
    static QStringList entriesOf(IMonitorTestRun& run)
    {
        QStringList texts;
        for (const auto& entry : run.SubEntries()) {
            QString text = QStringLiteral("%1:%2").arg(entry->ZoneId()).arg(entry->PointName());
            // Output stage 1 reads "1:AmpOut" and an external point "1:External#3"; the suffix
            // appears only when there is a number.
            if (entry->PointId())
                text += QStringLiteral("#%1").arg(*entry->PointId());
            texts.append(text);
        }
        return texts;
    }

    // Frames get this as a raw pointer. As a fixture member it outlives the frames that a test
    // body holds in local variables.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

} // namespace MonitorTests
