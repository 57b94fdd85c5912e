/*
 * Answers questions about device types from one table that is built and checked at compile time.
 * Find turns a type into its row, and Has, InSet, both Carries overloads and CategoryText read
 * that row's bit masks instead of listing types again, apart from the carriers whose types are
 * spelled out. TypesIn walks the table the other way, from a set to its types. OfferedWith matches
 * a sound card against a row's sets, and CategoryText asks it before it picks a heading. The table
 * is constant, so there is no set-up call and no order of calls to keep.
 */
#include "config/devices/DeviceTypeCatalogue.h"

#include "strings/ApplicationStrings.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace ConfigurationObjects::Devices {

namespace {

using Types::DeviceTypes;
using Types::SoundcardTypes;
using Category = DeviceCategoryKind;
using Rule = LogicInputRule;

// Shorthands for the sets column. They are bits and are joined with |, so the I | C of Barionet50
// is 1 | 2 = 3 and puts that type in two sets at once.
constexpr quint8 I = DeviceTypeSet::IPOnly;
constexpr quint8 C = DeviceTypeSet::Cobranet;
constexpr quint8 D = DeviceTypeSet::Dante;
constexpr quint8 S = DeviceTypeSet::SingleDanteModule;

// Shorthands for the capabilities column, which needs 32 bits because the highest capability is
// bit 14. CardAmpFrame's LOG | AMP | INL is 2 + 2048 + 4096 = 6146.
constexpr quint32 DMS = Capability::DigitalMicStation;
constexpr quint32 LOG = Capability::LogicDevice;
constexpr quint32 BRG = Capability::BrantisBridgeDevice;
constexpr quint32 PAU = Capability::BrantisPowerAmpUnit;
constexpr quint32 DSP = Capability::BrantisDsp;
constexpr quint32 PEL = Capability::PelkoAmp;
constexpr quint32 CRV = Capability::CrovelDerivative;
constexpr quint32 IPS = Capability::IpSpeaker;
constexpr quint32 WEM = Capability::WEMBOSpeaker;
constexpr quint32 DSY = Capability::Display;
constexpr quint32 BKP = Capability::BackupDevice;
constexpr quint32 AMP = Capability::AmpSlots;
constexpr quint32 INL = Capability::InputLevels;
constexpr quint32 PHA = Capability::PhantomPower;
constexpr quint32 GRP = Capability::CannotBeDisabled;

// Shorthands for the last column, the settings a type carries; StationM33's MDL | PAL | OUT is 1 +
// 2 + 4 = 7. Sets, capabilities and settings are all plain integers, so it is the argument
// position in row() that gives a mask its meaning.
constexpr quint8 MDL = GatedSetting::Model;
constexpr quint8 PAL = GatedSetting::PalloTypes;
constexpr quint8 OUT = GatedSetting::IsOutputDevice;
constexpr quint8 EXP = GatedSetting::HasExpansion;
constexpr quint8 HOR = GatedSetting::IsHorizontal;
constexpr quint8 WTY = GatedSetting::WEMBOType;

// type, category, sets, capabilities, logic inputs, gated settings
constexpr DeviceTypeInfo row(DeviceTypes type, Category category, quint8 sets = 0, quint32 capabilities = 0,
                             Rule logic = Rule::None, qint8 logicCount = 0, quint8 gated = 0)
{
    // The braces fill DeviceTypeInfo by position, so this order must follow the order of the
    // struct's fields. The defaults in the signature let a row stop at its last column that isn't
    // empty.
    return {type, category, sets, capabilities, logic, logicCount, gated};
}

// The array takes its length from the rows. A new row goes where its enumeration value falls, not
// at the end, because Find's binary search needs sorted rows. A row with Category::None still
// counts for its sets and capabilities: LIR is in the IP-only set and has 8 logic inputs, yet
// CategoryText gives it no heading.
constexpr std::array catalogue{
    row(DeviceTypes::Unknown, Category::None),
    row(DeviceTypes::StationM33, Category::CobraNetMicStations, C, DMS, Rule::None, 0, MDL | PAL | OUT),
    row(DeviceTypes::BrantisLogicIo, Category::LogicRelayDevices, I, LOG | BRG, Rule::SharedWithRelayZones, 32),
    row(DeviceTypes::Barionet50, Category::ThirdPartyDevices, I | C, LOG, Rule::Fixed, 4),
    row(DeviceTypes::LIR, Category::None, I, LOG, Rule::Fixed, 8),
    row(DeviceTypes::SignGroup, Category::SpeakerAndDisplayEndpoints, I, GRP),
    row(DeviceTypes::BroadcastGroup, Category::None, I, GRP),
    row(DeviceTypes::BrantisAmpFrame, Category::CobraNetAmplifiersOptions, C, PAU | AMP),
    row(DeviceTypes::BrantisZoneOutput, Category::CobraNetAmplifiersOptions, C, PAU),
    row(DeviceTypes::BrantisTransitFrame, Category::None, C, PAU | AMP),
    row(DeviceTypes::PCI_1, Category::None, C, INL),
    row(DeviceTypes::USB_1, Category::None, D | S, INL),
    row(DeviceTypes::MSG, Category::None),
    row(DeviceTypes::StationM19, Category::CobraNetMicStations, C, DMS),
    row(DeviceTypes::BrantisNoiseLogicRelay, Category::LogicRelayDevices, I, LOG | BRG, Rule::Fixed, 16),
    row(DeviceTypes::BrantisRelayB, Category::LogicRelayDevices, I, BRG),
    row(DeviceTypes::BrantisRelayC, Category::LogicRelayDevices, I, BRG),
    row(DeviceTypes::BrantisNoiseFrame, Category::CobraNetAmplifiersOptions, C, BRG),
    row(DeviceTypes::AudioOutputA, Category::CobraNetLineLevelAudioDevices, C, CRV),
    row(DeviceTypes::AudioInputA, Category::CobraNetLineLevelAudioDevices, C),
    row(DeviceTypes::Annuncicom100, Category::ThirdPartyDevices, I),
    row(DeviceTypes::ExtM920, Category::ControllersSubsystems, I),
    row(DeviceTypes::ExtBrantisZone, Category::CobraNetAmplifiersOptions, C),
    row(DeviceTypes::ExtBrantisSource, Category::CobraNetAmplifiersOptions, C),
    row(DeviceTypes::Display, Category::None, I, DSY),
    row(DeviceTypes::BrantisMonitorFrame, Category::None, C),
    row(DeviceTypes::PelkoAmpA, Category::CobraNetAmplifiersOptions, C, PEL),
    row(DeviceTypes::TelephoneInterface, Category::None, I, DMS),
    row(DeviceTypes::AudioInputB, Category::None, C),
    row(DeviceTypes::AudioBridgeCobranet, Category::ControllersSubsystems, C),
    row(DeviceTypes::LogicRelayA, Category::LogicRelayDevices, I, LOG, Rule::Fixed, 2),
    row(DeviceTypes::GenericCobraNetAudioSource, Category::ThirdPartyDevices, C),
    row(DeviceTypes::ExternalSupervisedDevice, Category::ThirdPartyDevices, I),
    row(DeviceTypes::LogicInputA, Category::LogicRelayDevices, I, LOG, Rule::DoubledByExpansion, 16, EXP),
    row(DeviceTypes::NetAmpA, Category::CobraNetAmplifiersOptions, C, CRV),
    row(DeviceTypes::NetAmpB, Category::CobraNetAmplifiersOptions, C, CRV),
    row(DeviceTypes::BackupPelkoAmpA, Category::CobraNetAmplifiersOptions, C, PEL | BKP),
    row(DeviceTypes::TovekSwitcher, Category::AmplifiersOptionsBySoundcard, C | D),
    row(DeviceTypes::BrantisRouterA, Category::CobraNetLineLevelAudioDevices, C, BRG | DSP),
    row(DeviceTypes::BrantisRouterB, Category::CobraNetLineLevelAudioDevices, C, BRG | DSP),
    row(DeviceTypes::BrantisRouterC, Category::CobraNetLineLevelAudioDevices, C, BRG | DSP),
    row(DeviceTypes::BrantisRouterD, Category::CobraNetLineLevelAudioDevices, C, BRG | DSP),
    row(DeviceTypes::TEBRO, Category::None, C),
    row(DeviceTypes::YAVIK, Category::None, C),
    row(DeviceTypes::QivIPSpeaker, Category::None, I, IPS, Rule::None, 0, MDL),
    row(DeviceTypes::TouchStationM61, Category::CobraNetMicStations, C, DMS, Rule::None, 0, OUT),
    row(DeviceTypes::CobraNetGroup, Category::SpeakerAndDisplayEndpoints, C, GRP),
    row(DeviceTypes::IPEndpointGroup, Category::SpeakerAndDisplayEndpoints, I, GRP),
    row(DeviceTypes::InternalAudioDevice, Category::None, I, INL),
    row(DeviceTypes::AudioBridgeCobranetDante, Category::ControllersSubsystems, C | D),
    row(DeviceTypes::GenericDanteDevice, Category::ThirdPartyDevices, D | S),
    row(DeviceTypes::NomraTouchStation, Category::DanteMicStations, D, DMS, Rule::None, 0, OUT),
    row(DeviceTypes::NomraButtonStation, Category::DanteMicStations, D | S, DMS),
    row(DeviceTypes::NomraPttStation, Category::DanteMicStations, D | S, DMS),
    row(DeviceTypes::PelkoAmpB, Category::DanteAmplifiersOptions, D, PEL),
    row(DeviceTypes::BackupPelkoAmpB, Category::DanteAmplifiersOptions, D, PEL | BKP),
    row(DeviceTypes::CardAmpFrame, Category::DanteAmplifiersOptions, D, LOG | AMP | INL, Rule::Fixed, 4),
    row(DeviceTypes::DuskoDante, Category::DanteAmplifiersOptions, D, LOG | INL, Rule::Fixed, 8),
    row(DeviceTypes::NetAmpADante, Category::DanteAmplifiersOptions, D | S),
    row(DeviceTypes::NetAmpBDante, Category::DanteAmplifiersOptions, D | S),
    row(DeviceTypes::AudioIoDante, Category::DanteAmplifiersOptions, D | S),
    row(DeviceTypes::AudioIoRelay, Category::CobraNetLineLevelAudioDevices, C, LOG | INL | PHA, Rule::Fixed, 4),
    row(DeviceTypes::QuilloBaseStation, Category::None),
    row(DeviceTypes::QuilloButton, Category::None),
    row(DeviceTypes::QuilloRepeater, Category::None),
    row(DeviceTypes::AudioBridgeDante, Category::ControllersSubsystems, D),
    row(DeviceTypes::BrantisAmpFrameMonPointsA, Category::CobraNetAmplifiersOptions, C, PAU | AMP),
    row(DeviceTypes::CardAmpFrameB, Category::CobraNetAmplifiersOptions, C, LOG | AMP | INL, Rule::Fixed, 4),
    row(DeviceTypes::NetSpeaker, Category::None, I, IPS, Rule::None, 0, MDL),
    row(DeviceTypes::ZoneMixerA, Category::None),
    row(DeviceTypes::ZoneMixerB, Category::None),
    row(DeviceTypes::DuskoCobranet, Category::CobraNetAmplifiersOptions, C, LOG | INL, Rule::Fixed, 8),
    row(DeviceTypes::StationM36Cobranet, Category::CobraNetMicStations, C, DMS, Rule::None, 0, HOR | OUT),
    row(DeviceTypes::StationM36Dante, Category::DanteMicStations, D, DMS, Rule::None, 0, HOR | OUT),
    row(DeviceTypes::Glimsy, Category::AudioVisualDevices, I | C | D),
    row(DeviceTypes::WEMBO, Category::SpeakerAndDisplayEndpoints, D, WEM, Rule::None, 0, WTY),
    row(DeviceTypes::StationM26, Category::DanteMicStations, D, DMS),
};

// The count is written by hand, so a member added to DeviceTypes needs its row and a higher number
// here in the same change.
static_assert(catalogue.size() == 77, "one row per member of DeviceTypes");
// std::lower_bound in Find gives meaningful answers only on sorted rows, so a row in the wrong
// place stops the build.
static_assert(std::is_sorted(catalogue.begin(), catalogue.end(),
                             [](const DeviceTypeInfo& a, const DeviceTypeInfo& b) { return a.Type < b.Type; }),
              "rows in value order, each member once");
// std::is_sorted accepts equal neighbours, so a repeated type needs a check of its own. Comparing
// neighbours is enough, since sorting puts equal types side by side.
static_assert(std::adjacent_find(catalogue.begin(), catalogue.end(),
                                 [](const DeviceTypeInfo& a, const DeviceTypeInfo& b) { return a.Type == b.Type; }) ==
                  catalogue.end(),
              "each member once");

/// The members numbered from 0 up to one past the last of them below this bound are found by their
/// value; the few above it by a search.
constexpr qint32 denseTypes = 128;

/// The row of each member below `denseTypes` by its value, -1 for a value no member has: the
/// catalogue is asked for a device's type at nearly every read of a device.
constexpr std::array<qint16, denseTypes> rowByValue = [] {
    // The braces set every entry to 0, which is a real row index, so the fill with -1 has to come
    // before the loop. Without it a value that has no member would be answered with the first row.
    std::array<qint16, denseTypes> rows{};
    rows.fill(-1);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto value = static_cast<qint32>(catalogue[i].Type);
        // Values outside 0 to 127 have no slot here and would index past the array; Find looks for
        // those with its search.
        if (value >= 0 && value < denseTypes)
            rows[std::size_t(value)] = qint16(i);
    }
    return rows;
}();

