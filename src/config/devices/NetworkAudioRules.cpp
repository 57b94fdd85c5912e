/*
 * Works out network-audio settings from its arguments alone and keeps no state. DanteModules picks
 * a plan by device type: the modules, each with its transmit names first and receive names second,
 * and how strictly a device must match them. The bundle functions add fixed offsets to a block of
 * 1000 numbers per system. Their sums are made in 64 bits and clamped just once, at the end.
 */
#include "config/devices/NetworkAudioRules.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using Types::SoundcardTypes;

namespace {

/// "01", "02", ... up to `count`.
QStringList numbered(qint32 count)
{
    QStringList names;
    // Padded to two digits, so 8 gives "08" and 16 gives "16". A count of 0 or less gives an empty
    // list.
    for (qint32 n = 1; n <= count; ++n)
        names.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return names;
}

QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

using Definition = Device::DanteModuleDefinition;

DanteModulePlan exact(QList<Definition> modules) { return {DanteModuleFit::Exact, std::move(modules)}; }

qint32 clampToInt(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Widened before multiplying: system 3000000 gives 3000000000, which 32 bits cannot hold, and
// clampToInt then brings it to 2147483647.
qint64 base(qint32 systemNumber) { return qint64(systemNumber) * 1000; }

} // namespace

DanteModulePlan NetworkAudioRules::DanteModules(std::optional<Types::DeviceTypes> type, Types::SoundcardTypes soundcard)
{
    // A missing type and a type without a case below both get the default plan, with fit None and
    // no modules.
    if (!type)
        return {};
    switch (*type) {
    case DeviceTypes::USB_1: {
        // The sound card matters for this type alone; a card that is neither of the two named here
        // gives 8 channels each way.
        const qint32 channels = soundcard == SoundcardTypes::DanteSoundcard16Channel   ? 16
                                : soundcard == SoundcardTypes::DanteSoundcard32Channel ? 32
                                                                                       : 8;
        return exact({Definition(numbered(channels), numbered(channels))});
    }
    case DeviceTypes::AudioBridgeCobranetDante:
        return exact({Definition(numbered(8), numbered(8)), Definition(numbered(8), numbered(8))});
    case DeviceTypes::GenericDanteDevice:
        return {DanteModuleFit::SingleFreeModule, {}};
    case DeviceTypes::NomraTouchStation:
    case DeviceTypes::StationM36Dante:
        return exact({Definition(names({"Mic", "Aux In"}), names({"Record", "Aux Out"}))});
    case DeviceTypes::NomraButtonStation:
    case DeviceTypes::NomraPttStation:
        return exact({Definition(names({"Mic"}), {})});
    case DeviceTypes::PelkoAmpB:
    case DeviceTypes::BackupPelkoAmpB:
        // The four amplifier inputs are split over two modules, and just the first module
        // transmits.
        return exact({Definition(names({"Monitor"}), names({"AmpIn1", "AmpIn2"})), Definition({}, names({"AmpIn3", "AmpIn4"}))});
    case DeviceTypes::CardAmpFrame:
        return exact({Definition(numbered(16), numbered(16))});
    case DeviceTypes::DuskoDante: {
        const Definition module(names({"TxChan 0", "TxChan 1"}), names({"RxChan 0", "RxChan 1"}));
        return exact({module, module});
    }
    case DeviceTypes::NetAmpADante:
        return exact({Definition({}, names({"Channel 1", "Channel 2"}))});
    case DeviceTypes::NetAmpBDante:
        return exact({Definition({}, names({"Channel 1"}))});
    case DeviceTypes::AudioIoDante:
        return exact({Definition(names({"TxChan 1", "TxChan 2", "TxChan 3", "TxChan 4"}), names({"RxChan 1", "RxChan 2", "RxChan 3", "RxChan 4"}))});
    case DeviceTypes::AudioBridgeDante:
        return exact({Definition(numbered(16), numbered(16)), Definition(numbered(16), numbered(16))});
    case DeviceTypes::Glimsy:
        return exact({Definition(names({"Left", "Right"}), names({"Left", "Right"}))});
    case DeviceTypes::WEMBO:
        return {DanteModuleFit::Minimum, {Definition({}, names({"Ch1", "Ch2"}))}};
    case DeviceTypes::StationM26:
        return {DanteModuleFit::Minimum, {Definition(names({"Mic"}), names({"Speaker"}))}};
    case DeviceTypes::TovekSwitcher:
        return {DanteModuleFit::Emptied, {}};
    default:
        return {};
    }
}

qint32 NetworkAudioRules::BundleBase(qint32 systemNumber) { return clampToInt(base(systemNumber)); }

// Microphone 12 of system 3 sends on bundle 3012.
qint32 NetworkAudioRules::MicBundle(qint32 systemNumber, qint32 micNumber) { return clampToInt(base(systemNumber) + micNumber); }

qint32 NetworkAudioRules::SoundcardBundle(qint32 systemNumber, qint32 transmitterID)
{
    // Transmitter 1 of system 3 gives 3981, the number from which the bridge bundles below count
    // on.
    return clampToInt(base(systemNumber) + 980 + transmitterID);
}

qint32 NetworkAudioRules::FirstBridgeBundle(qint32 systemNumber, qint32 soundcardTransmitters, qint32 bridgesBefore)
{
    // Each earlier bridge takes two numbers. In system 3 with two sound card transmitters, the
    // first bridge gets 3983 here and 3984 from SecondBridgeBundle, and the next bridge gets 3985
    // and 3986. The offsets in both functions must change together, or the pairs overlap.
    return clampToInt(base(systemNumber) + 981 + soundcardTransmitters + 2 * qint64(bridgesBefore));
}

qint32 NetworkAudioRules::SecondBridgeBundle(qint32 systemNumber, qint32 soundcardTransmitters, qint32 bridgesBefore)
{
    return clampToInt(base(systemNumber) + 982 + soundcardTransmitters + 2 * qint64(bridgesBefore));
}

qint32 NetworkAudioRules::FrameBundle(qint32 systemNumber, qint32 frameNumber, qint32 transmitterID)
{
    // Transmitters lie 32 apart, which keeps frames 1 to 32 distinct. In system 3, frame 5 gets
    // 3905 for transmitter 1 and 3937 for transmitter 2.
    return clampToInt(base(systemNumber) + 900 + frameNumber + 32 * (qint64(transmitterID) - 1));
}

} // namespace ConfigurationObjects::Devices
