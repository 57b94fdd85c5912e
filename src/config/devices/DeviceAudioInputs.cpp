/*
 * Answers, from a device's type and a few stored settings, how many inputs and music channels it
 * has, which choices it offers and which flags its feeds carry. Rebuild then turns those answers
 * into the feed list. Rules that take `stored` by reference may write a default or a limited value
 * back into it, so reading them can change the setting. Several rules ask the device for another
 * rule's answer, such as IsBGMSource, instead of reading the stored value. Feed indices carry
 * meaning throughout: above 0 is an analog input, 0 is no choice, below 0 is a local input.
 */
#include "config/devices/DeviceAudioInputs.h"

#include "config/devices/AudioSource.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/DanteModule.h"

#include <algorithm>
#include <array>

namespace ConfigurationObjects::Devices {

using Types::AudioFeedType;
using Types::AudioFeedTypes;
using Types::DeviceTypes;

namespace {

// An empty type is in no list, so callers can pass the device's type on without checking it first.
bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

// These types share a layout of eight inputs with an A and a B side each, which gives the 16
// analog inputs in the table below.
constexpr std::initializer_list<DeviceTypes> brantisFrames{DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput,
                                                           DeviceTypes::BrantisTransitFrame, DeviceTypes::BrantisAmpFrameMonPointsA};

/// The analog-input count and the number of local inputs ("Local n") of the frame-like types.
struct InputRow {
    DeviceTypes Type;
    qint32 AnalogIns;
};

// The array size has to follow the number of rows: an extra row does not compile, while a missing
// one leaves a zeroed row at the end that would match the type with value 0.
constexpr std::array<InputRow, 22> analogInputs{{
    {DeviceTypes::BrantisAmpFrame, 16},
    {DeviceTypes::BrantisZoneOutput, 16},
    {DeviceTypes::BrantisTransitFrame, 16},
    {DeviceTypes::BrantisAmpFrameMonPointsA, 16},
    {DeviceTypes::BrantisRouterA, 8},
    {DeviceTypes::BrantisRouterB, 16},
    {DeviceTypes::BrantisRouterC, 24},
    {DeviceTypes::BrantisRouterD, 32},
    {DeviceTypes::CardAmpFrame, 12},
    {DeviceTypes::CardAmpFrameB, 12},
    {DeviceTypes::DuskoDante, 4},
    {DeviceTypes::DuskoCobranet, 4},
    {DeviceTypes::AudioInputA, 2},
    {DeviceTypes::AudioInputB, 4},
    {DeviceTypes::TouchStationM61, 1},
    {DeviceTypes::StationM36Cobranet, 1},
    {DeviceTypes::NomraTouchStation, 1},
    {DeviceTypes::StationM36Dante, 1},
    {DeviceTypes::InternalAudioDevice, 2},
    {DeviceTypes::AudioIoDante, 2},
    {DeviceTypes::AudioIoRelay, 2},
    // GenericCobraNetAudioSource counts its transmitters (below).
    {DeviceTypes::GenericCobraNetAudioSource, 0},
}};

constexpr std::initializer_list<DeviceTypes> routers{DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB, DeviceTypes::BrantisRouterC,
                                                     DeviceTypes::BrantisRouterD};

// Takes the count from analogInputs, so the router's picker names and local choices follow the
// table: BrantisRouterC gives 24 of each, besides the "None..." entry.
std::optional<qint32> routerInputs(std::optional<DeviceTypes> type)
{
    for (const auto& row : analogInputs) {
        if (type == row.Type && isOneOf(type, routers))
            return row.AnalogIns;
    }
    return std::nullopt;
}

AudioFeedTypes bgmLocal() { return AudioFeedType::BGM | AudioFeedType::AnalogIn; }

// Adds up the transmitters of all modules; a null module or one that is not a DanteModule fails
// the cast and counts as nothing.
qint32 danteTransmitterCount(Device& device)
{
    qint32 count = 0;
    for (const auto& module : device.DanteModules()) {
        if (auto* typed = dynamic_cast<DanteModule*>(module.get()))
            count += qint32(typed->DanteTransmitters().size());
    }
    return count;
}

} // namespace

const QString& DeviceAudioInputs::NoneChoiceText()
{
    static const QString text = QStringLiteral("None...");
    return text;
}

std::optional<qint32> DeviceAudioInputs::NumberOfAnalogIns(Device& device)
{
    const auto type = device.Type();
    // This type has to be handled before the table search, whose row for it holds 0; three
    // transmitters give 24 inputs.
    if (type == DeviceTypes::GenericCobraNetAudioSource)
        return qint32(8 * device.RawTransmitters().size());
    for (const auto& row : analogInputs) {
        if (type == row.Type)
            return row.AnalogIns;
    }
    return std::nullopt;
}

std::optional<qint32> DeviceAudioInputs::NumChannels(Device& device, std::optional<qint32>& stored)
{
    // Comes before the type checks, so a digital mic station has one channel whatever its type,
    // and `stored` stays untouched.
    if (device.IsDigitalMicStation())
        return 1;
    const auto type = device.Type();
    // Limits the channel count of a frame and keeps the result in `stored`. The default has to be
    // set first because the later steps dereference it. With a limit of 8, an unset count becomes
    // 0, or 1 on a music source, and 12 becomes 8.
    const auto frame = [&](qint32 most) {
        if (!stored)
            stored = 0;
        if (*stored < 1 && device.IsBGMSource() == true)
            stored = 1;
        if (*stored > most)
            stored = most;
        return stored;
    };
    if (isOneOf(type, brantisFrames) || isOneOf(type, routers) || type == DeviceTypes::CardAmpFrameB)
        return frame(8);
    if (type == DeviceTypes::CardAmpFrame)
        return frame(12);
    if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::InternalAudioDevice})) {
        if (!stored)
            stored = 0;
        return stored;
    }
    if (isOneOf(type, {DeviceTypes::GenericCobraNetAudioSource, DeviceTypes::GenericDanteDevice})) {
        if (!stored)
            stored = 8;
        return stored;
    }
    if (isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet})) {
        // An unset count becomes 1 and a stored 9 becomes 4; both results are kept.
        stored = std::min(stored.value_or(1), 4);
        return stored;
    }
    if (type == DeviceTypes::AudioIoDante) {
        // An unset count stays unset here, unlike for the types above, and Rebuild then skips its
        // channel step.
        if (stored)
            stored = std::clamp(*stored, 0, 2);
        return stored;
    }
    // From here on the count is fixed by the type, and `stored` is neither read nor changed.
    if (isOneOf(type, {DeviceTypes::AudioInputA, DeviceTypes::AudioIoRelay}))
        return 2;
    if (type == DeviceTypes::AudioInputB)
        return 4;
    if (type == DeviceTypes::TEBRO)
        return 1;
    return std::nullopt;
}

