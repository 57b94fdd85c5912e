/*
 * Keeps a remote controller's stored values and derives from them what the interface shows:
 * offered transports, bridge device, bus entry, stand-by system and bundle. AudioTransport()
 * decides much of this, as it reports the stored transport through the transport rules, and the
 * bundle, the bridge filter and both validators follow it. Stored values can therefore differ from
 * reported ones, and stored-value mode gives direct access to the former. Records pass through
 * recordBinding, while the transmitter set is parsed, saved and edited by explicit calls. Filters
 * and validators also look at the other controllers of the parent system, so their answers can
 * change without a change here.
 */
#include "config/controllers/RemoteMorvController.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/AudioBusEntry.h"
#include "config/controllers/ControllerBindingRows.h"
#include "config/controllers/ControllerRules.h"
#include "config/controllers/IAudioBusEntryOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IMorvSkerrit.h"
#include "config/controllers/TransportRules.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;
using Types::AudioTransportType;

namespace {


// A property rule that hands the controller to one of its static validators.
template <class T, ValidationResultPtr (*validate)(T&)>
CustomValidationAttribute OwnValidator()
{
    // The validator is a template argument, so the lambda needs no capture to call it. The
    // property value is ignored; the rule works on the object from the context.
    return CustomValidationAttribute([](const QVariant&, const ValidationContext& context) -> ValidationResultPtr {
        auto* object = qobject_cast<T*>(context.ObjectInstance);
        // An instance of another type gives null, which counts as no complaint, just as it does
        // when a validator returns it.
        return object ? validate(*object) : nullptr;
    });
}

// ValidateBridgeDevice takes an IBridgeDeviceOwner, and a pointer to it does not convert to the
// signature OwnValidator requires. This wrapper supplies the exact parameter type;
// ValidateRtpTransmitters already has it and is used directly.
ValidationResultPtr validateBridge(RemoteMorvController& controller) { return RemoteMorvController::ValidateBridgeDevice(controller); }

// RemoteTx is shown only while IsCobranet holds, and then its getter supplies a value, so the
// required rule and the range 1 to 32 have something to check. Here the bridge check belongs to
// the BridgeDevice property. Filter names are plain strings and must match the methods exactly.
const AnnotationRegistration<RemoteMorvController> annotations{AnnotationTable{{
    {RemoteMorvController::IgnoreUniquenessCheckProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::IsDanteProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::IsCobranetProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::ControllersProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::AvailableAudioTransportTypesProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::SystemNumberProperty, {.Display = DisplayAttribute::FromCatalogue("SystemNumber", "ttSystemNumber"), .FieldSize = SmallFieldAttribute(),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32), ControllerRules::UniqueSystemNumber())}},
    {RemoteMorvController::AudioBusProperty, {.Display = DisplayAttribute::FromCatalogue("AudioBus"), .FieldSize = SmallFieldAttribute(),
                  .VisibilityControlled = ControllerRules::ShownWhile(RemoteMorvController::HasAudioBusesProperty),
                  .ItemLookupField = ControllerRules::Lookup(RemoteMorvController::BusEntriesProperty, "BusEntriesFilter", RemoteMorvController::BusNumberProperty)}},
    {RemoteMorvController::RemoteTxProperty, {.Display = DisplayAttribute::FromCatalogue("RemoteTx", "ttRemoteTx"), .FieldSize = SmallFieldAttribute(),
                  .VisibilityControlled = ControllerRules::ShownWhile(RemoteMorvController::IsCobranetProperty), .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32))}},
    {RemoteMorvController::SkerritIDProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::SkerritSystemProperty, {.Display = DisplayAttribute::FromCatalogue("SkerritSystem", "ttSkerritSystem"), .FieldSize = MediumFieldAttribute(),
                       .ItemLookupField = ControllerRules::Lookup(RemoteMorvController::ControllersProperty, "SkerritSystemsFilter")}},
    {RemoteMorvController::SystemDeviceListProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::BridgeDeviceIDProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::AudioTransportProperty, {.Display = DisplayAttribute::FromCatalogue("AudioTransport", "ttAudioTransport"), .FieldSize = MediumFieldAttribute(),
                        .ItemLookupField = ControllerRules::Lookup(RemoteMorvController::AvailableAudioTransportTypesProperty, "", "")}},
    {RemoteMorvController::BridgeDeviceProperty, {.Display = DisplayAttribute::FromCatalogue("BridgeDevice", "ttBridgeDevice"), .FieldSize = MediumFieldAttribute(),
                      .VisibilityControlled = ControllerRules::ShownWhile(RemoteMorvController::CanHaveBridgeDeviceProperty),
                      .ItemLookupField = ControllerRules::Lookup(RemoteMorvController::SystemDeviceListProperty, "BridgeDevicesFilter"),
                      .Rules = Rules(OwnValidator<RemoteMorvController, &validateBridge>())}},
    {RemoteMorvController::CanHaveBridgeDeviceProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::HasAudioBusesProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::AudioBusNumberProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::BusEntriesProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvController::RtpTransmittersProperty, {.Display = DisplayAttribute::FromCatalogue("RTPTransmitters"), .StandaloneField = StandaloneFieldAttribute(),
                         .Rules = Rules(AllValidAttribute(), OwnValidator<RemoteMorvController, &RemoteMorvController::ValidateRtpTransmitters>())}},
}}};

