#pragma once
// The window of one open system: navigation by the system's mode beside a content frame whose
// pages find the system by its identifier, and a header with the system's name and state, the
// fault icons, the version lines, the error bar and the status line. It is the content of the
// instance's QMainWindow, built over the system's context and never rebuilt while the instance
// shows the system. Pages reach it through the context's MainWindow or through Instance.
//
// It is a page only in name: no frame navigates to it, so the page base's start-up never runs for
// it; its context is the one it was built over (not owned: the shell's repository holds the
// context for longer than any window shows it). The first show runs OnWindowLoaded and then the
// start-up load. An online window also checks the controller's software version once, queued
// after construction.
//
// The controller clock, the network handling, the save and the live feed are parts of their own
// (ControllerClock, ControllerNetwork, SaveRoad, WindowLiveFeed), owned by the window; the window
// wires them to its header and its start-up and passes their operations on.
//
// Navigation items are no QObjects: each carries its element name (NameRole) and its page tag
// (TagRole). Lives on the UI thread; work the constructor and the first show start is queued and
// runs after them, and every coroutine stops at its next step once the window is gone.

#include "platform/IMediaPlayer.h"
#include "services/Forward.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/mainwindow/MorvWindowServices.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

namespace Views {

class ControllerClock;
class ControllerNetwork;
class MainWindowHeader;
class SaveRoad;
class WindowLiveFeed;

class MorvMainWindow : public Controls::Page::QivPageBase, public Repositories::IMorvMainWindow {
    Q_OBJECT
    Q_PROPERTY(QStringList Versions READ Versions NOTIFY VersionsChanged)
    Q_PROPERTY(QString WqrVersion READ WqrVersion NOTIFY VersionsChanged)
    Q_PROPERTY(bool IsEditingNetworkInformation READ IsEditingNetworkInformation WRITE SetIsEditingNetworkInformation)
    Q_PROPERTY(QString TechSupport READ TechSupport WRITE SetTechSupport)
    Q_PROPERTY(QString ReadmeText READ ReadmeText NOTIFY ReadmeTextChanged)

public:
    /// The data roles of a navigation item: its element name and its page tag.
    static constexpr int NameRole = Qt::UserRole + 1;
    static constexpr int TagRole = Qt::UserRole + 2;
    /// The lowest controller software version the console opens.
    static constexpr double MinimumWqrVersion = 14;

    using PlayerFactory = std::function<std::unique_ptr<Platform::IMediaPlayer>()>;

    MorvMainWindow(Repositories::IMorvContext& context, MorvWindowServices services, QWidget* parent = nullptr);
    /// What the window was given; its pages reach the desktop through it.
    const MorvWindowServices& Services() const { return m_services; }
    ~MorvMainWindow() override;

    // ---- Shared by the instance ----
    /// The window built last in this instance; null once it is gone.
    static MorvMainWindow* Instance();
    static void SetInstance(MorvMainWindow* value);
    /// The one player of recorded messages; null before the first Play.
    static Platform::IMediaPlayer* Player();
    /// Stops what plays and plays `source` through a new player. A player that cannot play (no
    /// audio output, a source the back end refuses) or fails later sends "Cannot play <name>: ..."
    /// as an error line and plays nothing; false when it could not start.
    static bool Play(const QUrl& source, const QString& name = QString());
    /// How Play makes its player (a QMediaPlayer unless set).
    static void SetPlayerFactory(PlayerFactory factory);

    // ---- Properties ----
    /// The software versions, one line per product; set once by the start-up load.
    QStringList Versions() const { return m_versions; }
    QString WqrVersion() const { return m_wqrVersion; }
    bool IsEditingNetworkInformation() const;
    void SetIsEditingNetworkInformation(bool value);
    QString TechSupport() const { return m_techSupport; }
    void SetTechSupport(const QString& value) { m_techSupport = value; }
    QString ReadmeText() const { return m_readmeText; }
    /// The computer's time of the last read of the controller clock; the earliest time before any.
    QDateTime LastTimeUpdate() const;

    // ---- Navigation ----
    /// Shows `pageType` in the content frame with `parameter`.
    void Navigate(const QMetaObject& pageType, const QVariant& parameter);
    /// Shows the page of `tag` ("ActivityMonitor.FaultsView") for this system; an empty tag or
    /// one that names no page leaves the frame where it is.
    void NavigateToView(const QString& tag);
    /// Shows a page of `pageType` for this system.
    void NavigateToType(const QMetaObject& pageType);
    /// Returns to the previous page, queued; nothing when there is none.
    void GoBack() override;
    void NavigateToPage(const QMetaObject& pageType, const QUuid& systemId, const QVariantList& parameters) override;

