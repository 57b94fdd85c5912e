#include "config/devices/endpoints/DanteReceiver.h"

#include "config/devices/endpoints/DanteChannelText.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<DanteReceiver> annotations{AnnotationTable{{
    {"Name", {.Display = DisplayAttribute::FromCatalogue("Name"), .Rules = Rules(RequiredAttribute())}},
    {"Number", {.Display = DisplayAttribute::FromCatalogue("Number")}},
    {"DisplayString", {.Hidden = HiddenAttribute()}},
}}};

} // namespace

void DanteReceiver::SetName(const std::optional<QString>& value)
{
    SetProperty(m_name, value, QStringLiteral("Name"), {QStringLiteral("DisplayString")});
}

void DanteReceiver::SetNumber(qint32 value) { SetProperty(m_number, value, QStringLiteral("Number")); }

QString DanteReceiver::DisplayString() { return DanteChannelText(m_owner, m_name); }

void DanteReceiver::ParseModel(const Model::Devices::DanteReceiver& record)
{
    SetName(record.Name);
    SetNumber(record.Number);
}

void DanteReceiver::ApplyToModel(Model::Devices::DanteReceiver& record)
{
    record.Number = m_number;
    record.Name = m_name;
}

std::shared_ptr<DanteReceiver> DanteReceiver::Clone()
{
    auto copy = std::make_shared<DanteReceiver>(m_owner);
    copy->SetName(m_name);
    copy->SetNumber(m_number);
    return copy;
}

} // namespace ConfigurationObjects::Devices
