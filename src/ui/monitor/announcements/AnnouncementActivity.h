#pragma once
// The announcement activity page of an online system: the running announcements beside a tile
// per zone (grouped per zone device), per paging-station input and per telephone extension. A
// tile lights while an announcement uses it and gets a green border while that announcement is
// the selected one. The tiles follow every feed report (through the window's callback), every
// change of the list, and one replay shortly after the page opened; a double click shows a row's
// details, the clear button empties the list.
//
// The window's callback holds the page weakly and ends with it; every subscription has the page
// or a panel as its context object, so nothing reaches a destroyed page. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"
#include "services/contexts/DisplayAnnc.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace Views::ActivityMonitor {

class AnnouncementActivity : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using RowPtr = std::shared_ptr<ViewModels::DisplayAnnc>;
    using ZonePanelPtr = std::shared_ptr<ViewModels::Devices::ZonesDeviceMonitorDataContext>;
    using Callback = std::function<void(const RowPtr&)>;

    explicit AnnouncementActivity(QWidget* parent = nullptr);
    ~AnnouncementActivity() override;

    bool RequiresConnection() const override { return true; }
    void ApplyContext(ContextPtr context) override;

    /// The rows shown in the grid: the online context's list; none offline.
    const GUI::ReadOnlyObservableList<RowPtr>* AnnouncementList() const { return m_announcementList; }
    RowPtr CurrentlySelectedAnnouncement() const { return m_selected; }
    /// Selects a row (none clears); the tiles hear of it on the next turn of the event loop.
    void SetCurrentlySelectedAnnouncement(const RowPtr& row);

    const QList<ZonePanelPtr>& ZoneMonitors() const { return m_zoneMonitors; }
    const std::shared_ptr<ViewModels::Devices::InputsMonitorControlDataContext>& MicMonitors() const { return m_micMonitors; }
    const std::shared_ptr<ViewModels::Devices::ExtensionsMonitorControlDataContext>& ExtensionMonitors() const
    {
        return m_extensionMonitors;
    }

    /// What the page installs as the window's announcement callback: it holds the page weakly.
    Callback AnnouncementCallback();
    /// A feed report of `row`: done rows release their tiles, others light theirs.
    void AnnouncementReceived(const RowPtr& row);
    void AnncActive(const RowPtr& row);
    void AnncDone(const RowPtr& row);
    void AnncCleared();
    void AnncSelected(const RowPtr& row);
    void MatchZoneDeviceContexts();

    /// How long after ApplyContext the rows are replayed onto the tiles (1 s).
    std::chrono::milliseconds ReplayDelay() const { return m_replayDelay; }
    void SetReplayDelay(std::chrono::milliseconds value) { m_replayDelay = value; }

    GUI::DataGrid::QivDataGrid* GrdAnnouncements() const { return m_grid; }

private:
    void ensurePanels();
    void replay();
    void grdAnnouncements_DoubleClicked();
    void btnClearAnnouncements_Click();
    void syncPanelWidgets();
    /// The zone tiles of the panels by zone number, rebuilt when a panel's tiles or a tile's
    /// number changed.
    void matchZoneIndex();
    void releaseZoneTiles();

    GUI::DataGrid::QivDataGrid* m_grid;
    QPushButton* m_clearButton;
    QGridLayout* m_zoneArea;
    QVBoxLayout* m_inputArea;
    QVBoxLayout* m_extensionArea;
    Controls::Devices::DeviceObjectPanel* m_inputPanel;
    Controls::Devices::DeviceObjectPanel* m_extensionPanel;
    std::map<const void*, Controls::Devices::DeviceObjectPanel*> m_zoneWidgets;

    const GUI::ReadOnlyObservableList<RowPtr>* m_announcementList = nullptr;
    RowPtr m_selected;
    QList<ZonePanelPtr> m_zoneMonitors;
    /// The pseudo devices that gather outputs of several devices; the panels hold them weakly.
    QList<std::shared_ptr<ConfigurationObjects::Devices::StubDevice>> m_pseudoDevices;
    std::shared_ptr<ViewModels::Devices::InputsMonitorControlDataContext> m_micMonitors;
    std::shared_ptr<ViewModels::Devices::ExtensionsMonitorControlDataContext> m_extensionMonitors;
    std::chrono::milliseconds m_replayDelay{1000};
    QTimer m_replayTimer;
    GUI::ListSubscription m_listSubscription;

    // A report lights the tiles of its zones found here and releases those it lit before, so its
    // cost follows its own zones, not the site's. The tiles of zone number n are
    // m_zoneTiles[m_zoneTileStart[n]] up to m_zoneTiles[m_zoneTileStart[n + 1]]. The pointers
    // hold while the index is valid: any change of a panel's tiles makes it invalid.
    std::vector<quint32> m_zoneTileStart;
    std::vector<Controls::Devices::ZoneMonitorDataContext*> m_zoneTiles;
    bool m_zoneIndexValid = false;
    quint64 m_zoneIndexNumbering = 0;
    std::vector<GUI::ListSubscription> m_panelSubscriptions;
    /// At least the zone tiles each row holds (a tile may since have gone to another row).
    std::unordered_map<const ViewModels::DisplayAnnc*, std::vector<Controls::Devices::ZoneMonitorDataContext*>> m_litZones;
};

} // namespace Views::ActivityMonitor
