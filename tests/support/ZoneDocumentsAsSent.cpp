#include "support/ZoneDocumentsAsSent.h"

#include "support/RecordLookup.h"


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

// A sound-masking EQ offers a high-pass filter on band 99 and a low-pass filter on band 98, either
// of which may be off, and Peaking on its fixed bands.
bool soundMaskOffers(qint32 band, EQType type)
{
    if (band == 99)
        return type == EQType::Disabled || type == EQType::HiPass;
    if (band == 98)
        return type == EQType::Disabled || type == EQType::LoPass;
    return type == EQType::Peaking;
}

// The fixed bands of a network amplifier's sound-masking EQ: third-octave bands from 160 Hz to 8 kHz.
constexpr qint32 pelkoCenterFrequencies[] = {160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000};
constexpr double fixedBandwidth = 1.0 / 3.0;

std::optional<qint32> pelkoCenterFrequency(qint32 band)
{
    if (band < 1 || band > qint32(std::size(pelkoCenterFrequencies)))
        return std::nullopt;
    return pelkoCenterFrequencies[band - 1];
}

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

using Offers = bool (*)(qint32 band, EQType type);

/// The type a band is written with: a type its EQ does not offer on that band reads as Peaking.
EQType typeAsWritten(Offers offers, const EQBand& band) { return offers(band.ID, band.Type) ? band.Type : EQType::Peaking; }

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

void clearBand(Offers offers, EQBand& band)
{
    const EQType type = typeAsWritten(offers, band);
    for (const auto& gate : bandGates)
        if (std::find(gate.types.begin(), gate.types.end(), type) != gate.types.end())
            gate.clear(band);
}

void clearBands(Offers offers, std::optional<QList<EQBand>>& bands)
{
    if (!bands)
        return;
    for (auto& band : *bands)
        clearBand(offers, band);
}

void clearZone(const ZoneKind* kind, Zone& zone)
{
    if (!kind) {
        zone.Eq.reset();
        zone.SoundMaskEq.reset();
        zone.Ambient.reset();
        return;
    }
    if (zone.Eq)
        clearBands(kind->offers, zone.Eq->Bands);
    if (!kind->soundMask) {
        zone.SoundMaskEq.reset();
    } else if (zone.SoundMaskEq) {
        // A sound-masking EQ carries no tag and no device handle or addresses.
        resetAll<&Model::SoundMaskEQ::Tag, &Model::SoundMaskEQ::DeviceHandle, &Model::SoundMaskEQ::IP, &Model::SoundMaskEQ::MacAddress>(
            *zone.SoundMaskEq);
        clearBands(soundMaskOffers, zone.SoundMaskEq->Bands);
    }
    if (kind->ambient == AmbientKind::None)
        zone.Ambient.reset();
    else if (zone.Ambient)
        for (const auto& gate : ambientGates)
            if (gate.kind == kind->ambient)
                gate.clear(*zone.Ambient);
}

// ---- (b) What the objects write in place of what was read ----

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

/// What one site holds of a zone's document's namesakes.
struct Namesakes {
    const Device* device = nullptr;
    const Zone* zone = nullptr;
    const Device* sensorDevice = nullptr;
    QList<qint32> chosenSensors;
};

enum class Source { DeviceID, DeviceHandle, DeviceIP, DeviceMac, ZoneID, ZoneNumber, SensorDeviceHandle, SensorDeviceIP, SensorGroup };

std::optional<QString> addressOf(const Device* device) { return device && device->Network ? device->Network->IpAddress : std::nullopt; }

// The group of the first chosen sensor that the sensor device holds.
std::optional<qint32> groupOfFirstSensor(const Namesakes& site)
{
    if (!site.sensorDevice || !site.sensorDevice->NoiseSensorGroups)
        return std::nullopt;
    for (const qint32 id : site.chosenSensors)
        for (const auto& group : *site.sensorDevice->NoiseSensorGroups)
            for (const auto& sensor : group.Sensors.value_or(QList<Model::NoiseSensor>{}))
                if (sensor.ID == id)
                    return group.ID;
    return std::nullopt;
}