using Record = RemoteMorvController::Record;

} // namespace

// The record's own order: bus, transport, bridge, stand-by, bundle, number, transmitters.
const GUI::RecordBinding<RemoteMorvController, Record> RemoteMorvController::recordBinding{
    Controller::BindingRows(Types::AnnouncementControllerType::Morv,
                            {
                                GUI::Bind(AudioBusNumberProperty, &Record::AudioBusId),
                                GUI::Bind(AudioTransportProperty, &Record::AudioTransport),
                                GUI::ParseStep("AudioTransport read", &RemoteMorvController::transportRead),
                                GUI::Bind(BridgeDeviceIDProperty, &Record::BridgeDeviceID),
                                GUI::Bind(SkerritIDProperty, &Record::SkerritID),
                                WhenPresent(GUI::Bind(RemoteTxProperty, &Record::RemoteTx), &Record::RemoteTx),
                                GUI::Bind(SystemNumberProperty, &Record::SystemNumber),
                                GUI::Step(RtpTransmittersProperty, &RemoteMorvController::parseRtpTransmitters,
                                          &RemoteMorvController::applyRtpTransmitters),
                            }),
    // Without a root the system is neither CobraNet nor Dante, so the bundle always reads none.
    GUI::RoundTrip<Record>{.Variants = {}, .Exempt = {RemoteTxProperty}}};

// The set is given 1 as its third argument, where the M710 controller passes 0.
RemoteMorvController::RemoteMorvController(IMorv* system)
    : Controller(system), m_transmitters(*this, this, 1, DefaultRtpTransmitters)
{
    // Starts the bundle at 1, the lowest value its range rule accepts and the same default
    // RemoteTx() falls back to.
    m_RemoteTx = 1;
}

bool RemoteMorvController::IsCobranet()
{
    // CNet counts whatever the parent is. The bridged transport counts only under a parent that is
    // Dante: with the same transport, a parent that is not Dante, or no parent at all, gives
    // false.
    const auto transport = AudioTransport();
    return transport == AudioTransportType::CNet ||
           (transport == AudioTransportType::AudioBridgeCobranetDante && ParentSystem() && ParentSystem()->IsDante());
}

GUI::ViewModelList RemoteMorvController::Controllers() { return ParentSystem() ? ParentSystem()->Controllers() : GUI::ViewModelList(); }

