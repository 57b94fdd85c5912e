#pragma once
// The schedule of one monitor-test run: the days of the week (StkDaysOfWeek), the start and stop
// times (EdtStartTime, EdtStopTime) and the interval (EdtInterval).
//
// It shows the run as soon as EditRun is set, and again after each change of the run (queued, so a
// change has finished notifying first). The days show for each run whose device keeps them: not on
// a Pelko amplifier, whose schedule runs on every day. UI thread only.

#include "config/Forward.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QMetaObject>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTimeEdit;

namespace Controls::Devices::MonTest {

class MonTestScheduleEditor : public QWidget {
    Q_OBJECT

private:
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestRun>, EditRun, nullptr,
                         runChanged)

public:
    explicit MonTestScheduleEditor(QWidget* parent = nullptr);
    ~MonTestScheduleEditor() override;

private:
    void runChanged();
    void refresh();

    QMetaObject::Connection m_runChanges;
    QWidget* m_days;
    std::array<QCheckBox*, 7> m_dayBoxes{};
    QTimeEdit* m_start;
    QTimeEdit* m_stop;
    QLineEdit* m_interval;
    bool m_showing = false;
};

} // namespace Controls::Devices::MonTest
