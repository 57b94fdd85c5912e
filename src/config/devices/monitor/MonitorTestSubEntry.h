#pragma once
// One measuring point of a monitor-test run. Its reference and measured values come from the
// controller (the monitor-test document and the live feed) and are never cleared here: a missing
// value written over a present one is ignored. Both are kept to 3 decimals.
//
// Every entry lives on the UI thread; the last selected entry is one for the whole application.

#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
class IMonitorTest;
}

class MonitorTestSubEntry : public GUI::QivViewModelBase, public Interfaces::IMonitorTestSubEntry {
    Q_OBJECT
    QIV_WRITABLE(bool, IsLastSelectedEntry)
    QIV_COMPUTED_AS(CONST_OVERRIDE, qint32, ZoneId, m_zoneId)
    /// The zone's display text; empty without a zone.
    QIV_COMPUTED(NONCONST, QString, ZoneDescription)
    QIV_COMPUTED_AS(CONST_OVERRIDE, QString, PointName, m_pointName)
    QIV_WRITABLE(std::optional<qint32>, PointId)
    QIV_COMPUTED(CONST_OVERRIDE, qint32, SequenceId)
    QIV_WRITABLE(std::optional<double>, SetValue)
    QIV_WRITABLE(std::optional<double>, TestValue)
    QIV_COMPUTED(OVERRIDE, std::optional<bool>, IsFaulted)
    QIV_COMPUTED(CONST_OVERRIDE, double, MaxDeviation)
    /// TestValue - SetValue to 3 decimals; none unless both are present.
    QIV_COMPUTED(CONST_OVERRIDE, std::optional<double>, Deviation)
    /// Whether the card behind the zone in a Brantis frame is a line driver.
    QIV_COMPUTED(OVERRIDE, bool, IsLineDriver)
    QIV_WRITABLE(bool, IsEnabled)

public:
    /// `run` is non-owning: the run holds its entries. Entries of a CobraNet Dusko processor start
    /// disabled.
    MonitorTestSubEntry(Interfaces::IMonitorTestRun* run, qint32 zoneId, QString pointName);
    /// An entry outside any run.
    explicit MonitorTestSubEntry(ConfigurationObjects::IMorv* system);
    ~MonitorTestSubEntry() override;

    bool IsLastSelectedEntry() const override;
    /// Selecting an entry first clears the one selected before, when that one still exists.
    void SetIsLastSelectedEntry(bool value) override;
    /// The owner's audio zone with ZoneId; null when there is none.
    std::shared_ptr<Interfaces::IAudioZone> Zone() override;
    std::optional<qint32> PointId() const override { return m_pointId; }
    void SetPointId(const std::optional<qint32>& value) override;
    /// The test's external point with PointId; null when there is none.
    std::shared_ptr<Interfaces::IBrantisMonitorPoint> Point() override;
    void SetPoint(const std::shared_ptr<Interfaces::IBrantisMonitorPoint>& value) override;
    Interfaces::IMonitorTestRun* Run() const override { return m_run; }
    std::optional<double> SetValue() const override { return m_setValue; }
    void SetSetValue(const std::optional<double>& value) override;
    std::optional<double> TestValue() const override { return m_testValue; }
    void SetTestValue(const std::optional<double>& value) override;
    /// Off while the zone is out of use.
    bool IsEnabled() override;
    /// On a CobraNet Dusko processor the flag is one per zone: it goes to the zone's entries in
    /// every run, and the processor's inputs, which follow it, are refreshed.
    void SetIsEnabled(bool value) override;
    void MergeFrom(Interfaces::IMonitorTestSubEntry& other) override;
    /// The entry as the base merges it: MergeFrom above.
    void MergeFrom(GUI::QivViewModelBase& other) override;

    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The measured values are the controller's: an edit snapshot neither keeps nor restores them.
    QList<QMetaProperty> EditedProperties() const override;

private:
    Interfaces::IMonitorTest* test() const;
    Interfaces::IDevice* ownerDevice() const;
    void storeValue(std::optional<double>& field, const std::optional<double>& value, const QString& name);

    Interfaces::IMonitorTestRun* m_run = nullptr;
    qint32 m_zoneId = 0;
    QString m_pointName;
    std::optional<qint32> m_pointId;
    std::optional<double> m_setValue;
    std::optional<double> m_testValue;
    bool m_isEnabled = true;
};

} // namespace ConfigurationObjects::Devices
