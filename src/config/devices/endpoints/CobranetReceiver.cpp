#include "config/devices/endpoints/CobranetReceiver.h"

#include "config/devices/endpoints/CobranetRole.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Types::CobranetReceiverTypes;
using Record = Model::Receiver;

namespace {

const AnnotationRegistration<CobranetReceiver> annotations{AnnotationTable{{
    {CobranetReceiver::IDProperty, {.Hidden = HiddenAttribute()}},
    {CobranetReceiver::strTypeProperty, {.Hidden = HiddenAttribute()}},
    {CobranetReceiver::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

const GUI::RecordBinding<CobranetReceiver, Model::Receiver> CobranetReceiver::recordBinding{
    GUI::Bind(CobranetReceiver::IDProperty, &Record::ID),
    GUI::Bind(CobranetReceiver::BundleProperty, &Record::Bundle),
    GUI::Bind(CobranetReceiver::NumberOfChannelsProperty, &Record::NumberOfChannels),
    GUI::BindStored(strTypeProperty, &Record::TypeString, &CobranetReceiver::m_strType),
};

CobranetReceiver::CobranetReceiver(Interfaces::ICobranetReceiverOwner* owner) : m_owner(owner) {}

CobranetReceiver::~CobranetReceiver() = default;

qint32 CobranetReceiver::ID()
{
    if (m_id == 0 && !ReadingStoredValues()) {
        m_id = -1;
        m_id = m_owner ? m_owner->NextReceiverID() : 1;
    }
    return m_id;
}

std::optional<CobranetReceiverTypes> CobranetReceiver::ParseRole(const QString& text)
{
    return ParseCobranetRole<CobranetReceiverTypes>(text, Qt::CaseSensitive);
}

CobranetReceiverTypes CobranetReceiver::Type()
{
    return m_strType ? ParseRole(*m_strType).value_or(CobranetReceiverTypes::LocalOnly) : CobranetReceiverTypes::LocalOnly;
}

void CobranetReceiver::SetType(CobranetReceiverTypes value)
{
    const QString name = CobranetRoleName(value);
    if (m_strType == name)
        return;
    m_strType = name;
    TrackPropertyChanged(true, TypeProperty);
}

QString CobranetReceiver::DisplayString()
{
    auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(m_owner);
    return QStringLiteral("%1 - Receiver %2").arg(owner ? owner->DisplayString() : QString(), QString::number(ID()));
}

void CobranetReceiver::ParseModel(const Model::Receiver& record) { recordBinding.Parse(*this, record); }

void CobranetReceiver::ApplyToModel(Model::Receiver& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<CobranetReceiver> CobranetReceiver::Clone()
{
    auto* owner = m_owner;
    return DeepCopy<CobranetReceiver>([owner] { return std::make_shared<CobranetReceiver>(owner); });
}

} // namespace ConfigurationObjects::Devices

#include "moc_CobranetReceiver.cpp"
