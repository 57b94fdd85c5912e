#include "config/devices/endpoints/DanteTransmitter.h"

#include "config/devices/endpoints/DanteChannelText.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<DanteTransmitter> annotations{AnnotationTable{{
    {"Name", {.Display = DisplayAttribute::FromCatalogue("Name"), .Rules = Rules(RequiredAttribute())}},
    {"Number", {.Display = DisplayAttribute::FromCatalogue("Number")}},
}}};

} // namespace

void DanteTransmitter::SetName(const std::optional<QString>& value)
{
    SetProperty(m_name, value, QStringLiteral("Name"), {QStringLiteral("DisplayString")});
}

void DanteTransmitter::SetNumber(qint32 value)
{
    SetProperty(m_number, value, QStringLiteral("Number"), {QStringLiteral("DisplayString")});
}

QString DanteTransmitter::DisplayString() { return DanteChannelText(m_owner, m_name); }

void DanteTransmitter::ParseModel(const Model::Devices::DanteTransmitter& record)
{
    SetName(record.Name);
    SetNumber(record.Number);
}

void DanteTransmitter::ApplyToModel(Model::Devices::DanteTransmitter& record)
{
    record.Number = m_number;
    record.Name = m_name;
}

std::shared_ptr<DanteTransmitter> DanteTransmitter::Clone()
{
    auto copy = std::make_shared<DanteTransmitter>(m_owner);
    copy->SetNumber(m_number);
    copy->SetName(m_name);
    return copy;
}

} // namespace ConfigurationObjects::Devices
