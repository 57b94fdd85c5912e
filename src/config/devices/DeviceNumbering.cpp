/*
 * Chooses and keeps the numbers that identify a device in its system: node IDs inside a group,
 * frame numbers, mic numbers, and the handle computed from them. Most are chosen on the first read
 * and then kept, so a plain read can change the device and the root's record of what is taken.
 * Node ID and frame number are held here, while the node ID offset and the mic slots are held by
 * the host. Mic numbers follow a rule table that is searched in order, after the cases that the
 * code decides itself. Frame and mic numbers come from the root, so a device without a parent
 * system gets no new ones.
 */
#include "config/devices/DeviceNumbering.h"

#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IDeviceNumberingHost.h"
#include "core/IMorv.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using A = MicAllocator;

namespace {

constexpr qint32 micSlots = 32;

// An empty type is in no set.
bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

// The capability stays 0 and is not looked at, because a rule with a type is matched by type
// alone.
constexpr MicNumberRule byType(qint32 first, qint32 last, DeviceTypes type, MicAllocator allocator, bool evenWhenBgm = false)
{
    return {first, last, type, 0, allocator, evenWhenBgm};
}

constexpr MicNumberRule byCapability(qint32 first, qint32 last, quint32 capability, MicAllocator allocator, bool evenWhenBgm)
{
    return {first, last, std::nullopt, capability, allocator, evenWhenBgm};
}

// Reached after the rules of the Dante generic device, the Dusko CobraNet frame and the
// background-music inputs of the card frames, which the code applies first.
constexpr std::array micNumberRules{
    // Input 1.
    byType(1, 1, DeviceTypes::LIR, A::Virtual, true),
    byType(1, 1, DeviceTypes::TelephoneInterface, A::Virtual),
    byType(1, 1, DeviceTypes::LogicRelayA, A::Virtual, true),
    byType(1, 1, DeviceTypes::GenericCobraNetAudioSource, A::Virtual),
    byType(1, 1, DeviceTypes::LogicInputA, A::Virtual, true),
    byType(1, 1, DeviceTypes::GenericDanteDevice, A::Virtual),
    byType(1, 1, DeviceTypes::CardAmpFrame, A::Virtual, true),
    byType(1, 1, DeviceTypes::DuskoDante, A::Virtual, true),
    byType(1, 1, DeviceTypes::CardAmpFrameB, A::Virtual, true),
    byType(1, 1, DeviceTypes::Annuncicom100, A::VirtualWithoutZones),
    byType(1, 1, DeviceTypes::AudioInputA, A::ZeroForBgmElseReal, true),
    byType(1, 1, DeviceTypes::TouchStationM61, A::Real, true),
    byType(1, 1, DeviceTypes::NomraTouchStation, A::Real, true),
    byType(1, 1, DeviceTypes::StationM36Cobranet, A::Real, true),
    byType(1, 1, DeviceTypes::StationM36Dante, A::Real, true),
    byType(1, 1, DeviceTypes::ExtM920, A::Real),
    byType(1, 1, DeviceTypes::ExtBrantisSource, A::Real),
    byType(1, 1, DeviceTypes::AudioIoDante, A::Real),
    byCapability(1, 1, Capability::LogicDevice, A::Real, true),
    byCapability(1, 1, Capability::DigitalMicStation, A::Real, false),
    // Input 2.
    byType(2, 2, DeviceTypes::AudioInputA, A::Real),
    byType(2, 2, DeviceTypes::TouchStationM61, A::Real),
    byType(2, 2, DeviceTypes::GenericDanteDevice, A::Virtual),
    byType(2, 2, DeviceTypes::NomraTouchStation, A::Real),
    byType(2, 2, DeviceTypes::CardAmpFrame, A::Virtual, true),
    byType(2, 2, DeviceTypes::DuskoDante, A::Virtual, true),
    byType(2, 2, DeviceTypes::AudioIoDante, A::Real),
    byType(2, 2, DeviceTypes::AudioIoRelay, A::Real),
    byType(2, 2, DeviceTypes::DuskoCobranet, A::Real, true),
    byType(2, 2, DeviceTypes::StationM36Cobranet, A::Real),
    byType(2, 2, DeviceTypes::StationM36Dante, A::Real),
    // Input 3.
    byType(3, 3, DeviceTypes::AudioIoRelay, A::Real),
    byType(3, 3, DeviceTypes::DuskoCobranet, A::Real, true),
    byType(3, 3, DeviceTypes::CardAmpFrame, A::Virtual, true),
    byType(3, 3, DeviceTypes::DuskoDante, A::Virtual, true),
    // Input 4.
    byType(4, 4, DeviceTypes::DuskoCobranet, A::Real, true),
    byType(4, 4, DeviceTypes::CardAmpFrame, A::VirtualOrZero, true),
    byType(4, 4, DeviceTypes::DuskoDante, A::VirtualOrZero, true),
    // Inputs 5 to 12.
    byType(5, 12, DeviceTypes::CardAmpFrame, A::VirtualOrZero, true),
};

/// The inputs the rules number: none beyond the last.
constexpr qint32 lastRuledIndex = [] {
    // The last row of the table reaches input 12, so this gives 12. A new row with a higher last
    // input extends the index below by itself.
    qint32 last = 0;
    for (const auto& rule : micNumberRules)
        last = std::max(last, rule.LastIndex);
    return last;
}();

/// For each input up to the last the rules number, the first rule and one past the last rule
/// that cover it: a search walks only those, in the table's order.
struct RuleSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};
// Element 0 stays unused so that an input number can index the array directly. Counting rows from
// 0, input 4 has rows 35 to 37 and gets the span 35 to 38, and input 7 gets 38 to 39.
constexpr std::array<RuleSpan, std::size_t(lastRuledIndex) + 1> rulesByIndex = [] {
    std::array<RuleSpan, std::size_t(lastRuledIndex) + 1> spans{};
    for (qint32 index = 1; index <= lastRuledIndex; ++index) {
        bool found = false;
        for (std::size_t i = 0; i < micNumberRules.size(); ++i) {
            // A span runs from the first to the last covering row and may enclose rows of other
            // inputs if the table is not sorted by input. That is why the search checks the range
            // again.
            if (index < micNumberRules[i].FirstIndex || index > micNumberRules[i].LastIndex)
                continue;
            if (!found)
                spans[std::size_t(index)].Begin = i;
            found = true;
            spans[std::size_t(index)].End = i + 1;
        }
    }
    return spans;
}();