bool DeviceAudioInputs::CanBeBgmSource(Device& device)
{
    const auto type = device.Type();
    // A generic Dante device can send music only while it has a transmitter, so this answer can
    // change without a change of type.
    if (type == DeviceTypes::GenericDanteDevice)
        return danteTransmitterCount(device) > 0;
    return isOneOf(type, brantisFrames) || isOneOf(type, routers)
        || isOneOf(type, {DeviceTypes::AudioInputA, DeviceTypes::AudioInputB, DeviceTypes::GenericCobraNetAudioSource, DeviceTypes::TEBRO,
                          DeviceTypes::TouchStationM61, DeviceTypes::InternalAudioDevice, DeviceTypes::NomraTouchStation,
                          DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::AudioIoDante, DeviceTypes::AudioIoRelay,
                          DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet, DeviceTypes::StationM36Cobranet,
                          DeviceTypes::StationM36Dante});
}

std::optional<bool> DeviceAudioInputs::IsBGMSource(Device& device, std::optional<bool>& stored)
{
    // `stored` is left alone here, so an earlier choice applies again once the device can be a
    // source.
    if (!CanBeBgmSource(device))
        return std::nullopt;
    const auto type = device.Type();
    // These types are sources whatever `stored` says, and it is not updated to match.
    if (isOneOf(type, {DeviceTypes::GenericCobraNetAudioSource, DeviceTypes::InternalAudioDevice}))
        return true;
    // Only an unset value gets the default: true for the two types listed, false for the others.
    // Once written it counts as a stored choice and is not worked out again.
    if (!stored)
        stored = isOneOf(type, {DeviceTypes::GenericDanteDevice, DeviceTypes::AudioIoRelay});
    return stored;
}

