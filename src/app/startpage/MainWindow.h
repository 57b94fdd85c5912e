#pragma once
// The start page: the known systems in two grids (online: GrdOnlineSystems, offline:
// GrdOfflineSystems; a double click or Enter opens the selected system), the buttons that add a system
// (BtnAddOnlineDevice, BtnAddOfflineDevice), delete an offline one (BtnRemoveOfflineDevice) and
// load a file (BtnLoad), the console's version (VersionLabel), the busy indicator (ProgressRing)
// and an error bar of its own for the message facade's error texts. Everything but the error bar
// and the indicator is disabled while the view model is busy. A system listed while its stored
// configuration is still loading says "Loading…" in its State column until its entry is complete.
//
// UI thread only.

#include "app/Forward.h"
#include "app/entry/ConnectingPanel.h"
#include "app/entry/ShellServices.h"
#include "ui/Forward.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace Views {

class MainWindow : public QWidget {
    Q_OBJECT

public:
    /// Makes its view model (which throws without a repository in the application's container).
    explicit MainWindow(Shell::ShellServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ViewModels::MainViewModel& ViewModel() const { return *m_viewModel; }
    GUI::ErrorBar& ErrorBar() const { return *m_errorBar; }
    /// Shows above the lists that the console is connecting to `address` (replacing a panel shown
    /// before); the lists stay usable.
    Shell::ConnectingPanel& ShowConnecting(const QString& address);
    void HideConnecting();
    /// The panel while one is shown.
    Shell::ConnectingPanel* Connecting() const { return m_connecting; }

signals:
    /// The page's first frame has been painted.
    void FirstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrids();
    void bindViewModel();
    void showBusy();

    std::unique_ptr<ViewModels::MainViewModel> m_viewModel;
    GUI::ErrorBar* m_errorBar;
    QWidget* m_body;
    GUI::DataGrid::QivDataGrid* m_grdOnlineSystems;
    GUI::DataGrid::QivDataGrid* m_grdOfflineSystems;
    QPushButton* m_btnAddOnlineDevice;
    QPushButton* m_btnAddOfflineDevice;
    QPushButton* m_btnRemoveOfflineDevice;
    QPushButton* m_btnLoad;
    QLabel* m_versionLabel;
    QProgressBar* m_progressRing;
    QVBoxLayout* m_layout = nullptr;
    QPointer<Shell::ConnectingPanel> m_connecting;
    bool m_painted = false;
    bool m_selecting = false;
};

} // namespace Views