std::optional<QString> siteValue(Source source, const Namesakes& site)
{
    switch (source) {
    case Source::DeviceID: return textOf(site.device->ID);
    case Source::DeviceHandle: return textOf(site.device->DeviceHandle);
    case Source::DeviceIP: return addressOf(site.device);
    case Source::DeviceMac:
        return site.device->Network && site.device->Network->MacAddress ? std::optional(macSpelling(*site.device->Network->MacAddress)) : std::nullopt;
    case Source::ZoneID: return textOf(site.zone->ID);
    case Source::ZoneNumber: return textOf(site.zone->Number);
    case Source::SensorDeviceHandle: return site.sensorDevice ? textOf(site.sensorDevice->DeviceHandle) : std::nullopt;
    case Source::SensorDeviceIP: return addressOf(site.sensorDevice);
    case Source::SensorGroup: return textOf(groupOfFirstSensor(site));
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

// A document names its zone, its device and the devices it reads from; the console never reads
// those fields and writes them from the site on every write. The read value is put back only
// where the written one is the site's own (in either site, since the device rows may have been
// put back already).
template <class Doc>
void restoreIdentity(std::span<const Identity<Doc>> rows, Doc& written, const Doc& read, const Namesakes& writtenSite, const Namesakes& readSite)
{
    for (const auto& row : rows) {
        std::optional<QString> text = row.text(written);
        if (text && row.source == Source::DeviceMac)
            text = macSpelling(*text);
        if (text == siteValue(row.source, writtenSite) || text == siteValue(row.source, readSite))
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
// A Brantis control writes its noise-sensor device's handle and address, and the group of the
// first chosen sensor that device holds (none when it holds none).
constexpr Identity<Ambient> brantisSensorIdentity[] = {
    named<Ambient, &Ambient::NoiseSensorDeviceHandle>(Source::SensorDeviceHandle),
    named<Ambient, &Ambient::NoiseSensorIpAddress>(Source::SensorDeviceIP),
    named<Ambient, &Ambient::NoiseSensorGroupNumber>(Source::SensorGroup),
};

/// Drops the bands the objects add where the read EQ has none with that number (an absent read
/// list counts as empty): those of the owner's band count (Disabled, without values) and, on a
/// sound-masking EQ, the fixed bands (at their frequency, with no gain).
void dropAddedBands(std::optional<QList<EQBand>>& written, const std::optional<QList<EQBand>>& read, bool soundMask)
{
    dropAdded(written, read, byID, [soundMask](const EQBand& band) {
        if (band.Slope || band.Class)
            return false;
        if (band.Type == EQType::Disabled)
            return !band.CenterFrequency && !band.Gain && !band.Bandwidth;
        return soundMask && band.Type == EQType::Peaking && band.CenterFrequency && band.CenterFrequency == pelkoCenterFrequency(band.ID)
               && band.Bandwidth == fixedBandwidth && band.Gain == 0.0;
    });
}

void restoreBands(Offers offers, bool cardFrame, bool soundMask, QList<EQBand>& written, const std::optional<QList<EQBand>>& read)
{
    for (auto& band : written) {
        const EQBand* stored = withID(read, band.ID);
        if (!stored)
            continue;
        // A type the EQ does not offer on that band is written as Peaking.
        if (band.Type == EQType::Peaking && !offers(stored->ID, stored->Type))
            band.Type = stored->Type;
        // On a card frame every pass filter is written with slope 12 and no filter family.
        if (cardFrame && isPassFilter(band.Type)) {
            if (band.Slope == 12)
                band.Slope = stored->Slope;
            if (band.Class == EQClass::None)
                band.Class = stored->Class;
        }
        // A fixed band of a sound-masking EQ has the frequency and bandwidth of its number.
        if (soundMask && band.CenterFrequency && band.CenterFrequency == pelkoCenterFrequency(band.ID) && band.Bandwidth == fixedBandwidth) {
            band.CenterFrequency = stored->CenterFrequency;
            band.Bandwidth = stored->Bandwidth;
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

// A tuning value out of its range is stored at the nearest bound (bounds as integers: clang 16
// takes no floating-point template argument).
constexpr void (*ambientClamps[])(Ambient&, const Ambient&) = {
    restoreClamped<&Ambient::SensorThreshold, 50, 100>,
    restoreClamped<&Ambient::LimitGainRange, 0, 20>,
    restoreClamped<&Ambient::ScalingConstant, 1, 3>,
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
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const QString& address = written.NoiseSensorIPs->at(i);
        const bool fromSite = address == addressOf(withID(writtenSite.Devices, devices.at(i))) || address == addressOf(withID(readSite.Devices, devices.at(i)))
                              || address == addressOf(&owner) || address == QStringLiteral("0.0.0.0");
        if (!fromSite)
            return;
    }
    written.NoiseSensorIPs = read.NoiseSensorIPs;
}

void restoreEq(const ZoneKind& kind, bool cardFrame, Model::EQ& written, const Model::EQ& read, const Namesakes& writtenSite,
               const Namesakes& readSite)
{
    restoreIdentity<Model::EQ>(eqIdentity, written, read, writtenSite, readSite);
    dropAddedBands(written.Bands, read.Bands, false);
    if (written.Bands)
        restoreBands(kind.offers, cardFrame, false, *written.Bands, read.Bands);
}

void restoreSoundMask(Model::SoundMaskEQ& written, const Model::SoundMaskEQ& read, const Namesakes& writtenSite, const Namesakes& readSite)
{
    restoreIdentity<Model::SoundMaskEQ>(soundMaskIdentity, written, read, writtenSite, readSite);
    dropAddedBands(written.Bands, read.Bands, true);
    if (written.Bands)
        restoreBands(soundMaskOffers, false, true, *written.Bands, read.Bands);
    // The noise level is never above 0 dB.
    if (read.Gain > 0 && written.Gain == 0.0)
        written.Gain = read.Gain;
}

void restoreAmbient(AmbientKind kind, Ambient& written, const Ambient& read, const Model::Morv& writtenRoot, const Model::Morv& readRoot,
                    Namesakes writtenSite, Namesakes readSite)
{
    restoreIdentity<Ambient>(ambientIdentity, written, read, writtenSite, readSite);
    for (const auto restore : ambientClamps)
        restore(written, read);
    if (kind == AmbientKind::Brantis) {
        writtenSite.sensorDevice = withID(writtenRoot.Devices, written.NoiseSensorDeviceID);
        readSite.sensorDevice = withID(readRoot.Devices, written.NoiseSensorDeviceID);
        writtenSite.chosenSensors = readSite.chosenSensors = written.NoiseSensorIDs.value_or(QList<qint32>{});
        restoreIdentity<Ambient>(brantisSensorIdentity, written, read, writtenSite, readSite);
    }
    if (kind == AmbientKind::BrantisOne)
        restoreSensorAddresses(written, read, writtenRoot, readRoot, *writtenSite.device);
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
        const Device* stored = withID(read.Devices, device.ID);
        const ZoneKind* kind = stored ? zoneKindOf(*stored) : nullptr;
        if (!kind || !device.Zones)
            continue;
        for (auto& zone : *device.Zones) {
            const Zone* before = withID(stored->Zones, zone.ID);
            if (!before)
                continue;
            const Namesakes writtenSite{&device, &zone, nullptr, {}};
            const Namesakes readSite{stored, before, nullptr, {}};
            if (zone.Eq && before->Eq)
                restoreEq(*kind, isCardFrame(*stored), *zone.Eq, *before->Eq, writtenSite, readSite);
            if (zone.SoundMaskEq && before->SoundMaskEq)
                restoreSoundMask(*zone.SoundMaskEq, *before->SoundMaskEq, writtenSite, readSite);
            if (zone.Ambient && before->Ambient)
                restoreAmbient(kind->ambient, *zone.Ambient, *before->Ambient, written, read, writtenSite, readSite);
        }
    }
}

} // namespace TestSupport