std::optional<qint32> DeviceAudioInputs::FirstBGMInput(Device& device, std::optional<qint32>& stored)
{
    // Comparing the optional with true turns away both false and none, so a device that cannot be
    // a source has no first input either.
    if (device.IsBGMSource() != true)
        return std::nullopt;
    // These devices start at input 1 whatever is stored.
    if (device.IsDigitalMicStation()
        || isOneOf(device.Type(), {DeviceTypes::AudioInputA, DeviceTypes::AudioInputB, DeviceTypes::InternalAudioDevice,
                                   DeviceTypes::DuskoCobranet}))
        return 1;
    if (!stored)
        stored = 1;
    return stored;
}

bool DeviceAudioInputs::HasAlternateSource(Device& device)
{
    const auto type = device.Type();
    // These three keep their alternate source even while they are a music source, so they have to
    // be tested before the check below rules sources out.
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return true;
    if (device.IsBGMSource() == true)
        return false;
    return isOneOf(type, {DeviceTypes::AudioInputA, DeviceTypes::TouchStationM61, DeviceTypes::GenericDanteDevice,
                          DeviceTypes::NomraTouchStation, DeviceTypes::AudioIoDante, DeviceTypes::AudioIoRelay,
                          DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante});
}

bool DeviceAudioInputs::ListensToBgm(std::optional<DeviceTypes> type)
{
    return isOneOf(type, brantisFrames) || isOneOf(type, routers)
        || isOneOf(type, {DeviceTypes::AudioOutputA, DeviceTypes::PelkoAmpA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB, DeviceTypes::TEBRO,
                          DeviceTypes::YAVIK, DeviceTypes::QivIPSpeaker, DeviceTypes::IPEndpointGroup, DeviceTypes::GenericDanteDevice,
                          DeviceTypes::PelkoAmpB, DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::NetAmpADante,
                          DeviceTypes::NetAmpBDante, DeviceTypes::AudioIoDante, DeviceTypes::AudioIoRelay, DeviceTypes::CardAmpFrameB,
                          DeviceTypes::NetSpeaker, DeviceTypes::DuskoCobranet, DeviceTypes::WEMBO});
}

bool DeviceAudioInputs::TakesSoundcardBgm(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::QivIPSpeaker, DeviceTypes::IPEndpointGroup, DeviceTypes::NetSpeaker});
}

bool DeviceAudioInputs::CarriesBgmDevice(std::optional<DeviceTypes> type)
{
    // The listeners but the IP speakers (which fall back on the controller's sound card), and the
    // backup amplifiers that stand in for a listener.
    return (ListensToBgm(type) && !TakesSoundcardBgm(type)) || isOneOf(type, {DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB});
}

// Puts "None..." at position 0, so a name's position equals its input number. On a Brantis frame
// "Frame Input 1A" is at 1, "Frame Input 1B" at 2 and "Frame Input 8B" at 16.
std::optional<QStringList> DeviceAudioInputs::FrameInputs(std::optional<DeviceTypes> type)
{
    QStringList names{NoneChoiceText()};
    if (isOneOf(type, brantisFrames)) {
        for (qint32 n = 1; n <= 8; ++n)
            names << QStringLiteral("Frame Input %1A").arg(n) << QStringLiteral("Frame Input %1B").arg(n);
        return names;
    }
    if (const auto count = routerInputs(type)) {
        for (qint32 n = 1; n <= *count; ++n)
            names << QStringLiteral("DSP %1").arg(n);
        return names;
    }
    const qint32 frameInputs = isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB})      ? 12
                             : isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}) ? 4
                                                                                                     : 0;
    // A type without frame inputs gets no list at all, rather than one holding just "None...".
    if (frameInputs == 0)
        return std::nullopt;
    for (qint32 n = 1; n <= frameInputs; ++n)
        names << QStringLiteral("Frame Input %1").arg(n);
    return names;
}

