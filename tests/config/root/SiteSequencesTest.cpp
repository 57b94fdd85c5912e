// The root's sequences over its current lists, asked through the root's interface as the services
// and pages ask them, on a whole loaded site: what each gives is what the site's record says.
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IAudioSource.h"
#include "config/root/Morv.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "support/ConfigurationFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/TransferForms.h"
#include "support/ZoneFamilyFixtures.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Types::DeviceTypes;

class SiteSequencesTest : public ::testing::Test {
protected:
    SiteSequencesTest() { GUI::Messages::SetDialogHost(host); }
    ~SiteSequencesTest() override { GUI::Messages::SetDialogHost(nullptr); }

    std::shared_ptr<ConfigurationObjects::Morv> load(const Model::Morv& site)
    {
        const auto carried = TransferForms::throughJson(site);
        EXPECT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        return TestSupport::LoadSite(carried.record.value_or(Model::Morv{}));
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

TEST_F(SiteSequencesTest, AudioSourcesNoiseSensorOwnersAndSoundMaskingChannelsFollowTheRecord)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Devices && site.Devices->size() > 12);
    // One amplifier with sound masking, and one device that owns a noise-sensor group.
    auto& masking = (*site.Devices)[12];
    masking.Type = DeviceTypes::PelkoAmpA;
    masking.SubUnits.reset();
    masking.AudioFeeds.reset();
    auto& sensing = (*site.Devices)[0];
    Model::NoiseSensorGroup group = ZoneFamilyFixtures::sensorGroup();
    group.OwnerDeviceID = sensing.ID;
    sensing.NoiseSensorGroups = QList<Model::NoiseSensorGroup>{group};

    const auto root = load(site);
    ConfigurationObjects::IMorv& asked = *root;
    const Model::Morv written = TestSupport::WrittenSite(*root);

    // Every input of every device, in device order: the saved inputs, device by device.
    QList<std::pair<qint32, qint32>> inputs;
    for (const auto& source : asked.AllAudioSources()) {
        ASSERT_NE(source, nullptr);
        // The "None..." choice and the local choices (0 and below) are the console's, never saved.
        if (source->DeviceIndex() < 1)
            continue;
        auto* device = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IDevice*>(source->SourceDevice());
        inputs.append({device ? device->ID() : 0, source->DeviceIndex()});
    }
    QList<std::pair<qint32, qint32>> expectedInputs;
    QList<qint32> sensorOwners;
    qsizetype maskedZones = 0;
    for (const auto& device : written.Devices.value_or(QList<Model::Devices::Device>{})) {
        for (const auto& feed : device.AudioFeeds.value_or(QList<Model::AudioFeed>{}))
            expectedInputs.append({device.ID, feed.DeviceIndex});
        if (device.NoiseSensorGroups && !device.NoiseSensorGroups->isEmpty())
            sensorOwners.append(device.ID);
        if (device.ID == masking.ID)
            maskedZones = device.Zones.value_or(QList<Model::Zone>{}).size();
    }
    ASSERT_FALSE(expectedInputs.isEmpty());
    EXPECT_EQ(inputs, expectedInputs);

    QList<qint32> owners;
    for (const auto& device : asked.BrantisNoiseSensorDeviceList())
        owners.append(device->ID());
    EXPECT_EQ(owners, QList<qint32>{sensing.ID});
    EXPECT_EQ(owners, sensorOwners);

    // The sound-masking amplifier's zones, each with its own channel.
    const auto channels = root->AllSoundMaskingChannels();
    ASSERT_GT(maskedZones, 0);
    EXPECT_EQ(channels.size(), maskedZones);
    QSet<const void*> distinct;
    for (const auto& channel : channels)
        distinct.insert(channel.get());
    EXPECT_EQ(distinct.size(), channels.size());
}

} // namespace
