#include "support/ZoneDocumentsAsSent.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <span>

namespace TestSupport {

namespace {

using Model::EQBand;
using Model::Zone;
using Model::Devices::Ambient;
using Model::Devices::Device;
using Types::DeviceTypes;
using Types::EQClass;
using Types::EQType;

enum class AmbientKind { None, Brantis, Crovel, BrantisOne };

// ---- What a zone of each device kind carries ----

// Peaking on band 1; after it Disabled, or Peaking up to band `last`, then one high-pass and one
// low-pass band.
template <int last>
bool peakingThenPass(qint32 band, EQType type)
{
    if (band == 1)
        return type == EQType::Peaking;
    return type == EQType::Disabled || (band <= last && type == EQType::Peaking) || (band == last + 1 && type == EQType::HiPass)
           || (band == last + 2 && type == EQType::LoPass);
}

bool anyFilter(EQType type)
{
    return type == EQType::AllPass || type == EQType::HiPass || type == EQType::LoPass || type == EQType::Notch || type == EQType::Peaking;
}

// Every filter; Disabled from band 2 on.
bool anyFilterFirstOn(qint32 band, EQType type) { return anyFilter(type) || (band > 1 && type == EQType::Disabled); }

// Everything but the all-pass filter, on every band.
bool anyButAllPass(qint32, EQType type) { return type != EQType::AllPass && (anyFilter(type) || type == EQType::Disabled); }

struct ZoneKind {
    std::array<DeviceTypes, 4> types; // unused places repeat the first
    bool soundMask;
    AmbientKind ambient;
    bool (*offers)(qint32 band, EQType type); // the band types the EQ offers on each band
};

// Device kinds whose zones have an EQ; any other kind's zones have no EQ, no sound-masking EQ
// and no ambient-noise control. Only PelkoAmpA has sound masking.
constexpr ZoneKind zoneKinds[] = {
    {{DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput, DeviceTypes::BrantisTransitFrame, DeviceTypes::BrantisAmpFrameMonPointsA},
     false, AmbientKind::Brantis, anyFilterFirstOn},
    {{DeviceTypes::PelkoAmpA, DeviceTypes::PelkoAmpA, DeviceTypes::PelkoAmpA, DeviceTypes::PelkoAmpA}, true, AmbientKind::Crovel, peakingThenPass<7>},
    {{DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpA},
     false, AmbientKind::Crovel, peakingThenPass<7>},
    {{DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB, DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet},
     false, AmbientKind::Crovel, peakingThenPass<9>},
    {{DeviceTypes::AudioOutputA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB, DeviceTypes::TEBRO}, false, AmbientKind::None, peakingThenPass<8>},
    {{DeviceTypes::YAVIK, DeviceTypes::YAVIK, DeviceTypes::YAVIK, DeviceTypes::YAVIK}, false, AmbientKind::None, peakingThenPass<8>},
    {{DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB, DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrame},
     false, AmbientKind::BrantisOne, anyButAllPass},
};

const ZoneKind* zoneKindOf(const Device& device)
{
    if (!device.Type)
        return nullptr;
    for (const auto& kind : zoneKinds)
        if (std::find(kind.types.begin(), kind.types.end(), *device.Type) != kind.types.end())
            return &kind;
    return nullptr;
}

bool isCardFrame(const Device& device)
{
    return device.Type == DeviceTypes::CardAmpFrame || device.Type == DeviceTypes::CardAmpFrameB;
}

bool isPassFilter(EQType type) { return type == EQType::HiPass || type == EQType::LoPass || type == EQType::AllPass; }

/// The type a band is written with: a type its EQ does not offer on that band reads as Peaking.
EQType typeAsWritten(const ZoneKind& kind, const EQBand& band) { return kind.offers(band.ID, band.Type) ? band.Type : EQType::Peaking; }

template <auto... fields, class R>
void resetAll(R& record)
{
    ((record.*fields).reset(), ...);
}

// ---- (a) What the controller never sends ----

struct BandGate {
    std::array<EQType, 3> types; // unused places repeat the first
    void (*clear)(EQBand&);
};

// A band is written with the values of its type only (a stored value of another type stays in the
// object and is never written), so the controller holds no others.
constexpr BandGate bandGates[] = {
    // Peaking and notch filters have no slope and no filter family.
    {{EQType::Peaking, EQType::Notch, EQType::Peaking}, resetAll<&EQBand::Slope, &EQBand::Class>},
    // Pass filters have no gain and no bandwidth.
    {{EQType::HiPass, EQType::LoPass, EQType::AllPass}, resetAll<&EQBand::Gain, &EQBand::Bandwidth>},
    // A disabled band has no values at all.
    {{EQType::Disabled, EQType::Disabled, EQType::Disabled},
     resetAll<&EQBand::CenterFrequency, &EQBand::Gain, &EQBand::Bandwidth, &EQBand::Slope, &EQBand::Class>},
};

struct AmbientGate {
    AmbientKind kind;
    void (*clear)(Ambient&);
};

// The ambient record's fields a kind neither reads nor writes (the zone writes a new record, so
// they do not come back whatever the controller held).
constexpr AmbientGate ambientGates[] = {
    // The sensors of a Brantis power amplifier are picked on a noise-sensor device: no channel
    // sensors of its own.
    {AmbientKind::Brantis, resetAll<&Ambient::NoiseSensorDeviceIDs, &Ambient::NoiseSensorIPs>},
    // A Crovel control follows another zone of its own device and has no sensors in the record.
    {AmbientKind::Crovel, resetAll<&Ambient::NoiseSensorIDs, &Ambient::NoiseSensorDeviceID, &Ambient::SlaveDeviceID,
                                   &Ambient::NoiseSensorIpAddress, &Ambient::NoiseSensorDeviceHandle, &Ambient::NoiseSensorGroupNumber,
                                   &Ambient::NoiseSensorDeviceIDs, &Ambient::NoiseSensorIPs>},
    // A card frame's control has two channel sensors and follows no zone: no sensor device, group
    // or slave.
    {AmbientKind::BrantisOne, resetAll<&Ambient::NoiseSensorDeviceID, &Ambient::SlaveZoneID, &Ambient::SlaveDeviceID,
                                       &Ambient::NoiseSensorIpAddress, &Ambient::NoiseSensorDeviceHandle, &Ambient::NoiseSensorGroupNumber>},
};

void clearBand(const ZoneKind& kind, EQBand& band)
{
    const EQType type = typeAsWritten(kind, band);
    for (const auto& gate : bandGates)
        if (std::find(gate.types.begin(), gate.types.end(), type) != gate.types.end())
            gate.clear(band);
}

void clearZone(const ZoneKind* kind, Zone& zone)
{
    if (!kind) {
        zone.Eq.reset();
        zone.SoundMaskEq.reset();
        zone.Ambient.reset();
        return;
    }
    if (zone.Eq && zone.Eq->Bands)
        for (auto& band : *zone.Eq->Bands)
            clearBand(*kind, band);
    if (!kind->soundMask)
        zone.SoundMaskEq.reset();
    // A sound-masking EQ carries no tag and no device handle or addresses.
    else if (zone.SoundMaskEq)
        resetAll<&Model::SoundMaskEQ::Tag, &Model::SoundMaskEQ::DeviceHandle, &Model::SoundMaskEQ::IP, &Model::SoundMaskEQ::MacAddress>(
            *zone.SoundMaskEq);
    if (kind->ambient == AmbientKind::None)
        zone.Ambient.reset();
    else if (zone.Ambient)
        for (const auto& gate : ambientGates)
            if (gate.kind == kind->ambient)
                gate.clear(*zone.Ambient);
}

// ---- (b) What the objects write in place of what was read ----

const Device* deviceOf(const Model::Morv& site, qint32 id)
{
    if (!site.Devices)
        return nullptr;
    const auto found = std::find_if(site.Devices->begin(), site.Devices->end(), [&](const Device& d) { return d.ID == id; });
    return found == site.Devices->end() ? nullptr : &*found;
}

const Zone* zoneOf(const Device* device, qint32 id)
{
    if (!device || !device->Zones)
        return nullptr;
    const auto found = std::find_if(device->Zones->begin(), device->Zones->end(), [&](const Zone& z) { return z.ID == id; });
    return found == device->Zones->end() ? nullptr : &*found;
}

// The one spelling of a MAC address that both sides are compared in.
QString macSpelling(const QString& mac)
{
    QString plain = mac.toLower();
    plain.remove(u':');
    plain.remove(u'-');
    return plain;
}

std::optional<QString> textOf(qint32 value) { return QString::number(value); }
template <class T>
std::optional<QString> textOf(const std::optional<T>& value)
{
    if (!value)
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>)
        return *value;
    else
        return QString::number(*value);
}

enum class Source { DeviceID, DeviceHandle, DeviceIP, DeviceMac, ZoneID, ZoneNumber };

std::optional<QString> siteValue(Source source, const Device& device, const Zone& zone)
{
    switch (source) {
    case Source::DeviceID: return textOf(device.ID);
    case Source::DeviceHandle: return textOf(device.DeviceHandle);
    case Source::DeviceIP: return device.Network ? device.Network->IpAddress : std::nullopt;
    case Source::DeviceMac: return device.Network && device.Network->MacAddress ? std::optional(macSpelling(*device.Network->MacAddress)) : std::nullopt;
    case Source::ZoneID: return textOf(zone.ID);
    case Source::ZoneNumber: return textOf(zone.Number);
    }
    return std::nullopt;
}

template <class Doc>
struct Identity {
    Source source;
    std::optional<QString> (*text)(const Doc&);
    void (*restore)(Doc& written, const Doc& read);
};

template <class Doc, auto field>
constexpr Identity<Doc> named(Source source)
{
    return {source, [](const Doc& d) { return textOf(d.*field); }, [](Doc& written, const Doc& read) { written.*field = read.*field; }};
}

// A document names its zone and its device; the console never reads those fields and writes them
// from the zone and the device on every write. The read value is put back only where the written
// one is the site's own (in either site, since the device rows may have been put back already).
template <class Doc>
void restoreIdentity(std::span<const Identity<Doc>> rows, Doc& written, const Doc& read, const Device& writtenDevice, const Zone& writtenZone,
                     const Device& readDevice, const Zone& readZone)
{
    for (const auto& row : rows) {
        std::optional<QString> text = row.text(written);
        if (text && row.source == Source::DeviceMac)
            text = macSpelling(*text);
        if (text == siteValue(row.source, writtenDevice, writtenZone) || text == siteValue(row.source, readDevice, readZone))
            row.restore(written, read);
    }
}

constexpr Identity<Model::EQ> eqIdentity[] = {
    named<Model::EQ, &Model::EQ::DeviceID>(Source::DeviceID),         named<Model::EQ, &Model::EQ::ZoneID>(Source::ZoneID),
    named<Model::EQ, &Model::EQ::DeviceHandle>(Source::DeviceHandle), named<Model::EQ, &Model::EQ::IP>(Source::DeviceIP),
    named<Model::EQ, &Model::EQ::MacAddress>(Source::DeviceMac),
};
constexpr Identity<Model::SoundMaskEQ> soundMaskIdentity[] = {
    named<Model::SoundMaskEQ, &Model::SoundMaskEQ::DeviceID>(Source::DeviceID),
    named<Model::SoundMaskEQ, &Model::SoundMaskEQ::ZoneID>(Source::ZoneID),
};
constexpr Identity<Ambient> ambientIdentity[] = {
    named<Ambient, &Ambient::ParentDeviceID>(Source::DeviceID),   named<Ambient, &Ambient::DeviceHandle>(Source::DeviceHandle),
    named<Ambient, &Ambient::IpAddress>(Source::DeviceIP),        named<Ambient, &Ambient::MacAddress>(Source::DeviceMac),
    named<Ambient, &Ambient::ParentZoneID>(Source::ZoneID),       named<Ambient, &Ambient::ParentZoneNumber>(Source::ZoneNumber),
};

/// Drops the bands the owner's band count adds (created Disabled, without values) where the read
/// EQ has none with that number; an absent read list counts as empty.
void dropAddedBands(std::optional<QList<EQBand>>& written, const std::optional<QList<EQBand>>& read)
{
    if (!written)
        return;
    QSet<qint32> known;
    for (const auto& band : read.value_or(QList<EQBand>{}))
        known.insert(band.ID);
    written->removeIf([&](const EQBand& band) {
        return !known.contains(band.ID) && band.Type == EQType::Disabled && !band.CenterFrequency && !band.Gain && !band.Bandwidth
               && !band.Slope && !band.Class;
    });
    if (written->isEmpty() && !read)
        written.reset();
}

void restoreBands(const ZoneKind& kind, bool cardFrame, QList<EQBand>& written, const QList<EQBand>& read)
{
    for (auto& band : written) {
        const auto stored = std::find_if(read.begin(), read.end(), [&](const EQBand& b) { return b.ID == band.ID; });
        if (stored == read.end())
            continue;
        // A type the EQ does not offer on that band is written as Peaking.
        if (band.Type == EQType::Peaking && !kind.offers(stored->ID, stored->Type))
            band.Type = stored->Type;
        // On a card frame every pass filter is written with slope 12 and no filter family.
        if (cardFrame && isPassFilter(band.Type)) {
            if (band.Slope == 12)
                band.Slope = stored->Slope;
            if (band.Class == EQClass::None)
                band.Class = stored->Class;
        }
    }
}

template <auto field, auto low, auto high>
void restoreClamped(Ambient& written, const Ambient& read)
{
    const auto& before = read.*field;
    auto& after = written.*field;
    if (before && after && ((*before < low && *after == low) || (*before > high && *after == high)))
        after = before;
}

// A tuning value out of its range is stored at the nearest bound.
constexpr void (*ambientClamps[])(Ambient&, const Ambient&) = {
    restoreClamped<&Ambient::SensorThreshold, 50, 100>,
    restoreClamped<&Ambient::LimitGainRange, 0, 20>,
    restoreClamped<&Ambient::ScalingConstant, 1.0, 3.0>,
};

// A card frame's channel sensor is written with the address of the device it names, else that of
// the zone's own frame, else 0.0.0.0.
void restoreSensorAddresses(Ambient& written, const Ambient& read, const Model::Morv& writtenSite, const Model::Morv& readSite,
                            const Device& owner)
{
    if (!written.NoiseSensorIPs)
        return;
    const QList<qint32> devices = written.NoiseSensorDeviceIDs.value_or(QList<qint32>{});
    if (devices.size() != written.NoiseSensorIPs->size())
        return;
    const auto addressOf = [](const Device* device) {
        return device && device->Network ? device->Network->IpAddress : std::optional<QString>{};
    };
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const QString& address = written.NoiseSensorIPs->at(i);
        const bool fromSite = address == addressOf(deviceOf(writtenSite, devices.at(i))) || address == addressOf(deviceOf(readSite, devices.at(i)))
                              || address == addressOf(&owner) || address == QStringLiteral("0.0.0.0");
        if (!fromSite)
            return;
    }
    written.NoiseSensorIPs = read.NoiseSensorIPs;
}

} // namespace

