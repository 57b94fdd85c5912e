/*
 * Keeps the five stored values of a watched system in step with its record and derives three texts
 * from them. The annotation table sets captions, field sizes and input rules for the form, while
 * one binding table serves both directions, ParseModel reading the record and ApplyToModel writing
 * it. The display text, the sortable address and the status text are worked out anew on each read,
 * so they are hidden from the form and have no place in the record.
 */
#include "config/controllers/RemoteMorvSystem.h"

#include "config/tools/ipv4/SortingHelper.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

// The address is required, while the sound card's address may stay blank and is checked only for
// its form. System numbers run from 1 to 32.
const AnnotationRegistration<RemoteMorvSystem> annotations{AnnotationTable{{
    {RemoteMorvSystem::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvSystem::IPProperty, {.Display = DisplayAttribute::FromCatalogue("IPAddress"), .FieldSize = MediumFieldAttribute(),
            .Rules = Rules(RequiredAttribute(), IpAddressAttribute())}},
    {RemoteMorvSystem::SortableIPAddressProperty, {.Hidden = HiddenAttribute()}},
    {RemoteMorvSystem::SoundCardIPProperty, {.Display = DisplayAttribute::FromCatalogue("SoundcardIp"), .FieldSize = MediumFieldAttribute(),
                     .Rules = Rules(IpAddressAttribute())}},
    {RemoteMorvSystem::SystemNumberProperty, {.Display = DisplayAttribute::FromCatalogue("SystemNumber"), .FieldSize = SmallFieldAttribute(),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 32))}},
    {RemoteMorvSystem::MonitorProperty, {.Display = DisplayAttribute::FromCatalogue("MonitorC")}},
    {RemoteMorvSystem::MorvActiveProperty, {.Display = DisplayAttribute::FromCatalogue("SkerritStatus")}},
    {RemoteMorvSystem::SkerritActiveStatusProperty, {.Hidden = HiddenAttribute()}},
}}};

using Record = Model::RemoteMorvSystem;

const QString kEmpty = QStringLiteral("0.0.0.0");

} // namespace

// `IsAlive` is the stand-by's own report: neither written nor read.
const GUI::RecordBinding<RemoteMorvSystem, Record> RemoteMorvSystem::recordBinding{
    GUI::Bind(RemoteMorvSystem::IPProperty, &Record::IpAddress),
    GUI::Bind(RemoteMorvSystem::MonitorProperty, &Record::Monitor),
    GUI::Bind(RemoteMorvSystem::SoundCardIPProperty, &Record::SoundCardIP),
    GUI::Bind<qint32>(
        RemoteMorvSystem::SystemNumberProperty, &Record::SystemNumber, [](quint32 number) { return qint32(number); },
        [](qint32 number) { return quint32(number); }),
    GUI::Bind(RemoteMorvSystem::MorvActiveProperty, &Record::MorvActive),
};

// Sets exactly the five values the binding table covers, so a system that is never parsed still
// has a value in each of them.
RemoteMorvSystem::RemoteMorvSystem()
{
    SetIP(kEmpty);
    SetSoundCardIP(kEmpty);
    SetSystemNumber(1);
    SetMonitor(true);
    SetMorvActive(true);
}

QString RemoteMorvSystem::DisplayString() { return QStringLiteral("%1 - %2").arg(m_SystemNumber).arg(m_IP.value_or(QString())); }

QString RemoteMorvSystem::SortableIPAddress() { return Tools::SortingHelper::Sortify(QStringView(m_IP.value_or(QString()))); }

QString RemoteMorvSystem::SkerritActiveStatus() { return m_MorvActive ? QStringLiteral("Active") : QStringLiteral("Monitoring"); }

void RemoteMorvSystem::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void RemoteMorvSystem::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_RemoteMorvSystem.cpp"
