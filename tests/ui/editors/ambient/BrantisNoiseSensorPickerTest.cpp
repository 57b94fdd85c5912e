// The Brantis noise-sensor dialog over its state: the named boxes and panels follow the rules as the
// operator clicks, and only the primary button writes anything.

#include "support/Screenshots.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/zones/IBrantisOneNoiseSensor.h"
#include "ui/editors/ambient/BrantisNoiseSensorPicker.h"
#include "ui/editors/ambient/BrantisOneNoiseSensorPicker.h"
#include "ui/editors/ambient/SensorSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::BrantisNoiseSensorPicker;
using TestSupport::SensorSite;

// Operates the real dialogs for choosing noise sensors and compares their controls with the
// devices underneath. The Brantis dialog shows 32 boxes in four panels, found by numbered names,
// and holds the operator's changes back until the primary button is pressed. The card frame's
// dialog works by rows, and a choice there reaches the channel sensor at once. Sensors held by
// other zones have to be assigned before the ambient is handed to the dialog, as the boxes are
// filled from them.
struct BrantisNoiseSensorPickerDialog : ::testing::Test, SensorSite {
    BrantisNoiseSensorPicker picker;

    // Boxes count from 1 to 32 and panels from 1 to 4, as the sensors and groups do; any other
    // number gives null.
    QCheckBox* box(int n) const { return picker.findChild<QCheckBox*>(QStringLiteral("chk%1").arg(n)); }
    QWidget* panel(int g) const { return picker.findChild<QWidget*>(QStringLiteral("stkGroup%1").arg(g)); }
    QComboBox* devices() const { return picker.findChild<QComboBox*>(QStringLiteral("CmbNoiseSensorDevice")); }
};

TEST_F(BrantisNoiseSensorPickerDialog, TheNamedElementsFollowTheOperatorsTicks)
{
    // Sensor 17 is the first of group 3, so the other amplifier now owns that whole group. Sensor
    // 5 goes to the second zone of the same amplifier, which blocks one box and not its group.
    assign(otherAmp, 0, 17);
    assign(amp, 1, 5);
    auto edited = storedAmbient({2});
    picker.SetEditAmbient(edited);
    ASSERT_NE(picker.findChild<QWidget*>(QStringLiteral("LayoutRoot")), nullptr);
    for (int n = 1; n <= 32; ++n) {
        ASSERT_NE(box(n), nullptr) << n;
        EXPECT_EQ(box(n)->property("Tag").toInt(), n);
        // Eight boxes to a panel: box 8 gives 7 / 8 + 1 = 1, box 9 gives 8 / 8 + 1 = 2 and box 32
        // gives 4.
        EXPECT_EQ(box(n)->parentWidget(), panel((n - 1) / 8 + 1));
    }
    EXPECT_EQ(panel(3)->property("Tag").toInt(), 3);
    EXPECT_EQ(devices()->currentText(), frame->DisplayString());
    EXPECT_TRUE(box(2)->isChecked());
    EXPECT_FALSE(box(9)->isEnabled()) << "one group per zone";
    EXPECT_FALSE(box(5)->isEnabled()) << "taken by another zone";
    EXPECT_TRUE(panel(3)->findChild<QLabel*>()->text().startsWith(QStringLiteral("Owned by: ")));

    picker.resize(picker.sizeHint().expandedTo(QSize(900, 420)));
    picker.show();
    TestSupport::saveScreenshot(picker, QStringLiteral("noise-sensor-picker"));

    // A real mouse click, which a disabled box would ignore. Box 2 was the only one ticked, so no
    // group is chosen afterwards.
    QTest::mouseClick(box(2), Qt::LeftButton);
    EXPECT_FALSE(box(2)->isChecked());
    EXPECT_TRUE(box(9)->isEnabled()) << "no box ticked: every free group again";
    // Freeing the groups does not free this one, which still belongs to the other amplifier.
    EXPECT_FALSE(box(17)->isEnabled());
    // Each click needs its box enabled, so this also shows that group 2 stays open up to the
    // fourth tick. Then box 13 is blocked by the limit and box 1 by the choice of group.
    for (int n : {9, 10, 11, 12})
        QTest::mouseClick(box(n), Qt::LeftButton);
    EXPECT_FALSE(box(13)->isEnabled()) << "four sensors at most";
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_EQ(edited->NoiseSensorIDs().items(), (QList<qint32>{2})) << "nothing is written while open";
}

