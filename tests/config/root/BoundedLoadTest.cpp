// Whole loads of small hostile records (record, root, defaults and implied devices, write): each
// loads with at most a report, never a crash, and stays bounded in depth.
#include "config/devices/Device.h"
#include "config/devices/interfaces/IZone.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "model/json/Json.h"
#include "support/ObjectLoad.h"
#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class BoundedLoadTest : public ::testing::Test {
protected:
    BoundedLoadTest() { GUI::Messages::SetDialogHost(host); }
    ~BoundedLoadTest() override { GUI::Messages::SetDialogHost(nullptr); }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// Each once a use-after-free or a stack overflow: a repairing getter changed a list that its own
// search walked, or an owner walk went round a ring.
TEST_F(BoundedLoadTest, SmallHostileRecordsLoadAndWrite)
{
    const char* const records[] = {
        R"({"AlertImageCategories":[{"Name":"a","ID":-1},{"Name":"b","ID":2}],"Devices":[{"ID":1,"Type":"NetAmpA"}]})",
        R"({"ZoneGroups":[{"ID":0,"Description":"a"},{"ID":2,"Description":"b"}],"Actions":[{"ID":1,"Type":"Live"}]})",
        R"({"Devices":[{"ID":1,"Type":"CobraNetGroup","OwnerDeviceID":2},{"ID":2,"Type":"CobraNetGroup","OwnerDeviceID":1}]})",
        // Once an analogue input that came back as BGM, analogue and CobraNet out on the second pass.
        R"({"Devices":[{"ID":1,"Type":"DuskoCobranet","AudioFeeds":[{"DeviceIndex":1,"FeedType":"AnalogIn"}]}]})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        const auto record = Model::Json::Read<Model::Morv>(QByteArray(text));
        auto root = TestSupport::LoadObjects(record);
        const Model::Morv written = TestSupport::WriteObjects(*root);
        // The load is a fixpoint from here on.
        EXPECT_EQ(Model::Json::Write(TestSupport::WriteObjects(*TestSupport::LoadObjects(written))), Model::Json::Write(written));
    }
}

/// A site of `count` devices made by `make(record, index)` (IDs 1 to count).
Model::Morv siteOf(qint32 count, const std::function<void(Model::Devices::Device&, qint32)>& make)
{
    Model::Morv record;
    record.Devices.emplace();
    for (qint32 index = 0; index < count; ++index) {
        Model::Devices::Device device;
        device.ID = index + 1;
        make(device, index);
        record.Devices->append(device);
    }
    return record;
}

// Thousands of devices that still have to choose their zone numbers, each choice once a search
// inside the other's, and owner chains as long: loads and reads as deep as a short chain (each
// case a test of its own, so that the three long loads run beside each other).
constexpr qint32 kChainLength = 8000;

TEST_F(BoundedLoadTest, LongChainsOfDevicesStayShallowChoosingZoneNumbers)
{
    // Zones without a start.
    auto root = TestSupport::LoadObjects(siteOf(kChainLength, [](Model::Devices::Device& device, qint32) {
        device.Type = Types::DeviceTypes::NetAmpA;
    }));
    // Every device took a block of its own.
    QSet<qint32> numbers;
    qsizetype zones = 0;
    for (const auto& device : root->DeviceList()) {
        for (const auto& zone : dynamic_cast<ConfigurationObjects::Devices::Device&>(*device).Zones()) {
            numbers.insert(zone->ZoneNumber());
            ++zones;
        }
    }
    EXPECT_GT(zones, 0);
    EXPECT_EQ(numbers.size(), zones);
}

TEST_F(BoundedLoadTest, LongChainsOfDevicesStayShallowNamingOwners)
{
    // Internal devices, each owned by the next.
    auto root = TestSupport::LoadObjects(siteOf(kChainLength, [](Model::Devices::Device& device, qint32 index) {
        device.Type = Types::DeviceTypes::InternalAudioDevice;
        device.DeviceName = QStringLiteral("d");
        if (index + 1 < kChainLength)
            device.OwnerDeviceID = index + 2;
    }));
    const QString name = root->DeviceList().at(kChainLength - 4)->DisplayString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(" (Internal:d) (Internal:d) (Internal:d)"))) << name.toStdString();
    EXPECT_EQ(root->DeviceList().at(0)->DisplayString().count(QStringLiteral("(Internal:d)")), kChainLength - 1);
}

