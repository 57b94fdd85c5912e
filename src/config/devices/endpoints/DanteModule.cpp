/*
 * Holds a module's network identity and its two channel lists, and moves them between the stored
 * record, a copy, a discovered module and the operator's edits. The owner arrives as an interface
 * pointer and is cast at run time to a device, a zone owner or a view model; when a cast gives
 * null, the code does without that part. The count setters add or drop channels at the end of a
 * list, while Match and MergeFrom rebuild the lists from new channels owned by this module.
 * Changes that the device shows as its own are passed up through raiseOnOwner.
 */
#include "config/devices/endpoints/DanteModule.h"

#include "config/devices/interfaces/IZoneOwner.h"

#include "config/actions/ObjectValidation.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/ChildListStep.h"
#include "core/annotations/AnnotationRegistry.h"

#include <stdexcept>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Types::DeviceTypes;

namespace {

// The rule at the end weighs both channel lists together, so it is attached to the module as a
// whole and not to one property.
const AnnotationRegistration<DanteModule> annotations{AnnotationTable{
    {
        {DanteModule::ReceiverCountProperty, {.Hidden = HiddenAttribute()}},
        {DanteModule::CanEditReceiversProperty, {.Hidden = HiddenAttribute()}},
        {DanteModule::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        {DanteModule::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name")}},
        {DanteModule::MacAddressProperty, {.Display = DisplayAttribute::FromCatalogue("MacAddress")}},
        {DanteModule::IpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("IPAddress")}},
        {DanteModule::TransmitterCountProperty, {.Hidden = HiddenAttribute()}},
        {DanteModule::CanEditTransmittersProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<DanteModule, &DanteModule::ValidateTransmittersAndReceivers>())}};

const QString noAddress = QStringLiteral("0.0.0.0");

/// `count` limited to what a module may carry.
qint32 channelTarget(qint32 count) { return std::clamp(count, 0, DanteModule::MaxChannels); }

} // namespace

// Looked up through the owner at each call, so the result follows SetOwner; null without an owner
// or when the owner is not a device.
IMorv* DanteModule::ParentSystem()
{
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    return device ? device->ParentSystem() : nullptr;
}

QString DanteModule::IpAddress()
{
    // While stored values are being read, a missing address is returned as it is and nothing is
    // filled in. Otherwise the default goes straight into the member, without SetProperty, so a
    // mere read raises no change.
    if (!m_ipAddress || m_ipAddress->isEmpty()) {
        if (ReadingStoredValues())
            return m_ipAddress.value_or(QString());
        m_ipAddress = noAddress;
    }
    return *m_ipAddress;
}

void DanteModule::SetIpAddress(const QString& value)
{
    if (SetProperty(m_ipAddress, std::optional<QString>(value), IpAddressProperty))
        raiseOnOwner(Interfaces::IDanteModuleOwner::IPProperty);
}

bool DanteModule::canEditChannels()
{
    // No owner, an owner that is not a device and a device without a type all leave `type` empty.
    // An empty optional equals neither value, so the counts stay locked.
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    const auto type = device ? device->Type() : std::nullopt;
    return type == DeviceTypes::GenericDanteDevice || type == DeviceTypes::StationM26;
}

bool DanteModule::isGenericDante()
{
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    return device && device->Type() == DeviceTypes::GenericDanteDevice;
}

void DanteModule::raiseOnOwner(const QString& property)
{
    if (auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(m_owner))
        owner->TrackPropertyChanged(false, property);
}

void DanteModule::SetTransmitterCount(qint32 value)
{
    if (!canEditChannels())
        return;
    // Limiting comes first, so the loops below aim at 0 to 16 whatever is asked: 20 becomes 16 and
    // -3 becomes 0.
    const qint32 target = channelTarget(value);
    while (TransmitterCount() < target) {
        // Numbers go on from the current count: with 2 transmitters and a target of 4 the loop
        // adds Tx3 and Tx4. The count is read from the list again on each pass, so the loop relies
        // on AddDanteTransmitter lengthening it.
        const qint32 number = TransmitterCount() + 1;
        auto transmitter = std::make_shared<DanteTransmitter>(this);
        transmitter->SetNumber(number);
        transmitter->SetName(QStringLiteral("Tx%1").arg(number));
        AddDanteTransmitter(transmitter);
    }
    // Shrinking takes channels off the end, so going from 5 to 3 leaves the first three with their
    // names and numbers.
    while (TransmitterCount() > target)
        RemoveDanteTransmitter(m_transmitters.items().last());
    if (isGenericDante())
        raiseOnOwner(Interfaces::IDanteModuleOwner::AudioFeedsProperty);
}

void DanteModule::SetReceiverCount(qint32 value)
{
    if (!canEditChannels())
        return;
    // Grows and shrinks as for transmitters, with the same limit and the names Rx1, Rx2 and so on.
    const qint32 target = channelTarget(value);
    while (ReceiverCount() < target) {
        const qint32 number = ReceiverCount() + 1;
        auto receiver = std::make_shared<DanteReceiver>(this);
        receiver->SetNumber(number);
        receiver->SetName(QStringLiteral("Rx%1").arg(number));
        AddDanteReceiver(receiver);
    }
    while (ReceiverCount() > target)
        RemoveDanteReceiver(m_receivers.items().last());
    if (isGenericDante()) {
        // Receivers bear on the zones, so the device is told to invalidate them. This needs an
        // owner that is both a device and a zone owner.
        if (auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner); device && dynamic_cast<Interfaces::IZoneOwner*>(m_owner))
            device->InvalidateZones();
    }
}

void DanteModule::SetTransmitters(const QList<TransmitterPtr>& transmitters)
{
    // Takes the list without the type check and the limit of SetTransmitterCount, and marks the
    // module dirty itself once the list is replaced.
    m_transmitters.Mutable().Reset(transmitters);
    MarkDirty();
    if (isGenericDante()) {
        raiseOnOwner(Interfaces::IDanteModuleOwner::AudioFeedsProperty);
        raiseOnOwner(Interfaces::IZoneOwner::ZonesProperty);
    }
}

void DanteModule::SetReceivers(const QList<ReceiverPtr>& receivers)
{
    m_receivers.Mutable().Reset(receivers);
    MarkDirty();
}

namespace {

/// New channels of `module` carrying the names and numbers of `source`'s channels.
template <class Channel, class Source>
QList<std::shared_ptr<Channel>> copiesOf(const QList<Source>& source, auto* module)
{
    QList<std::shared_ptr<Channel>> copies;
    for (const auto& channel : source) {
        if (!channel)
            continue;
        // A new object with this module as owner, so the two modules do not share channels.
        // Numbers are copied and not counted anew, so gaps in the source's numbering carry over.
        auto copy = std::make_shared<Channel>(module);
        copy->SetName(channel->Name());
        copy->SetNumber(channel->Number());
        copies.append(copy);
    }
    return copies;
}

template <class Channel, class Interface>
void replaceChannels(DanteModule& module, const QList<std::shared_ptr<Interface>>& source,
                     void (DanteModule::*clear)(), void (DanteModule::*add)(const std::shared_ptr<Interface>&))
{
    (module.*clear)();
    // The old channels are cleared before `source` is read, so `source` must not refer to this
    // module's own live list.
    for (const auto& copy : copiesOf<Channel>(source, &module))
        (module.*add)(copy);
}

} // namespace

void DanteModule::Match(Interfaces::IDanteModule& incoming)
{
    SetName(incoming.Name());
    SetIpAddress(incoming.IpAddress());
    // An incoming module of another class has no lists to read here, so both stay empty and this
    // module ends up without channels; MergeFrom leaves the channels alone in that case.
    auto* other = dynamic_cast<DanteModule*>(&incoming);
    // These list copies keep the channels alive through the clearing below, even when a module is
    // matched with itself.
    const QList<ReceiverPtr> receivers = other ? other->m_receivers.items() : QList<ReceiverPtr>{};
    const QList<TransmitterPtr> transmitters = other ? other->m_transmitters.items() : QList<TransmitterPtr>{};
    replaceChannels<DanteReceiver>(*this, receivers, &DanteModule::ClearDanteReceivers, &DanteModule::AddDanteReceiver);
    replaceChannels<DanteTransmitter>(*this, transmitters, &DanteModule::ClearDanteTransmitters, &DanteModule::AddDanteTransmitter);
}

void DanteModule::MergeFrom(Interfaces::IDanteModule& source)
{
    // A missing or empty value leaves the stored one alone, unlike in Match, which takes over the
    // incoming name even when there is none.
    if (const auto name = source.Name(); name && !name->isEmpty())
        SetName(name);
    if (const QString address = source.IpAddress(); !address.isEmpty())
        SetIpAddress(address);
    if (const auto mac = source.MacAddress(); mac && !mac->isEmpty())
        SetMacAddress(mac);
    // Only a module that owns channels brings lists of them.
    if (auto* other = dynamic_cast<DanteModule*>(&source); other && other != this) {
        replaceChannels<DanteReceiver>(*this, other->m_receivers.items(), &DanteModule::ClearDanteReceivers,
                                       &DanteModule::AddDanteReceiver);
        replaceChannels<DanteTransmitter>(*this, other->m_transmitters.items(), &DanteModule::ClearDanteTransmitters,
                                          &DanteModule::AddDanteTransmitter);
    }
}

std::shared_ptr<DanteModule> DanteModule::Clone(Interfaces::IDanteModuleOwner* owner)
{
    auto* ownOwner = m_owner;
    std::shared_ptr<DanteModule> copy;
    try {
        // The copy is built with the source's owner; the requested owner is set only once copying
        // has succeeded.
        copy = DeepCopy<DanteModule>([ownOwner] { return std::make_shared<DanteModule>(ownOwner); });
    } catch (const std::exception&) {
        // A setting that cannot be copied (its owner refuses it) leaves no half copy behind.
        copy.reset();
    }
    // Covers both an exception caught above and a DeepCopy that returned nothing, so the caller
    // never receives a null pointer.
    if (!copy)
        throw std::runtime_error("Failure cloning dante module");
    copy->SetOwner(owner);
    QList<TransmitterPtr> transmitters;
    // Channels are cloned one by one. A null entry, or another implementation of the interface,
    // fails the cast and is left out.
    for (const auto& transmitter : m_transmitters.items())
        if (auto* concrete = dynamic_cast<DanteTransmitter*>(transmitter.get()))
            transmitters.append(concrete->Clone());
    copy->m_transmitters.Mutable().Reset(transmitters);
    QList<ReceiverPtr> receivers;
    for (const auto& receiver : m_receivers.items())
        if (auto* concrete = dynamic_cast<DanteReceiver*>(receiver.get()))
            receivers.append(concrete->Clone());
    copy->m_receivers.Mutable().Reset(receivers);
    return copy;
}

QString DanteModule::DisplayString()
{
    return m_Name && !m_Name->isEmpty() ? *m_Name : QStringLiteral("Unknown Dante Module");
}

GUI::ViewModelList DanteModule::OwnedObjects() { return GUI::OwnedChildren(m_transmitters, m_receivers); }

void DanteModule::ParseModel(const Model::Devices::SubUnit& record)
{
    // Without network data the name and MAC address are cleared and the address becomes empty,
    // which IpAddress later turns into 0.0.0.0.
    const Model::Devices::NetworkInformation* network = record.Network ? &*record.Network : nullptr;
    SetName(network ? network->Name : std::nullopt);
    SetIpAddress(network ? network->IpAddress.value_or(QString()) : QString());
    SetMacAddress(network ? network->MacAddress : std::nullopt);

    // A record without a list reads as an empty one. The factories pass this module as owner,
    // which the channels need for their display text.
    m_receivers.Assign(GUI::ReadChildren<Interfaces::IDanteReceiver>(
        record.Receivers.value_or(QList<Model::Devices::DanteReceiver>{}), [this] { return std::make_shared<DanteReceiver>(this); }));
    m_transmitters.Assign(GUI::ReadChildren<Interfaces::IDanteTransmitter>(
        record.Transmitters.value_or(QList<Model::Devices::DanteTransmitter>{}), [this] { return std::make_shared<DanteTransmitter>(this); }));
}

void DanteModule::ApplyToModel(Model::Devices::SubUnit& record)
{
    record.SubUnitType = QStringLiteral("dante");
    Model::Devices::NetworkInformation network;
    network.Name = m_Name;
    // Read through the getter and not the member, so that its default can reach the record when no
    // address is stored.
    network.IpAddress = IpAddress();
    network.MacAddress = m_MacAddress;
    // The module keeps no netmask or gateway of its own: they come from the owner on writing, and
    // ParseModel does not read them back.
    network.SubnetMask = m_owner ? m_owner->Netmask() : std::nullopt;
    network.Gateway = m_owner ? m_owner->Gateway() : std::nullopt;
    network.IsDynamicIp = false;
    record.Network = std::move(network);

    // A module without channels writes no list at all.
    QList<Model::Devices::DanteReceiver> receivers;
    // Each channel writes straight into the record just appended. The reference is used at once,
    // because a further append may move the elements.
    for (const auto& receiver : m_receivers.items()) {
        if (auto* concrete = dynamic_cast<DanteReceiver*>(receiver.get()))
            concrete->ApplyToModel(receivers.emplace_back());
    }
    record.Receivers = receivers.isEmpty() ? std::nullopt : std::optional(receivers);
    QList<Model::Devices::DanteTransmitter> transmitters;
    for (const auto& transmitter : m_transmitters.items()) {
        if (auto* concrete = dynamic_cast<DanteTransmitter*>(transmitter.get()))
            concrete->ApplyToModel(transmitters.emplace_back());
    }
    record.Transmitters = transmitters.isEmpty() ? std::nullopt : std::optional(transmitters);
}

QList<QMetaProperty> DanteModule::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    // The counts have setters that create or remove channels. Writing an old count back would add
    // channels with generated names or drop the last ones, so the counts must not take part in an
    // edit.
    properties.removeIf([](const QMetaProperty& property) {
        return property.name() == TransmitterCountProperty || property.name() == ReceiverCountProperty;
    });
    return properties;
}