    // ---- Mode, header and messages ----
    void SetSystemModeVisibility();
    void ApplySystemModeInfo();
    void SetSystemType();
    void OnOnlineStatusChanged(std::optional<bool> online);
    void SetBrowserTitle();
    void SetFaultIconsVisibility() override;
    void NetworkChanged(const std::optional<DomainServices::NetworkDescription>& network);
    /// The error bar collects `text`, queued.
    void ErrorMessageHandler(const QString& text);
    /// Starts a save with the checks and questions before it; returns at once.
    void Save();
    /// The same save; true when the configuration was saved.
    QCoro::Task<bool> SaveAsync() override;

    // ---- Live feed ----
    void RefreshLiveDataFeed();
    void ProcessFault(const LiveFeed::FeedMessages::LiveFaultMessage& message);
    void ProcessAnnouncement(const std::shared_ptr<LiveFeed::FeedMessages::LiveAnnouncementMessage>& message);
    /// The announcement page's receiver of every updated announcement row.
    std::function<void(const std::shared_ptr<ViewModels::DisplayAnnc>&)> AnnouncementReceived() const;
    void SetAnnouncementReceived(std::function<void(const std::shared_ptr<ViewModels::DisplayAnnc>&)> callback);

    // ---- Start-up ----
    void OnWindowLoaded();
    QCoro::Task<> LoadWindowDataAsync();
    QCoro::Task<> CheckControllerVersionAsync();

    // ---- Elements, for the shell and tests ----
    Controls::Page::PageNavigator* ContentFrame() const { return m_contentFrame; }
    QTreeWidget* TabMain() const { return m_tabMain; }
    MainWindowHeader* Header() const { return m_header; }
    GUI::ErrorBar* ErrorBox() const { return m_errorBox; }
    GUI::StatusFadeBox* StatusBox() const { return m_statusBox; }
    QProgressBar* LoadingRing() const { return m_loadingRing; }
    ControllerClock* Clock() const { return m_clock; }
    ControllerNetwork* Network() const { return m_network; }
    SaveRoad* Saving() const { return m_saveRoad; }
    WindowLiveFeed* LiveFeed() const { return m_liveFeed; }
    /// The navigation item named `name`; null when there is none.
    QTreeWidgetItem* NavigationItem(const QString& name) const;
    /// The menu a flyout item opens; null for another item.
    QMenu* FlyoutOf(const QTreeWidgetItem* item) const;

signals:
    void VersionsChanged();
    void ReadmeTextChanged();
    /// LoadWindowDataAsync has run to its end (or stopped at a failure).
    void WindowDataLoaded();
    /// CheckControllerVersionAsync has run to its end.
    void VersionCheckFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Flyout {
        QTreeWidgetItem* Item;
        QMenu* Menu;
    };

    void InitializeComponent();
    /// The save started (true) or ended however it ended (false).
    void saveRunningChanged(bool running);
    void buildNavigation();
    void buildFlyouts();
    void TabMain_OnItemInvoked(QTreeWidgetItem* item);
    void NavContext_OnTapped(QTreeWidgetItem* item);
    void OnlineNavItem_Loaded();
    void ContentFrame_NavigationFailed(const QString& message);
    void btnPrint_Click();
    void btnFault_Click();
    void btnReadMe_Click();
    void btnHelp_Click();
    void applyItemTable(bool modeInfo);
    void openHelpFile(bool manual);
    void queue(std::function<void()> work);
    Repositories::IConnectedMorvContext* connected() const;
    /// The controller's reachability as the context's requests last found it; none when unknown.
    std::optional<bool> reachable() const;
    /// Whether the status shows reachability in `mode` (the stand-by and telephone modes show
    /// their own texts).
    static bool showsReachability(Repositories::MorvSystemMode mode);
    void exitApplication();
    QCoro::Task<> exitAfterFailedUpdateAsync();
    QVariant pageParameters() const;

    MorvWindowServices m_services;
    QPointer<Repositories::IMorvContext> m_context;
    QStringList m_versions;
    QString m_wqrVersion;
    QString m_readmeText;
    QString m_techSupport;
    bool m_loaded = false;

    MainWindowHeader* m_header = nullptr;
    GUI::ErrorBar* m_errorBox = nullptr;
    GUI::StatusFadeBox* m_statusBox = nullptr;
    GUI::WindowMessageHandlers* m_messageHandlers = nullptr;
    QProgressBar* m_loadingRing = nullptr;
    QTreeWidget* m_tabMain = nullptr;
    QLabel* m_versionLines = nullptr;
    Controls::Page::PageNavigator* m_contentFrame = nullptr;
    QList<Flyout> m_flyouts;
    ControllerClock* m_clock = nullptr;
    ControllerNetwork* m_network = nullptr;
    SaveRoad* m_saveRoad = nullptr;
    WindowLiveFeed* m_liveFeed = nullptr;
};

} // namespace Views
