/*
 * Derives the picker's stations from the root system's devices afresh on each call of stations(),
 * and brings the stored codes in step with them whenever ObjectIDs() is read. Parsing a record
 * fills the stored codes through parseCodes; applying and cloning read them back through
 * ObjectIDs(), so both work on the reconciled list. Objects() and the action description bypass
 * the stored codes and take the zones straight from the stations.
 */
#include "config/stations/touch/AllZoneAccessCodePicker.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/stations/touch/PickerText.h"
#include "config/stations/touch/TouchObjectBinding.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

// Accepts 1 to 65535, the range in which the later casts to quint16 lose nothing; 65536, for
// example, would wrap to 0 and is refused.
bool isAccessCode(qint32 code)
{
    return code > 0 && code <= 0xFFFF;
}

QString zoneText(const std::shared_ptr<Devices::Interfaces::IZone>& zone)
{
    // Zones are configuration objects; their display text is the one they show everywhere.
    auto* object = dynamic_cast<GUI::IQivViewModelBase*>(zone.get());
    // A null zone, or one that is no view model, makes the cast yield null and so gives an empty
    // text.
    return object ? object->DisplayString() : QString();
}

using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of a picker; its codes follow the stations.
const AnnotationRegistration<AllZoneAccessCodePicker> annotations{AnnotationTable({
    {AllZoneAccessCodePicker::HeaderTextProperty, {.Display = DisplayAttribute::FromCatalogue("HeaderTextC")}},
})};

} // namespace

// The destination type has a step for applying only, so parsing a record neither checks it nor
// takes it over.
const GUI::RecordBinding<AllZoneAccessCodePicker, AllZoneAccessCodePicker::Record> AllZoneAccessCodePicker::recordBinding =
    ObjectBinding<AllZoneAccessCodePicker, Record>(
        GUI::Step(ObjectIDsProperty, &AllZoneAccessCodePicker::parseCodes, &AllZoneAccessCodePicker::applyCodes),
        GUI::ApplyStep(DestinationTypeProperty, &AllZoneAccessCodePicker::applyKind), GUI::Bind(HeaderTextProperty, &Record::HeaderText));

AllZoneAccessCodePicker::AllZoneAccessCodePicker(ITouchMicTemplatePage* page) : TouchMicTemplateObject(page) {}

AllZoneAccessCodePicker::~AllZoneAccessCodePicker() = default;

// Nothing is cached here: a device added, removed or given another code shows up at the next call.
// Without a parent system the result is empty.
QList<AllZoneAccessCodePicker::Station> AllZoneAccessCodePicker::stations()
{
    QList<Station> found;
    auto* system = ParentSystem();
    if (!system)
        return found;
    for (const auto& device : system->DeviceList()) {
        // A null entry in the device list counts as a device without code and is skipped.
        const auto code = device ? device->AccessCode() : std::nullopt;
        if (!code || !isAccessCode(*code))
            continue;
        // A device that owns no zones is still a station, with a null Zone. Its code is therefore
        // listed, while code that uses Zone must test it first.
        auto* owner = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get());
        const auto zones = owner ? owner->Zones() : QList<ItemPtr>();
        found.append({static_cast<quint16>(*code), device, zones.isEmpty() ? nullptr : zones.first()});
    }
    std::stable_sort(found.begin(), found.end(), [](const Station& a, const Station& b) { return a.Code < b.Code; });
    return found;
}

// A read can change the stored list. Without a parent system there are no stations, so the read
// then removes every stored code.
const GUI::ReadOnlyObservableList<quint16>& AllZoneAccessCodePicker::ObjectIDs()
{
    QList<quint16> codes;
    for (const auto& station : stations())
        codes.append(station.Code);
    // Runs from the end because RemoveAt shifts the later entries down; the indices still to be
    // visited stay valid.
    for (qsizetype i = m_objectIds.size() - 1; i >= 0; --i) {
        if (!codes.contains(m_objectIds.at(i))) {
            m_objectIds.RemoveAt(i);
            MarkDirty();
        }
    }
    // The codes arrive in ascending order, so the loop index serves as the insertion place: with 5
    // and 9 stored and stations 5, 7 and 9, code 7 goes in at index 1. With stations 5, 5 and 7
    // and an empty list, 7 has index 2 but the list holds one entry, so it goes in at 1.
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (!m_objectIds.contains(codes.at(i))) {
            // Stations sharing a code are listed once, so a later place may lie past the end.
            m_objectIds.Insert(std::min(i, m_objectIds.size()), codes.at(i));
            MarkDirty();
        }
    }
    return m_objectIdView;
}