// Wider than the amplifier class of the handles: the two card frames take a frame number here, but
// HandleClassOf does not count them as amplifier frames.
bool isAmpFrame(std::optional<DeviceTypes> type)
{
    return isOneOf(type, {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput, DeviceTypes::BrantisTransitFrame,
                          DeviceTypes::BrantisAmpFrameMonPointsA, DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB});
}

bool isGroup(std::optional<DeviceTypes> type) { return isOneOf(type, {DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup}); }

/// The root counts a number it hands out as taken from then on; only the devices it lists take
/// numbers, so when a device it does not list (a default device, a copy, one not added yet) got
/// one, the root counts again.
const std::optional<qint32>& handedOut(Interfaces::IDevice& device, IMorv& root, qint32 storedId, const std::optional<qint32>& number)
{
    // 0 stands for no number, so nothing has been taken that the root would need to count again.
    if (!number || *number == 0)
        return number;
    const auto listed = storedId > 0 ? root.DeviceByID(storedId) : nullptr;
    // Compares objects, not IDs: a copy that carries the ID of a listed device finds that device,
    // not itself, and makes the root count again.
    if (listed.get() != static_cast<Interfaces::IDevice*>(&device))
        root.InvalidateInputs();
    return number;
}

} // namespace

DeviceNumbering::DeviceNumbering(Interfaces::IDevice& device, Interfaces::IDeviceNumberingHost& host) : m_device(device), m_host(host) {}

std::span<const MicNumberRule> DeviceNumbering::MicNumberRules() { return micNumberRules; }