void RemoteMorvController::CalcAudioTransportTypes()
{
    // Refills the member list in place, so the view handed out by AvailableAudioTransportList()
    // stays attached to it.
    TransportRules::Offer(m_availableTransports, TransportRules::RemoteOffers(), ParentSystem());
}

const GUI::ReadOnlyObservableList<AudioTransportType>& RemoteMorvController::AvailableAudioTransportList()
{
    // Refreshing before returning means a caller cannot see offers left over from an earlier state
    // of the parent system.
    CalcAudioTransportTypes();
    return m_availableTransportsView;
}

void RemoteMorvController::SetSystemNumber(qint32 value)
{
    // Setting the number it already has leaves the transmitters undisturbed.
    if (SetProperty(m_systemNumber, value, SystemNumberProperty))
        m_transmitters.SystemNumberChanged();
}

std::optional<qint32> RemoteMorvController::RemoteTx()
{
    // This comes before the transport test so that the stored bundle can be read even when the
    // transport would hide it.
    if (ReadingStoredValues())
        return m_RemoteTx;
    if (!IsCobranet())
        return std::nullopt;
    // Reading can store a value: when a bundle is needed and none is held, 1 is written straight
    // to the field, without a change notification. A bundle hidden by another transport is kept,
    // so 5 reads none under RTP and 5 again under CNet.
    if (!m_RemoteTx)
        m_RemoteTx = 1;
    return m_RemoteTx;
}

// The stand-by system is looked up by its stored ID at each read, so no pointer to another
// controller is kept here.
std::shared_ptr<IController> RemoteMorvController::SkerritSystem() { return ControllerRules::ControllerById(ParentSystem(), m_SkerritID); }

void RemoteMorvController::SetSkerritSystem(const std::shared_ptr<IController>& value) { SetSkerritID(ControllerRules::IdOf(value.get())); }

AudioTransportType RemoteMorvController::AudioTransport()
{
    if (ReadingStoredValues())
        return m_audioTransport;
    // The flag lets the rules tell a transport read from a record from the default of a new
    // controller. The field is not altered here, so it can differ from the reported transport.
    return TransportRules::Reported(AvailableAudioTransportList(), m_audioTransport, m_transportFromRecord, ParentSystem());
}

// Called by the parse step placed after the AudioTransport row. Saving does not pass through it.
void RemoteMorvController::transportRead(const Record&) { m_transportFromRecord = true; }

void RemoteMorvController::SetAudioTransport(AudioTransportType value)
{
    // The comparison uses the stored transport, not the reported one. If CNet is stored while RTP
    // is reported, setting CNet does nothing, but setting RTP stores it and sends the
    // notifications.
    if (m_audioTransport == value)
        return;
    // The field must change before the notifications, because listeners that read the dependent
    // properties get answers computed from it.
    m_audioTransport = value;
    TrackPropertyChanged(false, SystemDeviceListProperty);
    TrackPropertyChanged(false, BridgeDeviceProperty);
    // Only the transport itself is tracked with true; the other six properties are announced with
    // false, being consequences of this one change.
    TrackPropertyChanged(true, AudioTransportProperty);
    for (const GUI::PropertyName& dependent : {HasAudioBusesProperty, CanHaveBridgeDeviceProperty, IsDanteProperty, IsCobranetProperty})
        TrackPropertyChanged(false, dependent);
}

bool RemoteMorvController::CanHaveBridgeDevice()
{
    // The reported transport is used, so whether the bridge field is visible agrees with the
    // transport the user sees. RTP, for instance, gives false.
    const auto transport = AudioTransport();
    return transport == AudioTransportType::CNet || transport == AudioTransportType::Dante ||
           transport == AudioTransportType::AudioBridgeCobranetDante;
}

RemoteMorvController::DevicePtr RemoteMorvController::BridgeDevice() { return ControllerRules::DeviceById(ParentSystem(), m_BridgeDeviceID); }

