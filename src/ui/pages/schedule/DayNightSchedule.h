#pragma once
// The seven day/night switch times of the configuration: per weekday its Enabled switch and the
// day-start and night-start times, bound both ways and editable while the day is enabled; "Match
// All To Sunday" copies Sunday's entry to the other days. UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "ui/framework/page/QivPageBase.h"

#include <QList>

class QCheckBox;
class QGridLayout;
class QTimeEdit;

namespace Views::Schedule {

class DayNightSchedule : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    struct EntryRow {
        std::shared_ptr<ConfigurationObjects::DayNightEntry> Entry;
        QCheckBox* Enabled;
        QTimeEdit* DayStart;
        QTimeEdit* NightStart;
    };

    explicit DayNightSchedule(QWidget* parent = nullptr);
    ~DayNightSchedule() override;

    void ApplyContext(ContextPtr context) override;
    /// Sets Enabled, then NightStart, then DayStart of every other day to Sunday's; nothing
    /// without a Sunday entry.
    void btnMatchDayNightSchedule_Click();
    const QList<EntryRow>& Rows() const { return m_rows; }

private:
    void buildRows();
    void showEntry(const EntryRow& row);

    QWidget* m_table;
    QGridLayout* m_grid;
    QList<EntryRow> m_rows;
    GUI::ListSubscription m_entries;
};

} // namespace Views::Schedule