std::optional<QList<DeviceAudioInputs::LocalChoice>> DeviceAudioInputs::LocalChoices(Device& device)
{
    const auto type = device.Type();
    std::optional<QList<LocalChoice>> choices;
    // Starts the list with "None..." at index 0 and counts the local inputs downwards, so that
    // "Local 3" is -3 and cannot clash with analog input 3.
    const auto numbered = [&](qint32 count) {
        choices.emplace();
        choices->append({0, bgmLocal(), NoneChoiceText()});
        for (qint32 n = 1; n <= count; ++n)
            choices->append({-n, bgmLocal(), QStringLiteral("Local %1").arg(n)});
    };
    if (isOneOf(type, brantisFrames)) {
        choices.emplace();
        choices->append({0, bgmLocal(), NoneChoiceText()});
        for (qint32 n = 1; n <= 8; ++n) {
            // Both sides of an input get their own index: 1A is -1, 1B is -2, 2A is -3 and 8B is
            // -16.
            choices->append({-(2 * n - 1), bgmLocal(), QStringLiteral("Local %1A").arg(n)});
            choices->append({-(2 * n), bgmLocal(), QStringLiteral("Local %1B").arg(n)});
        }
    } else if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB})) {
        numbered(12);
    } else if (isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet})) {
        numbered(4);
    } else if (const auto count = routerInputs(type)) {
        numbered(*count);
    } else if (device.IsPelkoAmp() || device.IsIpSpeaker() || type == DeviceTypes::IPEndpointGroup) {
        // A count of 0 leaves "None..." as the single choice.
        numbered(0);
    }
    // Covers listeners that matched no branch above, such as AudioOutputA, which end up with just
    // "None...". The check for index 0 keeps the other listeners from getting it twice.
    if (ListensToBgm(type)) {
        if (!choices)
            choices.emplace();
        const bool hasNone = std::any_of(choices->begin(), choices->end(), [](const LocalChoice& c) { return c.DeviceIndex == 0; });
        if (!hasNone)
            choices->prepend({0, bgmLocal(), NoneChoiceText()});
    }
    return choices;
}

// Each network list is tested on its own, so flags add up, and AnalogIn is always set. A device
// that is not a source gets the same flags without BGM. The internal audio device carries all
// three network flags and so meets whatever RequiredBgmFlags asks for.
AudioFeedTypes DeviceAudioInputs::BgmChannelFeedType(Device& device)
{
    const auto type = device.Type();
    AudioFeedTypes flags = AudioFeedType::AnalogIn;
    if (device.IsBGMSource() == true)
        flags |= AudioFeedType::BGM;
    if (type && Device::DanteDeviceTypes().contains(*type))
        flags |= AudioFeedType::DanteOut;
    if (type && Device::CobranetDeviceTypes().contains(*type))
        flags |= AudioFeedType::CobranetOut;
    if (type && Device::IPOnlyDeviceTypes().contains(*type))
        flags |= AudioFeedType::VoipOut;
    if (type == DeviceTypes::InternalAudioDevice)
        flags |= AudioFeedType::DanteOut | AudioFeedType::CobranetOut | AudioFeedType::VoipOut;
    return flags;
}

// Unlike BgmChannelFeedType, this picks at most one network flag: the IP-only list is tried first,
// then CobraNet, then Dante. A device without a type asks for BGM alone.
AudioFeedTypes DeviceAudioInputs::RequiredBgmFlags(Device& device)
{
    const auto type = device.Type();
    AudioFeedTypes flags = AudioFeedType::BGM;
    if (!type)
        return flags;
    if (Device::IPOnlyDeviceTypes().contains(*type))
        flags |= AudioFeedType::VoipOut;
    else if (Device::CobranetDeviceTypes().contains(*type))
        flags |= AudioFeedType::CobranetOut;
    else if (Device::DanteDeviceTypes().contains(*type))
        flags |= AudioFeedType::DanteOut;
    return flags;
}

