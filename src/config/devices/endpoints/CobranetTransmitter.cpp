#include "config/devices/endpoints/CobranetTransmitter.h"

#include "config/actions/ObjectValidation.h"
#include "config/devices/endpoints/CobranetRole.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Types::CobranetTransmitterTypes;
using Record = Model::Transmitter;

namespace {

const AnnotationRegistration<CobranetTransmitter> annotations{AnnotationTable{
    {
        {CobranetTransmitter::IDProperty, {.Hidden = HiddenAttribute()}},
        {CobranetTransmitter::TypeStringProperty, {.Hidden = HiddenAttribute()}},
        {CobranetTransmitter::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<CobranetTransmitter, &CobranetTransmitter::ValidateTransmitter>())}};

bool isRemote(CobranetTransmitterTypes role)
{
    return role == CobranetTransmitterTypes::RemoteOrLocal || role == CobranetTransmitterTypes::RemoteOnly;
}

} // namespace

// The role comes last and past its setter: a record in the role Unused keeps its number and count
// in the stored fields, where they read 0.
const GUI::RecordBinding<CobranetTransmitter, Model::Transmitter> CobranetTransmitter::recordBinding{
    GUI::Bind(CobranetTransmitter::IDProperty, &Record::ID),
    GUI::Bind(CobranetTransmitter::BundleProperty, &Record::Bundle),
    GUI::Bind(CobranetTransmitter::NumberOfChannelsProperty, &Record::NumberOfChannels),
    GUI::BindStored(CobranetTransmitter::TypeStringProperty, &Record::TypeString, &CobranetTransmitter::m_TypeString),
};

CobranetTransmitter::CobranetTransmitter(Interfaces::ICobranetTransmitterOwner* owner) : m_owner(owner) {}

CobranetTransmitter::~CobranetTransmitter() = default;

qint32 CobranetTransmitter::ID()
{
    if (m_id == 0 && !ReadingStoredValues()) {
        // −1 while the owner scans its transmitters, so that this one does not count as unset.
        m_id = -1;
        m_id = m_owner ? m_owner->NextTransmitterID() : 1;
    }
    return m_id;
}

std::optional<CobranetTransmitterTypes> CobranetTransmitter::ParseRole(const QString& text)
{
    return ParseCobranetRole<CobranetTransmitterTypes>(text, Qt::CaseInsensitive);
}

QString CobranetTransmitter::RoleName(CobranetTransmitterTypes role) { return CobranetRoleName(role); }

CobranetTransmitterTypes CobranetTransmitter::Type()
{
    return m_TypeString ? ParseRole(*m_TypeString).value_or(CobranetTransmitterTypes::LocalOnly)
                        : CobranetTransmitterTypes::LocalOnly;
}

void CobranetTransmitter::SetType(CobranetTransmitterTypes value)
{
    const QString name = RoleName(value);
    if (m_TypeString == name)
        return;
    if (value == CobranetTransmitterTypes::Unused) {
        SetBundle(0);
        SetNumberOfChannels(0);
    }
    m_TypeString = name;
    TrackPropertyChanged(true, TypeProperty);
    TrackPropertyChanged(false, NumberOfChannelsProperty);
    TrackPropertyChanged(false, BundleProperty);
}

qint32 CobranetTransmitter::Bundle()
{
    if (!ReadingStoredValues() && Type() == CobranetTransmitterTypes::Unused)
        return 0;
    return m_Bundle;
}

qint32 CobranetTransmitter::NumberOfChannels()
{
    if (!ReadingStoredValues() && Type() == CobranetTransmitterTypes::Unused)
        return 0;
    return m_NumberOfChannels;
}

QString CobranetTransmitter::DisplayString()
{
    auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(m_owner);
    return QStringLiteral("%1: Transmitter %2").arg(owner ? owner->DisplayString() : QString(), QString::number(ID()));
}

void CobranetTransmitter::ParseModel(const Model::Transmitter& record) { recordBinding.Parse(*this, record); }

void CobranetTransmitter::ApplyToModel(Model::Transmitter& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<CobranetTransmitter> CobranetTransmitter::Clone()
{
    auto* owner = m_owner;
    return DeepCopy<CobranetTransmitter>([owner] { return std::make_shared<CobranetTransmitter>(owner); });
}

ValidationResultPtr CobranetTransmitter::ValidateTransmitter(CobranetTransmitter& transmitter)
{
    using Strings = Types::ApplicationStrings;
    const CobranetTransmitterTypes role = transmitter.Type();
    auto* device = dynamic_cast<Interfaces::IDevice*>(transmitter.m_owner);

    if (role != CobranetTransmitterTypes::Unused && transmitter.m_Bundle != 0 && device && device->ParentSystem()) {
        const auto excluded = device->OwnerDevice();
        const qint32 deviceID = device->ID();
        for (const auto& other : device->ParentSystem()->DeviceList().items()) {
            if (!other || other == excluded)
                continue;
            auto* owner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(other.get());
            if (!owner)
                continue;
            for (const auto& candidate : owner->RawTransmitters().items()) {
                if (!candidate || candidate.get() == &transmitter)
                    continue;
                if (other->ID() == deviceID && candidate->ID() == transmitter.ID())
                    continue;
                if (candidate->Bundle() == transmitter.m_Bundle)
                    return Failure(Strings::ttDuplicateBundle() + other->DisplayString());
            }
        }
    }

    if (isRemote(role) && transmitter.m_owner) {
        for (const auto& other : transmitter.m_owner->RawTransmitters().items()) {
            if (other && other.get() != &transmitter && isRemote(other->Type()))
                return Failure(Strings::ttOneRemoteTransmitter());
        }
    }

    if (role != CobranetTransmitterTypes::Unused && (transmitter.m_NumberOfChannels < 0 || transmitter.m_NumberOfChannels > 8))
        return Failure(Strings::ttInvalidChannelNumbers());
    return nullptr;
}

} // namespace ConfigurationObjects::Devices

#include "moc_CobranetTransmitter.cpp"
