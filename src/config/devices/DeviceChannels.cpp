/*
 * Works out a device's CobraNet transmitters and receivers and its Dante modules from its type,
 * parent system and settings, at the moment they are read. Transmitters are laid out once and
 * marked as filled out, and the property watch set up in the constructor asks for a new layout
 * when certain device values change. Receiver rules run again on later reads, so they must give
 * the same result when repeated, while modules are fitted once and remembered under a cache key. A
 * bundle of 0 stands for none, and transmitters that found no free number wait in a weak list to
 * ask again.
 */
#include "config/devices/DeviceChannels.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/NetworkAudioRules.h"
#include "config/devices/endpoints/CobranetReceiver.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "core/IMorv.h"
#include "model/records/Record.h"
#include "model/records/SubUnit.h"

#include <QLatin1String>

#include <algorithm>
#include <limits>
#include <utility>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using TxType = Types::CobranetTransmitterTypes;
using RxType = Types::CobranetReceiverTypes;
using TransmitterPtr = std::shared_ptr<Interfaces::ICobranetTransmitter>;
using ReceiverPtr = std::shared_ptr<Interfaces::ICobranetReceiver>;
using DevicePtr = std::shared_ptr<Interfaces::IDevice>;

namespace {

// Only the presence of this key counts: while it is cached the modules are taken as fitted, and
// dropping it makes the next DanteModules() read fit them again.
const QString kDanteModulesKey = QStringLiteral("DanteModules");

// A device without a type matches no list, so callers may pass Type() on without checking it
// first.
bool isOneOf(const std::optional<DeviceTypes>& type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

// These types share one layout: two transmitters from frameRule and sixteen receivers from
// frameReceivers. CardAmpFrameB goes through the same two functions with four and eight, so it is
// tested separately.
bool isBrantisAmpOrRouter(const std::optional<DeviceTypes>& type)
{
    return isOneOf(type, {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput, DeviceTypes::BrantisTransitFrame,
                          DeviceTypes::BrantisAmpFrameMonPointsA, DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB,
                          DeviceTypes::BrantisRouterC, DeviceTypes::BrantisRouterD});
}

// For these types the receiver layout counts four zones, whatever the length of the device's own
// zone list.
bool isPelkoAmp(const std::optional<DeviceTypes>& type)
{
    return isOneOf(type, {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB});
}

// A device without a parent system is in neither a CobraNet nor a Dante system, so this and
// isDanteSystem can both be false.
bool isCobranetSystem(Device& device) { return device.ParentSystem() && device.ParentSystem()->IsCobranet(); }

bool isDanteSystem(Device& device) { return device.ParentSystem() && device.ParentSystem()->IsDante(); }

// False without a parent system: such a device does not wait for a sound card to become known, and
// DanteModules() goes straight on to its other checks.
bool soundcardUnknown(Device& device) { return device.ParentSystem() && !device.ParentSystem()->SoundcardTypeKnown(); }

QList<DevicePtr> systemDevices(Device& device)
{
    return device.ParentSystem() ? device.ParentSystem()->DeviceList().items() : QList<DevicePtr>();
}

// The devices of the controller's own local system, as opposed to those of the whole system above.
// Empty when either the parent or its local system is absent.
QList<DevicePtr> localDevices(Device& device)
{
    const auto local = device.ParentSystem() ? device.ParentSystem()->LocalSystem() : nullptr;
    return local ? local->DeviceList() : QList<DevicePtr>();
}

/// The first PCI_1 sound card `telephone` owns: the telephone interface's channels are its.
Device* telephoneSoundcard(Device& telephone)
{
    IMorv* root = telephone.ParentSystem();
    if (!root)
        return nullptr;
    const qint32 id = telephone.ID();
    // From the root's index by owner: every telephone interface asks at every read of its inputs.
    for (const auto& device : root->DevicesOfOwner(id)) {
        // The first match decides. The pointer does not own the card, and a null result makes
        // Transmitters() and Receivers() go on with the interface's own lists.
        if (device && device->Type() == DeviceTypes::PCI_1 && device->OwnerDeviceID() == id)
            return dynamic_cast<Device*>(device.get());
    }
    return nullptr;
}


/// Transmitters: the rules' only ways of touching the list.
class TransmitterList {
public:
    // Both members are references and the view is live: adding or removing through the device
    // changes size() at once, which addFree and trimTo rely on.
    explicit TransmitterList(Device& device, const GUI::ReadOnlyObservableList<TransmitterPtr>& list) : m_device(device), m_list(list) {}

    qsizetype size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    /// Transmitter k (from 1); the caller has brought the list to length.
    Interfaces::ICobranetTransmitter& at(qsizetype k) const { return *m_list.at(k - 1); }

    // The values are set before the transmitter enters the list, so nobody sees it half made. The
    // returned reference lives only as long as the list keeps the transmitter, so it must not be
    // used after a trim that drops it.
    Interfaces::ICobranetTransmitter& add(TxType type, qint32 channels, qint32 bundle)
    {
        auto transmitter = std::make_shared<CobranetTransmitter>(&m_device);
        transmitter->SetType(type);
        transmitter->SetNumberOfChannels(channels);
        transmitter->SetBundle(bundle);
        m_device.AddTransmitter(transmitter);
        return *transmitter;
    }
    /// A new transmitter with a free bundle of the device's system (see DeviceChannels::TakeFreeBundle).
    Interfaces::ICobranetTransmitter& addFree(TxType type, qint32 channels)
    {
        // It has to be in the list before it can ask for a number, because takeFree finds it by
        // position; the newest one sits at the current size.
        auto& transmitter = add(type, channels, 0);
        takeFree(m_list.size());
        return transmitter;
    }
    /// Transmitter k takes a free bundle while it has none.
    void takeFree(qsizetype k) { m_device.Channels().TakeFreeBundle(m_list.at(k - 1)); }
    // Cuts from the end, so the transmitters at the front keep their places and their bundles. A
    // list that is already short enough is left alone.
    void trimTo(qsizetype count)
    {
        while (m_list.size() > count)
            m_device.RemoveTransmitter(m_list.at(m_list.size() - 1));
    }

private:
    Device& m_device;
    const GUI::ReadOnlyObservableList<TransmitterPtr>& m_list;
};

/// Sets role, count and bundle in that order: a role Unused zeroes the other two first.
void shape(Interfaces::ICobranetTransmitter& transmitter, TxType type, qint32 channels, std::optional<qint32> bundle = std::nullopt)
{
    transmitter.SetType(type);
    transmitter.SetNumberOfChannels(channels);
    // Leaving the bundle out keeps the number the transmitter has, while passing 0 takes it away.
    // The rules use the first form where listeners may already be tuned to it.
    if (bundle)
        transmitter.SetBundle(*bundle);
}

/// The mic number of the device's audio input with `index`, as the input itself reads it: a
/// station's input sits one slot up, and a disabled or music input has none.
std::optional<qint32> feedMicNumber(Device& device, qint32 index)
{
    // The first feed with this index decides, even when it has no number to give.
    for (const auto& feed : device.AudioFeeds())
        if (feed && feed->DeviceIndex() == index)
            return feed->MicNumber();
    return std::nullopt;
}

/// Whether some device of the local system serves background music from the controller's
/// internal audio and some zone of the system listens to it.
bool internalAudioServesMusic(Device& card)
{
    const QList<DevicePtr> system = systemDevices(card);
    for (const auto& candidate : localDevices(card)) {
        auto* internal = dynamic_cast<Device*>(candidate.get());
        // An unset music flag counts as no.
        if (!internal || internal->Type() != DeviceTypes::InternalAudioDevice || !internal->IsBGMSource().value_or(false))
            continue;
        const qint32 id = internal->ID();
        for (const auto& candidateListener : system) {
            auto* listener = dynamic_cast<Device*>(candidateListener.get());
            if (!listener || listener->BGMDeviceID() != id)
                continue;
            for (const auto& zone : listener->Zones()) {
                auto* audio = dynamic_cast<Interfaces::IAudioZone*>(zone.get());
                // A missing channel index and 0 both mean that the zone does not listen. One
                // listening zone is enough to end the search.
                if (audio && audio->BGMChannelIndex().value_or(0) > 0)
                    return true;
            }
        }
    }
    return false;
}

// Handles two kinds of card. One owned by a telephone interface gets a fixed layout that is
// written out in full; for other cards only missing transmitters and missing bundles are filled
// in, so existing roles and counts survive unless the music needs a transmitter.
void soundcardRule(Device& card, TransmitterList& tx)
{
    const auto owner = card.OwnerDevice();
    if (owner && owner->Type() == DeviceTypes::TelephoneInterface) {
        // Brings the list up to four before the positions are shaped below; transmitters past the
        // fourth are not touched.
        for (qint32 k = 1; k <= 4; ++k) {
            if (tx.size() < k)
                tx.add(TxType::LocalOnly, 0, 0);
            tx.at(k).SetID(k);
        }
        // The first transmitter carries all eight channels under the bundle of the interface's own
        // microphone, with a missing mic number counted as 0. The other three are emptied and hold
        // no bundle.
        shape(tx.at(1), TxType::LocalOnly, 8, NetworkAudioRules::MicBundle(owner->SystemNumber(), owner->MicNumber().value_or(0)));
        for (qint32 k = 2; k <= 4; ++k)
            shape(tx.at(k), TxType::Unused, 0, 0);
        return;
    }
    // An owner ID of -1 marks a card that belongs to the controller and not to another device.
    // Only such a card gets sound card bundles and may send the internal music.
    const bool controllerCard = card.OwnerDeviceID() == -1;
    const bool sixteen = card.ParentSystem() && card.ParentSystem()->SoundcardType() == Types::SoundcardTypes::CobranetSoundcard16Channel;
    // Channels of transmitters 1 to 4 on the wide card: 8 + 3 + 3 + 2 = 16. New transmitters in
    // the other cases start with 2 each, 8 in all. topUpSoundcard repeats the same split by ID, so
    // the two must stay in step.
    static constexpr qint32 kSixteenChannelLayout[] = {8, 3, 3, 2};
    // Settled once before the loop, since the answer takes a walk over local devices, listeners
    // and zones.
    const bool serveMusic = controllerCard && card.ParentSystem() && card.ParentSystem()->LocalSystem() && internalAudioServesMusic(card);
    for (qint32 k = 1; k <= 4; ++k) {
        if (tx.size() < k)
            tx.add(k == 1 ? TxType::RemoteOrLocal : TxType::LocalOnly, sixteen && controllerCard ? kSixteenChannelLayout[k - 1] : 2, 0);
        auto& transmitter = tx.at(k);
        transmitter.SetID(k);
        // Only a transmitter without a number gets one, so a bundle that was read or given earlier
        // stays.
        if (controllerCard && transmitter.Bundle() == 0)
            transmitter.SetBundle(NetworkAudioRules::SoundcardBundle(card.SystemNumber(), k));
        if (!serveMusic)
            continue;
        // The search runs inside the loop, while the list may still be growing. Starting from an
        // empty list, k = 1 offers only a RemoteOrLocal transmitter, so nothing is chosen; k = 2
        // adds a LocalOnly one, which becomes BGM, and later rounds find it and stop here. With
        // four already present and none BGM, the first round searches back from the fourth.
        bool hasMusic = false;
        for (qsizetype i = 1; i <= tx.size(); ++i)
            hasMusic = hasMusic || tx.at(i).Type() == TxType::BGM;
        if (hasMusic)
            continue;
        for (qsizetype i = tx.size(); i >= 1; --i) {
            const TxType type = tx.at(i).Type();
            // Transmitters that can reach remote devices are passed over, so the music never takes
            // their place. If no other is found, this round changes nothing.
            if (type != TxType::RemoteOnly && type != TxType::RemoteOrLocal) {
                tx.at(i).SetType(TxType::BGM);
                tx.at(i).SetNumberOfChannels(2);
                break;
            }
        }
    }
}

/// A filled-out controller card only has its channel counts topped up to the card's width.
void topUpSoundcard(Device& card, TransmitterList& tx)
{
    const auto soundcard = card.ParentSystem() ? card.ParentSystem()->SoundcardType() : Types::SoundcardTypes::None;
    // Summed in 64 bits so that large channel counts cannot overflow the total.
    qint64 sum = 0;
    for (qsizetype k = 1; k <= tx.size(); ++k)
        sum += tx.at(k).NumberOfChannels();
    // The counts are rewritten only when they fall short of the card's width. Four transmitters of
    // 2 channels give 8, which is under 16, so they become 8, 3, 3 and 2; a different split that
    // already adds up to 16 is kept.
    if (soundcard == Types::SoundcardTypes::CobranetSoundcard16Channel && sum < 16) {
        for (qsizetype k = 1; k <= tx.size(); ++k) {
            const qint32 id = tx.at(k).ID();
            // The split goes by ID and not by position in the list: ID 1 gets 8, ID 4 gets 2 and
            // the others get 3.
            tx.at(k).SetNumberOfChannels(id == 1 ? 8 : id == 4 ? 2 : 3);
        }
    } else if (soundcard == Types::SoundcardTypes::CobranetSoundcard8Channel && sum < 8) {
        for (qsizetype k = 1; k <= tx.size(); ++k)
            tx.at(k).SetNumberOfChannels(2);
    }
}

/// The transmitters of the system's sound cards, and how many bridges of `type` have a smaller ID.
std::pair<qint32, qint32> bridgeOffsets(Device& bridge, DeviceTypes type)
{
    qint64 soundcardTransmitters = 0;
    if (bridge.ParentSystem()) {
        for (const auto& card : bridge.ParentSystem()->LocalSoundcards()) {
            // The bridge is left out in case it is itself among the sound cards, so its own
            // transmitters do not shift its offset.
            if (auto* owner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(card.get()); owner && card.get() != &bridge)
                soundcardTransmitters += owner->Transmitters().size();
        }
    }
    const qint32 id = bridge.ID();
    qint32 before = 0;
    // Ranks the bridge among those of its type by ID, independent of list order: with bridges 5, 9
    // and 12, bridge 12 has two before it and bridge 5 none. This gives bridges with different IDs
    // different offsets for their bundle numbers.
    for (const auto& device : systemDevices(bridge))
        if (device && device.get() != &bridge && device->Type() == type && device->ID() < id)
            ++before;
    // The 64-bit total is capped before it is narrowed, so it cannot wrap to a negative offset.
    return {qint32(std::min<qint64>(soundcardTransmitters, std::numeric_limits<qint32>::max())), before};
}

// The given role and the single channel apply only to a newly made transmitter; an existing one
// keeps both. The last call is for an existing one without a number and does nothing when a bundle
// is already set.
void singleTransmitterRule(TransmitterList& tx, TxType type)
{
    if (tx.isEmpty())
        tx.addFree(type, 1);
    tx.trimTo(1);
    tx.takeFree(1);
}

// Keeps at least 32 slots, of which two carry sound: the first with eight local channels and the
// seventeenth with eight remote ones. The rest get no channels but keep the role they have.
void audioBridgeRule(Device& bridge, TransmitterList& tx)
{
    const auto [soundcard, before] = bridgeOffsets(bridge, DeviceTypes::AudioBridgeCobranet);
    const qint32 system = bridge.SystemNumber();
    for (qint32 i = 0; i < 32; ++i) {
        if (tx.size() <= i)
            tx.add(TxType::Unused, 0, 0);
        auto& transmitter = tx.at(i + 1);
        if (i == 0) {
            // This bundle is computed anew at each layout, so it follows the system number, the
            // sound cards' transmitters and the bridge's rank. The one of the second half below is
            // filled in only while it is 0.
            shape(transmitter, TxType::LocalOnly, 8, NetworkAudioRules::FirstBridgeBundle(system, soundcard, before));
        } else if (i == 16) {
            shape(transmitter, TxType::RemoteOnly, 8);
            if (transmitter.Bundle() == 0)
                transmitter.SetBundle(NetworkAudioRules::SecondBridgeBundle(system, soundcard, before));
        } else {
            transmitter.SetNumberOfChannels(0);
        }
        transmitter.SetID(i + 1);
    }
}

// Keeps exactly eight slots but gives channels and a bundle only to the first. Its role follows
// the kind of system: local in a CobraNet system, remote in a Dante one, and unchanged in neither.
void dualBridgeRule(Device& bridge, TransmitterList& tx)
{
    const auto [soundcard, before] = bridgeOffsets(bridge, DeviceTypes::AudioBridgeCobranetDante);
    for (qint32 k = 1; k <= 8; ++k) {
        if (tx.size() < k)
            tx.add(TxType::Unused, 0, 0);
        tx.at(k).SetID(k);
    }
    tx.trimTo(8);
    auto& first = tx.at(1);
    if (isCobranetSystem(bridge))
        first.SetType(TxType::LocalOnly);
    else if (isDanteSystem(bridge))
        first.SetType(TxType::RemoteOnly);
    first.SetNumberOfChannels(8);
    // A number the bridge already has is kept, unlike in audioBridgeRule, which rewrites its first
    // bundle.
    if (first.Bundle() == 0)
        first.SetBundle(NetworkAudioRules::FirstBridgeBundle(bridge.SystemNumber(), soundcard, before));
}

// The first transmitter carries the station's own microphone 1, the second either background music
// or the audio input with index 1. Extra transmitters are numbered but otherwise left alone.
void panelStationRule(Device& station, TransmitterList& tx)
{
    while (tx.size() < 2)
        tx.addFree(TxType::LocalOnly, 1);
    for (qsizetype k = 1; k <= tx.size(); ++k)
        tx.at(k).SetID(qint32(std::min<qsizetype>(k, std::numeric_limits<qint32>::max())));
    const qint32 system = station.SystemNumber();
    const auto mic = station.GetMicNumber(1);
    // Without a mic number the transmitter keeps the bundle it has, which for a new one is the
    // free number addFree tried to get.
    shape(tx.at(1), TxType::LocalOnly, 1, mic ? std::optional(NetworkAudioRules::MicBundle(system, *mic)) : std::nullopt);
    auto& second = tx.at(2);
    if (station.IsBGMSource().value_or(false)) {
        // No bundle is passed, so a source that already has a number goes on sending under it;
        // takeFree only fills a gap.
        shape(second, TxType::BGM, 1);
        tx.takeFree(2);
    } else {
        const auto feed = feedMicNumber(station, 1);
        shape(second, TxType::LocalOnly, 1, feed ? std::optional(NetworkAudioRules::MicBundle(system, *feed)) : std::nullopt);
    }
}

// Four inputs map to four transmitters with the same numbers. Input 1 gives way to music when the
// device is a music source; for the others the mic number decides between one local channel and an
// emptied transmitter.
void duskoRule(Device& dusko, TransmitterList& tx)
{
    tx.trimTo(4);
    const qint32 system = dusko.SystemNumber();
    for (qint32 i = 1; i <= 4; ++i) {
        if (tx.size() < i)
            tx.add(TxType::Unused, 0, 0);
        auto& transmitter = tx.at(i);
        transmitter.SetID(i);
        // Looked up for input 1 too, but not used there while the device is a music source.
        const auto mic = feedMicNumber(dusko, i);
        if (i == 1 && dusko.IsBGMSource().value_or(false)) {
            // Listeners are tuned to the bundle it has: a new number is taken only while it has none.
            shape(transmitter, TxType::BGM, dusko.NumChannels().value_or(1));
            tx.takeFree(i);
        } else if (mic) {
            shape(transmitter, TxType::LocalOnly, 1, NetworkAudioRules::MicBundle(system, *mic));
        } else {
            // An input without a mic number gives its bundle up, so the number does not stay tied
            // to a silent transmitter.
            shape(transmitter, TxType::Unused, 0, 0);
        }
    }
}

// `n` must be at least 2, since the last loop shapes the first two transmitters without looking at
// `n`; the callers pass 2 or 4.
void audioInputRule(Device& device, TransmitterList& tx, qint32 n)
{
    if (tx.isEmpty())
        tx.addFree(TxType::LocalOnly, n);
    // Grows the list one step per round. With n = 4 and one transmitter present, i = 1, 2 and 3
    // each find size() equal to i and add one, which gives four; with three present only i = 3
    // adds.
    for (qint32 i = 1; i < n; ++i)
        if (tx.size() == i)
            tx.addFree(TxType::LocalOnly, 0);
    for (qint32 k = 1; k <= n; ++k)
        tx.at(k).SetID(k);
    // As a music source the device sends both channels through transmitter 1, and the others lose
    // their channels and their bundles.
    if (device.IsBGMSource().value_or(false)) {
        shape(tx.at(1), TxType::BGM, 2);
        tx.takeFree(1);
        for (qint32 k = 2; k <= n; ++k)
            shape(tx.at(k), TxType::LocalOnly, 0, 0);
        return;
    }
    // Only the first two transmitters carry microphones, one channel each. Where an input has no
    // mic number the transmitter keeps its current bundle.
    for (qint32 k = 1; k <= 2; ++k) {
        const auto mic = feedMicNumber(device, k);
        shape(tx.at(k), TxType::LocalOnly, 1, mic ? std::optional(NetworkAudioRules::MicBundle(device.SystemNumber(), *mic)) : std::nullopt);
    }
}

// `n` must be at least 2, because the second transmitter is read without a further check. The
// first one carries background music when the frame is a source; the second is kept free of music.
void frameRule(Device& frame, TransmitterList& tx, qint32 n)
{
    if (tx.isEmpty())
        tx.add(TxType::LocalOnly, 1, 0).SetID(1);
    while (tx.size() < n) {
        const auto id = qint32(tx.size() + 1);
        tx.add(TxType::LocalOnly, 1, 0).SetID(id);
    }
    auto& second = tx.at(2);
    const auto frameNumber = frame.FrameNumber();
    // A bundle derived from the frame number is used only under this numbering scheme, only with a
    // known frame number and only while the transmitter has none. In other cases the second
    // transmitter stays as it is.
    if (second.Bundle() == 0 && frame.ParentSystem() && frame.ParentSystem()->NumberingScheme() == Types::CalderixNumberingScheme::sm32Group &&
        frameNumber)
        second.SetBundle(NetworkAudioRules::FrameBundle(frame.SystemNumber(), *frameNumber, second.ID()));
    tx.trimTo(n);
    // Without music the first transmitter gives its bundle up but keeps its channel count, which
    // is read before the role changes.
    if (!frame.IsBGMSource().value_or(false)) {
        shape(tx.at(1), TxType::LocalOnly, tx.at(1).NumberOfChannels(), 0);
        tx.at(2).SetType(TxType::LocalOnly);
        return;
    }
    shape(tx.at(1), TxType::BGM, frame.NumChannels().value_or(0));
    tx.takeFree(1);
    tx.at(2).SetType(TxType::LocalOnly);
    // Leaves the first transmitter as the only one with music, so musicSource, which takes the
    // first BGM transmitter it meets, cannot pick another.
    for (qsizetype k = tx.size(); k > 1; --k) {
        if (tx.at(k).Type() == TxType::BGM)
            tx.at(k).SetType(TxType::LocalOnly);
    }
}

// Chooses the layout by device type. Transmitters() calls it once per fill-out; a type without a
// case here keeps its list unchanged.
void applyTransmitterRule(Device& device, TransmitterList& tx)
{
    const auto type = device.Type();
    if (!type)
        return;
    switch (*type) {
    case DeviceTypes::PCI_1:
        return soundcardRule(device, tx);
    case DeviceTypes::AudioOutputA:
    case DeviceTypes::NetAmpA:
    case DeviceTypes::NetAmpB:
        return singleTransmitterRule(tx, TxType::LocalOnly);
    case DeviceTypes::TEBRO:
        return singleTransmitterRule(tx, TxType::BGM);
    case DeviceTypes::GenericCobraNetAudioSource:
        // The music role and the eight channels are only for a source that has no transmitter yet;
        // an existing first one is kept as it is.
        if (tx.isEmpty())
            tx.addFree(TxType::BGM, 8);
        return tx.trimTo(1);
    case DeviceTypes::PelkoAmpA:
        if (tx.isEmpty())
            tx.addFree(TxType::LocalOnly, 0);
        return;
    case DeviceTypes::AudioBridgeCobranet:
        return audioBridgeRule(device, tx);
    case DeviceTypes::AudioBridgeCobranetDante:
        return dualBridgeRule(device, tx);
    case DeviceTypes::TouchStationM61:
    case DeviceTypes::StationM36Cobranet:
        return panelStationRule(device, tx);
    case DeviceTypes::DuskoCobranet:
        return duskoRule(device, tx);
    case DeviceTypes::AudioInputA:
        return audioInputRule(device, tx, 2);
    case DeviceTypes::AudioInputB:
    case DeviceTypes::AudioIoRelay:
        return audioInputRule(device, tx, 4);
    case DeviceTypes::StationM33:
    case DeviceTypes::StationM19:
        // These stations never get a transmitter made for them here: only one that is already in
        // the list is numbered and tied to microphone 1.
        if (!tx.isEmpty()) {
            tx.at(1).SetID(1);
            const auto mic = device.GetMicNumber(1);
            shape(tx.at(1), TxType::LocalOnly, 1, mic ? std::optional(NetworkAudioRules::MicBundle(device.SystemNumber(), *mic)) : std::nullopt);
        }
        return;
    case DeviceTypes::CardAmpFrameB:
        return frameRule(device, tx, 4);
    default:
        // Reached for types without a case of their own, so the frame types are sorted out by the
        // same test that the receivers and MonitorBundle use.
        if (isBrantisAmpOrRouter(type))
            frameRule(device, tx, 2);
        return;
    }
}

// ---- Receivers ----

class ReceiverList {
public:
    // Works like TransmitterList: the view is live and positions count from 1.
    ReceiverList(Device& device, const GUI::ReadOnlyObservableList<ReceiverPtr>& list) : m_device(device), m_list(list) {}

    qsizetype size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    Interfaces::ICobranetReceiver& at(qsizetype k) const { return *m_list.at(k - 1); }
    // The caller supplies the ID, and the bundle starts at 0 because a receiver's bundle comes
    // from its source and is never drawn from the free numbers.
    Interfaces::ICobranetReceiver& add(RxType type, qint32 channels, qint32 id)
    {
        auto receiver = std::make_shared<CobranetReceiver>(&m_device);
        receiver->SetType(type);
        receiver->SetNumberOfChannels(channels);
        receiver->SetBundle(0);
        receiver->SetID(id);
        m_device.AddReceiver(receiver);
        return *receiver;
    }
    // Removes through the child list itself and so marks the device as changed here, but only when
    // something went. Since the rules run on reads, a read that trims nothing must not make the
    // device dirty.
    void trimTo(qsizetype count, GUI::ChildList<Interfaces::ICobranetReceiver>& receivers)
    {
        auto& list = receivers.Mutable();
        bool removed = false;
        while (list.size() > count) {
            list.RemoveAt(list.size() - 1);
            removed = true;
        }
        if (removed)
            m_device.MarkDirty();
    }

private:
    Device& m_device;
    const GUI::ReadOnlyObservableList<ReceiverPtr>& m_list;
};

/// Where the device's background music comes from: the device, and the bundle of its first BGM
/// transmitter (0 when it sends none).
struct MusicSource {
    DevicePtr Device;
    qint32 Bundle = 0;
    // True when the source can own CobraNet transmitters, even if none of them carries music and
    // Bundle is still 0.
    bool SendsBundles = false;
};

// Music from the internal audio device leaves through a sound card, so the first PCI_1 card of the
// local system takes its place as the source. Without such a card, `keepInternal` decides whether
// the internal device is asked for transmitters itself or returned with no bundle.
MusicSource musicSource(Device& device, bool keepInternal)
{
    MusicSource source;
    source.Device = device.BGMDevice();
    if (source.Device && source.Device->Type() == DeviceTypes::InternalAudioDevice) {
        DevicePtr card;
        for (const auto& candidate : localDevices(device)) {
            if (candidate && candidate->Type() == DeviceTypes::PCI_1) {
                card = candidate;
                break;
            }
        }
        if (card)
            source.Device = card;
        else if (!keepInternal)
            return source;
    }
    // Casting a null device gives null, so a device without a music source ends up with the
    // defaults.
    if (auto* owner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(source.Device.get())) {
        source.SendsBundles = true;
        for (const auto& transmitter : owner->Transmitters()) {
            if (transmitter && transmitter->Type() == TxType::BGM) {
                source.Bundle = transmitter->Bundle();
                break;
            }
        }
    }
    return source;
}

// The pointers do not own the zones and are meant for use within one rule. Null entries and zones
// that are not audio zones drop out in the cast.
QList<Interfaces::IAudioZone*> audioZones(Device& device)
{
    QList<Interfaces::IAudioZone*> zones;
    for (const auto& zone : device.Zones())
        if (auto* audio = dynamic_cast<Interfaces::IAudioZone*>(zone.get()))
            zones.append(audio);
    return zones;
}

// Null when no zone has the ID. The callers read that differently: the DuskoCobranet rule takes it
// as not listening, zoneOutputReceivers as listening.
Interfaces::IAudioZone* audioZoneWithID(const QList<Interfaces::IAudioZone*>& zones, qint32 id)
{
    for (auto* zone : zones)
        if (zone->ID() == id)
            return zone;
    return nullptr;
}

} // namespace

// Nested in DeviceChannels so that the rules can reach its lists and flags. The receiver rules
// change a list that is being read, so they are written to settle: a second run over their own
// result leaves it as it is.
struct DeviceChannels::Rules {
    // Has two parts: a fill-out that happens once and throws away what the list held, and a split
    // between several controller cards that is checked again on later reads.
    static void soundcardReceivers(Device& card, ReceiverList& rx)
    {
        auto& channels = card.Channels();
        if (!channels.m_rxFilledOut) {
            channels.m_receivers.Mutable().Clear();
            const auto owner = card.OwnerDevice();
            // A telephone interface's card only listens to local bundles; other cards may hear
            // both local and remote ones.
            const RxType type = owner && owner->Type() == DeviceTypes::TelephoneInterface ? RxType::LocalOnly : RxType::RemoteOrLocal;
            for (qint32 k = 1; k <= 8; ++k)
                rx.add(type, 1, k);
            channels.m_rxFilledOut = true;
        }
        // The split below concerns the controller's own cards, so a card with another owner is
        // finished here.
        if (card.OwnerDeviceID() != -1)
            return;
        QList<DevicePtr> cards;
        for (const auto& device : localDevices(card))
            if (device && device->Type() == DeviceTypes::PCI_1)
                cards.append(device);
        // A single card has to serve both sides, so its receivers keep their roles.
        if (cards.size() < 2)
            return;
        std::stable_sort(cards.begin(), cards.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
        // Counts from 1; 0 means the card is not among the local ones, and then neither branch
        // below applies.
        qsizetype position = 0;
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (cards.at(i).get() == &card)
                position = i + 1;
        for (qsizetype k = 1; k <= rx.size(); ++k) {
            auto& receiver = rx.at(k);
            // The card with the lowest ID takes the local side and the next one the remote side.
            // With IDs 7 and 3, card 3 turns its BGM and RemoteOnly receivers to LocalOnly, and
            // card 7 turns those in use to RemoteOnly. A third card is left alone.
            if (position == 1 && (receiver.Type() == RxType::BGM || receiver.Type() == RxType::RemoteOnly))
                receiver.SetType(RxType::LocalOnly);
            else if (position == 2 && receiver.Type() != RxType::Unused)
                receiver.SetType(RxType::RemoteOnly);
        }
    }

    static void applyReceiverRule(Device& device, ReceiverList& rx)
    {
        const auto type = device.Type();
        if (!type)
            return;
        if (*type == DeviceTypes::PCI_1)
            return soundcardReceivers(device, rx);
        if (*type == DeviceTypes::AudioBridgeCobranet) {
            for (qint32 i = 0; i < 32; ++i) {
                if (rx.size() <= i)
                    rx.add(RxType::Unused, 0, i + 1);
                auto& receiver = rx.at(i + 1);
                receiver.SetID(i + 1);
                // Receivers 1 to 8 listen locally and 17 to 24 remotely, matching the two sending
                // halves in audioBridgeRule. The others keep their role and count, and no receiver
                // keeps a bundle.
                if (i < 8 || (i >= 16 && i < 24)) {
                    receiver.SetType(i < 8 ? RxType::LocalOnly : RxType::RemoteOnly);
                    receiver.SetNumberOfChannels(1);
                }
                receiver.SetBundle(0);
            }
            return;
        }
        if (*type == DeviceTypes::AudioBridgeCobranetDante) {
            for (qint32 k = 1; k <= 8; ++k) {
                // The kind of system decides the role only for receivers made now; existing ones
                // are just renumbered.
                if (rx.size() < k)
                    rx.add(isCobranetSystem(device) ? RxType::LocalOnly : RxType::RemoteOnly, 1, k);
                rx.at(k).SetID(k);
            }
            rx.trimTo(8, device.Channels().m_receivers);
            return;
        }
        if (*type == DeviceTypes::DuskoCobranet) {
            rx.trimTo(4, device.Channels().m_receivers);
            const auto zones = audioZones(device);
            const MusicSource music = musicSource(device, true);
            for (qint32 i = 1; i <= 4; ++i) {
                if (rx.size() < i)
                    rx.add(RxType::Unused, 0, i);
                auto& receiver = rx.at(i);
                auto* zone = audioZoneWithID(zones, i);
                // Receiver i serves the zone with ID i. It carries music only if there is a source
                // and that zone has chosen a channel; the bundle may still be 0 when the source
                // sends none.
                if (music.Device && zone && zone->BGMChannelIndex().value_or(0) > 0) {
                    receiver.SetType(RxType::BGM);
                    receiver.SetBundle(music.Bundle);
                } else {
                    receiver.SetType(RxType::LocalOnly);
                    receiver.SetBundle(0);
                }
                receiver.SetNumberOfChannels(1);
            }
            return;
        }
        if (isOneOf(type, {DeviceTypes::AudioOutputA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB, DeviceTypes::AudioIoRelay}) || isPelkoAmp(type))
            return zoneOutputReceivers(device, rx);
        if (isBrantisAmpOrRouter(type) || *type == DeviceTypes::CardAmpFrameB)
            return frameReceivers(device, rx, *type == DeviceTypes::CardAmpFrameB ? 8 : 16);
        // Other types need at most one receiver of two channels for their music, and one that is
        // already there is not touched.
        if (device.BGMDeviceID() && rx.isEmpty())
            rx.add(RxType::BGM, 2, 1);
    }

    // Splits the receivers into halves: one per zone for local sound, then one per zone for music.
    // With z = 4, receivers 1 to 4 are LocalOnly and 5 to 8 BGM, so the music of zone 3 arrives at
    // receiver 7.
    static void zoneOutputReceivers(Device& device, ReceiverList& rx)
    {
        const auto zones = audioZones(device);
        const qint32 z = isPelkoAmp(device.Type()) ? 4 : qint32(zones.size());
        while (rx.size() < 2 * z) {
            const auto id = qint32(rx.size() + 1);
            rx.add(RxType::LocalOnly, 1, id);
        }
        // The roles are set on every run, because a changed number of zones moves the border
        // between the halves.
        for (qint32 k = 1; k <= 2 * z; ++k)
            rx.at(k).SetType(k <= z ? RxType::LocalOnly : RxType::BGM);
        const MusicSource music = musicSource(device, false);
        if (!music.Device)
            return;
        for (qint32 j = 1; j <= z; ++j) {
            auto* zone = audioZoneWithID(zones, j);
            // The condition covers the whole of "no such zone, or a zone with a channel". A zone
            // that exists but has chosen no channel gets 0; a missing zone, possible where four
            // are assumed, still gets the music bundle.
            rx.at(z + j).SetBundle(!zone || zone->BGMChannelIndex().value_or(0) > 0 ? music.Bundle : 0);
        }
    }

    // Shares `n` channels between music and local sound. The order matters: first the music
    // receivers get their channels, then the channels in use are counted, and only then are unused
    // receivers opened for what is left.
    static void frameReceivers(Device& device, ReceiverList& rx, qint32 n)
    {
        while (rx.size() < n) {
            const auto id = qint32(rx.size() + 1);
            rx.add(RxType::Unused, 0, id);
        }
        rx.trimTo(n, device.Channels().m_receivers);
        const MusicSource music = musicSource(device, false);
        auto* musicDevice = dynamic_cast<Device*>(music.Device.get());
        // Music goes to the last receiver, so local sound can fill the list from the front. Other
        // receivers already marked BGM stay so and are tuned below as well.
        if (music.Device && music.SendsBundles)
            rx.at(n).SetType(RxType::BGM);
        qint64 musicChannels = 0;
        for (qint32 k = 1; k <= n; ++k) {
            auto& receiver = rx.at(k);
            // Only music receivers are tuned to a fixed bundle here, so an old number on the
            // others is cleared.
            if (receiver.Type() != RxType::BGM) {
                receiver.SetBundle(0);
                continue;
            }
            if (!musicDevice)
                continue;
            const auto ownSource = device.BGMDevice();
            // Looks at the source the device names and not at the sound card that may stand in for
            // it. A DuskoCobranet source counts as one channel whatever its own channel number
            // says.
            const bool fromDusko = ownSource && ownSource->Type() == DeviceTypes::DuskoCobranet;
            receiver.SetNumberOfChannels(fromDusko ? 1 : musicDevice->NumChannels().value_or(0));
            receiver.SetBundle(music.Bundle);
            musicChannels += receiver.NumberOfChannels();
        }
        qint64 used = 0;
        for (qint32 k = 1; k <= n; ++k) {
            auto& receiver = rx.at(k);
            // Unused receivers are forced to zero channels, so that a leftover count does not eat
            // into the share.
            if (receiver.Type() == RxType::Unused)
                receiver.SetNumberOfChannels(0);
            else
                used += receiver.NumberOfChannels();
        }
        // A bad channel count from a record must not reach past the list.
        const qint64 last = std::clamp<qint64>(n - musicChannels, 0, n);
        // With n = 16 and two music channels on receiver 16, last is 14 and used starts at 2;
        // receivers 1 to 14 open one by one until used reaches 16, and receiver 15 stays unused to
        // make room for the second music channel.
        for (qint32 i = 1; i <= last; ++i) {
            auto& receiver = rx.at(i);
            if (receiver.Type() == RxType::Unused && used < n) {
                receiver.SetType(RxType::LocalOnly);
                receiver.SetNumberOfChannels(1);
                receiver.SetBundle(0);
                ++used;
            } else if (receiver.Type() == RxType::BGM && used < n) {
                // Reached when the source reports no channels. With n = 16 last is then 16,
                // receivers 1 to 15 become local, used is 15, and the music receiver still gets
                // one channel.
                receiver.SetNumberOfChannels(std::max(receiver.NumberOfChannels(), 1));
            }
        }
    }

    // Brings the module list in line with the plan for this type and sound card. How far it may
    // change existing modules depends on the plan's fit, from removing them all to only adding
    // what is missing. A device without a system is planned as having no sound card.
    static void fitModules(Device& device)
    {
        const auto plan =
            NetworkAudioRules::DanteModules(device.Type(), device.ParentSystem() ? device.ParentSystem()->SoundcardType() : Types::SoundcardTypes::None);
        auto& modules = device.Channels().m_danteModules.Mutable();
        auto addModule = [&] { modules.Append(std::make_shared<DanteModule>(&device)); };
        switch (plan.Fit) {
        case DanteModuleFit::None:
        case DanteModuleFit::Emptied:
            // Checked first so that a list already empty is not cleared again.
            if (!modules.isEmpty())
                modules.Clear();
            return;
        // Guarantees exactly one module and leaves its channels as they are.
        case DanteModuleFit::SingleFreeModule:
            if (modules.isEmpty())
                addModule();
            while (modules.size() > 1)
                modules.RemoveAt(modules.size() - 1);
            return;
        // Only adds: surplus modules and channels stay, and existing channels keep their names.
        case DanteModuleFit::Minimum:
            for (qsizetype i = 0; i < plan.Modules.size(); ++i) {
                if (modules.size() <= i)
                    addModule();
                if (auto* module = dynamic_cast<DanteModule*>(modules.at(i).get()))
                    addMissingChannels(*module, plan.Modules.at(i));
            }
            return;
        // Makes the number of modules and their channels equal to the plan. Surplus modules go
        // from the end, so the first ones survive as objects.
        case DanteModuleFit::Exact:
            while (modules.size() < plan.Modules.size())
                addModule();
            while (modules.size() > plan.Modules.size())
                modules.RemoveAt(modules.size() - 1);
            // The names are written even when the counts already match. An entry that is not a
            // DanteModule is passed over.
            for (qsizetype i = 0; i < plan.Modules.size(); ++i)
                if (auto* module = dynamic_cast<DanteModule*>(modules.at(i).get()))
                    setChannels(*module, plan.Modules.at(i));
            return;
        }
    }

    // A channel that already exists at a position keeps its number and name. With four names in
    // the definition and two receivers in the module, only numbers 3 and 4 are made.
    static void addMissingChannels(DanteModule& module, const Device::DanteModuleDefinition& definition)
    {
        const QStringList& receivers = definition.ReceiverNames();
        for (qsizetype j = 0; j < receivers.size(); ++j)
            if (module.DanteReceivers().size() <= j)
                module.AddDanteReceiver(newChannel<DanteReceiver>(module, j, receivers.at(j)));
        const QStringList& transmitters = definition.TransmitterNames();
        for (qsizetype j = 0; j < transmitters.size(); ++j)
            if (module.DanteTransmitters().size() <= j)
                module.AddDanteTransmitter(newChannel<DanteTransmitter>(module, j, transmitters.at(j)));
    }

    // Fits the length first and then numbers and names all channels by position, so new channels
    // can start out blank. Names an existing channel had before are overwritten.
    static void setChannels(DanteModule& module, const Device::DanteModuleDefinition& definition)
    {
        const QStringList& receivers = definition.ReceiverNames();
        while (module.DanteReceivers().size() < receivers.size())
            module.AddDanteReceiver(std::make_shared<DanteReceiver>(&module));
        while (module.DanteReceivers().size() > receivers.size())
            module.RemoveDanteReceiver(module.DanteReceivers().at(module.DanteReceivers().size() - 1));
        for (qsizetype j = 0; j < receivers.size(); ++j)
            name(*module.DanteReceivers().at(j), j, receivers.at(j));
        const QStringList& transmitters = definition.TransmitterNames();
        while (module.DanteTransmitters().size() < transmitters.size())
            module.AddDanteTransmitter(std::make_shared<DanteTransmitter>(&module));
        while (module.DanteTransmitters().size() > transmitters.size())
            module.RemoveDanteTransmitter(module.DanteTransmitters().at(module.DanteTransmitters().size() - 1));
        for (qsizetype j = 0; j < transmitters.size(); ++j)
            name(*module.DanteTransmitters().at(j), j, transmitters.at(j));
    }

    // Channel numbers count from 1, list positions from 0.
    template <class Channel>
    static void name(Channel& channel, qsizetype index, const QString& text)
    {
        channel.SetNumber(qint32(index + 1));
        channel.SetName(text);
    }

    // The channel is named before it is handed to the module, so it never appears there blank.
    template <class Channel>
    static std::shared_ptr<Channel> newChannel(DanteModule& module, qsizetype index, const QString& text)
    {
        auto channel = std::make_shared<Channel>(&module);
        name(*channel, index, text);
        return channel;
    }
};

// Keeps references to the device and to three lists held elsewhere, so all of them must outlive
// this object.
DeviceChannels::DeviceChannels(Device& device, List<Interfaces::ICobranetTransmitter>& transmitters,
                               List<Interfaces::ICobranetReceiver>& receivers, List<Interfaces::IDanteModule>& danteModules)
    : m_device(device), m_transmitters(transmitters), m_receivers(receivers), m_danteModules(danteModules)
{
    m_watch = QObject::connect(&device, &GUI::QivViewModelBase::PropertyChanged, &device, [this, &device](const QString& name) {
        // The transmitter rules read these three values, and a list that is already filled out
        // would otherwise not notice the change.
        if (name == Device::FrameNumberProperty || name == Device::IsBGMSourceProperty || name == Device::NumChannelsProperty) {
            RefillTransmitters();
        } else if (name == Device::BGMDeviceIDProperty) {
            // The controller's sound card decides again whether it sends the internal music.
            for (const auto& card : localDevices(device))
                if (auto* real = dynamic_cast<Device*>(card.get()); real && real->Type() == DeviceTypes::PCI_1)
                    real->Channels().RefillTransmitters();
        } else if (name == Device::TypeProperty) {
            // The modules follow the new type on the next read.
            device.InvalidateCache(kDanteModulesKey);
        }
    });
}

// The device's members destroyed after the channels may still announce a change: the watch goes first.
DeviceChannels::~DeviceChannels() { QObject::disconnect(m_watch); }

const DeviceChannels::TransmitterView& DeviceChannels::Transmitters()
{
    Device& device = m_device;
    const auto type = device.Type();
    // The interface shows the channels of the sound card it owns. Without such a card the read
    // goes on with its own list.
    if (type == DeviceTypes::TelephoneInterface) {
        if (Device* card = telephoneSoundcard(device))
            return card->Transmitters();
    }
    // Bundles need a CobraNet system, except for the CobraNet-Dante bridge, which sends them in
    // any system. The type must belong to the CobraNet set either way.
    const bool carries = (isCobranetSystem(device) || type == DeviceTypes::AudioBridgeCobranetDante) &&
                         DeviceTypeCatalogue::InSet(type, DeviceTypeSet::Cobranet);
    if (!carries) {
        m_transmittersWithoutBundle.clear();
        device.ClearTransmitters();
        return m_transmitters.view();
    }
    TransmitterList tx(device, m_transmitters.view());
    // Once laid out, the list is returned as it is; only a sound card has its channel counts
    // checked again, as the system's card type may have changed since.
    if (m_txFilledOut) {
        if (type == DeviceTypes::PCI_1)
            topUpSoundcard(device, tx);
        return m_transmitters.view();
    }
    // Set before the rule runs, so that a read of this list from within the rule gets the list as
    // it stands and does not start the layout again.
    m_txFilledOut = true;
    // The old waiting list is taken out first, because the rule may add to the member list while
    // it runs.
    const auto waiting = std::exchange(m_transmittersWithoutBundle, {});
    applyTransmitterRule(device, tx);
    // Those that found no free bundle last time ask again, unless the layout has given them one.
    for (const auto& weak : waiting) {
        // Transmitters that were destroyed, removed or set to Unused drop out of the waiting list
        // here. One that got a number from the rule returns from TakeFreeBundle at once.
        if (const auto transmitter = weak.lock(); transmitter && m_transmitters.contains(transmitter) && transmitter->Type() != TxType::Unused)
            TakeFreeBundle(transmitter);
    }
    return m_transmitters.view();
}

// Gives the transmitter the system's next free number, or puts it on the waiting list when there
// is none. It never replaces an existing bundle, so it can be called again freely.
void DeviceChannels::TakeFreeBundle(const TransmitterPtr& transmitter)
{
    Device& device = m_device;
    if (!transmitter || transmitter->Bundle() != 0)
        return;
    const qint32 bundle = device.ParentSystem() ? device.ParentSystem()->NextBundleNumber(device) : 0;
    if (bundle != 0) {
        transmitter->SetBundle(bundle);
        return;
    }
    auto& waiting = m_transmittersWithoutBundle;
    // A rule may ask twice for the same transmitter in one layout, as singleTransmitterRule can,
    // so it is listed once. The list holds weak pointers and does not keep a removed transmitter
    // alive.
    const bool listed = std::any_of(waiting.begin(), waiting.end(), [&](const auto& weak) { return weak.lock() == transmitter; });
    if (!listed)
        waiting.append(transmitter);
}

// Not a plain query: if something is waiting, the layout runs again so that numbers freed in the
// meantime can be taken, and only what still lacks one afterwards counts.
bool DeviceChannels::LacksFreeBundle()
{
    if (m_transmittersWithoutBundle.isEmpty())
        return false;
    m_txFilledOut = false;
    Transmitters();
    // This is the list as rebuilt by the read above, not the one that was checked at the start.
    for (const auto& weak : m_transmittersWithoutBundle) {
        const auto transmitter = weak.lock();
        // A transmitter that carries no channel needs no bundle.
        if (transmitter && m_transmitters.contains(transmitter) && transmitter->Type() != TxType::Unused &&
            transmitter->NumberOfChannels() > 0 && transmitter->Bundle() == 0)
            return true;
    }
    return false;
}

// Unlike the transmitters, the receivers pass through their rule on each read that gets this far,
// so they follow changes of zones and music source without being told.
const DeviceChannels::ReceiverView& DeviceChannels::Receivers()
{
    Device& device = m_device;
    const auto type = device.Type();
    if (type == DeviceTypes::TelephoneInterface) {
        if (Device* card = telephoneSoundcard(device))
            return card->Receivers();
    }
    // Outside a CobraNet system only the CobraNet-Dante bridge receives bundles. The list is
    // emptied whether or not it has receivers, so that reads do not alternate between making
    // receivers and dropping them.
    if ((!isCobranetSystem(device) && type != DeviceTypes::AudioBridgeCobranetDante) || !DeviceTypeCatalogue::InSet(type, DeviceTypeSet::Cobranet)) {
        if (!m_receivers.isEmpty())
            m_receivers.Mutable().Clear();
        return m_receivers.view();
    }
    ReceiverList rx(device, m_receivers.view());
    Rules::applyReceiverRule(device, rx);
    return m_receivers.view();
}

const DeviceChannels::ModuleView& DeviceChannels::DanteModules()
{
    Device& device = m_device;
    const auto type = device.Type();
    auto& modules = m_danteModules.Mutable();
    // Outside a Dante system only the CobraNet-Dante bridge keeps modules; a switcher never has any.
    // Until the system's sound card is known (a load reads the devices first) the modules stay as
    // read, unfitted, so that the first read decides nothing.
    if (type != DeviceTypes::TovekSwitcher && type != DeviceTypes::AudioBridgeCobranetDante && soundcardUnknown(device))
        return m_danteModules.view();
    if (type == DeviceTypes::TovekSwitcher || (!isDanteSystem(device) && type != DeviceTypes::AudioBridgeCobranetDante)) {
        if (!modules.isEmpty())
            modules.Clear();
        return m_danteModules.view();
    }
    // Fitted modules stay as they are until the key is dropped, on a change of type or by
    // RestoreDanteModules, so edits made after the fitting are not undone by the next read.
    if (device.HasCachedValue(kDanteModulesKey))
        return m_danteModules.view();
    Rules::fitModules(device);
    device.SetCachedValue(kDanteModulesKey, true);
    return m_danteModules.view();
}

// Finds the bundle on which the device can be monitored. For a CardAmpFrameB that is the
// transmitter with ID 2; for the other types it is the one with the highest ID that carries no
// music. The result can be 0 when that transmitter has no bundle yet.
std::optional<qint32> DeviceChannels::MonitorBundle()
{
    Device& device = m_device;
    const auto type = device.Type();
    QList<TransmitterPtr> transmitters = device.Transmitters().items();
    if (type == DeviceTypes::CardAmpFrameB) {
        for (const auto& transmitter : transmitters)
            if (transmitter && transmitter->ID() == 2)
                return transmitter->Bundle();
        return std::nullopt;
    }
    if (!isBrantisAmpOrRouter(type) && !isPelkoAmp(type) && !isOneOf(type, {DeviceTypes::AudioOutputA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB}))
        return std::nullopt;
    // Null entries must go first, since the comparison below reads through the pointers. This
    // works on a local list, so the device's own order does not change.
    transmitters.removeAll(nullptr);
    std::stable_sort(transmitters.begin(), transmitters.end(), [](const TransmitterPtr& a, const TransmitterPtr& b) { return a->ID() < b->ID(); });
    // With a BGM transmitter 1 and a LocalOnly transmitter 2 the answer is the bundle of 2. For
    // equal IDs the stable sort lets the later entry win.
    for (auto it = transmitters.rbegin(); it != transmitters.rend(); ++it)
        if ((*it)->Type() != TxType::BGM)
            return (*it)->Bundle();
    return std::nullopt;
}

// Puts the given receivers themselves in the list, not copies, so the caller and the device share
// them afterwards.
void DeviceChannels::RefillReceivers(const QList<ReceiverPtr>& receivers)
{
    auto& list = m_receivers.Mutable();
    list.Clear();
    for (const auto& receiver : receivers)
        list.Append(receiver);
}

// Shares the given modules with the caller and leaves the fitted mark alone; RestoreDanteModules
// sets that mark itself afterwards.
void DeviceChannels::RefillDanteModules(const QList<ModulePtr>& modules)
{
    auto& list = m_danteModules.Mutable();
    list.Clear();
    for (const auto& module : modules)
        list.Append(module);
}

namespace {

/// A module like `source` that `owner` owns; anything but a DanteModule is kept as it is.
DeviceChannels::ModulePtr moduleCopy(Device& owner, const DeviceChannels::ModulePtr& source)
{
    // An entry that cannot be cloned is shared, so a kept state and the live list may hold the
    // same object.
    auto* concrete = dynamic_cast<DanteModule*>(source.get());
    return concrete ? DeviceChannels::ModulePtr(concrete->Clone(&owner)) : source;
}

/// Whether the modules `now` write the records the `kept` ones write, one by one.
bool writeAlike(const QList<DeviceChannels::ModulePtr>& now, const QList<DeviceChannels::ModulePtr>& kept)
{
    if (now.size() != kept.size())
        return false;
    for (qsizetype i = 0; i < now.size(); ++i) {
        auto* mine = dynamic_cast<DanteModule*>(now.at(i).get());
        auto* theirs = dynamic_cast<DanteModule*>(kept.at(i).get());
        // Entries that are not both DanteModules cannot be compared by their records, so they
        // count as alike only if they are the same object.
        if (!mine || !theirs) {
            if (now.at(i) != kept.at(i))
                return false;
            continue;
        }
        // Both modules write into fresh records, so a field that neither of them fills is equal on
        // both sides.
        Model::Devices::SubUnit a;
        Model::Devices::SubUnit b;
        mine->ApplyToModel(a);
        theirs->ApplyToModel(b);
        if (!Model::FieldsEqual(a, b))
            return false;
    }
    return true;
}

} // namespace

// Takes copies, so later edits to the live modules do not reach the kept state. It reads the list
// directly and not through DanteModules(), which could fit the modules before they are kept.
DeviceChannels::KeptModules DeviceChannels::KeepDanteModules()
{
    KeptModules kept;
    for (const auto& module : m_danteModules.items())
        kept.Modules.append(moduleCopy(m_device, module));
    kept.Fitted = m_device.HasCachedValue(kDanteModulesKey);
    return kept;
}

void DeviceChannels::RestoreDanteModules(const KeptModules& kept)
{
    // If nothing differs in what would be written, the live modules stay in place and pointers to
    // them remain good. Otherwise they are replaced by copies of the kept ones, which leaves the
    // kept state fit for another restore.
    if (!writeAlike(m_danteModules.items(), kept.Modules)) {
        QList<ModulePtr> modules;
        for (const auto& module : kept.Modules)
            modules.append(moduleCopy(m_device, module));
        RefillDanteModules(modules);
    }
    // The mark goes back together with the modules: a fitted state is not fitted again, while one
    // kept before fitting is fitted on the next read that calls for it.
    if (kept.Fitted)
        m_device.SetCachedValue(kDanteModulesKey, true);
    else
        m_device.InvalidateCache(kDanteModulesKey);
}

} // namespace ConfigurationObjects::Devices