// Goes through the ID's setter, so choosing a device and setting its ID have the same effect.
void RemoteMorvController::SetBridgeDevice(const DevicePtr& value) { SetBridgeDeviceID(ControllerRules::IdOf(value)); }

QList<RemoteMorvController::BusEntryPtr> RemoteMorvController::BusEntries()
{
    // A configuration whose record lists this controller before the local one is read, checked and
    // saved like any other: without a local controller there are no entries to choose from.
    const auto local = ParentSystem() ? ParentSystem()->LocalSystem() : nullptr;
    // Casting a null pointer gives null, so a missing parent, a missing local controller and one
    // without bus entries share the empty result below.
    auto* owner = dynamic_cast<IAudioBusEntryOwner*>(local.get());
    return owner ? owner->BusEntries() : QList<BusEntryPtr>();
}

RemoteMorvController::BusEntryPtr RemoteMorvController::AudioBus()
{
    // Two empty optionals compare equal, so without this test a controller with no bus would be
    // given the first entry that has no number.
    if (!m_AudioBusNumber)
        return nullptr;
    // The first entry with the stored number wins. If none has it, null is returned but the number
    // is kept, and the entry is found again once it reappears.
    for (const auto& entry : BusEntries()) {
        if (entry->BusNumber() == m_AudioBusNumber)
            return entry;
    }
    return nullptr;
}

// Stores the number, not the entry, which remains the local controller's. Null clears the choice.
void RemoteMorvController::SetAudioBus(const BusEntryPtr& value) { SetAudioBusNumber(value ? value->BusNumber() : std::nullopt); }

bool RemoteMorvController::SkerritSystemsFilter(QObject* candidate)
{
    // Candidates come from the list of all controllers, so this cast sorts out those that are not
    // stand-by systems. Without a parent nothing can be checked, and nothing is offered.
    auto* standby = dynamic_cast<IMorvSkerrit*>(candidate);
    if (!standby || !ParentSystem())
        return false;
    const qint32 id = standby->ID();
    for (const auto& object : ParentSystem()->Controllers()) {
        auto* other = dynamic_cast<RemoteMorvController*>(object.get());
        // A stand-by system serves one controller at a time. If this controller holds stand-by 4,
        // it still sees 4 in its own list because it skips itself, while another remote controller
        // does not. A controller with no stand-by has an empty ID, which never equals a number.
        if (other && other != this && other->m_SkerritID == id)
            return false;
    }
    const auto local = ParentSystem()->LocalSystem();
    // The local controller may hold the stand-by too, so it is asked separately. The cast brings
    // both pointers to the same base class before they are compared.
    return !local || local->SkerritSystem().get() != static_cast<IController*>(standby);
}

bool RemoteMorvController::BridgeDevicesFilter(QObject* candidate)
{
    // Uses this kind's own bridge table with the reported transport, so the devices offered change
    // as soon as the transport does.
    return TransportRules::QualifiesAsBridge(TransportRules::RemoteBridges(), AudioTransport(), ParentSystem(),
                                             dynamic_cast<Devices::Interfaces::IDevice*>(candidate));
}

bool RemoteMorvController::BusEntriesFilter(QObject* candidate)
{
    auto* entry = dynamic_cast<AudioBusEntry*>(candidate);
    // Refuses a null or foreign candidate, and an entry with no number, since choosing that entry
    // would store nothing.
    return entry && entry->BusNumber().has_value();
}

GUI::ViewModelList RemoteMorvController::OwnedObjects()
{
    GUI::ViewModelList owned;
    // Bus entries come first, then the transmitters. The entries belong to the local controller
    // but are listed here as well; the cast is needed because they arrive as interface pointers,
    // and those that are not view models are skipped.
    for (const auto& entry : BusEntries()) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(entry))
            owned.append(object);
    }
    // The view holds the transmitters as objects the list accepts directly, so no cast is needed.
    for (const auto& transmitter : m_transmitters.View())
        owned.append(transmitter);
    return owned;
}

