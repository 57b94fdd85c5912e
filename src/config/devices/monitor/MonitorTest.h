#pragma once
// The speaker-line monitor test of one amplifier-type device: its test runs, each measuring a value
// at points of every zone, and on frames with a monitor-point expansion the expansion's external
// points, three per zone. BuildStructure keeps the points and the entries that measure them in step
// with the device's zones.
//
// Every test lives on the UI thread; nothing here takes a lock.

#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "core/Forward.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/MonitorTest.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace ConfigurationObjects::Devices {

class MonitorTest : public GUI::QivViewModelBase,
                    public Interfaces::IMonitorTest,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::MonitorTest> {
    Q_OBJECT
    QIV_CHILD_LIST_CONST_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IMonitorTestRun, TestRun, TestRuns, m_testRuns)
    QIV_CHILD_LIST_CONST_VIEW_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IBrantisMonitorPoint, ExternalMonitorPoint,
                                       ExternalMonitorPoints, m_externalMonitorPoints)
    QIV_COMPUTED(OVERRIDE, QStringList, PointTypes)
    QIV_COMPUTED(OVERRIDE, bool, HasExternalMonitorPoints)
    QIV_COMPUTED_AS(CONST_OVERRIDE, bool, HasMultipleRuns, m_testRuns.size() > 1)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestRun> CurrentlySelectedTestRun READ
                   CurrentlySelectedTestRun WRITE SetCurrentlySelectedTestRun)

public:
    // The point names of entries and external points.
    static inline const QString PointTypeSpeakerCurrent = QStringLiteral("SpeakerCurrent");
    static inline const QString PointTypeAmpIn = QStringLiteral("AmpIn");
    static inline const QString PointTypeAmpOut = QStringLiteral("AmpOut");
    static inline const QString PointTypeChannelOut = QStringLiteral("ChannelOut");
    static inline const QString PointTypeAmplifierInput = QStringLiteral("AmplifierInput");
    static inline const QString PointTypeAmplifierVoltage = QStringLiteral("AmplifierVoltage");
    /// An entry that measures an external point.
    static inline const QString PointTypeExternal = QStringLiteral("External");
    static constexpr qint32 BrantisExternalPointsPerZone = 3;
    static constexpr qint32 BrantisStartingExternalPoint = 1;

    /// `owner` is non-owning: the device holds its test.
    explicit MonitorTest(Interfaces::IDevice* owner);
    /// A test outside any device.
    explicit MonitorTest(ConfigurationObjects::IMorv* system);
    ~MonitorTest() override;

    Interfaces::IDevice* Owner() const override { return m_owner; }
    RunPtr CurrentlySelectedTestRun() override;
    void SetCurrentlySelectedTestRun(const RunPtr& value) override;
    GUI::RelayCommand& CheckAllCommand() override { return m_checkAllCommand; }
    GUI::RelayCommand& CheckNoneCommand() override { return m_checkNoneCommand; }

    void BuildStructure() override;
    /// The entries of the selected run whose enabled flag is `checkState`.
    qint32 CountCheckedEntries(bool checkState);

    /// The owner's display text and ": Monitor Test".
    QString DisplayString() override;
    /// The external points, then the runs.
    GUI::ViewModelList OwnedObjects() override;

    /// Runs are merged by Sequence into the runs already here (runs the record leaves out stay);
    /// the points are replaced. A missing list leaves its part alone. Then BuildStructure.
    void ParseModel(const Model::Devices::MonitorTest& record) override;
    void ApplyToModel(Model::Devices::MonitorTest& record) override;

private:
    static const GUI::RecordBinding<MonitorTest, Model::Devices::MonitorTest> recordBinding;
    void applyDevice(Model::Devices::MonitorTest& record);
    void applyHasExternalMonitorPoints(Model::Devices::MonitorTest& record);
    void parseStructure(const Model::Devices::MonitorTest&) { BuildStructure(); }

    /// Sets every entry of the selected run to `state` and says how many changed.
    void setAllEntries(bool state);
    void buildRunStructure(Interfaces::IMonitorTestRun& run);

    Interfaces::IDevice* m_owner = nullptr;
    RunPtr m_currentlySelectedTestRun;
    GUI::RelayCommand m_checkAllCommand;
    GUI::RelayCommand m_checkNoneCommand;

public:
    QIV_PROPERTY_NAME(TestRuns)
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IMonitorTestRun)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IBrantisMonitorPoint)
