#pragma once
// One run of a monitor test: its name, its tone frequency and test level where the device has them,
// and a Set and a Test button. The buttons only ask: SetInitiated and TestInitiated carry the run to
// whoever performs the commands. UI thread only.

#include "ui/editors/montest/MonitorTestSetTestInitiatedEventArgs.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QMetaObject>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

namespace Controls::Devices::MonTest {

class MonTestRunEditor : public QWidget {
    Q_OBJECT

private:
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestRun>, EditMonitorTestRun,
                         nullptr, runChanged)
    QIV_CONTROL_PROPERTY(bool, ShowLabel, true, showRun)

public:
    explicit MonTestRunEditor(QWidget* parent = nullptr);
    ~MonTestRunEditor() override;

    QPushButton* SetButton() const { return m_set; }
    QPushButton* TestButton() const { return m_test; }

signals:
    void SetInitiated(QObject* sender, const Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs& e);
    void TestInitiated(QObject* sender, const Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs& e);

private:
    void runChanged();
    void showRun();

    QMetaObject::Connection m_runChanges;
    QLabel* m_name;
    QWidget* m_frequencyRow;
    QSpinBox* m_frequency;
    QWidget* m_levelRow;
    QSpinBox* m_level;
    QPushButton* m_set;
    QPushButton* m_test;
    bool m_showing = false;
};

} // namespace Controls::Devices::MonTest
