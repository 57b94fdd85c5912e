/*
 * Turns one controller record into editable, validated properties and writes it back. Parsing and
 * saving both run through recordBinding, while the annotation table says how properties are shown
 * and checked. Much hangs on AudioTransport(): outside stored-value mode, reading it recalculates
 * the offered transports, and the bridge ID, the bridge filter and the bridge check all follow its
 * answer. The transmitters live in a set of their own beside the ordinary properties, so the edit
 * methods must drive that set and the base class together.
 */
#include "config/controllers/RemoteM710Controller.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ControllerRules.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/controllers/TransportRules.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;
using Types::AudioTransportType;

namespace {

// Constructing this namespace-scope object registers the table. The filter is named by a string,
// so renaming BridgeDevicesFilter without changing the text here would still compile. A new
// controller has system number 0, outside the range 1 to 32, so a number must be set before it
// validates. The bridge check is a rule on the whole object, not on BridgeDevice.
const AnnotationRegistration<RemoteM710Controller> annotations{AnnotationTable{
    {
        {RemoteM710Controller::IgnoreUniquenessCheckProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::ControllersProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::SystemDeviceListProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::AvailableAudioTransportTypesProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::SystemNumberProperty, {.Display = DisplayAttribute::FromCatalogue("SystemNumber", "ttSystemNumber"), .FieldSize = SmallFieldAttribute(),
                          .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32), ControllerRules::UniqueSystemNumber())}},
        {RemoteM710Controller::SkerritIpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("SkerritIp", "ttSkerritIp"), .FieldSize = MediumFieldAttribute(),
                              .Rules = Rules(ControllerRules::AddressAllowingNone())}},
        {RemoteM710Controller::AudioTransportProperty, {.Display = DisplayAttribute::FromCatalogue("AudioTransport", "ttAudioTransport"),
                            .FieldSize = MediumFieldAttribute(), .ItemLookupField = ControllerRules::Lookup(RemoteM710Controller::AvailableAudioTransportTypesProperty, "", "")}},
        {RemoteM710Controller::BridgeDeviceIDProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::CanHaveBridgeDeviceProperty, {.Hidden = HiddenAttribute()}},
        {RemoteM710Controller::BridgeDeviceProperty, {.Display = DisplayAttribute::FromCatalogue("BridgeDevice", "ttBridgeDevice"), .FieldSize = MediumFieldAttribute(),
                          .VisibilityControlled = ControllerRules::ShownWhile(RemoteM710Controller::CanHaveBridgeDeviceProperty),
                          .ItemLookupField = ControllerRules::Lookup(RemoteM710Controller::SystemDeviceListProperty, "BridgeDevicesFilter")}},
        {RemoteM710Controller::RtpTransmittersProperty, {.Display = DisplayAttribute::FromCatalogue("RTPTransmitters"), .StandaloneField = StandaloneFieldAttribute(),
                             .Rules = Rules(AllValidAttribute())}},
    },
    Rules(ObjectValidator<RemoteM710Controller, &RemoteM710Controller::ValidateBridgeDevice>())}};

using Record = RemoteM710Controller::Record;

} // namespace

// The parse step that follows the AudioTransport row marks the transport as coming from a record.
// It has no part in saving, where the row alone writes the transport.
const GUI::RecordBinding<RemoteM710Controller, Record> RemoteM710Controller::recordBinding{
    Controller::BindingRows(Types::AnnouncementControllerType::SeriesM710,
                            {
                                // RTP is always offered: it comes back as written.
                                GUI::Bind(AudioTransportProperty, &Record::AudioTransport).WithSample(AudioTransportType::RTP),
                                GUI::ParseStep("AudioTransport read", &RemoteM710Controller::transportRead),
                                GUI::Bind(BridgeDeviceIDProperty, &Record::BridgeDeviceID),
                                GUI::Bind(SkerritIpAddressProperty, &Record::IP2),
                                GUI::Bind(SystemNumberProperty, &Record::SystemNumber),
                                GUI::Step(RtpTransmittersProperty, &RemoteM710Controller::parseRtpTransmitters,
                                          &RemoteM710Controller::applyRtpTransmitters),
                            }),
    // Without a root the transport is RTP, which has no bridge: the ID always writes none.
    GUI::RoundTrip<Record>{.Variants = {}, .Exempt = {BridgeDeviceIDProperty}}};

// A new controller stores CNet, but AudioTransport() may report something else when CNet is not
// offered. m_transmitters is declared after m_systemNumber, so the number is already 0 when the
// set receives the controller still under construction.
RemoteM710Controller::RemoteM710Controller(IMorv* system)
    : Controller(system), m_AudioTransport(AudioTransportType::CNet), m_transmitters(*this, this, 0, DefaultRtpTransmitters)
{
}

GUI::ViewModelList RemoteM710Controller::Controllers() { return ParentSystem() ? ParentSystem()->Controllers() : GUI::ViewModelList(); }

void RemoteM710Controller::CalcAudioTransportTypes()
{
    TransportRules::Offer(m_availableTransports, TransportRules::M710Offers(), ParentSystem());
}

