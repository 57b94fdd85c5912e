/*
 * Extends the base zone with fault trigger keys, an activation type and a polarity flag. The key
 * list drives the rest: each finished change to it announces the properties that depend on it, and
 * with no keys the activation type reads as none outside stored-value reads. Loading and saving
 * run the base zone's part first and then the binding table here.
 */
#include "config/devices/RelayZone.h"

#include "config/faults/FaultTriggerKey.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QLocale>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<RelayZone> annotations{AnnotationTable{{
    {RelayZone::IsReversedPolarityProperty, {.Display = DisplayAttribute::FromCatalogue("ReversePolarity")}},
    {RelayZone::TriggerStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

// The activation type comes back only from a zone with trigger keys.
const GUI::RecordBinding<RelayZone, Model::Zone> RelayZone::recordBinding{
    {
        GUI::Bind(ActivationTypeProperty, &Model::Zone::ActivationType),
        GUI::ChildListStep("FaultTriggerKeys", &RelayZone::m_keys, &Model::Zone::FaultTriggerKeys,
                           {.Make = [](RelayZone& zone) { return std::make_shared<Faults::FaultTriggerKey>(&zone); }}),
        GUI::Bind<bool>(
            IsReversedPolarityProperty, &Model::Zone::IsReversedPolarity,
            [](const std::optional<bool>& reversed) { return reversed.value_or(false); },
            [](bool reversed) { return std::optional<bool>(reversed); }),
    },
    GUI::RoundTrip<Model::Zone>{.Variants = {[](Model::Zone& m) {
        // Puts one default key into the record, because a zone without keys reads its activation
        // type as none.
        m.FaultTriggerKeys = QList<Model::FaultTriggerKey>{Model::FaultTriggerKey{}};
    }},
                                  .Exempt = {}}};

RelayZone::RelayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description)
    : Zone(owner, id, std::move(description))
{
    m_keys.List().Subscribe(this, [this](const GUI::ListChange<KeyPtr>& change) {
        // Before the change is complete, a listener that reads a property again would still get
        // values based on the old keys.
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        for (const GUI::PropertyName& name : {IsEnabledProperty, TriggersProperty, ActivationTypeProperty, TriggerKeysProperty, TriggerStringProperty})
            TrackPropertyChanged(false, name);
    });
}

// Delegates, so that a zone made this way also gets the key list subscription.
RelayZone::RelayZone(Interfaces::IZoneOwner* owner) : RelayZone(owner, 0, std::nullopt) {}

RelayZone::~RelayZone() = default;

void RelayZone::SetDescription(const std::optional<QString>& value)
{
    Zone::SetDescription(value);
    TrackPropertyChanged(false, TriggerStringProperty);
}

std::optional<Types::RelayTypes> RelayZone::ActivationType()
{
    if (ReadingStoredValues())
        return m_ActivationType;
    // The member is left as it is, so a type chosen earlier shows again once a key is added.
    if (m_keys.isEmpty())
        return std::nullopt;
    // The default is stored on first read and written straight to the member, so no change is
    // announced.
    if (!m_ActivationType)
        m_ActivationType = Types::RelayTypes::Solid;
    return m_ActivationType;
}

QString RelayZone::TriggerString()
{
    if (m_keys.isEmpty())
        return QStringLiteral("None...");
    // Up to four keys are listed by name, one per line; five give "5 Triggers".
    if (m_keys.size() >= 5)
        return QStringLiteral("%1 Triggers").arg(m_keys.size());
    QString text;
    for (const auto& description : Triggers())
        text += description->DisplayString() + QLatin1Char('\n');
    // Removes the line break after the last entry. If no key has a description, the text is empty.
    return text.trimmed();
}

QList<std::shared_ptr<Faults::Interfaces::IFaultDescription>> RelayZone::Triggers()
{
    QList<std::shared_ptr<Faults::Interfaces::IFaultDescription>> triggers;
    for (const auto& key : m_keys) {
        // Keys without a description are left out, which lets TriggerString use each entry without
        // a null check.
        if (auto description = key->Description())
            triggers.append(description);
    }
    return triggers;
}

bool RelayZone::equalKeys(const Faults::Interfaces::IFaultTriggerKey& listed, const Faults::Interfaces::IFaultTriggerKey& other)
{
    // The key interface is cast to the view model base to reach its Equals. If either object is
    // not such a view model, the keys count as different.
    const auto* listedObject = dynamic_cast<const GUI::QivViewModelBase*>(&listed);
    const auto* otherObject = dynamic_cast<const GUI::QivViewModelBase*>(&other);
    return listedObject && otherObject && listedObject->Equals(*otherObject);
}

QString RelayZone::DisplayString()
{
    const auto name = Description();
    // A description of blanks alone counts as missing, but a real one is returned with its outer
    // spaces kept.
    if (name && !name->trimmed().isEmpty())
        return *name;
    // QLocale formats the number by the default locale, so zone 1200 may read "1,200".
    return QStringLiteral("Relay Zone ") + QLocale().toString(ZoneNumber());
}

void RelayZone::ParseModel(const Model::Zone& record)
{
    Zone::ParseModel(record);
    recordBinding.Parse(*this, record);
}

void RelayZone::ApplyToModel(Model::Zone& record)
{
    Zone::ApplyToModel(record);
    recordBinding.Apply(*this, record);
}

std::shared_ptr<Zone> RelayZone::Clone()
{
    auto copy = std::make_shared<RelayZone>(Owner(), ID(), Description());
    // Copied from the member, since the getter would give none for a zone without keys and lose
    // the stored type.
    copy->m_ActivationType = m_ActivationType;
    copy->m_IsReversedPolarity = m_IsReversedPolarity;
    for (const auto& key : m_keys) {
        // Each key is made anew with the copy as its zone; sharing the key objects would leave
        // them tied to the original.
        copy->AddTriggerKey(std::make_shared<Faults::FaultTriggerKey>(copy.get(), key->FaultType(), key->FaultNumber(),
                                                                       key->DeviceID(), key->DeviceTypeID()));
    }
    return copy;
}

const QList<GUI::EditedPart>& RelayZone::EditedParts() const
{
    // The part refers to the member, not to one zone's list, so a single static list serves all
    // relay zones.
    static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&RelayZone::m_keys)};
    return parts;
}

} // namespace ConfigurationObjects::Devices

#include "moc_RelayZone.cpp"