// Asks for the text on each call and stores none of it. CategoryText turns Category::None away
// before it calls, so the empty string at the end is a fallback for a category with no text.
QString headingText(Category category, SoundcardTypes soundcard)
{
    using Strings = Types::ApplicationStrings;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new category that has no heading yet.
    switch (category) {
    case Category::None:
        break;
    case Category::ControllersSubsystems:
        return Strings::ControllersSubsystems();
    case Category::CobraNetMicStations:
        return Strings::CobraNetMicStations();
    case Category::DanteMicStations:
        return Strings::DanteMicStations();
    case Category::CobraNetAmplifiersOptions:
        return Strings::CobraNetAmplifiersOptions();
    case Category::DanteAmplifiersOptions:
        return Strings::DanteAmplifiersOptions();
    case Category::SpeakerAndDisplayEndpoints:
        return Strings::SpeakerAndDisplayEndpoints();
    case Category::CobraNetLineLevelAudioDevices:
        return Strings::CobranetLineLevelAudioDevices();
    case Category::LogicRelayDevices:
        return Strings::LogicRelayDevices();
    case Category::ThirdPartyDevices:
        return Strings::ThirdPartyDevices();
    case Category::AudioVisualDevices:
        return Strings::AudioVisualDevices();
    // TovekSwitcher is the row that uses this category. Its sets are C | D = 6, which lacks the
    // IP-only bit, so with no sound card OfferedWith refuses it before the heading is chosen.
    case Category::AmplifiersOptionsBySoundcard:
        return DeviceTypeCatalogue::IsDanteSoundcard(soundcard) ? Strings::DanteAmplifiersOptions()
                                                                 : Strings::CobraNetAmplifiersOptions();
    }
    return QString();
}

} // namespace

