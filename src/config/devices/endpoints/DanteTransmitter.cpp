/*
 * Carries a transmitter's number and name to and from its record, copies them into new
 * transmitters, and joins the name to the owning module's text for display.
 */
#include "config/devices/endpoints/DanteTransmitter.h"

#include "config/devices/endpoints/DanteChannelText.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<DanteTransmitter> annotations{AnnotationTable{{
    {DanteTransmitter::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name"), .Rules = Rules(RequiredAttribute())}},
    {DanteTransmitter::NumberProperty, {.Display = DisplayAttribute::FromCatalogue("Number")}},
}}};

} // namespace

// Computed at each call, so a renamed module shows up here without the channel storing anything:
// "Stage" and "Tx2" give "Stage: Tx2".
QString DanteTransmitter::DisplayString() { return DanteChannelText(m_owner, m_Name); }

void DanteTransmitter::ParseModel(const Model::Devices::DanteTransmitter& record)
{
    SetName(record.Name);
    SetNumber(record.Number);
}

// Writes the members as they stand, so a missing name stays missing in the record and is not
// replaced by a generated one.
void DanteTransmitter::ApplyToModel(Model::Devices::DanteTransmitter& record)
{
    record.Number = m_Number;
    record.Name = m_Name;
}

std::shared_ptr<DanteTransmitter> DanteTransmitter::Clone()
{
    auto copy = std::make_shared<DanteTransmitter>(m_owner);
    copy->SetNumber(m_Number);
    copy->SetName(m_Name);
    return copy;
}

} // namespace ConfigurationObjects::Devices

#include "moc_DanteTransmitter.cpp"
