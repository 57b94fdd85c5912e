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
    {"IgnoreUniquenessCheck", {.Hidden = HiddenAttribute()}},
    {"SystemDeviceList", {.Hidden = HiddenAttribute()}},
    {"AvailableAudioTransportTypes", {.Hidden = HiddenAttribute()}},
    {"SystemNumber", {.Display = DisplayAttribute::FromCatalogue("SystemNumber", "ttSystemNumber"), .FieldSize = SmallFieldAttribute(),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32), ControllerRules::UniqueSystemNumber())}},
    {"BackupIPAddress", {.Display = DisplayAttribute::FromCatalogue("BackupIPAddress"), .FieldSize = MediumFieldAttribute(),
                         .Rules = Rules(ControllerRules::AddressAllowingNone())}},
    {"RemoteTx", {.Display = DisplayAttribute::FromCatalogue("RemoteTx", "ttRemoteTx"), .FieldSize = SmallFieldAttribute(),
                  .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32))}},
    {"AudioTransport", {.Display = DisplayAttribute::FromCatalogue("AudioTransport", "ttAudioTransport"), .FieldSize = MediumFieldAttribute(),
                        .ItemLookupField = ControllerRules::Lookup("AvailableAudioTransportTypes", "", "")}},
    {"BridgeDeviceID", {.Hidden = HiddenAttribute()}},
    {"BridgeDevice", {.Display = DisplayAttribute::FromCatalogue("BridgeDevice", "ttBridgeDevice"), .FieldSize = MediumFieldAttribute(),
                      .ItemLookupField = ControllerRules::Lookup("SystemDeviceList", "BridgeDevicesFilter")}},
}}};

using Record = OzdController::Record;

} // namespace

const GUI::RecordBinding<OzdController, Record> OzdController::recordBinding{Controller::BindingRows(
    Types::AnnouncementControllerType::OZD,
    {
        GUI::Bind("AudioTransport", &Record::AudioTransport),
        GUI::Bind("BackupIPAddress", &Record::IP2),
        GUI::Bind("BridgeDeviceID", &Record::BridgeDeviceID),
        BindWhenPresent<qint32>("RemoteTx", &Record::RemoteTx),
        GUI::Bind("SystemNumber", &Record::SystemNumber),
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
    properties.removeIf([](const QMetaProperty& property) { return QByteArray(property.name()) == "BridgeDevice"; });
    return properties;
}

} // namespace ConfigurationObjects::Controllers