// The span views static storage, so it stays valid for the whole run of the program.
std::span<const DeviceTypeInfo> DeviceTypeCatalogue::Rows() { return catalogue; }

// Small values take one array access and the rest a binary search; both give a pointer into the
// static table, which callers may keep and must not delete.
const DeviceTypeInfo* DeviceTypeCatalogue::Find(std::optional<Types::DeviceTypes> type)
{
    if (!type)
        return nullptr;
    // The range test comes before the index. A negative value fails it too and goes on to the
    // search, where it matches no row unless a member has that value.
    if (const auto value = static_cast<qint32>(*type); value >= 0 && value < denseTypes) {
        const qint16 row = rowByValue[std::size_t(value)];
        return row < 0 ? nullptr : &catalogue[std::size_t(row)];
    }
    // lower_bound stops at the first row that is not below the value, which need not be the value
    // itself. If the rows around it held 130 and 140, a search for 135 would land on 140, so the
    // type is compared once more and the end is ruled out before it is read.
    const auto found = std::lower_bound(catalogue.begin(), catalogue.end(), *type,
                                        [](const DeviceTypeInfo& info, DeviceTypes value) { return info.Type < value; });
    return found != catalogue.end() && found->Type == *type ? &*found : nullptr;
}

// One shared bit is enough: a mask of two capabilities asks whether the type has either of them,
// not both. A mask of 0 matches no type.
bool DeviceTypeCatalogue::Has(std::optional<Types::DeviceTypes> type, quint32 capability)
{
    const DeviceTypeInfo* info = Find(type);
    return info && (info->Capabilities & capability) != 0;
}