const GUI::ReadOnlyObservableList<AudioTransportType>& RemoteM710Controller::AvailableAudioTransportList()
{
    // The offers are worked out from the parent system, so they are refreshed at each call. The
    // returned view is a member: the reference lasts as long as the controller and reflects later
    // refreshes.
    CalcAudioTransportTypes();
    return m_availableTransportsView;
}

void RemoteM710Controller::SetSystemNumber(qint32 value)
{
    // The transmitters are told only when SetProperty reports a change, and by then the new number
    // is in place for them to read.
    if (SetProperty(m_systemNumber, value, SystemNumberProperty))
        m_transmitters.SystemNumberChanged();
}

AudioTransportType RemoteM710Controller::AudioTransport()
{
    // In stored-value mode the field is returned as it is, without touching the list of offers.
    if (ReadingStoredValues())
        return m_AudioTransport;
    // A transport the controller sent is how the remote system links, offered or not: a save
    // writes it back rather than moving the link to the first offer.
    const auto& offered = AvailableAudioTransportList();
    // This test stands after the refresh above, so the offers are brought up to date even when the
    // stored transport is returned.
    if (m_transportFromRecord)
        return m_AudioTransport;
    return TransportRules::Reported(offered, m_AudioTransport, false, ParentSystem());
}

// Nothing in this class clears the flag again, so after a record is read a transport set later is
// also returned as stored.
void RemoteM710Controller::transportRead(const Record&) { m_transportFromRecord = true; }

std::optional<qint32> RemoteM710Controller::BridgeDeviceID()
{
    // The ID is hidden, not erased, while the transport has no bridge. With ID 7 stored, RTP reads
    // none; after a change back to Dante the same 7 is returned.
    if (ReadingStoredValues() || CanHaveBridgeDevice())
        return m_BridgeDeviceID;
    return std::nullopt;
}

bool RemoteM710Controller::CanHaveBridgeDevice()
{
    // One read serves all three comparisons, because each call to AudioTransport() may recalculate
    // the offers.
    const auto transport = AudioTransport();
    return transport == AudioTransportType::CNet || transport == AudioTransportType::Dante ||
           transport == AudioTransportType::AudioBridgeCobranetDante;
}

// Resolves the stored field, not BridgeDeviceID(), so the device is found even while the ID reads
// none.
RemoteM710Controller::DevicePtr RemoteM710Controller::BridgeDevice() { return ControllerRules::DeviceById(ParentSystem(), m_BridgeDeviceID); }

void RemoteM710Controller::SetBridgeDevice(const DevicePtr& value) { SetBridgeDeviceID(ControllerRules::IdOf(value)); }

bool RemoteM710Controller::BridgeDevicesFilter(QObject* candidate)
{
    // A candidate that is not a device becomes null in the cast and is passed on as such. The
    // bridges that qualify depend on the reported transport, so the choice changes with it.
    return TransportRules::QualifiesAsBridge(TransportRules::M710Bridges(), AudioTransport(), ParentSystem(),
                                             dynamic_cast<Devices::Interfaces::IDevice*>(candidate));
}

GUI::ViewModelList RemoteM710Controller::OwnedObjects()
{
    GUI::ViewModelList owned;
    for (const auto& transmitter : m_transmitters.View())
        owned.append(transmitter);
    return owned;
}

void RemoteM710Controller::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void RemoteM710Controller::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

void RemoteM710Controller::parseRtpTransmitters(const Record& m) { m_transmitters.Parse(m.RtpTransmitters, true); }

// Replaces the record's whole list with the set's current records; nothing is merged with what the
// record held.
void RemoteM710Controller::applyRtpTransmitters(Record& m) { m.RtpTransmitters = m_transmitters.Records(); }

void RemoteM710Controller::BeginEdit()
{
    // The set opens its edit before the base class and, in CancelEdit and EndEdit, closes after
    // it, so the two edits are nested.
    m_transmitters.BeginEdit();
    Controller::BeginEdit();
}

void RemoteM710Controller::CancelEdit()
{
    Controller::CancelEdit();
    // The dirty mark comes last, after both parts have been wound back, so neither cancel call can
    // overwrite it.
    if (m_transmitters.CancelEdit())
        MarkDirty();
}

void RemoteM710Controller::EndEdit()
{
    Controller::EndEdit();
    m_transmitters.EndEdit();
}

QList<QMetaProperty> RemoteM710Controller::EditedProperties() const
{
    QList<QMetaProperty> properties = Controller::EditedProperties();
    // BridgeDevice is only another view of the bridge ID: its setter writes that ID. Leaving it
    // out keeps one value from being handled twice. The name is wrapped in a QByteArray so that
    // text is compared, not pointers.
    properties.removeIf([](const QMetaProperty& property) { return QByteArray(property.name()) == BridgeDeviceProperty.Latin1(); });
    return properties;
}

ValidationResultPtr RemoteM710Controller::ValidateBridgeDevice(RemoteM710Controller& controller)
{
    // The controller is passed as an IBridgeDeviceOwner, so this kind shares one set of bridge
    // rules with RemoteMorvController.
    return RemoteMorvController::ValidateBridgeDevice(controller);
}

} // namespace ConfigurationObjects::Controllers

#include "moc_RemoteM710Controller.cpp"
