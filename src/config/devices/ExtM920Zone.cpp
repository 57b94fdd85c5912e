/*
 * Implements an external zone whose values are copied to and from a model record through one
 * binding table. While stored values are being read, the getters for the ID and the two codes give
 * the raw members. Otherwise a zone with ID 0 asks its device for one, and unset codes read as 0.
 * Validation and cloning go to the members directly, so neither sees those substitutes.
 */
#include "config/devices/ExtM920Zone.h"

#include "config/actions/ObjectValidation.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IExtM920ZoneOwner.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<ExtM920Zone> annotations{AnnotationTable{
    {
        {ExtM920Zone::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {ExtM920Zone::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Name")}},
        {ExtM920Zone::NodeIDProperty, {.Display = DisplayAttribute::FromCatalogue("NodeID")}},
        {ExtM920Zone::EntryCodeProperty, {.Display = DisplayAttribute::FromCatalogue("EntryCode")}},
        {ExtM920Zone::NumberProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<ExtM920Zone, &ExtM920Zone::ValidateExtM920Zone>())}};

} // namespace

// Number has no entry because it is worked out from the device's start and the ID.
const GUI::RecordBinding<ExtM920Zone, Model::ExternalM920Zone> ExtM920Zone::recordBinding{
    GUI::Bind(ExtM920Zone::DescriptionProperty, &Model::ExternalM920Zone::Description),
    GUI::Bind(ExtM920Zone::EntryCodeProperty, &Model::ExternalM920Zone::EntryCode),
    GUI::Bind(ExtM920Zone::IDProperty, &Model::ExternalM920Zone::ID),
    GUI::Bind(ExtM920Zone::NodeIDProperty, &Model::ExternalM920Zone::NodeID),
};

ExtM920Zone::ExtM920Zone(Interfaces::IDevice* device) : m_device(device) {}

ExtM920Zone::ExtM920Zone(Interfaces::IDevice* device, qint32 id, const std::optional<QString>& description)
    : m_device(device)
{
    SetID(id);
    SetDescription(description);
}

qint32 ExtM920Zone::ID()
{
    if (m_ID == 0 && !ReadingStoredValues()) {
        // -1 while the device scans keeps this zone out of its count.
        m_ID = -1;
        // The cast gives null both for no device and for a device that hands out no such IDs. The
        // ID then goes back to 0, so the next read tries again.
        auto* owner = dynamic_cast<Interfaces::IExtM920ZoneOwner*>(m_device);
        m_ID = owner ? owner->NextExtM920ZoneID() : 0;
    }
    return m_ID;
}

std::optional<qint32> ExtM920Zone::NodeID() { return ReadingStoredValues() ? m_NodeID : m_NodeID.value_or(0); }

std::optional<qint32> ExtM920Zone::EntryCode() { return ReadingStoredValues() ? m_EntryCode : m_EntryCode.value_or(0); }

qint32 ExtM920Zone::Number()
{
    // With a start of 101, the zone with ID 3 is number 103; without a start, the number is the ID
    // itself.
    const auto start = m_device ? m_device->Start() : std::nullopt;
    return start ? *start + ID() - 1 : ID();
}

QString ExtM920Zone::DisplayString()
{
    return m_Description ? *m_Description : QStringLiteral("Zone %1").arg(ID());
}

QString ExtM920Zone::ZoneDisplayString()
{
    return (m_device ? m_device->DisplayString() : QString()) + QStringLiteral(", ") + DisplayString();
}

ValidationResultPtr ExtM920Zone::ValidateExtM920Zone(ExtM920Zone& zone)
{
    // Tests the member, since NodeID() turns an unset value into 0 outside stored-value reads. The
    // first failure is returned, so a zone lacking both codes reports just the node ID.
    if (!zone.m_NodeID)
        return Failure(QStringLiteral("Must provide a Node ID"));
    if (!zone.m_EntryCode)
        return Failure(QStringLiteral("Must provide an Entry Code"));
    return nullptr;
}

std::shared_ptr<ExtM920Zone> ExtM920Zone::Clone(Interfaces::IDevice* device)
{
    // The stored values: an unset code stays unset in the copy.
    auto copy = std::make_shared<ExtM920Zone>(device ? device : m_device);
    // An ID still at 0 is copied as 0, so the copy asks its own device when it is first read.
    copy->SetID(m_ID);
    copy->SetDescription(m_Description);
    copy->SetNodeID(m_NodeID);
    copy->SetEntryCode(m_EntryCode);
    return copy;
}

qint32 ExtM920Zone::NextIdAmong(const QList<std::shared_ptr<Interfaces::IExtM920Zone>>& zones)
{
    // Starting at 0 makes an empty list, or one holding just a zone that reads -1, give 1. IDs 3,
    // -1 and 7 give 8.
    qint32 largest = 0;
    for (const auto& zone : zones) {
        if (zone)
            largest = std::max(largest, zone->ID());
    }
    return largest + 1;
}

void ExtM920Zone::ParseModel(const Model::ExternalM920Zone& m) { recordBinding.Parse(*this, m); }

void ExtM920Zone::ApplyToModel(Model::ExternalM920Zone& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::Devices

#include "moc_ExtM920Zone.cpp"
