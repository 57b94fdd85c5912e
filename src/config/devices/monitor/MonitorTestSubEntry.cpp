/*
 * Holds one measured point of a test run: its zone, optional external point, reference and
 * measured values, and whether it is tested. The entry keeps only ids and numbers; zone, point,
 * line-driver state and fault judgement are worked out on each call by going from the entry to its
 * run, the test and the device. Any missing link in that chain gives an empty, false or null
 * result. All entries of the application share one weak pointer to the last selected entry. On a
 * DuskoCobranet device, switching one entry also switches the other entries of its zone, across
 * all runs of the test.
 */
#include "config/devices/monitor/MonitorTestSubEntry.h"

#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/zones/IAudioSource.h"
#include "config/devices/monitor/MonitorTestRules.h"
#include "core/RelayCommand.h"

#include <QPointer>

namespace ConfigurationObjects::Devices {

namespace {

/// The entry selected last, in the whole application. Held weakly: an entry that is gone (its test
/// reloaded, its system closed) is never touched again, and is not kept alive for the selection.
QPointer<MonitorTestSubEntry>& lastSelectedEntry()
{
    // Being a QPointer, it turns null when the entry is destroyed, so users must check it before
    // they dereference it.
    static QPointer<MonitorTestSubEntry> entry;
    return entry;
}

} // namespace

// The run is not owned and must outlive the entry. It has to be set before the body runs, because
// ownerDevice() goes through it. On DuskoCobranet the flag is cleared in the field itself, which
// avoids the notifications and the spreading that SetIsEnabled does.
MonitorTestSubEntry::MonitorTestSubEntry(Interfaces::IMonitorTestRun* run, qint32 zoneId, QString pointName)
    : m_run(run), m_zoneId(zoneId), m_pointName(std::move(pointName))
{
    auto* device = ownerDevice();
    if (device && device->Type() == Types::DeviceTypes::DuskoCobranet)
        m_isEnabled = false;
}

MonitorTestSubEntry::MonitorTestSubEntry(ConfigurationObjects::IMorv*) : MonitorTestSubEntry(nullptr, 0, QString()) {}

MonitorTestSubEntry::~MonitorTestSubEntry() = default;

Interfaces::IMonitorTest* MonitorTestSubEntry::test() const { return m_run ? m_run->Parent() : nullptr; }

Interfaces::IDevice* MonitorTestSubEntry::ownerDevice() const
{
    auto* owner = test();
    return owner ? owner->Owner() : nullptr;
}

bool MonitorTestSubEntry::IsLastSelectedEntry() const { return lastSelectedEntry().data() == this; }

void MonitorTestSubEntry::SetIsLastSelectedEntry(bool value)
{
    auto& last = lastSelectedEntry();
    if (value) {
        // The previous entry is deselected through its own setter, so it raises its own
        // notification. That call clears the shared pointer and goes no deeper. It must come
        // before the pointer is moved to this entry, or the old entry would no longer recognise
        // itself as selected.
        if (last && last.data() != this)
            last->SetIsLastSelectedEntry(false);
        last = this;
    } else if (last.data() == this) {
        last.clear();
    }
    TrackPropertyChanged(false, IsLastSelectedEntryProperty);
}

// Searched anew on each call, so a zone that is added or replaced is picked up without any
// bookkeeping. Zones that are not audio zones are skipped.
std::shared_ptr<Interfaces::IAudioZone> MonitorTestSubEntry::Zone()
{
    auto* zones = dynamic_cast<Interfaces::IZoneOwner*>(ownerDevice());
    if (!zones)
        return nullptr;
    for (const auto& zone : zones->Zones()) {
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (audio && audio->ID() == m_zoneId)
            return audio;
    }
    return nullptr;
}

QString MonitorTestSubEntry::ZoneDescription()
{
    const auto zone = Zone();
    // A missing zone passes through as a null pointer, which the cast keeps null, so the text is
    // then empty.
    auto* object = dynamic_cast<GUI::IQivViewModelBase*>(zone.get());
    return object ? object->DisplayString() : QString();
}

void MonitorTestSubEntry::SetPointId(const std::optional<qint32>& value)
{
    // Point() is derived from the id, so its readers are told as well, but only when the id really
    // changed.
    if (SetProperty(m_pointId, value, PointIdProperty))
        TrackPropertyChanged(false, PointProperty);
}

// An id that matches none of the test's external points stays stored and simply reads as no point.
std::shared_ptr<Interfaces::IBrantisMonitorPoint> MonitorTestSubEntry::Point()
{
    auto* owner = test();
    if (!m_pointId || !owner)
        return nullptr;
    for (const auto& point : owner->ExternalMonitorPoints()) {
        if (point && point->Id() == *m_pointId)
            return point;
    }
    return nullptr;
}

void MonitorTestSubEntry::SetPoint(const std::shared_ptr<Interfaces::IBrantisMonitorPoint>& value)
{
    SetPointId(value ? std::optional<qint32>(value->Id()) : std::nullopt);
}

qint32 MonitorTestSubEntry::SequenceId() const { return m_run ? m_run->Sequence() : 0; }

void MonitorTestSubEntry::storeValue(std::optional<double>& field, const std::optional<double>& value, const QString& name)
{
    // A reference or measured value only ever goes from missing to present or to another number.
    if (field && !value)
        return;
    // An unchanged value stops here, so it neither marks a change nor notifies the two derived
    // properties.
    if (field == value)
        return;
    // Stored to three decimals, so 1.2346 is kept as 1.235. Deviation and IsFaulted work from
    // these rounded numbers.
    field = value ? std::optional<double>(MonitorTestRules::RoundToThousandths(*value)) : std::nullopt;
    TrackPropertyChanged(true, name);
    TrackPropertyChanged(false, DeviationProperty);
    TrackPropertyChanged(false, IsFaultedProperty);
}

void MonitorTestSubEntry::SetSetValue(const std::optional<double>& value) { storeValue(m_setValue, value, SetValueProperty); }

void MonitorTestSubEntry::SetTestValue(const std::optional<double>& value) { storeValue(m_testValue, value, TestValueProperty); }

double MonitorTestSubEntry::MaxDeviation() const { return MonitorTestRules::MaxDeviation; }

std::optional<double> MonitorTestSubEntry::Deviation() const
{
    if (!m_setValue || !m_testValue)
        return std::nullopt;
    // Measured minus reference, sign kept: a reference of -20 and a measured -23.5 give -3.5. The
    // difference is rounded again because subtracting doubles leaves binary remainders, as 0.3 -
    // 0.1 gives slightly less than 0.2.
    return MonitorTestRules::RoundToThousandths(*m_testValue - *m_setValue);
}

std::optional<bool> MonitorTestSubEntry::IsFaulted()
{
    return MonitorTestRules::IsFaulted(MonitorTestRules::FamilyOf(ownerDevice()), quint8(SequenceId()), m_setValue, m_testValue);
}

bool MonitorTestSubEntry::IsLineDriver()
{
    auto* device = ownerDevice();
    auto* frame = dynamic_cast<Interfaces::IAmpSlotOwner*>(device);
    // Only Brantis power frames with amplifier slots can answer yes; for them the zone number
    // leads to the slot. Zone 5 gives (5 - 1) / 2 + 1 = 3, and zone 6 gives 3 as well.
    if (!device || !frame || !device->IsBrantisPowerAmpUnit())
        return false;
    // Each slot feeds two zones: zones 1 and 2 sit on slot 1, 3 and 4 on slot 2, ...
    const qint32 slotNumber = (m_zoneId - 1) / 2 + 1;
    for (const auto& slot : frame->AmpSlots()) {
        if (slot && slot->SlotNumber() == slotNumber)
            return slot->IsLineDriver();
    }
    return false;
}

bool MonitorTestSubEntry::IsEnabled()
{
    if (ReadingStoredValues())
        return m_isEnabled;
    const auto zone = Zone();
    // A disabled zone hides the entry's own flag without changing it, so the flag reads again once
    // the zone is enabled.
    if (zone && !zone->IsEnabled())
        return false;
    return m_isEnabled;
}

void MonitorTestSubEntry::SetIsEnabled(bool value)
{
    // This return also ends the mutual calls below: every entry of the zone calls all the others,
    // and those that already have the value stop here. Without it the calls would never end.
    if (!SetProperty(m_isEnabled, value, IsEnabledProperty))
        return;
    auto* owner = test();
    if (owner) {
        // Both commands are asked to re-evaluate whether they can run, now that a flag has
        // changed.
        owner->CheckNoneCommand().RaiseCanExecuteChanged();
        owner->CheckAllCommand().RaiseCanExecuteChanged();
    }
    const auto zone = Zone();
    auto* device = zone ? dynamic_cast<Interfaces::IDevice*>(zone->Owner()) : nullptr;
    if (!owner || !device || device->Type() != Types::DeviceTypes::DuskoCobranet)
        return;
    // The processor switches a zone's monitoring as a whole.
    QList<Interfaces::IMonitorTestRun::EntryPtr> sameZone;
    // The entries are gathered first and switched afterwards, so no setter runs while the runs and
    // their entries are being iterated. This entry is in the list too and returns at once.
    for (const auto& run : owner->TestRuns()) {
        for (const auto& entry : run->SubEntries()) {
            if (entry->ZoneId() == m_zoneId)
                sameZone.append(entry);
        }
    }
    for (const auto& entry : sameZone)
        entry->SetIsEnabled(value);
    // Nothing in the feeds is set here; the notifications make their readers fetch these three
    // properties again.
    if (auto* inputs = dynamic_cast<Interfaces::IAudioSourceDevice*>(device)) {
        for (const auto& feed : inputs->AudioFeeds()) {
            feed->TrackPropertyChanged(false, IsEnabledProperty);
            feed->TrackPropertyChanged(false, Interfaces::IAudioSource::FeedTypeProperty);
            feed->TrackPropertyChanged(false, Interfaces::IAudioSource::MicNumberProperty);
        }
    }
}

void MonitorTestSubEntry::MergeFrom(Interfaces::IMonitorTestSubEntry& other)
{
    // Values already present win over the other entry's, so an own measurement of -21 stays when
    // the other has -22. The point and the enabled flag are always taken over, and a missing point
    // id clears this one.
    if (!m_testValue)
        SetTestValue(other.TestValue());
    if (!m_setValue)
        SetSetValue(other.SetValue());
    SetPointId(other.PointId());
    SetIsEnabled(other.IsEnabled());
}

void MonitorTestSubEntry::MergeFrom(GUI::QivViewModelBase& other)
{
    if (auto* entry = dynamic_cast<Interfaces::IMonitorTestSubEntry*>(&other))
        MergeFrom(*entry);
}

QString MonitorTestSubEntry::DisplayString()
{
    // Without a run or a zone that side stays empty, but the separator is still there.
    QString text = m_run ? m_run->DisplayString() : QString();
    text += QStringLiteral(" - ");
    const auto zone = Zone();
    if (auto* object = dynamic_cast<GUI::IQivViewModelBase*>(zone.get()))
        text += object->DisplayString();
    return text;
}

QList<QMetaProperty> MonitorTestSubEntry::EditedProperties() const
{
    auto properties = QivViewModelBase::EditedProperties();
    // Drops the two measured values and the selection mark from the inherited list, leaving the
    // other properties as the base class gives them.
    properties.removeIf([](const QMetaProperty& property) {
        return property.name() == SetValueProperty || property.name() == TestValueProperty ||
               property.name() == IsLastSelectedEntryProperty;
    });
    return properties;
}

} // namespace ConfigurationObjects::Devices

#include "moc_MonitorTestSubEntry.cpp"