const MicNumberRule* DeviceNumbering::FindMicNumberRule(std::optional<DeviceTypes> type, qint32 index)
{
    if (index < 1 || index > lastRuledIndex)
        return nullptr;
    const RuleSpan span = rulesByIndex[std::size_t(index)];
    for (std::size_t i = span.Begin; i < span.End; ++i) {
        const MicNumberRule& rule = micNumberRules[i];
        if (index < rule.FirstIndex || index > rule.LastIndex)
            continue;
        // The first match wins. For input 1 the capability rows stand last, so a type with its own
        // row keeps that row's allocator even if it also has the capability. Moving those rows up
        // would change its numbers.
        const bool matches = rule.Type ? type == rule.Type : DeviceTypeCatalogue::Has(type, rule.Capability);
        if (matches)
            return &rule;
    }
    return nullptr;
}

qint32 DeviceNumbering::MicInputCount(std::optional<DeviceTypes> type)
{
    if (type == DeviceTypes::GenericDanteDevice)
        return 32;
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return 12;
    if (type == DeviceTypes::DuskoDante)
        return 4;
    if (isOneOf(type, {DeviceTypes::AudioIoDante, DeviceTypes::AudioIoRelay, DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante}))
        return 2;
    return 1;
}

// ---- Node IDs ----

std::optional<qint32> DeviceNumbering::NodeIDOffset()
{
    if (!isGroup(m_device.Type()))
        return std::nullopt;
    if (!m_host.NodeIDOffsetStore()) {
        m_host.NodeIDOffsetStore() = NextNodeIDOffset();
        // Entered at once, because the root reads each device only once. The search just made may
        // already have passed this group while it had no offset, and the next group would then be
        // given the same one.
        if (auto* inUse = m_device.ParentSystem() ? m_device.ParentSystem()->NodeIDOffsetsInUse() : nullptr; inUse && m_host.NodeIDOffsetStore())
            inUse->Numbers.insert(*m_host.NodeIDOffsetStore());
    }
    return m_host.NodeIDOffsetStore();
}

