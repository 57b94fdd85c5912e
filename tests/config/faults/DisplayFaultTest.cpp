// A reported fault finds the configured device it concerns and the text to show for it.
#include "config/faults/DisplayFault.h"

#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using ConfigurationObjects::DisplayFault;
using Types::DeviceTypes;

// Holds a fake root whose device store the faults search; each test fills it through device.
class DisplayFaults : public ::testing::Test {
public:
    // Puts the device at the end of the store without looking for an equal ID, which lets a test
    // store two devices with ID 9.
    std::shared_ptr<TestSupport::FakeDevice> device(qint32 id, const QString& name, std::optional<qint32> mic = std::nullopt)
    {
        auto made = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::StationM33, id);
        made->Name = name;
        made->Mic = mic;
        root->DeviceStore.Append(made);
        return made;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(DisplayFaults, TheFaultDeviceIsFoundByIDMicNumberOrModule)
{
    device(3, QStringLiteral("Station 3"), 3);
    device(17, QStringLiteral("Bridge 17"));
    device(9, QStringLiteral("Amplifier 9"));
    struct Case {
        const char* Name;
        quint32 DeviceID;
        quint16 Type;
        quint16 Number;
        QString Shown;
    };
    // Device ID 0 leaves the choice to type and number. In the last row number 9 equals the
    // amplifier's ID, yet type 5 does not read its number as an ID, so the local controller is
    // shown.
    const Case cases[] = {
        {"by device ID", 9, 1, 1, "Amplifier 9"},
        {"a station's control line by its mic number", 0, 2, 3, "Station 3"},
        {"no station with that mic number: the local controller", 0, 2, 4, "Local"},
        {"a Dante module by the ID in the fault number", 0, 35, 17, "Bridge 17"},
        {"a device that is not configured shows nothing", 12, 1, 1, ""},
        {"an ID beyond the signed range never matches", 0x80000009u, 1, 1, ""},
        {"any other type without a device: the local controller", 0, 5, 9, "Local"},
    };
    root->Local = std::make_shared<TestSupport::FakeLocalController>(root.get());
    for (const auto& row : cases) {
        DisplayFault fault(root.get(), 1, row.Type, row.Number);
        fault.SetDeviceID(row.DeviceID);
        EXPECT_EQ(fault.DeviceString(), row.Shown) << row.Name;
    }
    // Fault 2/4 showed the local controller above; without one the fixed text takes over.
    root->Local = nullptr;
    DisplayFault unmatched(root.get(), 1, 2, 4);
    EXPECT_EQ(unmatched.DeviceString(), QStringLiteral("Local System")) << "no local controller";
    // Under the root, 2/3 would find Station 3; a fault without a root has no store to search.
    DisplayFault rootless(nullptr, 1, 2, 3);
    EXPECT_EQ(rootless.FaultDevice(), nullptr);
    EXPECT_EQ(rootless.DeviceString(), QStringLiteral("Local System"));
}

TEST_F(DisplayFaults, SettingTheDeviceSetsItsIDAndTimesAreAlwaysAnnounced)
{
    const auto first = device(9, QStringLiteral("First"));
    device(9, QStringLiteral("Second"));
    DisplayFault fault(root.get(), 1, 1, 1);
    // Passing the second device and getting the first back shows that the fault goes by the ID,
    // not by the object it was given.
    fault.SetFaultDevice(root->DeviceStore.at(1));
    EXPECT_EQ(fault.DeviceID(), 9u);
    EXPECT_EQ(fault.FaultDevice(), first) << "the first device with that ID";
    fault.SetFaultDevice(device(-4, QStringLiteral("Negative")));
    EXPECT_EQ(fault.DeviceID(), 0u) << "a negative ID is no device ID";

    // Created after the device changes, so their signals are not counted. Suppressed is already
    // false and stays silent, while the unchanged time is still announced: two signals in all.
    QSignalSpy spy(&fault, &DisplayFault::PropertyChanged);
    fault.SetSuppressed(false);
    fault.SetLastOccurrence(fault.LastOccurrence());
    fault.SetSuppressed(true);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("LastOccurrence"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Suppressed"));
}

} // namespace
