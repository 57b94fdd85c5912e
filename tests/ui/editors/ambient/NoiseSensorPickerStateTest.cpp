// The rules of the Brantis noise-sensor picker without its dialog: what ticking does to the other
// boxes, groups and sensors held elsewhere, and what the confirmation writes.

#include "ui/editors/ambient/NoiseSensorPickerState.h"
#include "ui/editors/ambient/SensorSite.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Controls::Devices::NoiseSensorPickerState;
using TestSupport::SensorSite;
namespace DI = ConfigurationObjects::Devices::Interfaces;

// 32 flags, a space between groups: "11110000 00000000 00000000 00000000".
QString pattern(const NoiseSensorPickerState& state, bool NoiseSensorPickerState::Box::*flag)
{
    QString text;
    for (int n = 1; n <= NoiseSensorPickerState::BoxCount; ++n) {
        // The member pointer picks which flag of the box is printed, so one function serves both
        // Ticked and Enabled.
        text += state.BoxAt(n).*flag ? u'1' : u'0';
        // A space follows boxes 8, 16 and 24. Box 32 gets none, or the text would not match the
        // expected patterns.
        if (n % 8 == 0 && n < NoiseSensorPickerState::BoxCount)
            text += u' ';
    }
    return text;
}

// Gives each test a picker state without a dialog, next to a new site. The usual path is
// SetEditAmbient to load, SetTicked or ChooseDevice to change, and WriteBack to store; until that
// last call the ambient and the sensors stay as they were.
struct NoiseSensorPicker : ::testing::Test, SensorSite {
    NoiseSensorPickerState state;
};

