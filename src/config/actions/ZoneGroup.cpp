#include "config/actions/ZoneGroup.h"

#include "config/actions/ObjectValidation.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "model/records/Record.h"
#include "strings/ApplicationStrings.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {


std::optional<QString> builtInName(qint32 id)
{
    switch (id) {
    case ZoneGroup::AllCall: return QStringLiteral("Built-In All-Call");
    case ZoneGroup::MicLocal1: return QStringLiteral("Mic Local 1");
    case ZoneGroup::MicLocal2: return QStringLiteral("Mic Local 2");
    case ZoneGroup::MicLocal3: return QStringLiteral("Mic Local 3");
    case ZoneGroup::MicLocal4: return QStringLiteral("Mic Local 4");
    default: return std::nullopt;
    }
}

const AnnotationRegistration<ZoneGroup> annotations{AnnotationTable{
    {
        // The controller takes 16-bit zone-group IDs.
        {ZoneGroup::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID"), .Rules = Rules(RangeAttribute(0, 65535))}},
        {ZoneGroup::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
    },
    Rules(ObjectValidator<ZoneGroup, &ZoneGroup::ValidateZoneGroup>())}};

} // namespace

const GUI::RecordBinding<ZoneGroup, Model::ZoneGroup> ZoneGroup::recordBinding{
    GUI::Bind(DescriptionProperty, &Model::ZoneGroup::Description),
    GUI::Bind(IDProperty, &Model::ZoneGroup::ID),
    GUI::Step(ZoneNumbersProperty, &ZoneGroup::parseZones, &ZoneGroup::applyZones),
    GUI::ChildListStep(RemoteZoneGroupsProperty, &ZoneGroup::m_remoteZoneGroups, &Model::ZoneGroup::RemoteZoneGroups, {.AbsentClears = true}),
};

bool ZoneGroup::IsSpecialID(qint32 id)
{
    return std::find(SpecialIDs.begin(), SpecialIDs.end(), id) != SpecialIDs.end();
}

ZoneGroup::ZoneGroup(IMorv* system) : m_parentSystem(system)
{
    m_zoneNumbers.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        TrackPropertyChanged(false, ZoneNumbersProperty);
        TrackPropertyChanged(false, ZoneCountProperty);
        TrackPropertyChanged(false, ZoneStringProperty);
        TrackPropertyChanged(false, DisplayStringProperty);
    });
    m_remoteZoneGroups.List().Subscribe(this, [this](const GUI::ListChange<RemotePtr>& change) {
        if (change.Phase == GUI::ListChangePhase::Before) {
            if (change.Action == GUI::ListChangeAction::Remove || change.Action == GUI::ListChangeAction::Reset) {
                const QList<RemotePtr> leaving = change.Action == GUI::ListChangeAction::Reset ? m_remoteZoneGroups.items() : change.Items;
                for (const auto& remote : leaving)
                    QObject::disconnect(remote.get(), nullptr, this, nullptr);
            }
            return;
        }
        if (change.Action == GUI::ListChangeAction::Insert) {
            for (const auto& remote : change.Items)
                watchRemote(remote);
        }
        remoteListChanged();
    });
}

ZoneGroup::ZoneGroup(IMorv* system, qint32 id, const std::optional<QString>& description) : ZoneGroup(system)
{
    SetID(id);
    SetDescription(description);
}

void ZoneGroup::watchRemote(const RemotePtr& remote)
{
    if (remote)
        QObject::connect(remote.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString&) { remoteListChanged(); });
}

void ZoneGroup::remoteListChanged()
{
    TrackPropertyChanged(false, RemoteZoneGroupStringProperty);
    TrackPropertyChanged(false, RemoteZoneGroupEditStringProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
}

qint32 ZoneGroup::ID()
{
    if (m_id == 0) {
        // A built-in ID while the root scans keeps this group out of its count.
        m_id = MicLocal1;
        m_id = m_parentSystem ? m_parentSystem->NextZoneGroupID() : 0;
    }
    return m_id;
}

void ZoneGroup::SetID(qint32 value)
{
    if (m_id == value)
        return;
    if (m_id != 0 && IsSpecialID(value))
        throw std::logic_error("Cannot use Special IDs");
    storeID(value);
}

void ZoneGroup::storeID(qint32 value)
{
    SetProperty(m_id, value, IDProperty, {DisplayStringProperty});
}

std::optional<QString> ZoneGroup::Description()
{
    if (ReadingStoredValues())
        return m_Description;
    if (auto name = builtInName(ID()))
        return name;
    return m_Description;
}

QList<qint32> ZoneGroup::currentOutputZones()
{
    QList<qint32> numbers;
    // Each number once, in the order first met: a site has as many zones as numbers.
    QSet<qint32> seen;
    for (const auto& device : m_parentSystem->DeviceList()) {
        auto* owner = device ? device->AsZoneOwner() : nullptr;
        if (!owner)
            continue;
        for (const auto& zone : owner->Zones()) {
            if (!zone || zone->IsRelayZone())
                continue;
            if (const qint32 number = zone->ZoneNumber(); !seen.contains(number)) {
                seen.insert(number);
                numbers.append(number);
            }
        }
    }
    return numbers;
}

const GUI::ReadOnlyObservableList<qint32>& ZoneGroup::ZoneNumbers()
{
    if (ID() == AllCall && m_parentSystem) {
        // Derived from the devices, never added to: a zone that is gone leaves the list, and the
        // group is no more changed than the devices are.
        QList<qint32> current = currentOutputZones();
        if (current != m_zoneNumbers.items())
            m_zoneNumbers.Mutable().Reset(std::move(current));
    }
    return m_zoneNumbers.view();
}

bool ZoneGroup::OutputDevicesFilter(const std::shared_ptr<Devices::Interfaces::IDevice>& device)
{
    auto* owner = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get());
    if (!owner)
        return false;
    const auto type = device->Type();
    if (type == Types::DeviceTypes::YAVIK || type == Types::DeviceTypes::TEBRO || type == Types::DeviceTypes::Display)
        return false;
    return !device->IsIpSpeaker() && !owner->Zones().isEmpty();
}

