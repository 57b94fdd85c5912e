#include "config/devices/monitor/MonitorTest.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/monitor/BrantisMonitorPoint.h"
#include "config/devices/monitor/MonitorTestRun.h"
#include "config/devices/monitor/MonitorTestSubEntry.h"
#include "core/Messages.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

using Types::ExternalPointsConfiguration;

namespace {

bool hasExpansion(Interfaces::IDevice* device)
{
    auto* owner = dynamic_cast<Interfaces::IMonitorTestOwner*>(device);
    const auto configuration = owner ? owner->ExternalPointsConfiguration() : std::nullopt;
    return configuration && *configuration != ExternalPointsConfiguration::None;
}

QList<std::shared_ptr<Interfaces::IZone>> zonesOf(Interfaces::IDevice* device)
{
    auto* owner = dynamic_cast<Interfaces::IZoneOwner*>(device);
    return owner ? owner->Zones() : QList<std::shared_ptr<Interfaces::IZone>>();
}

} // namespace

// The device's identity is the owner's, written for the controller; the runs and points are read
// before the structure is brought up to date.
const GUI::RecordBinding<MonitorTest, Model::Devices::MonitorTest> MonitorTest::recordBinding{
    GUI::ApplyStep("device", &MonitorTest::applyDevice),
    GUI::ApplyStep(HasExternalMonitorPointsProperty, &MonitorTest::applyHasExternalMonitorPoints),
    GUI::ChildListStep(TestRunsProperty, &MonitorTest::m_testRuns, &Model::Devices::MonitorTest::TestRuns,
                       {.Make = [](MonitorTest& test) { return std::make_shared<MonitorTestRun>(static_cast<Interfaces::IMonitorTest*>(&test)); },
                        .MergeSame = [](Interfaces::IMonitorTestRun& listed, Interfaces::IMonitorTestRun& read) {
                            return listed.Sequence() == read.Sequence();
                        }}),
    GUI::ChildListStep("ExternalBrantisPoints", &MonitorTest::m_externalMonitorPoints,
                       &Model::Devices::MonitorTest::ExternalBrantisPoints, {.Make = [](MonitorTest& test) {
                           return std::make_shared<BrantisMonitorPoint>(static_cast<Interfaces::IMonitorTest*>(&test));
                       }}),
    GUI::ParseStep("structure", &MonitorTest::parseStructure),
};

MonitorTest::MonitorTest(Interfaces::IDevice* owner)
    : m_owner(owner), m_checkAllCommand([this] { setAllEntries(true); }, [this] { return CountCheckedEntries(false) > 0; }),
      m_checkNoneCommand([this] { setAllEntries(false); }, [this] { return CountCheckedEntries(true) > 0; })
{
    BuildStructure();
}

MonitorTest::MonitorTest(ConfigurationObjects::IMorv*) : MonitorTest(static_cast<Interfaces::IDevice*>(nullptr)) {}

MonitorTest::~MonitorTest() = default;

QStringList MonitorTest::PointTypes()
{
    QStringList names;
    for (const auto& run : m_testRuns) {
        for (const auto& entry : run->SubEntries()) {
            if (!names.contains(entry->PointName()))
                names.append(entry->PointName());
        }
    }
    return names;
}

bool MonitorTest::HasExternalMonitorPoints() { return hasExpansion(m_owner); }

MonitorTest::RunPtr MonitorTest::CurrentlySelectedTestRun()
{
    if (!m_currentlySelectedTestRun && !ReadingStoredValues() && !m_testRuns.isEmpty())
        m_currentlySelectedTestRun = m_testRuns.first();
    return m_currentlySelectedTestRun;
}

void MonitorTest::SetCurrentlySelectedTestRun(const RunPtr& value)
{
    if (!SetViewState(m_currentlySelectedTestRun, value, CurrentlySelectedTestRunProperty))
        return;
    m_checkNoneCommand.RaiseCanExecuteChanged();
    m_checkAllCommand.RaiseCanExecuteChanged();
}

qint32 MonitorTest::CountCheckedEntries(bool checkState)
{
    const auto run = CurrentlySelectedTestRun();
    if (!run)
        return 0;
    qint32 count = 0;
    for (const auto& entry : run->SubEntries().items()) {
        if (entry->IsEnabled() == checkState)
            ++count;
    }
    return count;
}

void MonitorTest::setAllEntries(bool state)
{
    const qint32 changing = CountCheckedEntries(!state);
    if (changing < 1)
        return;
    for (const auto& entry : CurrentlySelectedTestRun()->SubEntries().items())
        entry->SetIsEnabled(state);
    GUI::Messages::SendStatus((state ? QStringLiteral("Enabled %1 entries") : QStringLiteral("Disabled %1 entries")).arg(changing));
}