TEST_F(BrantisNoiseSensorPickerDialog, OnlyThePrimaryButtonWrites)
{
    struct Case {
        const char* Name;
        bool Confirm;
    };
    for (const Case& c : {Case{"cancel after a device change", false}, Case{"confirm", true}}) {
        SCOPED_TRACE(c.Name);
        // Confirming changes owners and stored IDs, so each case starts from its own site.
        SensorSite s;
        s.assign(s.amp, 0, 2);
        auto edited = s.storedAmbient({2});
        BrantisNoiseSensorPicker dialog;
        dialog.SetEditAmbient(edited);
        // The dialog opens without blocking, so the test can go on to operate it like a user.
        auto closed = dialog.OpenAsync();
        auto* chooser = dialog.findChild<QComboBox*>(QStringLiteral("CmbNoiseSensorDevice"));
        chooser->setCurrentIndex(chooser->findText(s.relay->DisplayString()));
        // Sensor 2 is stored for the old device, and its number must not carry over to the relay's
        // sensor 2.
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("chk2"))->isChecked()) << "a new device starts unticked";
        EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("stkGroup3"))->isVisibleTo(&dialog));
        dialog.findChild<QCheckBox*>(QStringLiteral("chk3"))->click();
        (c.Confirm ? dialog.PrimaryButton() : dialog.SecondaryButton())->click();
        // Gives the closing dialog time to finish its work before the ambient is read.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        if (c.Confirm) {
            EXPECT_EQ(edited->NoiseSensorDeviceID(), s.relay->ID());
            EXPECT_EQ(edited->NoiseSensorIDs().items(), (QList<qint32>{3}));
            EXPECT_EQ(s.sensor(2)->SensorZone(), nullptr) << "the old sensor is released";
            // Sensor 2 was the last one held in this group, so its owner goes too.
            EXPECT_EQ(s.group(s.frame, 1)->OwnerDevice(), nullptr);
            // The sensor helper reaches only the frame's sensors, so the relay's sensor 3 is taken
            // from its first group at index 2.
            EXPECT_EQ(s.group(s.relay, 1)->NoiseSensors().at(2)->SensorZone(), s.zone(s.amp, 0));
        } else {
            EXPECT_EQ(edited->NoiseSensorDeviceID(), s.frame->ID());
            EXPECT_EQ(edited->NoiseSensorIDs().items(), (QList<qint32>{2}));
            EXPECT_EQ(s.sensor(2)->SensorZone(), s.zone(s.amp, 0));
            EXPECT_EQ(s.group(s.relay, 1)->OwnerDevice(), nullptr);
        }
    }
}

// No button is pressed here: each choice is checked on the channel sensor right after it is made.
TEST(BrantisOneNoiseSensorPickerDialog, EachRowWritesItsChannelSensor)
{
    SensorSite s;
    const auto card = s.site.Devices[5];
    const auto dusko = s.site.Devices[6];
    auto ambient = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisOneAmbient>(
        std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner>(card->Zones().at(0))->Ambient());
    ASSERT_NE(ambient, nullptr);
    const auto channels = ambient->ChannelSensors();
    // The rows follow the channels, and the code below uses the first one without asking again.
    ASSERT_FALSE(channels.isEmpty());
    Controls::Devices::BrantisOneNoiseSensorPicker picker;
    picker.SetEditAmbient(ambient);
    QComboBox* devices = picker.DeviceChooser(0);
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(devices->count(), channels[0]->SensorDevices().size());
    // A Dusko device's sensors replace the frame's local inputs.
    devices->setCurrentIndex(devices->findText(dusko->DisplayString()));
    EXPECT_EQ(channels[0]->SensorDevice(), dusko);
    // Fetched after the device change, so its entries are the Dusko device's sensors. Index 2
    // below needs at least three of them.
    QComboBox* sensors = picker.SensorChooser(0);
    ASSERT_EQ(sensors->count(), channels[0]->PotentialSensors().size());
    sensors->setCurrentIndex(2);
    EXPECT_EQ(channels[0]->Sensor(), channels[0]->PotentialSensors().at(2));
    // Rows count from 0, so the number of channels is the first index without a row.
    EXPECT_EQ(picker.SensorChooser(int(channels.size())), nullptr);
}

} // namespace