TEST_F(BoundedLoadTest, LongChainsOfDevicesStayShallowTakingTheOwnersAddress)
{
    // Each owned by the next, so that the load itself asks no chain (every read of an address
    // works the chain out again, which makes a load along a chain as long as this quadratic).
    auto root = TestSupport::LoadObjects(siteOf(kChainLength, [](Model::Devices::Device& device, qint32 index) {
        device.Type = Types::DeviceTypes::NetAmpA;
        device.Start = index * 8;
        if (index + 1 < kChainLength)
            device.OwnerDeviceID = index + 2;
    }));
    EXPECT_EQ(root->DeviceList().at(0)->IP(), root->DeviceList().at(root->DeviceList().size() - 1)->IP());
}

// A device's SIP extensions listed as none and not listed at all are two records, and each comes
// back as it was read, pass after pass.
TEST_F(BoundedLoadTest, AbsentAndEmptySipExtensionListsSurviveEveryPass)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed, none" : "not listed");
        Model::Morv record = siteOf(1, [](Model::Devices::Device& device, qint32) { device.Type = Types::DeviceTypes::NetSpeaker; });
        if (listed)
            (*record.Devices)[0].SipExtensions.emplace();
        for (int pass = 0; pass < 2; ++pass)
            record = TestSupport::WriteObjects(*TestSupport::LoadObjects(record));
        const auto device = std::find_if(record.Devices->begin(), record.Devices->end(), [](const auto& d) { return d.ID == 1; });
        ASSERT_NE(device, record.Devices->end());
        EXPECT_EQ(device->SipExtensions.has_value(), listed);
        EXPECT_TRUE(device->SipExtensions.value_or(QList<Model::SipExtension>()).isEmpty());
    }
}

// Broadcast groups, each a member of the next: the kind of each is worked out once per group,
// not once per path through the groups below it.
TEST_F(BoundedLoadTest, ChainedBroadcastGroupsResolveTheirKindsAtOnce)
{
    auto root = TestSupport::LoadObjects(siteOf(40, [](Model::Devices::Device& device, qint32 index) {
        device.Type = Types::DeviceTypes::BroadcastGroup;
        if (index > 0)
            device.OwnerDeviceID = index;
    }));
    for (const auto& device : root->DeviceList())
        EXPECT_TRUE(device->Type().has_value());
}

// Owners that come back to a device name and address it once, from what it holds itself.
TEST_F(BoundedLoadTest, ARingOfOwnersEndsWhereItComesBack)
{
    auto root = TestSupport::LoadObjects(siteOf(2, [](Model::Devices::Device& device, qint32 index) {
        device.Type = Types::DeviceTypes::InternalAudioDevice;
        device.DeviceName = QStringLiteral("d%1").arg(index + 1);
        device.OwnerDeviceID = 2 - index;
    }));
    const QString first = root->DeviceList().at(0)->DisplayString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(" (Internal:d2) (Internal:d1)"))) << first.toStdString();
    EXPECT_EQ(first.count(QStringLiteral("(Internal:")), 2);
}

} // namespace

namespace {

// The caller's reference is an entry of the list the removal shrinks.
TEST_F(BoundedLoadTest, RemovingADeviceByAReferenceIntoTheListIsSafe)
{
    auto root = TestSupport::LoadObjects(siteOf(3, [](Model::Devices::Device& device, qint32 index) {
        device.Type = Types::DeviceTypes::NetAmpA;
        device.Start = index * 8;
    }));
    const qsizetype before = root->DeviceList().size();
    root->RemoveDevice(root->DeviceList().at(0));
    EXPECT_EQ(root->DeviceList().size(), before - 1);
    EXPECT_FALSE(root->DeviceByID(1));
    EXPECT_TRUE(root->DeviceByID(2));
}

} // namespace