// Works on the list in a fixed order: channel feeds, local choices, missing analog inputs, then
// clearing old BGM flags and trimming. Clearing relies on the indices gathered in the first step.
// Every feed in the list must be non-null, as the matchers dereference it.
void DeviceAudioInputs::Rebuild(Device& device, FeedList& feeds)
{
    const auto firstFeed = [&feeds](auto&& match) -> FeedPtr {
        for (const auto& feed : feeds) {
            if (match(*feed))
                return feed;
        }
        return nullptr;
    };
    const auto removeWhere = [&feeds](auto&& match) {
        // Walking from the end keeps the positions still to be visited valid after a removal.
        for (qsizetype i = feeds.size() - 1; i >= 0; --i) {
            if (match(*feeds.at(i)))
                feeds.RemoveAt(i);
        }
    };
    const auto newFeed = [&device](qint32 index, AudioFeedTypes type) { return std::make_shared<AudioSource>(&device, index, type); };

    QList<qint32> bgmIndices;
    // A device that is not a source has no first input, so its channels are counted from 1.
    const qint32 first = device.FirstBGMInput().value_or(1);
    const auto analogIns = device.NumberOfAnalogIns();
    if (device.NumChannels()) {
        const AudioFeedTypes type = BgmChannelFeedType(device);
        for (qint32 k = 0; k < device.NumChannels().value_or(0); ++k) {
            const qint32 index = first + k;
            // Channels past the last analog input are dropped: with 16 inputs, a first input of 15
            // and four channels, 15 and 16 are used and 17 and 18 skipped.
            if (analogIns && index > *analogIns)
                continue;
            bgmIndices.append(index);
            // Looks for the index alone, so an existing feed keeps its object and place even when
            // its flags are outdated; they are set below.
            FeedPtr feed = firstFeed([index](Interfaces::IAudioSource& f) { return f.DeviceIndex() == index; });
            if (!feed) {
                feed = newFeed(index, type);
                feeds.Append(feed);
            }
            feed->SetFeedType(type);
        }
        const qint32 most = analogIns.value_or(0);
        removeWhere([most](Interfaces::IAudioSource& f) { return f.DeviceIndex() > most; });
    }
    if (const auto choices = LocalChoices(device)) {
        for (const auto& choice : *choices) {
            // A local feed counts as present only if both index and flags agree. One with the
            // right index but other flags is removed and a new one appended, so the index is not
            // doubled.
            const bool present = firstFeed([&choice](Interfaces::IAudioSource& f) {
                return f.DeviceIndex() == choice.DeviceIndex && f.FeedType() == choice.FeedType;
            }) != nullptr;
            if (present)
                continue;
            if (auto stale = firstFeed([&choice](Interfaces::IAudioSource& f) { return f.DeviceIndex() == choice.DeviceIndex; }))
                feeds.Remove(stale);
            auto feed = newFeed(choice.DeviceIndex, choice.FeedType);
            feed->SetDescription(choice.Description);
            feeds.Append(feed);
        }
    }
    if (analogIns && *analogIns > 0) {
        // Fills the gaps with plain analog feeds. Channel feeds also carry AnalogIn and are not
        // added again: with four inputs and channels on 1 and 2, only 3 and 4 can be missing.
        for (qint32 i = 1; i <= *analogIns; ++i) {
            const bool present = firstFeed([i](Interfaces::IAudioSource& f) {
                return f.DeviceIndex() == i && f.FeedType().testFlag(AudioFeedType::AnalogIn);
            }) != nullptr;
            if (!present)
                feeds.Append(newFeed(i, AudioFeedType::AnalogIn));
        }
    }
    for (const auto& feed : feeds) {
        // Takes BGM off inputs that are no longer channels. If two channels move from first input
        // 1 to 3, inputs 1 and 2 lose the flag while 3 and 4 keep it. Indices of 0 and below are
        // left out because local choices carry BGM by design.
        if (feed->DeviceIndex() > 0 && !bgmIndices.contains(feed->DeviceIndex())) {
            AudioFeedTypes type = feed->FeedType();
            type.setFlag(AudioFeedType::BGM, false);
            feed->SetFeedType(type);
        }
    }
    // Also reaches devices without a channel count, which skip the channel step: when the input
    // count falls from 16 to 4, the feeds 5 to 16 go. With no known count nothing is trimmed here.
    if (analogIns) {
        const qint32 most = *analogIns;
        removeWhere([most](Interfaces::IAudioSource& f) { return f.DeviceIndex() > most; });
    }
}

} // namespace ConfigurationObjects::Devices