TEST_F(NoiseSensorPicker, TickingKeepsOneGroupAndAtMostFourSensors)
{
    // Arrange prepares the site before the ambient is loaded, Steps are then applied in order, and
    // both patterns are compared at the end. An empty Arrange or empty Steps is skipped.
    struct Case {
        const char* Name;
        std::function<void(SensorSite&)> Arrange;
        QList<int> Steps; // n ticks box n, -n unticks it
        const char* Ticked;
        const char* Enabled;
    };
    // Ticked boxes stay enabled at the limit, so one can be taken back; with three left the rest
    // of the group opens again. Five stored sensors are shown as they are, above the limit of
    // four. A stored 40 ticks nothing and still leaves all boxes disabled, unlike an ambient with
    // nothing stored.
    const Case cases[] = {
        {"fourth tick", {}, {1, 2, 3, 4}, "11110000 00000000 00000000 00000000", "11110000 00000000 00000000 00000000"},
        {"untick one of four", {}, {1, 2, 3, 4, -2}, "10110000 00000000 00000000 00000000", "11111111 00000000 00000000 00000000"},
        {"switch groups", {}, {9}, "00000000 10000000 00000000 00000000", "00000000 11111111 00000000 00000000"},
        {"last untick frees all", {}, {9, -9}, "00000000 00000000 00000000 00000000", "11111111 11111111 11111111 11111111"},
        {"another device's group", [](SensorSite& s) { s.assign(s.otherAmp, 0, 17); }, {1, -1},
         "00000000 00000000 00000000 00000000", "11111111 11111111 00000000 11111111"},
        {"another zone's sensor", [](SensorSite& s) { s.assign(s.amp, 1, 5); }, {1, 2, 3, 4, -2},
         "10110000 00000000 00000000 00000000", "11110111 00000000 00000000 00000000"},
        {"stored five", [](SensorSite& s) { s.storedAmbient({1, 2, 3, 4, 5}); }, {},
         "11111000 00000000 00000000 00000000", "11111000 00000000 00000000 00000000"},
        {"stored outside 1 to 32", [](SensorSite& s) { s.storedAmbient({40}); }, {},
         "00000000 00000000 00000000 00000000", "00000000 00000000 00000000 00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases assign sensors in different ways, so each uses its own site instead of the
        // fixture's.
        SensorSite fresh;
        if (c.Arrange)
            c.Arrange(fresh);
        auto edited = fresh.ambient();
        // Most cases store no device, and the picker needs one to have boxes to enable. Cases that
        // went through storedAmbient have it already.
        if (!edited->NoiseSensorDeviceID())
            edited->SetNoiseSensorDeviceID(fresh.frame->ID());
        NoiseSensorPickerState picker;
        picker.SetEditAmbient(edited);
        ASSERT_EQ(picker.SelectedDevice(), fresh.frame);
        // The sign carries the action and the absolute value the box, so -2 unticks box 2. That
        // works because box numbers start at 1.
        for (int step : c.Steps)
            picker.SetTicked(std::abs(step), step > 0);
        EXPECT_EQ(pattern(picker, &NoiseSensorPickerState::Box::Ticked), QString::fromLatin1(c.Ticked));
        EXPECT_EQ(pattern(picker, &NoiseSensorPickerState::Box::Enabled), QString::fromLatin1(c.Enabled));
    }
}

// The owner appears in a header only when it is another device. Group 1 belongs to the edited
// zone's own amplifier, through sensor 5, and keeps its plain title.
TEST_F(NoiseSensorPicker, CaptionsAndHeadersNameWhoHoldsWhat)
{
    assign(otherAmp, 0, 17);
    assign(amp, 1, 5);
    // Set before the ambient is loaded, so the caption has to pick up the sensor's own name.
    sensor(6)->SetDescription(QStringLiteral("Lobby"));
    ambient()->SetNoiseSensorDeviceID(frame->ID());
    state.SetEditAmbient(ambient());
    EXPECT_EQ(state.PanelAt(1).Header, QStringLiteral("Noise Sensor Group 1"));
    EXPECT_EQ(state.PanelAt(3).Header, QStringLiteral("Owned by: ") + otherAmp->DisplayString());
    EXPECT_EQ(state.BoxAt(6).Caption, sensor(6)->DisplayString());
    // A sensor held by another zone is marked with that zone's name in brackets, which tells the
    // operator why the box is disabled.
    EXPECT_EQ(state.BoxAt(5).Caption, sensor(5)->DisplayString() + QStringLiteral(" [") +
                                          std::dynamic_pointer_cast<GUI::IQivViewModelBase>(zone(amp, 1))->DisplayString() + u']');
    for (int g = 1; g <= 4; ++g)
        EXPECT_TRUE(state.PanelAt(g).Visible);

    // Before any device: the catalogue caption with the box's number.
    NoiseSensorPickerState blank;
    EXPECT_EQ(blank.BoxAt(12).Caption, QStringLiteral("Noise Sensor 12"));
}

// Changing the device replaces the boxes and drops the ticks, but only inside the picker. The
// ambient still names the frame and its sensors 9 and 10 afterwards.
TEST_F(NoiseSensorPicker, ADeviceOfTwoGroupsShowsTwoPanelsAndStartsUnticked)
{
    auto edited = storedAmbient({9, 10});
    state.SetEditAmbient(edited);
    EXPECT_EQ(pattern(state, &NoiseSensorPickerState::Box::Ticked), QStringLiteral("00000000 11000000 00000000 00000000"));
    state.ChooseDevice(relay);
    EXPECT_EQ(state.SelectedDevice(), relay);
    EXPECT_TRUE(state.PanelAt(2).Visible);
    EXPECT_FALSE(state.PanelAt(3).Visible);
    EXPECT_FALSE(state.PanelAt(4).Visible);
    EXPECT_EQ(pattern(state, &NoiseSensorPickerState::Box::Ticked), QStringLiteral("00000000 00000000 00000000 00000000"));
    // Nothing is written before the confirmation.
    EXPECT_EQ(edited->NoiseSensorDeviceID(), frame->ID());
    EXPECT_EQ(edited->NoiseSensorIDs().items(), (QList<qint32>{9, 10}));
    // Of the seven devices in the site only these two carry noise sensors, listed in site order.
    EXPECT_EQ(state.NoiseSensorDevices(), (QList<NoiseSensorPickerState::DevicePtr>{frame, relay}));
}

// Writing back must reach three places: the device and IDs in the ambient, the owner of the group,
// and the zone of each ticked sensor.
TEST_F(NoiseSensorPicker, ConfirmingAssignsTheTickedSensors)
{
    // An empty list still sets the mode and the frame, so the picker starts with a device and no
    // ticks.
    state.SetEditAmbient(storedAmbient({}));
    state.SetTicked(9, true);
    state.SetTicked(10, true);
    state.WriteBack();
    auto edited = ambient();
    EXPECT_EQ(edited->NoiseSensorDeviceID(), frame->ID());
    EXPECT_EQ(edited->NoiseSensorIDs().items(), (QList<qint32>{9, 10}));
    // Boxes 9 and 10 lie in group 2. The cast brings the amplifier to the interface type the group
    // stores, so the two pointers can be compared.
    EXPECT_EQ(group(frame, 2)->OwnerDevice().get(), static_cast<DI::IAudioZoneOwner*>(amp.get()));
    EXPECT_EQ(sensor(9)->SensorZone(), zone(amp, 0));
    EXPECT_EQ(sensor(10)->SensorZone(), zone(amp, 0));
    // Sensor 11 is in the same group: owning the group does not hand its other sensors to the
    // zone.
    EXPECT_EQ(sensor(11)->SensorZone(), nullptr);
}

// A group belongs to a device while its sensors belong to zones. Releasing one zone's sensors may
// free the group only if no other zone still holds one there.
TEST_F(NoiseSensorPicker, ConfirmingNothingReleasesTheZonesSensorsOnly)
{
    struct Case {
        const char* Name;
        bool OtherZoneInGroup;
        bool ChooseNoDevice;
    };
    const Case cases[] = {{"none ticked, group freed", false, false},
                          {"none ticked, group kept for another zone", true, false},
                          {"no device", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SensorSite s;
        s.assign(s.amp, 0, 1);
        s.assign(s.amp, 0, 2);
        // The second zone of the same amplifier takes sensor 3, which keeps group 1 in use after
        // sensors 1 and 2 are gone.
        if (c.OtherZoneInGroup)
            s.assign(s.amp, 1, 3);
        auto edited = s.storedAmbient({1, 2});
        NoiseSensorPickerState picker;
        picker.SetEditAmbient(edited);
        // Two ways to end up with no sensors: choosing no device, or keeping the frame and
        // unticking both boxes.
        if (c.ChooseNoDevice)
            picker.ChooseDevice(nullptr);
        else {
            picker.SetTicked(1, false);
            picker.SetTicked(2, false);
        }
        picker.WriteBack();
        EXPECT_TRUE(edited->NoiseSensorIDs().isEmpty());
        // Unticking keeps the frame stored with an empty list; only choosing no device clears the
        // device ID as well.
        EXPECT_EQ(edited->NoiseSensorDeviceID(), c.ChooseNoDevice ? std::nullopt : std::optional<qint32>(s.frame->ID()));
        EXPECT_EQ(s.sensor(1)->SensorZone(), nullptr);
        EXPECT_EQ(s.sensor(2)->SensorZone(), nullptr);
        // Written as one comparison for all rows: the group has an owner exactly when the other
        // zone still holds a sensor in it.
        EXPECT_EQ(s.group(s.frame, 1)->OwnerDevice() != nullptr, c.OtherZoneInGroup);
        if (c.OtherZoneInGroup) {
            EXPECT_EQ(s.sensor(3)->SensorZone(), s.zone(s.amp, 1));
        }
    }
}

// Every operation has to accept a missing ambient and return, even when a tick and a device are
// tried before the write.
TEST_F(NoiseSensorPicker, WithoutAnAmbientNothingHappens)
{
    state.SetEditAmbient(nullptr);
    state.SetTicked(1, true);
    state.ChooseDevice(frame);
    state.WriteBack();
    EXPECT_TRUE(state.NoiseSensorDevices().isEmpty());
}

} // namespace
