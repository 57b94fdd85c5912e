#pragma once
// The monitor test of one device: a run editor per run (their Set and Test requests come out as
// SetStart and TestStart, sent by this editor), the schedule of the chosen run and its measurement
// entries in a grid grouped by zone, and a button to the external points. The external-point column
// (ColExternal) shows only for a device whose test has external monitor points. The form hosting
// this editor performs the commands. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/editors/montest/MonitorTestSetTestInitiatedEventArgs.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/grid/RowDerivation.h"

#include "core/ObservableList.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace Controls::Devices::MonTest {

class MonTestRunEditor;
class MonTestScheduleEditor;

class MonTestEditor : public QWidget {
    Q_OBJECT

private:
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner>, MonTestDevice, nullptr,
                         deviceChanged)

public:
    explicit MonTestEditor(QWidget* parent = nullptr);
    ~MonTestEditor() override;

    /// Keeps the entries of enabled zones only; items that are no entries, and entries without a
    /// zone, are left out. One filter for every editor.
    static const GUI::DataGrid::ItemFilter& GroupedSubEntriesFilter();

    /// Shows ColExternal when the device's test has external monitor points.
    void RefreshPoints();

    GUI::DataGrid::QivDataGrid* SubEntries() const { return m_entries; }
    /// ColExternal's position in the grid, and whether it shows.
    int ColExternalIndex() const { return m_colExternal; }
    bool IsColExternalVisible() const;
    QList<MonTestRunEditor*> RunEditors() const { return m_runEditors; }
    MonTestScheduleEditor* ScheduleEditor() const { return m_schedule; }

signals:
    void TestStart(QObject* sender, const Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs& e);
    void SetStart(QObject* sender, const Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs& e);
    void ExternalPointsClicked(QObject* sender);

private:
    void deviceChanged();
    void fillRuns();
    void showRun(int index);
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTest> test() const;

    QVBoxLayout* m_runs;
    QComboBox* m_runChooser;
    MonTestScheduleEditor* m_schedule;
    GUI::DataGrid::QivDataGrid* m_entries;
    QPushButton* m_externalPoints;
    int m_colExternal = -1;
    QList<MonTestRunEditor*> m_runEditors;
    GUI::ListSubscription m_runList;
};

} // namespace Controls::Devices::MonTest