void ClearZoneDocumentFieldsNotSent(Model::Morv& site)
{
    if (!site.Devices)
        return;
    for (auto& device : *site.Devices) {
        if (!device.Zones)
            continue;
        const ZoneKind* kind = zoneKindOf(device);
        for (auto& zone : *device.Zones)
            clearZone(kind, zone);
    }
}

void StripZoneDocumentAdditions(Model::Morv& written, const Model::Morv& read)
{
    if (!written.Devices)
        return;
    for (auto& device : *written.Devices) {
        const Device* stored = deviceOf(read, device.ID);
        const ZoneKind* kind = stored ? zoneKindOf(*stored) : nullptr;
        if (!kind || !device.Zones)
            continue;
        for (auto& zone : *device.Zones) {
            const Zone* before = zoneOf(stored, zone.ID);
            if (!before)
                continue;
            if (zone.Eq && before->Eq) {
                restoreIdentity<Model::EQ>(eqIdentity, *zone.Eq, *before->Eq, device, zone, *stored, *before);
                dropAddedBands(zone.Eq->Bands, before->Eq->Bands);
                if (zone.Eq->Bands && before->Eq->Bands)
                    restoreBands(*kind, isCardFrame(*stored), *zone.Eq->Bands, *before->Eq->Bands);
            }
            if (zone.SoundMaskEq && before->SoundMaskEq)
                restoreIdentity<Model::SoundMaskEQ>(soundMaskIdentity, *zone.SoundMaskEq, *before->SoundMaskEq, device, zone, *stored, *before);
            if (zone.Ambient && before->Ambient) {
                restoreIdentity<Ambient>(ambientIdentity, *zone.Ambient, *before->Ambient, device, zone, *stored, *before);
                for (const auto restore : ambientClamps)
                    restore(*zone.Ambient, *before->Ambient);
                if (kind->ambient == AmbientKind::BrantisOne)
                    restoreSensorAddresses(*zone.Ambient, *before->Ambient, written, read, device);
            }
        }
    }
}

} // namespace TestSupport