void RemoteMorvController::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void RemoteMorvController::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

// Runs as the last row of the binding, when the system number has already been read.
void RemoteMorvController::parseRtpTransmitters(const Record& m) { m_transmitters.Parse(m.RtpTransmitters, true); }

// The record's list is overwritten as a whole, so transmitters removed here also disappear from
// the record.
void RemoteMorvController::applyRtpTransmitters(Record& m) { m.RtpTransmitters = m_transmitters.Records(); }

void RemoteMorvController::BeginEdit()
{
    // The transmitters are not covered by the base class's edit, so the set must start its own.
    m_transmitters.BeginEdit();
    Controller::BeginEdit();
}

void RemoteMorvController::CancelEdit()
{
    Controller::CancelEdit();
    // A true result from the set leaves the controller dirty even though the edit was cancelled.
    // The mark follows both cancels so that neither can remove it.
    if (m_transmitters.CancelEdit())
        MarkDirty();
}

void RemoteMorvController::EndEdit()
{
    // The base class finishes first and the set last, the reverse of BeginEdit.
    Controller::EndEdit();
    m_transmitters.EndEdit();
}

QList<QMetaProperty> RemoteMorvController::EditedProperties() const
{
    // These three are looked up from SkerritID, BridgeDeviceID and AudioBusNumber, and their
    // setters write those same values. Editing the numbers alone avoids storing each choice twice.
    static const QList<QByteArray> resolved{SkerritSystemProperty.Latin1(), BridgeDeviceProperty.Latin1(), AudioBusProperty.Latin1()};
    QList<QMetaProperty> properties = Controller::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return resolved.contains(QByteArray(property.name())); });
    return properties;
}

// Works on the interface so that other kinds of controller can use it; RemoteM710Controller does.
// It returns the first problem found, or null when there is none.
ValidationResultPtr RemoteMorvController::ValidateBridgeDevice(IBridgeDeviceOwner& owner)
{
    const auto transport = owner.AudioTransport();
    const auto bridge = owner.BridgeDevice();
    // Uniqueness is checked only when this owner is on Dante, has a resolved bridge and has a
    // parent whose controllers can be searched.
    if (transport == AudioTransportType::Dante && bridge && owner.ParentSystem()) {
        for (const auto& object : owner.ParentSystem()->Controllers()) {
            auto* other = dynamic_cast<IBridgeDeviceOwner*>(object.get());
            // The owner is in the list itself and must be skipped, or it would clash with its own
            // bridge. Devices are compared by pointer: if two controllers both store ID 12, both
            // resolve to the same object and the check fails.
            if (other && other != &owner && other->BridgeDevice() == bridge)
                return std::make_shared<ValidationResult>(QStringLiteral("Dante/Dante bridge devices must be unique"),
                                                          QStringList{BridgeDeviceProperty});
        }
    }
    // This transport cannot do without a bridge. An ID that no longer resolves to a device counts
    // as missing, because the resolved device is tested and not the ID.
    if (transport == AudioTransportType::AudioBridgeCobranetDante && !bridge)
        return std::make_shared<ValidationResult>(QStringLiteral("Must provide a Digital Audio Bridge for Cobranet/Dante systems."),
                                                  QStringList{BridgeDeviceProperty});
    return nullptr;
}

ValidationResultPtr RemoteMorvController::ValidateRtpTransmitters(RemoteMorvController& controller)
{
    // An empty set is refused only under RTP; with any other transport it passes. The size is
    // taken from the set itself, so transmitters added or removed during an edit count at once.
    if (controller.AudioTransport() == AudioTransportType::RTP && controller.m_transmitters.Size() == 0)
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::ttNoRtpTransmitters(), QStringList{RtpTransmittersProperty});
    return nullptr;
}

} // namespace ConfigurationObjects::Controllers

#include "moc_RemoteMorvController.cpp"
