/*
 * Keeps the bands, level and bypass of one EQ, while its owner supplies the band count, the
 * allowed types and the device. Bands() brings the list to the owner's count when called, and
 * merging, copying and the record code go through it so that they work on a list of the right
 * length. Edit snapshots read the list directly instead, because taking one must not add or drop
 * bands. Each band points back to its EQ, so a copied band has to be handed to the copy.
 */
#include "config/devices/eq/EQObject.h"

#include "config/devices/eq/EQTextForms.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/CachedCast.h"
#include "core/RecordBinding.h"
#include "model/xml/common/ArgumentError.h"

#include <cmath>

namespace ConfigurationObjects::Devices::EQ {

namespace {
// Gains closer than this are the same setting. The margin keeps a step of 0.05 a change although
// the difference of two such decimals lands a hair below it in binary (3.05 − 3.0).
constexpr double GainResolution = 0.05 - 1e-9;
} // namespace

// The device's identity and the owner's number travel in the record for the controller; they are
// not read back.
const GUI::RecordBinding<EQObject, Model::EQ> EQObject::recordBinding{
    GUI::Step("Bands", &EQObject::parseBands, &EQObject::applyBands),
    GUI::Bind(BypassProperty, &Model::EQ::Bypass),
    GUI::ApplyStep("device", &EQObject::applyDevice),
    GUI::Bind(GainProperty, &Model::EQ::Gain),
    GUI::Bind(TagProperty, &Model::EQ::Tag),
    GUI::ApplyStep(ZoneIDProperty, &EQObject::applyZone),
};

EQObject::EQObject(Interfaces::IEQOwner* owner) : m_eqOwner(owner)
{
    // Checked once here; the methods below use m_eqOwner without testing it.
    if (!owner)
        throw Model::Serialization::ArgumentError(QStringLiteral("Value cannot be null."), QStringLiteral("owner"));
}

EQObject::~EQObject() = default;

// CanBypass() and applyDevice() allow for a null result.
Devices::Interfaces::IDevice* EQObject::EQDevice() { return m_eqOwner->AudioOwner(); }

// Null when the owner is not an audio zone.
Devices::Interfaces::IAudioZone* EQObject::ZoneOwner() { return dynamic_cast<Devices::Interfaces::IAudioZone*>(m_eqOwner); }

const EQObject::BandList& EQObject::Bands()
{
    const qint32 count = m_eqOwner->EQBandCount();
    // Without a count the list is left as it stands, which preserves bands that parseBandRecords()
    // added from a record.
    if (count <= 0)
        return m_bandView;
    const auto first = m_eqOwner->FirstEQBandType();
    // IDs run from 1 in list order, and only the first band of an empty list can take the owner's
    // first type. A count of 3 gives bands 1, 2 and 3, with 2 and 3 Disabled; a later count of 5
    // appends 4 and 5.
    while (m_bands.size() < count) {
        const qint32 id = qint32(m_bands.size()) + 1;
        const auto type = m_bands.isEmpty() && first ? *first : Types::EQType::Disabled;
        m_bands.Append(std::make_shared<EQBand>(this, id, type));
    }
    // Surplus bands go from the end, and their values go with them: raising the count again makes
    // new, empty bands.
    while (m_bands.size() > count)
        m_bands.RemoveAt(m_bands.size() - 1);
    return m_bandView;
}

// The index must be within the list. The result is null for an entry that is not an EQBand, which
// callers check.
std::shared_ptr<EQBand> EQObject::bandAt(qsizetype index) const { return std::dynamic_pointer_cast<EQBand>(m_bands.at(index)); }

double EQObject::Gain() { return m_gain; }

void EQObject::SetGain(double value)
{
    // From 3.0, a value of 3.04 is ignored and 3.05 is taken. The comparison is with the stored
    // gain, so ignored steps do not add up.
    if (std::fabs(value - m_gain) < GainResolution)
        return;
    m_gain = value;
    TrackPropertyChanged(true, GainProperty);
    TrackPropertyChanged(false, GainStringProperty);
}

QString EQObject::GainString() { return EQTextForms::General(Gain()); }

void EQObject::SetGainString(const QString& value)
{
    // The gain here is a plain number with no "none" state, unlike a band's gain, so text without
    // a number has nothing to store.
    if (const auto gain = EQTextForms::ParseReal(value))
        SetGain(*gain);
}

bool EQObject::CanBypass()
{
    auto* device = EQDevice();
    if (!device)
        return false;
    const auto group = EQRules::GroupOf(device);
    return group != EQRules::Group::NetworkAmplifier && group != EQRules::Group::ZoneProcessor;
}

// Unlike CanBypass(), this has no early answer for a missing device; the group lookup decides.
bool EQObject::HasGain() { return EQRules::GroupOf(EQDevice()) != EQRules::Group::ZoneProcessor; }

void EQObject::Merge(Interfaces::IEQObject& other)
{
    SetBypass(other.Bypass());
    SetGain(other.Gain());
    const auto& theirs = other.Bands();
    const auto& mine = Bands();
    // Bands are paired by position, not by ID, and the shorter list sets the end: merging five
    // bands into three changes those three and drops the rest. The tag is not merged.
    for (qsizetype i = 0; i < theirs.size() && i < mine.size(); ++i)
        mine.at(i)->Merge(*theirs.at(i));
}

QString EQObject::DisplayString() { return m_eqOwner->DisplayString() + QStringLiteral(" - EQ"); }

GUI::ViewModelList EQObject::OwnedObjects()
{
    // The bands the owner's count asks for, made here if they are not yet: a mark of the tree as
    // clean then reaches them too.
    GUI::ViewModelList owned;
    for (const auto& band : Bands()) {
        if (auto object = GUI::TypePointerCast<GUI::QivViewModelBase>(band))
            owned.append(object);
    }
    return owned;
}

QList<EQBand::Values> EQObject::bandValues()
{
    // Uses m_bands rather than Bands(), so the snapshot holds just the bands that exist now.
    QList<EQBand::Values> values;
    for (qsizetype i = 0; i < m_bands.size(); ++i) {
        if (const auto band = bandAt(i))
            values.append(band->StoredValues());
    }
    return values;
}

// Bands added since the snapshot have no entry in it and stay as they are.
void EQObject::restoreBandValues(const QList<EQBand::Values>& values)
{
    // Matched by ID: a band the owner dropped meanwhile is skipped, and one that holds its values
    // still is left alone (writing them again would mark it changed).
    for (const auto& kept : values) {
        for (qsizetype i = 0; i < m_bands.size(); ++i) {
            const auto band = bandAt(i);
            if (band && band->ID() == kept.ID) {
                if (!(band->StoredValues() == kept))
                    band->RestoreValues(kept);
                break;
            }
        }
    }
}

const QList<GUI::EditedPart>& EQObject::EditedParts() const
{
    // Built once and shared by all EQs, which works because it holds member functions and no
    // values of a particular EQ.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&EQObject::bandValues, &EQObject::restoreBandValues)};
    return parts;
}

std::shared_ptr<EQObject> EQObject::CreateObject() { return std::make_shared<EQObject>(m_eqOwner); }

void EQObject::copyBandsTo(EQObject& copy)
{
    QList<BandPtr> bands;
    for (const auto& band : Bands()) {
        auto* typed = dynamic_cast<EQBand*>(band.get());
        if (!typed)
            continue;
        auto clone = typed->Clone();
        // Until this call the clone names this EQ as its owner and would take its device, its
        // allowed types and its neighbours for selection from here.
        clone->SetOwner(&copy);
        bands.append(clone);
    }
    // Replaces whatever bands the copy already had.
    copy.m_bands.Reset(bands);
}

std::shared_ptr<EQObject> EQObject::Clone()
{
    // The copy must exist before its bands are made, since each of them stores a pointer to it.
    auto copy = DeepCopy<EQObject>([this] { return CreateObject(); });
    copyBandsTo(*copy);
    return copy;
}

void EQObject::parseBandRecords(const std::optional<QList<Model::EQBand>>& records)
{
    if (!records)
        return;
    // A kind that gives no band count (TEBRO, YAVIK) keeps the bands its record carries.
    const bool keepsRecordBands = m_eqOwner->EQBandCount() <= 0;
    // A live view of m_bands: a band appended below is found by later records, so a second record
    // with the same ID is parsed into that band instead of adding another.
    const auto& bands = Bands();
    for (const auto& record : *records) {
        bool matched = false;
        for (const auto& band : bands) {
            if (band->ID() == record.ID) {
                if (auto* typed = dynamic_cast<EQBand*>(band.get()))
                    typed->ParseModel(record);
                // Set even when the cast fails, so an ID already in the list is never appended
                // again.
                matched = true;
                break;
            }
        }
        // With a band count of 5, a record for band 7 is dropped; with a count of 0 it becomes a
        // new band. The append happens after the inner loop has ended, so it does not disturb that
        // iteration.
        if (!matched && keepsRecordBands) {
            auto band = std::make_shared<EQBand>(this, record.ID, record.Type);
            band->ParseModel(record);
            m_bands.Append(band);
        }
    }
}

QList<Model::EQBand> EQObject::bandRecords()
{
    // Bands() runs first, so with a positive band count the records cover as many bands as the
    // owner asks for, including ones no one has read yet.
    const auto bands = Bands();
    QList<Model::EQBand> records;
    records.reserve(bands.size());
    for (const auto& band : bands) {
        if (auto* typed = GUI::TypeCast<EQBand>(band.get())) {
            Model::EQBand record;
            typed->ApplyToModel(record);
            records.append(std::move(record));
        }
    }
    return records;
}

void EQObject::applyDevice(Model::EQ& record)
{
    auto* device = EQDevice();
    // Without a device, the four identity fields keep what the record already held.
    if (!device)
        return;
    record.DeviceHandle = device->DeviceHandle();
    record.DeviceID = device->ID();
    record.IP = device->IP();
    record.MacAddress = device->MACAddress();
}

// The owner's ID is written whatever kind of owner it is, not only for a zone.
void EQObject::applyZone(Model::EQ& record) { record.ZoneID = m_eqOwner->ID(); }

void EQObject::ParseModel(const Model::EQ& record) { recordBinding.Parse(*this, record); }

void EQObject::ApplyToModel(Model::EQ& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::EQ

#include "moc_EQObject.cpp"
