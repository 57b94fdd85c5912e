#pragma once
// The paging console page: pickers for the recorded message, zone, zone group and announcement
// class, Play and Stop, and the console's events with their Start and Stop buttons. Everything it
// does lives in its view model, which exists only for an online system.
//
// The page reads the view model's event rows once per change notification and owns them, so a
// row (and its sign-in subscription) ends when the page reads new ones or goes. UI thread only.

#include "core/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QList>

#include <memory>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace Views::ActivityMonitor {

class PagingConsole : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using EventRow = std::shared_ptr<ViewModels::EventViewModel>;

    explicit PagingConsole(QWidget* parent = nullptr);
    ~PagingConsole() override;

    bool RequiresConnection() const override { return true; }
    /// Makes the view model, for an online context only.
    void ApplyContext(ContextPtr context) override;

    /// The view model; none offline and before a context.
    ViewModels::PagingConsoleViewModel* ViewModel() const { return m_viewModel.get(); }
    /// The event rows the page shows and owns.
    QList<EventRow> EventRows() const;

    QComboBox& TakePicker() const { return *m_takes; }
    QComboBox& ZonePicker() const { return *m_zones; }
    QComboBox& ZoneGroupPicker() const { return *m_zoneGroups; }
    QComboBox& ClassPicker() const { return *m_classes; }
    QPushButton& PlayButton() const { return *m_play; }
    QPushButton& StopButton() const { return *m_stop; }
    GUI::DataGrid::QivDataGrid& EventGrid() const { return *m_events; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bindViewModel();
    void fillPickers();
    /// Refills the pickers on the next turn of the event loop (once, however often asked).
    void schedulePickers();
    void readEvents();
    void updateCommands();

    std::unique_ptr<ViewModels::PagingConsoleViewModel> m_viewModel;
    std::shared_ptr<GUI::ObservableList<EventRow>> m_eventRows;
    QGroupBox* m_adhoc;
    QComboBox* m_takes;
    QComboBox* m_zones;
    QComboBox* m_zoneGroups;
    QComboBox* m_classes;
    QPushButton* m_play;
    QPushButton* m_stop;
    GUI::DataGrid::QivDataGrid* m_events;
    bool m_pickersDue = false;
};

} // namespace Views::ActivityMonitor