// Either-bit matching as in Has, and OfferedWith depends on it when it passes two sets in one
// mask.
bool DeviceTypeCatalogue::InSet(std::optional<Types::DeviceTypes> type, quint8 set)
{
    const DeviceTypeInfo* info = Find(type);
    return info && (info->Sets & set) != 0;
}

// Takes bits of GatedSetting. Carrier is a scoped enumeration and doesn't convert to an integer,
// so the two overloads can't be mixed up by accident.
bool DeviceTypeCatalogue::Carries(std::optional<Types::DeviceTypes> type, quint8 setting)
{
    const DeviceTypeInfo* info = Find(type);
    return info && (info->GatedSettings & setting) != 0;
}

bool DeviceTypeCatalogue::Carries(std::optional<Types::DeviceTypes> type, Carrier carrier)
{
    // An empty type is in no list. The comparisons with == below need no such test, because an
    // empty optional never equals a value.
    const auto oneOf = [type](std::initializer_list<DeviceTypes> types) { return type && std::find(types.begin(), types.end(), *type) != types.end(); };
    switch (carrier) {
    case Carrier::Model:
        // GatedSetting::Model is a quint8, so this calls the mask overload above and doesn't come
        // back to this one.
        return Carries(type, GatedSetting::Model);
    case Carrier::PalloTypes:
        return Carries(type, GatedSetting::PalloTypes);
    case Carrier::IsOutputDevice:
        return Carries(type, GatedSetting::IsOutputDevice);
    case Carrier::HasExpansion:
        return Carries(type, GatedSetting::HasExpansion);
    case Carrier::IsHorizontal:
        return Carries(type, GatedSetting::IsHorizontal);
    case Carrier::WEMBOType:
        return Carries(type, GatedSetting::WEMBOType);
    // Narrower than the PelkoAmp capability, which the two backup amplifiers have as well.
    case Carrier::PelkoAmps:
        return oneOf({DeviceTypes::PelkoAmpA, DeviceTypes::PelkoAmpB});
    case Carrier::TovekSwitcher:
        return type == DeviceTypes::TovekSwitcher;
    case Carrier::ExtBrantis:
        return oneOf({DeviceTypes::ExtBrantisZone, DeviceTypes::ExtBrantisSource});
    // Read from the capability column, so a row that gains DMS joins by itself. TelephoneInterface
    // has that bit and is therefore included.
    case Carrier::DigitalMicStations:
        return Has(type, Capability::DigitalMicStation);
    // SignGroup and BroadcastGroup share the CannotBeDisabled capability with these two but are
    // left out.
    case Carrier::IntercomGroups:
        return oneOf({DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup});
    case Carrier::TelephoneInterface:
        return type == DeviceTypes::TelephoneInterface;
    case Carrier::Glimsy:
        return type == DeviceTypes::Glimsy;
    case Carrier::Annuncicom:
        return type == DeviceTypes::Annuncicom100;
    case Carrier::SignGroup:
        return type == DeviceTypes::SignGroup;
    // The same five types have OUT in their rows, but this list is separate: a new station that
    // belongs in both has to be added in both places.
    case Carrier::PanelStations:
        return oneOf({DeviceTypes::StationM33, DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation, DeviceTypes::StationM36Cobranet,
                      DeviceTypes::StationM36Dante});
    case Carrier::ExternalSupervised:
        return type == DeviceTypes::ExternalSupervisedDevice;
    }
    // Reached when the value matches no enumerator; it then counts as carried by no type.
    return false;
}

