#pragma once
// The faults page of an online system: the faults the controller reports now (GrdFaults, those no
// fault exception covers) and the suppressed ones (GrdFaultExceptions, the fault catalogue's
// exceptions). Suppressing turns faults into exceptions, logs each on the controller and sends the
// whole catalogue; unsuppressing removes them the same way. Every action needs a signed-in user
// of "WQR Users" and asks first.
//
// The catalogue counts as delivered (clean) only when the controller took it. A root without a
// catalogue suppresses and unsuppresses nothing and sends nothing.
//
// From its first show with a context on, the page follows every fault of the root: a change of a
// fault's Suppressed flag moves it between the grids (once for all the changes of one turn of the
// event loop), and every fault change refreshes the window's fault icons. The subscriptions end
// with the page. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class QPushButton;

namespace Views::ActivityMonitor {

class FaultsView : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using FaultPtr = std::shared_ptr<ConfigurationObjects::DisplayFault>;
    using DescriptionPtr = std::shared_ptr<ConfigurationObjects::Faults::FaultDescription>;

    /// Every action needs it.
    static constexpr const char* UserRole = "WQR Users";

    explicit FaultsView(QWidget* parent = nullptr);
    ~FaultsView() override;

    bool RequiresConnection() const override { return true; }
    void ApplyContext(ContextPtr context) override;

    /// The current-faults grid shows a fault that no exception covers.
    static bool UnsuppressedFaultsFilter(const GUI::DataGrid::SourceItem& item);

    GUI::DataGrid::QivDataGrid& GrdFaults() const { return *m_grdFaults; }
    GUI::DataGrid::QivDataGrid& GrdFaultExceptions() const { return *m_grdFaultExceptions; }
    QPushButton& BtnSuppressSingleFault() const { return *m_btnSuppressSingleFault; }
    QPushButton& BtnSuppressAll() const { return *m_btnSuppressAll; }
    QPushButton& BtnUnsuppressSingleFault() const { return *m_btnUnsuppressSingleFault; }
    QPushButton& BtnUnsuppressAllFaults() const { return *m_btnUnsuppressAllFaults; }

    // The operator's actions, each started and not awaited (the buttons and double-taps call
    // them); the tasks end when everything they started is done.
    QCoro::Task<> SuppressSingleFaultAsync(bool fromDoubleTap);
    QCoro::Task<> SuppressAllAsync();
    QCoro::Task<> UnsuppressSingleFaultAsync(bool fromDoubleTap);
    QCoro::Task<> UnsuppressAllFaultsAsync();

    /// Exceptions for `faults`, one after another, then the catalogue is sent.
    QCoro::Task<> AddFaultExceptionsAsync(QList<FaultPtr> faults);
    /// Removes `descriptions` together, then sends the catalogue while their log lines go out.
    QCoro::Task<> RemoveFaultExceptionsAsync(QList<DescriptionPtr> descriptions);
    /// Sends the whole catalogue; clean once the controller took it.
    QCoro::Task<> UpdatedSystemSupervisionConfigAsync();

    /// The exception that suppresses `fault`: its keys, its text, and the system's own device ID
    /// in place of 0.
    static DescriptionPtr ExceptionFor(ConfigurationObjects::Faults::FaultDescriptionManager* manager,
                                       const ConfigurationObjects::DisplayFault& fault);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fault_PropertyChanged(const QString& propertyName);
    void followFaults();
    void followFault(const FaultPtr& fault);
    bool userMayAct();
    ConfigurationObjects::Faults::FaultDescriptionManager* manager() const;
    FaultPtr selectedFault() const;
    DescriptionPtr selectedException() const;
    static void start(QCoro::Task<>&& task);

    GUI::DataGrid::QivDataGrid* m_grdFaults;
    GUI::DataGrid::QivDataGrid* m_grdFaultExceptions;
    QPushButton* m_btnSuppressSingleFault;
    QPushButton* m_btnSuppressAll;
    QPushButton* m_btnUnsuppressSingleFault;
    QPushButton* m_btnUnsuppressAllFaults;
    bool m_shown = false;
    bool m_following = false;
    bool m_refreshQueued = false;
};

} // namespace Views::ActivityMonitor
