/*
 * Holds a bridge device ID and an audio bus number, and resolves them on demand to the device and
 * bus entry shown to the user. Only the two numbers are bound to the record; the setters for the
 * resolved objects write back to them. Bus entries come from the local controller through the
 * parent system, so lookups must cope with either being absent.
 */
#include "config/controllers/RemoteM920Controller.h"

#include "config/controllers/AudioBusEntry.h"
#include "config/controllers/ControllerRules.h"
#include "config/controllers/IAudioBusEntryOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;

namespace {

// The required rule sits on AudioBus, not on the number, so it judges the resolved entry: a stored
// number that matches no entry reads as null there. The filters and the "BusEntriesFilter" text
// are tied by name only, so they must be renamed together.
const AnnotationRegistration<RemoteM920Controller> annotations{AnnotationTable{{
    {RemoteM920Controller::AudioTransportProperty, {.Hidden = HiddenAttribute()}},
    {RemoteM920Controller::SystemDeviceListProperty, {.Hidden = HiddenAttribute()}},
    {RemoteM920Controller::BridgeDeviceIDProperty, {.Hidden = HiddenAttribute()}},
    {RemoteM920Controller::BridgeDeviceProperty, {.Display = DisplayAttribute::FromCatalogue("BridgeDevice", "ttBridgeDevice"), .FieldSize = MediumFieldAttribute(),
                      .ItemLookupField = ControllerRules::Lookup(RemoteM920Controller::SystemDeviceListProperty, "BridgeDevicesFilter")}},
    {RemoteM920Controller::AudioBusNumberProperty, {.Hidden = HiddenAttribute()}},
    {RemoteM920Controller::BusEntriesProperty, {.Hidden = HiddenAttribute()}},
    {RemoteM920Controller::AudioBusProperty, {.Display = DisplayAttribute::FromCatalogue("AudioBus"), .FieldSize = SmallFieldAttribute(),
                  .ItemLookupField = ControllerRules::Lookup(RemoteM920Controller::BusEntriesProperty, "BusEntriesFilter", RemoteM920Controller::BusNumberProperty), .Rules = Rules(RequiredAttribute())}},
}}};

using Record = RemoteM920Controller::Record;

} // namespace

// The transport is fixed and not part of the record of this kind.
const GUI::RecordBinding<RemoteM920Controller, Record> RemoteM920Controller::recordBinding{
    Controller::BindingRows(Types::AnnouncementControllerType::RemoteM920, {
                                                                              GUI::Bind(RemoteM920Controller::AudioBusNumberProperty, &Record::AudioBusId),
                                                                              GUI::Bind(RemoteM920Controller::BridgeDeviceIDProperty, &Record::BridgeDeviceID),
                                                                          })};

RemoteM920Controller::RemoteM920Controller(IMorv* system) : Controller(system) {}

RemoteM920Controller::DevicePtr RemoteM920Controller::BridgeDevice() { return ControllerRules::DeviceById(ParentSystem(), m_BridgeDeviceID); }

// Only the device's ID is kept, so the controller never holds on to the device itself.
void RemoteM920Controller::SetBridgeDevice(const DevicePtr& value) { SetBridgeDeviceID(ControllerRules::IdOf(value)); }

std::optional<QList<RemoteM920Controller::BusEntryPtr>> RemoteM920Controller::BusEntries()
{
    // The shared pointer is held in a local variable so that the controller stays alive while its
    // entries are fetched.
    const auto local = ParentSystem() ? ParentSystem()->LocalSystem() : nullptr;
    auto* owner = dynamic_cast<IAudioBusEntryOwner*>(local.get());
    // A null local controller and one that has no bus entries to own both end here, since
    // dynamic_cast gives null for each. The result is none, which callers can tell from an owner
    // whose list is empty.
    if (!owner)
        return std::nullopt;
    return owner->BusEntries();
}

RemoteM920Controller::BusEntryPtr RemoteM920Controller::AudioBus()
{
    const auto entries = BusEntries();
    if (!entries)
        return nullptr;
    // The entry is searched for at each read, so a renumbered entry is followed at once. If the
    // stored number is 3 and the entries are 1, 2 and 3, the third is returned; if 3 is gone, the
    // result is null and the stored number stays.
    for (const auto& entry : *entries) {
        if (entry->BusNumber() == m_AudioBusNumber)
            return entry;
    }
    return nullptr;
}

// A null entry clears the stored number.
void RemoteM920Controller::SetAudioBus(const BusEntryPtr& value) { SetAudioBusNumber(value ? value->BusNumber() : std::nullopt); }

bool RemoteM920Controller::BridgeDevicesFilter(QObject* candidate)
{
    auto* device = dynamic_cast<Devices::Interfaces::IDevice*>(candidate);
    // The transport of this kind is fixed, so one device type is enough here and no transport
    // rules are consulted. A null or foreign candidate is refused by the first half of the test.
    return device && device->Type() == Types::DeviceTypes::AudioBridgeCobranet;
}

bool RemoteM920Controller::BusEntriesFilter(QObject* candidate)
{
    auto* entry = dynamic_cast<AudioBusEntry*>(candidate);
    // An entry without a number is not offered, because the number is the only thing SetAudioBus
    // could store.
    return entry && entry->BusNumber().has_value();
}

GUI::ViewModelList RemoteM920Controller::OwnedObjects()
{
    // Dirty tracking, validation and MarkClean walk this: a configuration without a local
    // controller (yet) simply has no entries here.
    GUI::ViewModelList owned;
    // BusEntryItems() turns a missing list into an empty one, so the loop needs no check. The
    // entries are reached through an interface; one that is not a view model is left out.
    for (const auto& entry : BusEntryItems()) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(entry))
            owned.append(object);
    }
    return owned;
}

void RemoteM920Controller::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void RemoteM920Controller::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

QList<QMetaProperty> RemoteM920Controller::EditedProperties() const
{
    // Both properties are derived from a stored number that has a property of its own, so only the
    // numbers are left to edit. The list is built once, on the first call, and a static local
    // needs no capture in the lambda below.
    static const QList<QByteArray> resolved{BridgeDeviceProperty.Latin1(), AudioBusProperty.Latin1()};
    QList<QMetaProperty> properties = Controller::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return resolved.contains(QByteArray(property.name())); });
    return properties;
}

} // namespace ConfigurationObjects::Controllers

#include "moc_RemoteM920Controller.cpp"