qint32 ZoneGroup::ZoneCount() { return qint32(ZoneNumbers().size()); }

QString ZoneGroup::ZoneString()
{
    QStringList parts;
    for (const qint32 number : ZoneNumbers().items())
        parts.append(QString::number(number));
    return parts.join(u',');
}

QString ZoneGroup::RemoteZoneGroupString()
{
    if (m_remoteZoneGroups.isEmpty())
        return QStringLiteral("None...");
    QString text;
    for (const auto& remote : m_remoteZoneGroups) {
        const auto id = remote->RemoteZoneGroupID();
        text += remote->RemoteSystemName() + u':' + (id ? QString::number(*id) : QString()) + u'\n';
    }
    return text.trimmed();
}

QString ZoneGroup::RemoteZoneGroupEditString()
{
    return QStringLiteral("Edit Remote Zone Groups (") + RemoteZoneGroupString() + u')';
}

QString ZoneGroup::DisplayString()
{
    const qint32 id = ID();
    if (auto name = builtInName(id))
        return *name;
    if (!m_Description || m_Description->isEmpty())
        return QStringLiteral("Zone Group ") + QString::number(id);
    return *m_Description + QStringLiteral(" (") + QString::number(id) + u')';
}

void ZoneGroup::ParseModel(const Model::ZoneGroup& m) { recordBinding.Parse(*this, m); }

void ZoneGroup::ApplyToModel(Model::ZoneGroup& m) { recordBinding.Apply(*this, m); }

void ZoneGroup::parseZones(const Model::ZoneGroup& m) { m_zoneNumbers.Assign(m.ZoneNumbers.value_or(QList<qint32>())); }

void ZoneGroup::applyZones(Model::ZoneGroup& m) { m.ZoneNumbers = ZoneNumbers().items(); }

QList<Model::RemoteZoneGroup> ZoneGroup::remoteRecords() const
{
    QList<Model::RemoteZoneGroup> records;
    for (const auto& remote : m_remoteZoneGroups) {
        Model::RemoteZoneGroup record;
        remote->ApplyToModel(record);
        records.append(record);
    }
    return records;
}

void ZoneGroup::replaceRemotes(const QList<Model::RemoteZoneGroup>& records)
{
    if (Model::valuesEqual(remoteRecords(), records))
        return;
    m_remoteZoneGroups.Assign(GUI::ReadChildren<RemoteZoneGroup>(records, [this] { return std::make_shared<RemoteZoneGroup>(this); }));
}

QList<QMetaProperty> ZoneGroup::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return property.name() == IDProperty; });
    return properties;
}

const QList<GUI::EditedPart>& ZoneGroup::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{
        GUI::EditedPart::Of(&ZoneGroup::ID, &ZoneGroup::storeID),
        GUI::EditedPart::Of(&ZoneGroup::remoteRecords, &ZoneGroup::replaceRemotes),
        GUI::ValueListPart(&ZoneGroup::m_zoneNumbers),
    };
    return parts;
}

ValidationResultPtr ZoneGroup::ValidateZoneGroup(ZoneGroup& zoneGroup)
{
    if (IsBlank(zoneGroup.Description()))
        return Failure(Types::ApplicationStrings::errNoDescription());
    if (zoneGroup.ZoneNumbers().isEmpty() && zoneGroup.m_remoteZoneGroups.isEmpty())
        return Failure(Types::ApplicationStrings::errEmptyZoneList());
    const auto& remotes = zoneGroup.m_remoteZoneGroups.items();
    for (const auto& remote : remotes) {
        if (!remote->RemoteSystem())
            return Failure(Types::ApplicationStrings::errNoRemoteSystem());
        if (remote->RemoteZoneGroupID() && *remote->RemoteZoneGroupID() < 1)
            return Failure(Types::ApplicationStrings::errRemoteZGID());
        const bool shared = std::any_of(remotes.cbegin(), remotes.cend(), [&](const RemotePtr& other) {
            return other != remote && other->RemoteSystemID() == remote->RemoteSystemID();
        });
        if (shared)
            return Failure(QStringLiteral("There may only be one remote zone group per remote system present in a local zone group."));
    }
    if (zoneGroup.m_parentSystem) {
        const qint32 id = zoneGroup.ID();
        for (const auto& other : zoneGroup.m_parentSystem->ZoneGroups()) {
            if (other && other.get() != static_cast<Interfaces::IZoneGroup*>(&zoneGroup) && other->ID() == id)
                return Failure(Types::ApplicationStrings::errZoneGroupUnique());
        }
    }
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_ZoneGroup.cpp"