std::optional<qint32> DeviceNumbering::NextNodeIDOffset()
{
    if (!isGroup(m_device.Type()))
        return std::nullopt;
    // Offsets are counted in 64 bits so that stepping past the 32-bit range is noticed at the end
    // instead of wrapping.
    QSet<qint64> walked;
    const QSet<qint64>* taken = &walked;
    qint64 offset = 0;
    IMorv::DeviceNumbersInUse* kept = nullptr;
    if (IMorv* root = m_device.ParentSystem()) {
        const auto holds = [](const std::shared_ptr<Interfaces::IDevice>& other, QSet<qint64>& into) {
            if (auto* real = dynamic_cast<Interfaces::IDeviceNumberingHost*>(other.get()); real && real->NodeIDOffsetStore())
                into.insert(*real->NodeIDOffsetStore());
        };
        // Every group of a load asks: the root keeps the offsets in use, and only the devices
        // appended since the last question are read.
        const auto& devices = root->DeviceList();
        if (auto* inUse = root->NodeIDOffsetsInUse()) {
            for (; inUse->Indexed < devices.size(); ++inUse->Indexed)
                holds(devices.at(inUse->Indexed), inUse->Numbers);
            taken = &inUse->Numbers;
            // The offsets below the last one found are all taken still: each group of a load
            // does not step over those of the groups before it again.
            offset = inUse->SearchFrom;
            kept = inUse;
        } else {
            for (const auto& other : devices)
                holds(other, walked);
        }
    }
    // Each group gets a block of 256 node IDs: with 0 and 256 taken, the next offset is 512.
    while (taken->contains(offset))
        offset += 256;
    // This is the offset found, not the one after it. It stays free until NodeIDOffset stores it,
    // so asking twice before that gives the same answer.
    if (kept)
        kept->SearchFrom = offset;
    if (offset > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(offset);
}

std::optional<qint32> DeviceNumbering::NextNodeID()
{
    if (!isGroup(m_device.Type()))
        return std::nullopt;
    QSet<qint64> taken;
    // The members' stored numbers are read, not NodeID(), which would ask the group for a number
    // again for each member that has none and so come back here.
    for (const auto& member : m_device.DeviceList()) {
        if (auto* real = dynamic_cast<Interfaces::IDeviceNumberingHost*>(member.get()); real && real->Numbering().StoredNodeID())
            taken.insert(*real->Numbering().StoredNodeID());
    }
    // Takes the lowest free number above the offset, so gaps are filled: with offset 256 and
    // members at 257 and 259 the result is 258. Without an offset the search starts at 1.
    qint64 candidate = qint64(NodeIDOffset().value_or(0)) + 1;
    while (taken.contains(candidate))
        ++candidate;
    if (candidate > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(candidate);
}

std::optional<qint32> DeviceNumbering::NodeID()
{
    const auto type = m_device.Type();
    // This type keeps whatever was set, even nothing; no number is chosen for it and no owner is
    // needed.
    if (type == DeviceTypes::ExtM920)
        return m_nodeID;
    if (!isOneOf(type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker}))
        return std::nullopt;
    const auto owner = m_device.OwnerDevice();
    if (!owner)
        return std::nullopt;
    const auto offset = owner->NodeIDOffset();
    // A number below the owner's offset belongs to another block and is replaced: a device with 5
    // that joins a group at 512, with no other members numbered, gets 513. Going through SetNodeID
    // makes the choice a reported change and has the owner's zones rebuilt.
    if (!m_nodeID || (offset && *m_nodeID < *offset))
        SetNodeID(owner->NextNodeID());
    return m_nodeID;
}

void DeviceNumbering::SetNodeID(const std::optional<qint32>& value)
{
    if (m_nodeID == value)
        return;
    // Stored before the zones are invalidated, so whatever reads them next sees the new number.
    m_nodeID = value;
    // The group's zones carry its members' node IDs.
    if (const auto owner = m_device.OwnerDevice(); owner && dynamic_cast<Interfaces::IDeviceNumberingHost*>(owner.get()))
        owner->InvalidateZones();
    m_device.TrackPropertyChanged(true, Interfaces::IDevice::NodeIDProperty);
}

// ---- Frame numbers ----

std::optional<qint32> DeviceNumbering::FrameNumber()
{
    const auto type = m_device.Type();
    const bool bridge = m_device.IsBrantisBridgeDevice();
    if (!bridge && !isAmpFrame(type))
        return std::nullopt;
    if (!m_frameNumber) {
        IMorv* root = m_device.ParentSystem();
        if (!root)
            return std::nullopt;
        // 0 while the root searches: a search that reads this frame meanwhile starts no second one.
        m_frameNumber = 0;
        const qint32 id = m_device.ID();
        // Written straight to the member: a first number raises no change notice and resets no
        // transmitter bundles, unlike SetFrameNumber. If the root finds none, the member is empty
        // again and the next read repeats the search.
        m_frameNumber = bridge ? root->NextBrantisBridgeFrameNumber(id) : root->NextBrantisAmpFrameNumber(id);
        handedOut(m_device, *root, id, m_frameNumber);
    }
    return m_frameNumber;
}

void DeviceNumbering::SetFrameNumber(const std::optional<qint32>& value)
{
    if (m_frameNumber == value)
        return;
    // Has to be read before the assignment. A device that had no frame number keeps its
    // transmitters' bundles, for instance when a stored number is set for the first time; only a
    // later change resets them.
    const bool renumbered = m_frameNumber.has_value();
    m_frameNumber = value;
    m_device.TrackPropertyChanged(false, Interfaces::IDevice::DisplayStringProperty);
    m_device.TrackPropertyChanged(true, Interfaces::IDevice::FrameNumberProperty);
    m_device.TrackPropertyChanged(false, Interfaces::IDevice::DeviceHandleProperty);
    m_device.TrackPropertyChanged(false, Interfaces::IDevice::ExtraInfoProperty);
    if (!renumbered)
        return;
    // The bundles are built from the frame number: they are chosen again on the next read.
    if (auto* owner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(&m_device)) {
        for (const auto& transmitter : owner->RawTransmitters()) {
            if (transmitter)
                transmitter->SetBundle(0);
        }
    }
    m_device.TrackPropertyChanged(false, Interfaces::ICobranetTransmitterOwner::TransmittersProperty);
}

// ---- Device handle ----

HandleClass DeviceNumbering::HandleClassOf(Interfaces::IDevice& device)
{
    // The mic station test comes first, so a device that is a station and also fits a later test
    // gets the handle built from its mic number.
    const auto type = device.Type();
    if (device.IsDigitalMicStation())
        return HandleClass::MicStation;
    if (isOneOf(type, {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput, DeviceTypes::BrantisTransitFrame,
                       DeviceTypes::BrantisAmpFrameMonPointsA}))
        return HandleClass::AmpFrame;
    if (device.IsBrantisBridgeDevice())
        return HandleClass::BridgeFrame;
    return HandleClass::None;
}

std::optional<quint16> DeviceNumbering::Handle(HandleClass kind, Types::CalderixNumberingScheme scheme, qint64 system,
                                               std::optional<qint64> frame, std::optional<qint64> mic)
{
    // Each system has 512 handles per class; with 32 groups the systems 17 to 32 take the upper
    // half of the blocks of systems 1 to 16.
    const bool upperHalf = scheme == Types::CalderixNumberingScheme::sm32Group && system > 16;
    qint64 handle = 0;
    switch (kind) {
    case HandleClass::None:
        return std::nullopt;
    case HandleClass::MicStation:
        if (!mic)
            return std::nullopt;
        // System 1 with mic 5 gives 512 + 7680 + 5 = 8197. With 32 groups, system 17 gives 8704 -
        // 256 + 5 = 8453, which is 256 above the handle of the same mic in system 1.
        handle = 512 * system + (upperHalf ? -256 : 7680) + *mic;
        break;
    case HandleClass::AmpFrame:
        if (!frame)
            return std::nullopt;
        // Frames count from 1 and lie 8 handles apart: system 1 has frame 1 at 16384 and frame 3
        // at 16400. With 32 groups, frame 1 of system 17 is at 16640, so half a block holds 32
        // frames.
        handle = 512 * system + (upperHalf ? 7936 : 15872) + 8 * (*frame - 1);
        break;
    case HandleClass::BridgeFrame:
        if (!frame)
            return std::nullopt;
        // The same layout, 8192 higher: frame 1 of system 1 is at 24576.
        handle = 512 * system + (upperHalf ? 16128 : 24064) + 8 * (*frame - 1);
        break;
    }
    // Only the low 16 bits are kept, so a result above 65535 wraps: 75264 becomes 9728.
    return quint16(quint64(handle) & 0xFFFFu);
}

std::optional<quint16> DeviceNumbering::DeviceHandle()
{
    const HandleClass kind = HandleClassOf(m_device);
    if (kind == HandleClass::None)
        return std::nullopt;
    IMorv* root = m_device.ParentSystem();
    const auto scheme = root ? root->NumberingScheme() : Types::CalderixNumberingScheme::sm32Group;
    std::optional<qint64> frame;
    std::optional<qint64> mic;
    // Asking the device for its mic or frame number may allocate one, so reading the handle can do
    // so too. If none is to be had, the optional stays empty and so does the handle.
    if (kind == HandleClass::MicStation) {
        if (const auto number = m_device.MicNumber())
            mic = *number;
    } else if (const auto number = m_device.FrameNumber()) {
        frame = *number;
    }
    return Handle(kind, scheme, m_device.SystemNumber(), frame, mic);
}

// ---- Mic numbers ----

std::optional<qint32> DeviceNumbering::GetMicNumber(qint32 index)
{
    // Inputs beyond the 32 slots (a Dante device with more transmitters) have no number.
    if (index < 1 || index > micSlots)
        return std::nullopt;
    auto& slot = m_host.MicNumberStore(index);
    // A stored 0 counts as decided: it is returned as it is and not allocated again.
    if (slot)
        return slot;
    return allocate(index);
}

std::optional<qint32> DeviceNumbering::allocate(qint32 index)
{
    // A reference into the host's store, so assigning to it below is what keeps the number for
    // later reads.
    auto& slot = m_host.MicNumberStore(index);
    IMorv* root = m_device.ParentSystem();
    if (!root)
        return std::nullopt;
    const auto type = m_device.Type();
    // An input that no rule of its type numbers stays without a number, whatever the device's
    // music role: most of a device's 32 slots are such inputs, and a save reads every one.
    const bool ruledByType = type == DeviceTypes::DuskoCobranet || type == DeviceTypes::GenericDanteDevice
        || (index > 1 && isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::CardAmpFrameB}));
    // The table is asked before the music role, so an input without a rule leaves early. The types
    // decided in code skip this, since their own tests come first, and those that need the table
    // look it up further down.
    const MicNumberRule* ruled = ruledByType ? nullptr : FindMicNumberRule(type, index);
    if (!ruledByType && !ruled)
        return std::nullopt;
    const bool bgm = m_host.NumberingSeesBgmSource();
    // The slot is filled before handedOut runs, so a root told to count again does so with the
    // number already stored. If the root has none to give, the slot stays empty and the next read
    // asks again.
    const auto real = [&] { return handedOut(m_device, *root, m_host.StoredID(), slot = root->NextMicNumber()); };
    const auto virtualNumber = [&] { return handedOut(m_device, *root, m_host.StoredID(), slot = root->NextVirtualMicNumber()); };

    // Has to stand before the channel test for this type, which would leave input 1 without a
    // number whenever music is on and the device has at least one channel.
    if (type == DeviceTypes::DuskoCobranet && index == 1 && bgm)
        return real();
    if (type == DeviceTypes::GenericDanteDevice) {
        const auto inputs = m_host.NumberingAnalogInputs();
        // With 8 analog inputs, input 9 and up get nothing; if the count is unknown, all 32 slots
        // can be numbered. A music source leaves every input without a number.
        if (bgm || (inputs && index > *inputs))
            return std::nullopt;
        return virtualNumber();
    }
    // Here the role of the single input decides. Input 1 is left out and follows the device's
    // music role through its rule.
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante, DeviceTypes::CardAmpFrameB}) && index > 1
        && m_host.NumberingInputIsBgm(index))
        return std::nullopt;
    if (type == DeviceTypes::DuskoCobranet) {
        const auto channels = m_device.NumChannels();
        // With music on and 2 channels, input 1 has had its number above, input 2 gets none,
        // inputs 3 and 4 get real ones, and the inputs from 5 on get none. Without music, inputs 1
        // to 4 are all numbered.
        if (bgm && channels && index <= *channels)
            return std::nullopt;
        if (index <= 4)
            return real();
        return std::nullopt;
    }

    const MicNumberRule* rule = ruledByType ? FindMicNumberRule(type, index) : ruled;
    // A music source is numbered only by rows that allow it: an AudioInputA gets its 0 on input 1,
    // but input 2 stays without a number.
    if (!rule || (bgm && !rule->EvenWhenBgm))
        return std::nullopt;
    switch (rule->Allocator) {
    case A::Real:
        return real();
    case A::Virtual:
        return virtualNumber();
    case A::VirtualOrZero:
        // When the root has no virtual number left, 0 is stored and the input counts as decided.
        // Under the plain virtual rule the slot would stay empty and each read would search again.
        return handedOut(m_device, *root, m_host.StoredID(), slot = root->NextVirtualMicNumber().value_or(0));
    case A::ZeroForBgmElseReal:
        // Stores 0 instead of leaving the slot empty, so a later read returns 0 even if the device
        // is no longer a music source by then.
        if (bgm)
            return slot = 0;
        return real();
    case A::VirtualWithoutZones:
        // The stored zone numbers: reading Start would choose some.
        if (m_host.HasStoredStart())
            return std::nullopt;
        return virtualNumber();
    }
    return std::nullopt;
}

bool DeviceNumbering::HasMicNumber(qint32 number)
{
    // Inputs n down to 1: the last of them is input n, which has a slot (input n + 1 may not).
    for (qint32 index = std::min(MicInputCount(m_device.Type()), micSlots); index >= 1; --index) {
        // This is a read that may allocate: each input passed on the way gets its number if it had
        // none. The search stops at the first match, so the inputs below it are left as they were.
        if (GetMicNumber(index) == number)
            return true;
    }
    return false;
}

} // namespace ConfigurationObjects::Devices