ValidationResultPtr DanteModule::ValidateTransmittersAndReceivers(DanteModule& module)
{
    using GUI::DataAnnotations::ValidationResult;
    if (module.TransmitterCount() == 0 && module.ReceiverCount() == 0)
        return std::make_shared<ValidationResult>(QStringLiteral("Must define at least one transmitter or receiver"),
                                                  QStringList{DanteTransmittersProperty, DanteReceiversProperty});
    auto* device = dynamic_cast<Interfaces::IDevice*>(module.m_owner);
    if (device) {
        if (const auto bgm = device->NumChannels()) {
            // Transmitters are summed over the device's modules, not just this one: with 8 BGM
            // channels, two modules of 4 pass, while 4 and 3 fail.
            qint32 transmitters = 0;
            for (const auto& other : device->DanteModules().items())
                if (auto* owner = dynamic_cast<Interfaces::IDanteTransmitterOwner*>(other.get()))
                    transmitters += owner->TransmitterCount();
            if (*bgm > transmitters)
                return std::make_shared<ValidationResult>(QStringLiteral("Must define at least as many transmitters as BGM channel count"),
                                                          QStringList{DanteTransmittersProperty});
        }
        auto* zones = dynamic_cast<Interfaces::IZoneOwner*>(module.m_owner);
        if (zones && device->Type() == DeviceTypes::GenericDanteDevice) {
            // Receivers, by contrast, are counted on this module alone: 5 zones fail with 4
            // receivers and pass with 5. Without zones there is nothing to cover.
            const qint32 zoneCount = qint32(zones->Zones().size());
            if (zoneCount > 0 && module.ReceiverCount() < zoneCount)
                return std::make_shared<ValidationResult>(QStringLiteral("Must define at least as many receivers as Zone count"),
                                                          QStringList{DanteReceiversProperty});
        }
    }
    // Null means that the module passed. The rules return at the first failure, so one call
    // reports a single problem.
    return nullptr;
}

} // namespace ConfigurationObjects::Devices

#include "moc_DanteModule.cpp"
