/*
 * Moves a receiver's number and name between its properties, its record and a copy, and builds its
 * display text from the owning module's text at the time of the call.
 */
#include "config/devices/endpoints/DanteReceiver.h"

#include "config/devices/endpoints/DanteChannelText.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<DanteReceiver> annotations{AnnotationTable{{
    {DanteReceiver::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name"), .Rules = Rules(RequiredAttribute())}},
    {DanteReceiver::NumberProperty, {.Display = DisplayAttribute::FromCatalogue("Number")}},
    {DanteReceiver::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

// A channel named Rx1 in an unnamed module reads "Unknown Dante Module: Rx1"; without an owner it
// reads ": Rx1".
QString DanteReceiver::DisplayString() { return DanteChannelText(m_owner, m_Name); }

void DanteReceiver::ParseModel(const Model::Devices::DanteReceiver& record)
{
    // The name may be missing in the record and is then stored as missing; the required-name rule
    // above is a matter for validation, not for parsing.
    SetName(record.Name);
    SetNumber(record.Number);
}

void DanteReceiver::ApplyToModel(Model::Devices::DanteReceiver& record)
{
    record.Number = m_Number;
    record.Name = m_Name;
}

std::shared_ptr<DanteReceiver> DanteReceiver::Clone()
{
    auto copy = std::make_shared<DanteReceiver>(m_owner);
    copy->SetName(m_Name);
    copy->SetNumber(m_Number);
    return copy;
}

} // namespace ConfigurationObjects::Devices

#include "moc_DanteReceiver.cpp"