// Stations without a zone are left out and stations sharing a code add one zone each, so positions
// here need not match positions in ObjectIDs().
QList<AllZoneAccessCodePicker::ItemPtr> AllZoneAccessCodePicker::Objects()
{
    QList<ItemPtr> zones;
    for (const auto& station : stations()) {
        if (station.Zone)
            zones.append(station.Zone);
    }
    return zones;
}

QString AllZoneAccessCodePicker::DisplayString() { return PickerText::DisplayString(ID()); }

QString AllZoneAccessCodePicker::ActionDescription()
{
    QStringList destinations;
    for (const auto& zone : Objects())
        destinations.append(zoneText(zone));
    return PickerText::ActionDescription(m_HeaderText, destinations);
}

QString AllZoneAccessCodePicker::ToString() const { return PickerText::Name(m_HeaderText); }

// A code already listed is ignored without marking the picker dirty. Neither the range nor the
// existence of a station is checked here; a code of no station stays just until the next
// ObjectIDs().
void AllZoneAccessCodePicker::AddObjectId(quint16 code)
{
    if (m_objectIds.contains(code))
        return;
    MarkDirty();
    m_objectIds.Append(code);
}

void AllZoneAccessCodePicker::ClearObjectIds()
{
    // Clearing an empty list changes nothing, so it must not mark the picker dirty.
    if (m_objectIds.isEmpty())
        return;
    m_objectIds.Clear();
    MarkDirty();
}

void AllZoneAccessCodePicker::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void AllZoneAccessCodePicker::ParseModel(const PageObjectRecord& record)
{
    if (!ParseOwn<Record>(*this, record))
        throw std::invalid_argument("Wrong type (Parameter 'model')");
}

void AllZoneAccessCodePicker::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void AllZoneAccessCodePicker::parseCodes(const Record& record)
{
    // A record without a code list leaves the stored codes as they are; one with an empty list
    // clears them.
    if (!record.AccessCodes)
        return;
    ClearObjectIds();
    // A code beyond 16 bits names no station: the next read would drop it anyway.
    for (const qint32 code : *record.AccessCodes) {
        if (isAccessCode(code))
            AddObjectId(static_cast<quint16>(code));
    }
}

void AllZoneAccessCodePicker::applyCodes(Record& record)
{
    // Reading through ObjectIDs() reconciles first, so codes of vanished stations do not reach the
    // record.
    const auto& codes = ObjectIDs();
    record.AccessCodes = QList<qint32>(codes.begin(), codes.end());
    QList<QString> names;
    // The names are those of the devices, though a station counts only if it has a zone. Stations
    // sharing a code give a name each, so there can be more names than codes. When there are none,
    // the record keeps the names it already had.
    for (const auto& station : stations()) {
        if (station.Zone)
            names.append(station.Device->DisplayString());
    }
    if (!names.isEmpty())
        record.ZoneNames = names;
}

void AllZoneAccessCodePicker::applyKind(Record& record)
{
    record.DestinationType = Model::MicTemplates::DestinationType::AccessCode;
    record.MultiSelect = false;
}

std::shared_ptr<TouchMicTemplateObject> AllZoneAccessCodePicker::Clone(ITouchMicTemplatePage* page)
{
    auto copy = std::make_shared<AllZoneAccessCodePicker>(page);
    CopyLayoutTo(*copy);
    copy->SetHeaderText(m_HeaderText);
    // The loop reads this picker's codes reconciled with its own system; the copy compares them
    // with the system of its new page at its first read.
    for (const quint16 code : ObjectIDs())
        copy->AddObjectId(code);
    return copy;
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_AllZoneAccessCodePicker.cpp"
