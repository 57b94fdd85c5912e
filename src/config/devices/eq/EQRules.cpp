/*
 * Answers questions about a device's equaliser from its type and a few predicates, with no state
 * of its own. Two separate classifications feed the tables: GroupOf serves the slope, class and
 * gain rules of a single band, while zoneFamily serves the band types a zone offers. They do not
 * line up: DuskoDante is a ZoneProcessor in the first and PelkoD in the second. In both, tests run
 * top to bottom and the first match decides, so moving a test can change an answer.
 */
#include "config/devices/eq/EQRules.h"

#include "config/devices/interfaces/IDevice.h"

#include <algorithm>

#include <cmath>
#include <vector>

namespace ConfigurationObjects::Devices::EQ {

using Types::DeviceTypes;
using Types::EQClass;
using Types::EQType;

namespace {

constexpr qint32 HiPassID = 99;
constexpr qint32 LoPassID = 98;

// An empty type matches no list, so callers can pass device->Type() unchecked.
bool isOneOf(const std::optional<DeviceTypes>& type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

bool inGroup(EQRules::Group group, std::initializer_list<EQRules::Group> groups)
{
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

using G = EQRules::Group;

// The rows of the owner answers an audio zone gives, the first matching row deciding.
enum class ZoneFamily { PelkoD, OtherPelko, CrovelLike, PowerAmp, CardFrame, Other };

// The explicit types come before IsPelkoAmp() because the two Pelko families place their filter
// bands differently: a listed type must end up in PelkoD even when the predicate also holds for
// it.
ZoneFamily zoneFamily(EQRules::Device* device)
{
    if (!device)
        return ZoneFamily::Other;
    const auto type = device->Type();
    if (isOneOf(type, {DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB, DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return ZoneFamily::PelkoD;
    if (device->IsPelkoAmp())
        return ZoneFamily::OtherPelko;
    if (device->IsCrovelDerivative() || isOneOf(type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK}))
        return ZoneFamily::CrovelLike;
    if (device->IsBrantisPowerAmpUnit())
        return ZoneFamily::PowerAmp;
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return ZoneFamily::CardFrame;
    return ZoneFamily::Other;
}

} // namespace

// The predicates are asked before the switch, so a device that satisfies one never reaches the
// rows for single types. A device without a type is None whatever its predicates would say.
EQRules::Group EQRules::GroupOf(Device* device)
{
    if (!device)
        return Group::None;
    const auto type = device->Type();
    if (!type)
        return Group::None;
    if (isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return Group::CardFrame;
    if (isOneOf(type, {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return Group::ZoneProcessor;
    if (device->IsPelkoAmp())
        return Group::NetworkAmplifier;
    if (device->IsCrovelDerivative())
        return Group::CrovelDerivative;
    if (device->IsBrantisPowerAmpUnit())
        return Group::PowerAmpUnit;
    switch (*type) {
    case DeviceTypes::PCI_1:
        return Group::PCI_1;
    case DeviceTypes::USB_1:
        return Group::USB_1;
    case DeviceTypes::TEBRO:
        return Group::TEBRO;
    case DeviceTypes::YAVIK:
        return Group::YAVIK;
    default:
        return Group::None;
    }
}

// An empty list means the group has no slope to choose, which is the case for None.
QList<qint32> EQRules::Slopes(Group group)
{
    if (inGroup(group, {G::NetworkAmplifier, G::CrovelDerivative, G::TEBRO, G::YAVIK, G::ZoneProcessor}))
        return {6, 12};
    if (inGroup(group, {G::PowerAmpUnit, G::PCI_1, G::USB_1}))
        return {6, 12, 18, 24, 30, 36, 42, 48};
    if (group == G::CardFrame)
        return {12};
    return {};
}

bool EQRules::ButterWorthOnly(Group group)
{
    return inGroup(group, {G::NetworkAmplifier, G::CrovelDerivative, G::PCI_1, G::USB_1, G::TEBRO, G::YAVIK, G::ZoneProcessor});
}

// Builds on ButterWorthOnly, so a group added there gets its single class here as well. A false
// answer there does not promise a choice: None is not held to ButterWorth and still gets an empty
// list.
QList<Types::EQClass> EQRules::Classes(Group group)
{
    if (ButterWorthOnly(group))
        return {EQClass::ButterWorth};
    if (inGroup(group, {G::PowerAmpUnit, G::CardFrame}))
        return {EQClass::ButterWorth, EQClass::Bessel, EQClass::LinkwitzRiley};
    return {};
}

// Both ends stay empty for groups other than CardFrame, which means no limit from this table
// rather than a limit of 0.
EQRules::GainLimits EQRules::BandGainLimits(Group group)
{
    if (group == G::CardFrame)
        return {-12, 12};
    return {};
}

QColor EQRules::IdColor(qint32 id)
{
    const qint32 count = qint32(IdColors.size());
    // The remainder of a negative number is negative in C++, hence the added count and second
    // remainder: -1 gives -1, then 11, the last entry. Band 99 gives 3 and band 98 gives 2.
    // fromRgba keeps the alpha byte of the entry.
    return QColor::fromRgba(IdColors[std::size_t(((id % count) + count) % count)]);
}

bool EQRules::HasEQ(Device* device)
{
    if (!device)
        return false;
    return device->IsBrantisPowerAmpUnit() || device->IsPelkoAmp() || device->IsCrovelDerivative()
        || isOneOf(device->Type(), {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::CardAmpFrame, DeviceTypes::DuskoDante,
                                    DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet});
}

bool EQRules::HasSoundMasking(Device* device) { return device && isOneOf(device->Type(), {DeviceTypes::PelkoAmpA}); }

bool EQRules::HasLineOutEQ(Device* device) { return device && isOneOf(device->Type(), {DeviceTypes::TEBRO}); }

// The counts include the high-pass and low-pass bands that PotentialEqTypes puts after the plain
// ones: 11 is 9 plain bands plus two, and the 10 of a Crovel derivative is 8 plus two. Keep both
// methods in step when changing either.
qint32 EQRules::EQBandCount(Device* device)
{
    if (!device)
        return 0;
    if (device->IsBrantisPowerAmpUnit())
        return 9;
    if (device->IsCrovelDerivative())
        return 10;
    const auto type = device->Type();
    if (isOneOf(type, {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return 9;
    if (isOneOf(type, {DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB, DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return 11;
    return 0;
}

std::optional<Types::EQType> EQRules::FirstEQBandType(Device* device)
{
    if (!device)
        return std::nullopt;
    if (device->IsBrantisPowerAmpUnit() || device->IsCrovelDerivative() || device->IsPelkoAmp()
        || isOneOf(device->Type(), {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return EQType::Peaking;
    return std::nullopt;
}

QList<Types::EQType> EQRules::PotentialEqTypes(Device* device, qint32 bandId)
{
    // The last plain band and the high-pass and low-pass bands after it, per family.
    const auto fixedFilters = [bandId](qint32 lastPeaking) -> QList<EQType> {
        // Band 1 cannot be switched off in these families, so Disabled is not offered for it.
        if (bandId == 1)
            return {EQType::Peaking};
        // With lastPeaking 9, band 9 may be Disabled or Peaking, band 10 Disabled or HiPass, band
        // 11 Disabled or LoPass, and band 12 only Disabled.
        QList<EQType> types{EQType::Disabled};
        if (bandId <= lastPeaking)
            types.append(EQType::Peaking);
        else if (bandId == lastPeaking + 1)
            types.append(EQType::HiPass);
        else if (bandId == lastPeaking + 2)
            types.append(EQType::LoPass);
        return types;
    };
    switch (zoneFamily(device)) {
    case ZoneFamily::PelkoD:
        return fixedFilters(9);
    case ZoneFamily::OtherPelko:
        return fixedFilters(7);
    case ZoneFamily::CrovelLike:
        return fixedFilters(8);
    case ZoneFamily::PowerAmp:
        // As in the fixed families, the first band lacks Disabled; the other types are the same
        // for every band.
        if (bandId == 1)
            return {EQType::AllPass, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking};
        return {EQType::Disabled, EQType::AllPass, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking};
    case ZoneFamily::CardFrame:
        // The band number plays no part here, so even band 1 can be disabled. AllPass is not
        // offered.
        return {EQType::Disabled, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking};
    case ZoneFamily::Other:
        break;
    }
    return {EQType::Disabled};
}

qint32 EQRules::SoundMaskingBandsPerChannel(Device* device)
{
    if (!device)
        return 0;
    const auto type = device->Type();
    if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::InternalAudioDevice}))
        return 30;
    if (isOneOf(type, {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB,
                       DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}))
        return 18;
    return 0;
}

// Only the two filter bands can be disabled; a numbered masking band is Peaking and nothing else.
QList<Types::EQType> EQRules::PotentialSoundMaskEqTypes(qint32 bandId)
{
    if (bandId == HiPassID)
        return {EQType::Disabled, EQType::HiPass};
    if (bandId == LoPassID)
        return {EQType::Disabled, EQType::LoPass};
    return {EQType::Peaking};
}

// Bands count from 1 and the array from 0: band 1 is 160 Hz, band 9 is 1000 Hz and band 18 is 8000
// Hz. Bands 0 and 19 give 0.
qint32 EQRules::PelkoCenterFrequency(qint32 band)
{
    if (band < 1 || band > qint32(ThirdOctaves.size()))
        return 0;
    return ThirdOctaves[std::size_t(band - 1)];
}

// The two filter numbers are tested first because the third-octave table would answer 0 for them.
qint32 EQRules::CardAmpFrameCenterFrequency(qint32 band)
{
    if (band == LoPassID)
        return 10000;
    if (band == HiPassID)
        return 20;
    return PelkoCenterFrequency(band);
}

qint32 EQRules::CalderixCenterFrequency(qint32 band, qint32 bandsPerChannel)
{
    // Computed for the count asked for: a table built once for one count would answer other
    // counts wrongly and read past its end for band numbers beyond it. A few dozen
    // multiplications cost less than keeping a table per count.
    if (band < 1 || band > bandsPerChannel)
        return 0;
    // The check above leaves bandsPerChannel at 1 or more, so this conversion never sees a
    // negative count.
    const std::size_t n = std::size_t(bandsPerChannel);
    std::vector<double> entries(n, 0.0);
    const double r = std::pow(2.0, 1.0 / 3.0);
    // Entry 17 exists only from 18 entries up. Without it nothing seeds the table, and the entries
    // stay 0.
    if (n > 17) {
        entries[17] = 1000.0;
        for (std::size_t i = 18; i < n; ++i)
            entries[i] = entries[i - 1] * r;
    }
    // Runs downward because each entry is derived from the one above it, and with a signed index
    // because an unsigned one would never drop below 0. Band 17 becomes 793 and band 1 becomes 19
    // after truncation.
    for (int i = 16; i >= 0; --i) {
        const auto at = std::size_t(i);
        // Skips entries outside a short table and those whose upper neighbour was never filled.
        if (at + 1 < n && std::fabs(entries[at + 1]) > 0.001)
            entries[at] = entries[at + 1] / r;
    }
    // Truncated toward zero: the repeated division lands a hair below 31.25, 62.5, … and gives 31, 62, …
    return qint32(std::trunc(entries[std::size_t(band - 1)]));
}

} // namespace ConfigurationObjects::Devices::EQ
