#include "config/controllers/OzdController.h"

#include "config/controllers/ControllerBindingRows.h"
#include "config/controllers/ControllerRules.h"
#include "config/controllers/TransportRules.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<OzdController> annotations{AnnotationTable{{
    {OzdController::IgnoreUniquenessCheckProperty, {.Hidden = HiddenAttribute()}},
    {OzdController::SystemDeviceListProperty, {.Hidden = HiddenAttribute()}},
    {OzdController::AvailableAudioTransportTypesProperty, {.Hidden = HiddenAttribute()}},
    {OzdController::SystemNumberProperty, {.Display = DisplayAttribute::FromCatalogue("SystemNumber", "ttSystemNumber"), .FieldSize = SmallFieldAttribute(),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32), ControllerRules::UniqueSystemNumber())}},
    {OzdController::BackupIPAddressProperty, {.Display = DisplayAttribute::FromCatalogue("BackupIPAddress"), .FieldSize = MediumFieldAttribute(),
                         .Rules = Rules(ControllerRules::AddressAllowingNone())}},
    {OzdController::RemoteTxProperty, {.Display = DisplayAttribute::FromCatalogue("RemoteTx", "ttRemoteTx"), .FieldSize = SmallFieldAttribute(),
                  .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32))}},
    {OzdController::AudioTransportProperty, {.Display = DisplayAttribute::FromCatalogue("AudioTransport", "ttAudioTransport"), .FieldSize = MediumFieldAttribute(),
                        .ItemLookupField = ControllerRules::Lookup(OzdController::AvailableAudioTransportTypesProperty, "", "")}},
    {OzdController::BridgeDeviceIDProperty, {.Hidden = HiddenAttribute()}},
    {OzdController::BridgeDeviceProperty, {.Display = DisplayAttribute::FromCatalogue("BridgeDevice", "ttBridgeDevice"), .FieldSize = MediumFieldAttribute(),
                      .ItemLookupField = ControllerRules::Lookup(OzdController::SystemDeviceListProperty, "BridgeDevicesFilter")}},
}}};

using Record = OzdController::Record;

} // namespace

const GUI::RecordBinding<OzdController, Record> OzdController::recordBinding{Controller::BindingRows(
    Types::AnnouncementControllerType::OZD,
    {
        GUI::Bind(AudioTransportProperty, &Record::AudioTransport),
        GUI::Bind(BackupIPAddressProperty, &Record::IP2),
        GUI::Bind(BridgeDeviceIDProperty, &Record::BridgeDeviceID),
        BindWhenPresent<qint32>(RemoteTxProperty, &Record::RemoteTx),
        GUI::Bind(SystemNumberProperty, &Record::SystemNumber),
    })};

OzdController::OzdController(IMorv* system) : Controller(system) { m_RemoteTx = 1; }

const GUI::ReadOnlyObservableList<Types::AudioTransportType>& OzdController::AvailableAudioTransportList()
{
    TransportRules::Offer(m_availableTransports, TransportRules::OzdOffers(), ParentSystem(), true);
    return m_availableTransportsView;
}

qint32 OzdController::SystemNumber()
{
    if (m_SystemNumber == 0)
        m_SystemNumber = 1;
    return m_SystemNumber;
}

OzdController::DevicePtr OzdController::BridgeDevice() { return ControllerRules::DeviceById(ParentSystem(), m_BridgeDeviceID); }

void OzdController::SetBridgeDevice(const DevicePtr& value) { SetBridgeDeviceID(ControllerRules::IdOf(value)); }

bool OzdController::BridgeDevicesFilter(QObject* candidate)
{
    return TransportRules::QualifiesAsBridge(TransportRules::OzdBridges(), m_AudioTransport, ParentSystem(),
                                             dynamic_cast<Devices::Interfaces::IDevice*>(candidate));
}

void OzdController::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void OzdController::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

QList<QMetaProperty> OzdController::EditedProperties() const
{
    QList<QMetaProperty> properties = Controller::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return QByteArray(property.name()) == BridgeDeviceProperty.Latin1(); });
    return properties;
}

} // namespace ConfigurationObjects::Controllers

#include "moc_OzdController.cpp"