// A mask of several bits gives the union with each type once, since every row is visited once. A
// mask of 0 gives an empty list.
QList<Types::DeviceTypes> DeviceTypeCatalogue::TypesIn(quint8 set)
{
    QList<Types::DeviceTypes> types;
    for (const auto& info : catalogue) {
        if ((info.Sets & set) != 0)
            types.append(info.Type);
    }
    return types;
}

bool DeviceTypeCatalogue::IsDanteSoundcard(Types::SoundcardTypes soundcard)
{
    return soundcard == SoundcardTypes::DanteSoundcard8Channel || soundcard == SoundcardTypes::DanteSoundcard16Channel ||
           soundcard == SoundcardTypes::DanteSoundcard32Channel;
}

// Not the opposite of IsDanteSoundcard: SoundcardTypes::None fails both tests, which is why
// OfferedWith handles it first.
bool DeviceTypeCatalogue::IsCobranetSoundcard(Types::SoundcardTypes soundcard)
{
    return soundcard == SoundcardTypes::CobranetSoundcard8Channel || soundcard == SoundcardTypes::CobranetSoundcard16Channel;
}

// Every known card adds the IP-only bit to its own. StationM26 has sets D = 4: against a CobraNet
// card's mask 2 | 1 = 3 that gives 0 and it is refused, against a Dante card's 4 | 1 = 5 it gives
// 4 and it is offered. A type with no sets, such as MSG, is refused with each of these cards.
bool DeviceTypeCatalogue::OfferedWith(Types::DeviceTypes type, Types::SoundcardTypes soundcard)
{
    if (soundcard == SoundcardTypes::None)
        return InSet(type, DeviceTypeSet::IPOnly);
    if (IsDanteSoundcard(soundcard))
        return InSet(type, DeviceTypeSet::Dante | DeviceTypeSet::IPOnly);
    if (IsCobranetSoundcard(soundcard))
        return InSet(type, DeviceTypeSet::Cobranet | DeviceTypeSet::IPOnly);
    // No lookup happens here, so even a type without a row passes.
    return true;
}

// The row is tested for null before its category is read. Barionet50 with no sound card has sets
// 3, and 3 & 1 leaves the IP-only bit, so it gets its third-party heading; AudioInputA has sets 2
// and gets none.
std::optional<QString> DeviceTypeCatalogue::CategoryText(Types::DeviceTypes type, Types::SoundcardTypes soundcard)
{
    const DeviceTypeInfo* info = Find(type);
    if (!info || info->Category == Category::None || !OfferedWith(type, soundcard))
        return std::nullopt;
    return headingText(info->Category, soundcard);
}

} // namespace ConfigurationObjects::Devices
