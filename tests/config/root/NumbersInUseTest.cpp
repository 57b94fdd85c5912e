// The root keeps the mic and frame numbers in use between reads, so that reading an unnumbered
// device once every number is taken costs no walk of the site. Whatever changed in between, the
// numbers handed out must be the ones a fresh look at the device list gives: each case reads the
// whole site, makes one change, and reads it again beside a twin whose numbers in use are gathered
// anew after the same change.
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"
#include "support/RealRoot.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Morv;
using ConfigurationObjects::MorvNumbering;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

constexpr int kFrames = 40;   // more than the 32 amplifier frame numbers; each frame has virtual inputs
constexpr int kStations = 125; // two real mic numbers each: more than the 240 real numbers
constexpr int kRelays = 40;   // more than the 32 bridge frame numbers

TestSupport::RealSite crowdedSite()
{
    auto site = TestSupport::BuildRealRoot();
    const auto add = [&](DeviceTypes type, int count) {
        for (int i = 0; i < count; ++i) {
            auto device = std::make_shared<Device>(site.Root.get(), type);
            site.Root->AddDevice(device);
            site.Devices.append(device);
        }
    };
    add(DeviceTypes::CardAmpFrame, kFrames);
    add(DeviceTypes::TouchStationM61, kStations);
    add(DeviceTypes::BrantisRelayB, kRelays);
    return site;
}

std::shared_ptr<Device> frame(const TestSupport::RealSite& site, int i) { return site.Devices[i]; }
std::shared_ptr<Device> station(const TestSupport::RealSite& site, int i) { return site.Devices[kFrames + i]; }
std::shared_ptr<Device> relay(const TestSupport::RealSite& site, int i) { return site.Devices[kFrames + kStations + i]; }

/// What the devices page and the report read of every listed device, in list order.
QStringList readAll(Morv& root)
{
    QStringList texts;
    for (const auto& listed : root.DeviceList().items()) {
        auto* device = dynamic_cast<Device*>(listed.get());
        if (!device)
            continue;
        QStringList numbers;
        for (qint32 input = 1; input <= 24; ++input)
            numbers.append(QString::number(device->GetMicNumber(input).value_or(0)));
        texts.append(QStringLiteral("%1 [%2] frame %3: %4")
                         .arg(device->ID())
                         .arg(numbers.join(u','))
                         .arg(device->FrameNumber().value_or(0))
                         .arg(device->ExtraInfo()));
    }
    return texts;
}

/// The first line where the two readings part, empty when they agree.
std::string firstDifference(const QStringList& got, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const QString left = got.value(i, QStringLiteral("(none)"));
        const QString right = expected.value(i, QStringLiteral("(none)"));
        if (left != right)
            return QStringLiteral("device #%1: %2\n  instead of %3").arg(i).arg(left, right).toStdString();
    }
    return {};
}

struct Case {
    const char* name;
    std::function<void(TestSupport::RealSite&)> change;
    /// The device whose ID asks for a frame number afterwards.
    std::function<qint32(TestSupport::RealSite&)> asker = [](TestSupport::RealSite& site) { return frame(site, 3)->ID(); };
};

