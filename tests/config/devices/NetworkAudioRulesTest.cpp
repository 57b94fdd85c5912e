// The Dante modules each type carries and the CobraNet bundle numbers of a system.

#include "config/devices/NetworkAudioRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ConfigurationObjects::Devices::DanteModuleFit;
using ConfigurationObjects::Devices::NetworkAudioRules;
using Types::DeviceTypes;
using Types::SoundcardTypes;

/// "tx1,tx2/rx1|..." for the modules of a plan; numbered lists show as first..last.
QString describe(const ConfigurationObjects::Devices::DanteModulePlan& plan)
{
    auto names = [](const QStringList& list) {
        if (list.size() > 4 && list.first() == QLatin1String("01"))
            return list.first() + QStringLiteral("..") + list.last();
        return list.join(QLatin1Char(','));
    };
    QStringList modules;
    for (const auto& module : plan.Modules)
        modules.append(names(module.TransmitterNames()) + QLatin1Char('/') + names(module.ReceiverNames()));
    return modules.join(QLatin1Char('|'));
}

TEST(NetworkAudioRules, DanteModulesByType)
{
    struct Row {
        DeviceTypes type;
        SoundcardTypes card;
        DanteModuleFit fit;
        const char* modules;
    };
    const auto card8 = SoundcardTypes::DanteSoundcard8Channel;
    const Row rows[] = {
        {DeviceTypes::USB_1, SoundcardTypes::DanteSoundcard16Channel, DanteModuleFit::Exact, "01..16/01..16"},
        {DeviceTypes::USB_1, SoundcardTypes::DanteSoundcard32Channel, DanteModuleFit::Exact, "01..32/01..32"},
        {DeviceTypes::USB_1, card8, DanteModuleFit::Exact, "01..08/01..08"},
        {DeviceTypes::AudioBridgeCobranetDante, card8, DanteModuleFit::Exact, "01..08/01..08|01..08/01..08"},
        {DeviceTypes::GenericDanteDevice, card8, DanteModuleFit::SingleFreeModule, ""},
        {DeviceTypes::StationM36Dante, card8, DanteModuleFit::Exact, "Mic,Aux In/Record,Aux Out"},
        {DeviceTypes::NomraPttStation, card8, DanteModuleFit::Exact, "Mic/"},
        {DeviceTypes::BackupPelkoAmpB, card8, DanteModuleFit::Exact, "Monitor/AmpIn1,AmpIn2|/AmpIn3,AmpIn4"},
        {DeviceTypes::CardAmpFrame, card8, DanteModuleFit::Exact, "01..16/01..16"},
        {DeviceTypes::DuskoDante, card8, DanteModuleFit::Exact, "TxChan 0,TxChan 1/RxChan 0,RxChan 1|TxChan 0,TxChan 1/RxChan 0,RxChan 1"},
        {DeviceTypes::NetAmpADante, card8, DanteModuleFit::Exact, "/Channel 1,Channel 2"},
        {DeviceTypes::NetAmpBDante, card8, DanteModuleFit::Exact, "/Channel 1"},
        {DeviceTypes::AudioIoDante, card8, DanteModuleFit::Exact, "TxChan 1,TxChan 2,TxChan 3,TxChan 4/RxChan 1,RxChan 2,RxChan 3,RxChan 4"},
        {DeviceTypes::AudioBridgeDante, card8, DanteModuleFit::Exact, "01..16/01..16|01..16/01..16"},
        {DeviceTypes::Glimsy, card8, DanteModuleFit::Exact, "Left,Right/Left,Right"},
        {DeviceTypes::WEMBO, card8, DanteModuleFit::Minimum, "/Ch1,Ch2"},
        {DeviceTypes::StationM26, card8, DanteModuleFit::Minimum, "Mic/Speaker"},
        {DeviceTypes::TovekSwitcher, card8, DanteModuleFit::Emptied, ""},
        {DeviceTypes::NetAmpA, card8, DanteModuleFit::None, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.type));
        const auto plan = NetworkAudioRules::DanteModules(row.type, row.card);
        EXPECT_EQ(plan.Fit, row.fit);
        EXPECT_EQ(describe(plan).toStdString(), row.modules);
    }
    EXPECT_EQ(NetworkAudioRules::DanteModules(std::nullopt, card8).Fit, DanteModuleFit::None);
    EXPECT_EQ(NetworkAudioRules::DanteModules(static_cast<DeviceTypes>(999), card8).Fit, DanteModuleFit::None);
}

TEST(NetworkAudioRules, BundlesCountOnFromTheSystemBase)
{
    EXPECT_EQ(NetworkAudioRules::BundleBase(3), 3000);
    EXPECT_EQ(NetworkAudioRules::MicBundle(3, 17), 3017);
    EXPECT_EQ(NetworkAudioRules::SoundcardBundle(1, 4), 1984);
    // Two sound-card transmitters before, one bridge of the type with a smaller ID.
    EXPECT_EQ(NetworkAudioRules::FirstBridgeBundle(1, 2, 1), 1985);
    EXPECT_EQ(NetworkAudioRules::SecondBridgeBundle(1, 2, 1), 1986);
    EXPECT_EQ(NetworkAudioRules::FrameBundle(2, 5, 2), 2937);
    // Numbers from a bad record stay in range instead of wrapping into another system.
    constexpr qint32 largest = std::numeric_limits<qint32>::max();
    EXPECT_EQ(NetworkAudioRules::BundleBase(largest), largest);
    EXPECT_EQ(NetworkAudioRules::FrameBundle(1, largest, largest), largest);
    EXPECT_EQ(NetworkAudioRules::MicBundle(std::numeric_limits<qint32>::min(), -1), std::numeric_limits<qint32>::min());
}

} // namespace