void MonitorTest::BuildStructure()
{
    if (!hasExpansion(m_owner)) {
        ClearExternalMonitorPoints();
        return;
    }
    // Three points per zone position; points already there (also beyond the zones) stay as they are.
    const auto zones = zonesOf(m_owner);
    for (qint32 position = 0; position < zones.size(); ++position) {
        for (qint32 i = 0; i < BrantisExternalPointsPerZone; ++i) {
            const qint32 id = position * BrantisExternalPointsPerZone + BrantisStartingExternalPoint + i;
            const bool present = std::any_of(m_externalMonitorPoints.begin(), m_externalMonitorPoints.end(),
                                             [id](const PointPtr& point) { return point->Id() == id; });
            if (present)
                continue;
            auto point = std::make_shared<BrantisMonitorPoint>(this);
            point->SetId(id);
            point->SetTestZoneId(position + 1);
            point->SetPointType(PointTypeAmpOut);
            // A new point is new by itself; the test does not count it as its own change.
            m_externalMonitorPoints.Mutable().Append(point);
        }
    }
    for (const auto& run : m_testRuns.items())
        buildRunStructure(*run);
}

void MonitorTest::buildRunStructure(Interfaces::IMonitorTestRun& run)
{
    const qint32 sequence = run.Sequence();
    const auto entries = [&run] { return run.SubEntries().items(); };
    const auto zones = zonesOf(m_owner);
    for (const auto& zone : zones) {
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (!audio || !audio->IsEnabled())
            continue;
        const qint32 zoneId = audio->ID();
        const bool hasAmpOut = std::ranges::any_of(entries(), [&](const auto& entry) {
            return entry->SequenceId() == sequence && entry->PointName() == PointTypeAmpOut && entry->ZoneId() == zoneId &&
                   !entry->PointId();
        });
        if (!hasAmpOut)
            run.AddSubEntry(std::make_shared<MonitorTestSubEntry>(&run, zoneId, PointTypeAmpOut));

        QList<PointPtr> zonePoints;
        for (const auto& point : m_externalMonitorPoints) {
            if (point->TestZoneId() == zoneId)
                zonePoints.append(point);
        }
        for (const auto& point : zonePoints) {
            const bool measured = std::ranges::any_of(entries(), [&](const auto& entry) {
                return entry->PointId() == point->Id() && entry->PointName() == PointTypeExternal && entry->ZoneId() == zoneId &&
                       entry->SequenceId() == sequence;
            });
            if (measured)
                continue;
            auto entry = std::make_shared<MonitorTestSubEntry>(&run, zoneId, PointTypeExternal);
            entry->SetPointId(point->Id());
            run.AddSubEntry(entry);
        }
        // Entries of points that moved to another zone, or are gone.
        QList<Interfaces::IMonitorTestRun::EntryPtr> stale;
        for (const auto& entry : entries()) {
            if (entry->ZoneId() != zoneId || entry->SequenceId() != sequence || !entry->PointId())
                continue;
            const qint32 pointId = *entry->PointId();
            if (std::ranges::none_of(zonePoints, [pointId](const PointPtr& point) { return point->Id() == pointId; }))
                stale.append(entry);
        }
        for (const auto& entry : stale)
            run.RemoveSubEntry(entry);
    }
    // A zone out of use is not measured at all.
    for (const auto& zone : zones) {
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (!audio || audio->IsEnabled())
            continue;
        const qint32 zoneId = audio->ID();
        for (const auto& entry : entries()) {
            if (entry->ZoneId() == zoneId)
                run.RemoveSubEntry(entry);
        }
    }
}

QString MonitorTest::DisplayString()
{
    const QString owner = m_owner ? m_owner->DisplayString() : QString();
    return owner + QStringLiteral(": Monitor Test");
}

GUI::ViewModelList MonitorTest::OwnedObjects() { return GUI::OwnedChildren(m_externalMonitorPoints, m_testRuns); }

void MonitorTest::applyDevice(Model::Devices::MonitorTest& record)
{
    if (!m_owner)
        return;
    const auto handle = m_owner->DeviceHandle();
    record.DeviceHandle = handle ? std::optional<qint32>(*handle) : std::nullopt;
    record.IpAddress = m_owner->IP();
    record.MacAddress = m_owner->MACAddress();
    record.DeviceID = m_owner->ID();
}

void MonitorTest::applyHasExternalMonitorPoints(Model::Devices::MonitorTest& record)
{
    record.HasExternalMonitorPoints = HasExternalMonitorPoints();
}

void MonitorTest::ParseModel(const Model::Devices::MonitorTest& record) { recordBinding.Parse(*this, record); }

void MonitorTest::ApplyToModel(Model::Devices::MonitorTest& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices

#include "moc_MonitorTest.cpp"