const Case kCases[] = {
    {"a numbered station is removed", [](auto& site) { site.Root->RemoveDevice(station(site, 10)); }},
    {"a numbered frame and relay are removed",
     [](auto& site) {
         site.Root->RemoveDevice(frame(site, 4));
         site.Root->RemoveDevice(relay(site, 6));
     }},
    {"a station, a frame and a relay are added",
     [](auto& site) {
         for (const auto type : {DeviceTypes::TouchStationM61, DeviceTypes::CardAmpFrame, DeviceTypes::BrantisRelayB})
             site.Root->AddDevice(std::make_shared<Device>(site.Root.get(), type));
     }},
    {"a station's mic number is cleared", [](auto& site) { station(site, 20)->SetMicNumber(1, std::nullopt); }},
    {"a mic number moves into the virtual range", [](auto& site) { station(site, 30)->SetMicNumber(2, 2000); }},
    {"a frame's number is cleared", [](auto& site) { frame(site, 7)->SetFrameNumber(std::nullopt); }},
    {"a frame becomes a bridge frame", [](auto& site) { frame(site, 8)->SetType(DeviceTypes::BrantisRelayB); }},
    {"a relay becomes an amplifier frame", [](auto& site) { relay(site, 2)->SetType(DeviceTypes::CardAmpFrame); }},
    {"a station becomes a device without inputs", [](auto& site) { station(site, 40)->SetType(DeviceTypes::NetAmpA); }},
    {"a frame that holds a number takes another ID",
     [](auto& site) { frame(site, 9)->SetID(9000); }, [](auto& site) { return frame(site, 9)->ID(); }},
    {"a station and a frame move into the local controller",
     [](auto& site) {
         station(site, 50)->SetOwnerDeviceID(-1);
         frame(site, 10)->SetOwnerDeviceID(-1);
     }},
    {"an edit that cleared a mic number is cancelled",
     [](auto& site) {
         station(site, 60)->BeginEdit();
         station(site, 60)->SetMicNumber(1, std::nullopt);
         station(site, 60)->CancelEdit();
     }},
    {"a freed number is read by a device of the root that is not listed",
     [](auto& site) {
         site.Root->RemoveDevice(station(site, 5));
         site.Root->RemoveDevice(frame(site, 5));
         auto unlisted = std::make_shared<Device>(site.Root.get(), DeviceTypes::TouchStationM61);
         unlisted->GetMicNumber(1);
         auto unlistedFrame = std::make_shared<Device>(site.Root.get(), DeviceTypes::CardAmpFrame);
         unlistedFrame->SetID(8000);
         unlistedFrame->FrameNumber();
     }},
    {"a freed number is read by a default device",
     [](auto& site) {
         site.Root->RemoveDevice(station(site, 15));
         for (const auto& device : site.Root->DefaultDeviceList()) {
             if (device->Type() == DeviceTypes::TouchStationM61)
                 device->DisplayString();
         }
     }},
};

TEST(NumbersInUse, EveryReadAfterAChangeAnswersAsAFreshLookAtTheList)
{
    {
        // Each range runs out: the last devices ask at every read and get nothing.
        auto site = crowdedSite();
        readAll(*site.Root);
        ASSERT_FALSE(station(site, kStations - 1)->GetMicNumber(2));
        ASSERT_FALSE(frame(site, kFrames - 1)->FrameNumber());
        ASSERT_FALSE(relay(site, kRelays - 1)->FrameNumber());
    }
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        auto kept = crowdedSite();
        auto fresh = crowdedSite();
        const QStringList before = readAll(*kept.Root);
        ASSERT_EQ(firstDifference(readAll(*fresh.Root), before), "");

        test.change(kept);
        test.change(fresh);
        fresh.Root->InvalidateInputs(); // gathers the numbers in use again at the next read
        const QStringList after = readAll(*fresh.Root);
        EXPECT_EQ(firstDifference(readAll(*kept.Root), after), "");

        // And what is left, as the searches over the list find it.
        const qint32 asker = test.asker(kept);
        Morv& root = *kept.Root;
        const auto real = MorvNumbering::NextMicNumber(root);
        const auto virtualNumber = MorvNumbering::NextVirtualMicNumber(root);
        const auto ampFrame = MorvNumbering::NextFrameNumber(root, asker, false);
        const auto bridgeFrame = MorvNumbering::NextFrameNumber(root, asker, true);
        EXPECT_EQ(root.NextMicNumber(), real);
        EXPECT_EQ(root.NextVirtualMicNumber(), virtualNumber);
        EXPECT_EQ(root.NextBrantisAmpFrameNumber(asker), ampFrame);
        EXPECT_EQ(root.NextBrantisBridgeFrameNumber(asker), bridgeFrame);
    }
}

} // namespace
