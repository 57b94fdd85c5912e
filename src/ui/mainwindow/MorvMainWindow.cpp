/*
 * Builds one system window around a context it does not own: header, navigation tree, page frame
 * and status line. The constructor wires these to the context's signals, and the first show starts
 * the load of the system's data. A click or key on a navigation item either opens a flyout menu or
 * hands the row's tag to the page frame together with the system's id. Work that should not run
 * inside the current call is posted with queue() to a later turn of the event loop. The coroutines
 * look at guarded pointers after their waits, since window or context can be gone by then. The
 * current window, the media player and the player factory are statics that the windows share.
 */
#include "ui/mainwindow/MorvMainWindow.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/faults/DisplayFault.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "logging/Logger.h"
#include "platform/Launcher.h"
#include "platform/QtMediaPlayer.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/StatusFadeBox.h"
#include "ui/framework/WindowMessageHandlers.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBaseParams.h"
#include "ui/mainwindow/ControllerClock.h"
#include "ui/mainwindow/ControllerNetwork.h"
#include "ui/mainwindow/HelpFiles.h"
#include "ui/mainwindow/LoginStatus.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/SaveRoad.h"
#include "ui/mainwindow/SystemModeTables.h"
#include "ui/mainwindow/VersionLines.h"
#include "ui/mainwindow/WindowLiveFeed.h"
#include "services/contexts/DisplayAnnc.h"
#include "ui/pages/MorvPages.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace Views {

using ConfigurationObjects::Extensions::AsyncExtensions;
using Repositories::IConnectedMorvContext;
using Repositories::MorvSystemMode;
using Types::ApplicationStrings;

namespace {

// The QPointer turns null when the window it names is destroyed, so Instance() gives null then and
// not a dangling pointer. A window built later simply replaces the earlier one here.
QPointer<MorvMainWindow>& instanceSlot()
{
    static QPointer<MorvMainWindow> instance;
    return instance;
}

// One player for the whole process: Play() drops the one held here before it makes the next, so
// two recordings never sound together through this slot.
std::unique_ptr<Platform::IMediaPlayer>& playerSlot()
{
    static std::unique_ptr<Platform::IMediaPlayer> player;
    return player;
}

// Empty until SetPlayerFactory() is called; Play() then falls back to the Qt player.
MorvMainWindow::PlayerFactory& playerFactory()
{
    static MorvMainWindow::PlayerFactory factory;
    return factory;
}

/// Enter, Return and Space on the current navigation item do what a click on it does.
class ActivateOnKeys : public QObject {
public:
    // The tree becomes the parent and so the owner, which is why the caller can use new and keep
    // no pointer.
    ActivateOnKeys(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> invoke) : QObject(tree), m_invoke(std::move(invoke))
    {
        tree->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The type test above makes this cast valid; the other events go on to the tree untouched.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out
        // before the test. Plain Enter and keypad Enter both pass, while Ctrl+Enter or Shift+Space
        // is left to the tree.
        if (!activates || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The filter is installed on the tree alone, so the watched object is the tree.
        QTreeWidgetItem* item = static_cast<QTreeWidget*>(watched)->currentItem();
        if (!item)
            return false;
        m_invoke(item);
        // True consumes the key press. Passed on, it would also reach the tree's own key handling
        // and one press could act twice.
        return true;
    }

private:
    std::function<void(QTreeWidgetItem*)> m_invoke;
};

/// One row of the navigation: a named item leads to its page by tag or holds the rows below it
/// (Level 1); a flyout item opens a menu instead.
struct NavigationRow {
    // 0 puts the row at the top and makes it the current group; 1 hangs it below the nearest row
    // of level 0 before it.
    int Level;
    // The key that NavigationItem() searches by, and with it the mode tables and the flyouts; null
    // for rows that are never looked up.
    const char* Name;
    /// The item's text; null: the title of its page.
    QString (*Text)();
    // The page the row opens; null for a group, which only expands, and for a flyout.
    const char* Tag;
};

// A flyout item says that it opens a menu at its side.
QString systemMenuText() { return QStringLiteral("System  \u203A"); }
QString controllerMenuText() { return QStringLiteral("Controller  \u203A"); }

// The order is the structure: "Schedule.Calendar" stands below MnuSchedules only because it
// follows that row with no other level 0 row between. A row moved past a level 0 row changes its
// parent. The names are matched as text elsewhere, so a renamed row must be renamed there as well.
const NavigationRow NavigationRows[] = {
    {0, "MnuOverview", &ApplicationStrings::ActivityTitle, "Schedule.ScheduleToday"},
    {0, "MnuAnnounce", &ApplicationStrings::Announcements, "ActivityMonitor.AnnouncementActivity"},
    {0, "MnuFaults", &ApplicationStrings::Faults, "ActivityMonitor.FaultsView"},
    {0, "MnuDevices", &ApplicationStrings::AM_Header_MyDevices, "ActivityMonitor.DevicesView"},
    {0, "MnuPaging", &ApplicationStrings::PagingConsole, "ActivityMonitor.PagingConsole"},
    {0, "MnuSchedules", &ApplicationStrings::SchedulesTitle, nullptr},
    {1, nullptr, nullptr, "Schedule.Calendar"},
    {1, nullptr, nullptr, "Schedule.DayNightSchedule"},
    {1, nullptr, nullptr, "Schedule.ScheduleProfiles"},
    {1, nullptr, nullptr, "Schedule.ScheduledActions"},
    {0, "MnuConfiguration", &ApplicationStrings::ConfigurationTitle, nullptr},
    {1, nullptr, nullptr, "Configuration.Controllers"},
    {1, nullptr, nullptr, "Configuration.Devices"},
    {1, nullptr, nullptr, "Configuration.ZoneGroups"},
    {1, nullptr, nullptr, "Configuration.AnnouncementClasses"},
    {1, nullptr, nullptr, "Configuration.Events"},
    {1, nullptr, nullptr, "Configuration.GlobalActions"},
    {1, nullptr, nullptr, "Configuration.RecordedMessages"},
    {1, nullptr, nullptr, "Configuration.Chimes"},
    {1, nullptr, nullptr, "Configuration.Telephone"},
    {1, nullptr, nullptr, "Configuration.MicPasswords"},
    {1, nullptr, nullptr, "Configuration.MicTemplates"},
    {1, nullptr, nullptr, "Configuration.EmailLists"},
    {1, nullptr, nullptr, "Configuration.UserGroups"},
    {1, nullptr, nullptr, "Configuration.VisualAlerts"},
    {1, nullptr, nullptr, "Configuration.SystemSupervision"},
    {0, "MnuSkerritConfig", &ApplicationStrings::MorvSkerrit, "Configuration.SkerritedSystem"},
    {0, "MnuControl", &ApplicationStrings::ControlTitle, nullptr},
    {1, nullptr, nullptr, "Control.Authorization"},
    {1, nullptr, nullptr, "Control.BackupAndRestore"},
    {1, nullptr, nullptr, "Control.Logs"},
    {0, "NavSystemMenu", &systemMenuText, nullptr},
    {0, "NavControllerMenu", &controllerMenuText, nullptr},
};

/// The flyout item that only an online window shows.
constexpr const char* OnlineFlyout = "NavControllerMenu";
/// The items that collapse when they load unless the window's system is online.
constexpr const char* OnlineNavItems[] = {"MnuOverview", "MnuControl"};

// Adds a menu entry that runs `command` and is enabled just while the command can execute. Both
// lambdas hold the command by reference. That holds because each connection has the command at one
// end and the action at the other, so Qt drops it as soon as either is destroyed.
QAction* addCommand(QMenu& menu, const QString& text, GUI::RelayCommand& command)
{
    QAction* action = menu.addAction(text);
    // CanExecuteChanged reports later changes only, so the starting state is read here.
    action->setEnabled(command.CanExecute());
    QObject::connect(&command, &GUI::RelayCommand::CanExecuteChanged, action,
                     [action, &command] { action->setEnabled(command.CanExecute()); });
    QObject::connect(action, &QAction::triggered, &command, [&command] { command.Execute(); });
    return action;
}

/// The name a system goes by, as the start page lists it: its local controller's name, else
/// "New Morv Controller" (an unnamed controller's own text would be its bare number); the root's
/// text without a local controller.
QString systemNameOf(ConfigurationObjects::Morv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return root.DisplayString();
    const std::optional<QString> name = local->Description();
    // A name that is set but empty counts as no name.
    return name && !name->isEmpty() ? *name : QString::fromLatin1(Repositories::InMemoryMorvContext::NewControllerName);
}

} // namespace

// ---- Construction ----

MorvMainWindow::MorvMainWindow(Repositories::IMorvContext& context, MorvWindowServices services, QWidget* parent)
    : QivPageBase(parent), m_services(std::move(services)), m_context(&context)
{
    setObjectName(QStringLiteral("Me"));
    // The window is usable by whoever opened it; its pages do their own gating.
    SetRequiresLogin(false);

    // 1. The controller clock has never been read (ControllerClock, made with the header).

    // 2. This is the instance's window, and the window of its system.
    SetInstance(this);
    // The aliasing constructor with an empty owner gives a shared pointer without a reference
    // count, so releasing it never deletes the context.
    ApplyContext(ContextPtr(ContextPtr(), &context)); // non-owning: see the header
    context.SetMainWindow(this);

    // 3.
    InitializeComponent();
    // These helpers take the header by reference, so they can only be made once
    // InitializeComponent() has created it. As children of the window they are destroyed with it.
    m_clock = new ControllerClock(context, *m_header, m_services, this);
    m_network = new ControllerNetwork(context, *m_header, [this] { SetBrowserTitle(); }, this);
    m_saveRoad = new SaveRoad(context, m_services.Dialogs, this);
    connect(m_saveRoad, &SaveRoad::RunningChanged, this, &MorvMainWindow::saveRunningChanged);
    m_liveFeed = new WindowLiveFeed(context, *m_header, [this] { SetFaultIconsVisibility(); }, m_services.Feed, this);

    // 4. The controller's network, now and on every change.
    NetworkChanged(context.SystemNetwork());
    connect(&context, &Repositories::IMorvContext::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("SystemNetwork") && m_context)
            NetworkChanged(m_context->SystemNetwork());
        // Every request's outcome sets the state: the header follows it, not only the calls that
        // also report the online status.
        if (name == QLatin1String("State") && m_context && connected() && showsReachability(m_context->CurrentMode()))
            m_header->ShowTexts(SystemModeTables::OnlineStatus(reachable()));
    });

    // 5.
    connect(&context, &Repositories::IMorvContext::OnlineStatusChanged, this, &MorvMainWindow::OnOnlineStatusChanged);

    // 6. The controller is asked for its stand-by status.
    IConnectedMorvContext* online = connected();
    // `online` is null for an offline system; the later steps use the same pointer to tell the two
    // cases apart.
    if (online)
        online->SendSkerritMessage();

    // 7. The title follows the local controller's name.
    const auto root = context.ConfigSystem();
    if (const auto local = root ? root->LocalSystem() : nullptr) {
        // The change signal belongs to QivViewModelBase and not to the controller's interface,
        // hence the cast. A controller that is no such object keeps the title it gets in step 8.
        if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(local.get())) {
            connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
                if (name == QLatin1String("DisplayString"))
                    SetBrowserTitle();
            });
        }
    }

    // 8.
    SetSystemModeVisibility();

    // 9.
    if (online) {
        // Posted, so the check starts after the constructor has returned. It may disable the
        // window and put a question to the operator, which needs a finished window and a running
        // event loop.
        queue([this] { AsyncExtensions::Forget(CheckControllerVersionAsync()); });
        connect(&online->Events(), &Repositories::ConnectedMorvContextEvents::SystemModeChanged, this,
                [this] { SetSystemModeVisibility(); });
    }

    // 10. Errors and list questions of the message facade.
    m_messageHandlers = new GUI::WindowMessageHandlers(this, m_errorBox);

    // 11. OnWindowLoaded runs at the first show (showEvent).

    // 12. The first page. The announcement page needs the controller: an offline system opens on
    // the controllers page instead.
    const char* first = context.SkerritedSystem() ? MorvPages::SkerritedSystem
                        : online                  ? MorvPages::AnnouncementActivity
                                                  : MorvPages::Controllers;
    // A system with a stand-by configuration opens on that page whether it is online or not, as
    // that test comes first.
    NavigateToView(QString::fromLatin1(first));
}

MorvMainWindow::~MorvMainWindow()
{
    // The context is cleared only if it still names this window. If another window has registered
    // itself since, its entry must survive this destructor.
    if (m_context && m_context->MainWindow() == this)
        m_context->SetMainWindow(nullptr);
}

// Creates the widgets, lays them out and connects them. The order matters in places: the
// navigation rows must exist before the flyouts look them up and before their width is measured,
// and the pages must be registered before the constructor navigates to the first one.
void MorvMainWindow::InitializeComponent()
{
    m_header = new MainWindowHeader(this);
    m_errorBox = new GUI::ErrorBar(this);
    m_errorBox->setObjectName(QStringLiteral("ErrorBox"));
    m_loadingRing = new QProgressBar(this);
    m_loadingRing->setObjectName(QStringLiteral("LoadingRing"));
    // An equal minimum and maximum of 0 makes a progress bar show endless motion, as there is no
    // count to report.
    m_loadingRing->setRange(0, 0);
    m_loadingRing->setTextVisible(false);
    m_loadingRing->setMaximumHeight(4);
    m_loadingRing->hide();
    m_statusBox = new GUI::StatusFadeBox(this);

    m_tabMain = new QTreeWidget(this);
    m_tabMain->setObjectName(QStringLiteral("TabMain"));
    m_tabMain->setHeaderHidden(true);
    m_tabMain->setRootIsDecorated(true);
    m_tabMain->setIndentation(14);
    m_tabMain->setUniformRowHeights(true);
    buildNavigation();
    buildFlyouts();
    connect(m_tabMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TabMain_OnItemInvoked(item); });
    // Keys take the same road as clicks, so both end in TabMain_OnItemInvoked().
    new ActivateOnKeys(m_tabMain, [this](QTreeWidgetItem* item) { TabMain_OnItemInvoked(item); });

    m_versionLines = new QLabel(this);
    m_versionLines->setObjectName(QStringLiteral("VersionLines"));
    m_versionLines->setTextFormat(Qt::PlainText);
    m_versionLines->setEnabled(false);
    m_versionLines->setWordWrap(true);
    m_versionLines->setContentsMargins(6, 4, 6, 4);
    auto* navigationPane = new QWidget(this);
    navigationPane->setObjectName(QStringLiteral("NavigationPane"));
    // Wide enough for every item's text: a wide page takes its room from the window, not from the
    // navigation ("Announcement Cl…").
    int widest = 0;
    // The iterator also visits rows inside collapsed groups, so opening a group later does not cut
    // its texts. Each row needs its text's width plus one indentation per level: a row in a group
    // has depth 2, which at an indentation of 14 reserves 28 pixels beside the text.
    for (QTreeWidgetItemIterator it(m_tabMain); *it; ++it) {
        int depth = 1;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = qMax(widest, m_tabMain->fontMetrics().horizontalAdvance((*it)->text(0)) + depth * m_tabMain->indentation());
    }
    // Adds the frame on both sides and the room of a vertical scroll bar, so that the longest text
    // still fits once the bar appears.
    navigationPane->setMinimumWidth(widest + 2 * m_tabMain->frameWidth() + m_tabMain->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* paneLayout = new QVBoxLayout(navigationPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(m_tabMain, 1);
    paneLayout->addWidget(m_versionLines);

    m_contentFrame = new Controls::Page::PageNavigator(this);
    m_contentFrame->SetRepository(m_services.Repository);
    // NavigateToView() ignores a tag that is not registered, so without this call no navigation
    // item would open anything.
    MorvPages::RegisterAll(*m_contentFrame);
    connect(m_contentFrame, &Controls::Page::PageNavigator::NavigationFailed, this, &MorvMainWindow::ContentFrame_NavigationFailed);

    auto* body = new QSplitter(Qt::Horizontal, this);
    body->setObjectName(QStringLiteral("Body"));
    body->setChildrenCollapsible(false);
    body->addWidget(navigationPane);
    body->addWidget(m_contentFrame);
    // Only the page frame gets a stretch factor, so extra width from a resize goes to the page and
    // the navigation keeps its size.
    body->setStretchFactor(1, 1);
    // A starting division only; the pane's minimum width wins where it is larger than 220.
    body->setSizes({220, 780});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_loadingRing);
    layout->addWidget(m_errorBox);
    layout->addWidget(body, 1);
    layout->addWidget(m_statusBox);

    connect(m_header->BtnPrint(), &QToolButton::clicked, this, &MorvMainWindow::btnPrint_Click);
    connect(m_header->BtnSave(), &QToolButton::clicked, this, &MorvMainWindow::Save);
    connect(m_header->BtnFault(), &QToolButton::clicked, this, &MorvMainWindow::btnFault_Click);
    connect(m_header->BtnReadMe(), &QToolButton::clicked, this, &MorvMainWindow::btnReadMe_Click);
    connect(m_header->BtnHelp(), &QToolButton::clicked, this, &MorvMainWindow::btnHelp_Click);
    // Needs m_context, which the constructor sets before it calls this method.
    m_header->BtnLogin()->SetContext(m_context.data());
    RegisterOnlineControl(m_header->NetworkInformation());
    RegisterOnlineControl(m_header->BtnLogin());

    // Inside another top-level window the title has to be set on that one too, as a child's own
    // window title is not what the desktop shows. Connected here, this already catches the first
    // title, which the constructor sets in a later step.
    connect(this, &QivPageBase::TitleChanged, this, [this] {
        setWindowTitle(Title());
        if (window() != this)
            window()->setWindowTitle(Title());
    });
}

void MorvMainWindow::buildNavigation()
{
    // The latest row of level 0, the parent for the level 1 rows that follow.
    QTreeWidgetItem* group = nullptr;
    for (const NavigationRow& row : NavigationRows) {
        const MorvPages::Row* page = row.Tag ? MorvPages::Find(QString::fromLatin1(row.Tag)) : nullptr;
        // The row's own text comes first, then the title of its page, and the bare tag if no page
        // goes by that tag. A row without a text therefore must have a tag.
        const QString text = row.Text ? row.Text() : page ? page->Title() : QString::fromLatin1(row.Tag);
        // A level 1 row with no group before it is placed at the top, so `group` is never used
        // while null.
        auto* item = row.Level == 0 || !group ? new QTreeWidgetItem(m_tabMain) : new QTreeWidgetItem(group);
        item->setText(0, text);
        if (row.Name)
            item->setData(0, NameRole, QString::fromLatin1(row.Name));
        if (row.Tag)
            item->setData(0, TagRole, QString::fromLatin1(row.Tag));
        if (row.Level == 0)
            group = item;
    }
}

// Makes the two menus and ties each to its navigation item by pointer. The items must already
// exist, and they must stay: FlyoutOf() compares these pointers, so a rebuilt tree would need its
// flyouts rebuilt as well.
void MorvMainWindow::buildFlyouts()
{
    Repositories::IMorvContext* context = m_context.data();
    auto* system = new QMenu(this);
    system->setObjectName(QStringLiteral("SystemFlyout"));
    addCommand(*system, QStringLiteral("Go Online"), context->GoOnlineCommand());
    addCommand(*system, QStringLiteral("Export System"), context->SaveCommand());
    m_flyouts.append({NavigationItem(QStringLiteral("NavSystemMenu")), system});

    auto* controller = new QMenu(this);
    controller->setObjectName(QStringLiteral("ControllerFlyout"));
    // The reboot, restart and update commands belong to the connected context. Offline the menu
    // stays empty, and OnlineNavItem_Loaded() hides the item that would open it.
    if (IConnectedMorvContext* online = connected()) {
        addCommand(*controller, ApplicationStrings::Reboot(), online->RebootCommand());
        addCommand(*controller, ApplicationStrings::RestartServices(), online->RestartServicesCommand());
        addCommand(*controller, ApplicationStrings::Ctrl_SoftwareUpdate(), online->UpdateSoftwareCommand());
    }
    m_flyouts.append({NavigationItem(QString::fromLatin1(OnlineFlyout)), controller});
}

void MorvMainWindow::showEvent(QShowEvent* event)
{
    QivPageBase::showEvent(event);
    // Show events come again each time the window is hidden and shown. The start-up below
    // subscribes to the fault lists and starts the load, so it must run once only.
    if (m_loaded)
        return;
    // Set before the calls below, so a further show event raised by them cannot start them again.
    m_loaded = true;
    // The constructor set the title perhaps before this widget was placed inside its top-level
    // window, so that window is given the title now.
    if (window() != this && !Title().isEmpty())
        window()->setWindowTitle(Title());
    OnlineNavItem_Loaded();
    OnWindowLoaded();
}

// ---- Shared by the instance ----

MorvMainWindow* MorvMainWindow::Instance() { return instanceSlot().data(); }
void MorvMainWindow::SetInstance(MorvMainWindow* value) { instanceSlot() = value; }
Platform::IMediaPlayer* MorvMainWindow::Player() { return playerSlot().get(); }
// Takes effect at the next Play(); a recording that is already playing keeps its player.
void MorvMainWindow::SetPlayerFactory(PlayerFactory factory) { playerFactory() = std::move(factory); }

// Stops whatever is playing and starts `source`. False means that the player reported a problem at
// once and the operator has been told; a failure that comes after true is reported through the
// failure handler. An empty `name` is shown as "the recording", and "Chime" as "<Chime>".
bool MorvMainWindow::Play(const QUrl& source, const QString& name)
{
    std::unique_ptr<Platform::IMediaPlayer>& player = playerSlot();
    if (player) {
        player->Pause();
        player.reset();
    } else {
        // The player goes with the application object, before the media back end does.
        static const bool released = [] {
            // The initialiser of a local static runs once, so a single post routine is registered
            // however often this branch is taken. The first call always comes this way because the
            // slot starts out empty.
            qAddPostRoutine([] { playerSlot().reset(); });
            return true;
        }();
        Q_UNUSED(released);
    }
    const PlayerFactory& make = playerFactory();
    player = make ? make() : std::make_unique<Platform::QtMediaPlayer>();
    const QString shown = name.isEmpty() ? QStringLiteral("the recording") : QStringLiteral("<%1>").arg(name);
    // Captures the shown name by value, as the player keeps this handler after Play() has
    // returned.
    const auto cannotPlay = [shown](const QString& reason) {
        GUI::Messages::SendError(QStringLiteral("Cannot play %1: %2").arg(shown, reason));
    };
    // Asked twice: here for a player that cannot work at all, and again after SetSource() for a
    // source it refuses.
    std::optional<QString> problem = player->Problem();
    if (!problem) {
        player->SetSource(source);
        problem = player->Problem();
    }
    if (problem) {
        Logging::Logger::Warning("Playing {Source} failed: {Reason}", shown, *problem);
        // `problem` holds its own copy of the text, so the reason can still be reported after the
        // player is gone.
        player.reset();
        cannotPlay(*problem);
        return false;
    }
    // Set only now, so that a problem found above is reported by the direct call alone and not a
    // second time by the handler.
    player->SetFailureHandler(cannotPlay);
    player->Play();
    return true;
}

// ---- Navigation ----

QVariant MorvMainWindow::pageParameters() const
{
    // Without a context the pages get a null id.
    const QUuid systemId = m_context ? m_context->Uid() : QUuid();
    return QVariant::fromValue(Controls::Page::QivPageBaseParams(systemId, QVariant(QVariantList())));
}

void MorvMainWindow::Navigate(const QMetaObject& pageType, const QVariant& parameter)
{
    // Pages appear without an animation: a transition asked for is the frame's plain switch.
    m_contentFrame->NavigateToType(pageType, parameter);
}

void MorvMainWindow::NavigateToView(const QString& tag)
{
    // An unknown tag does nothing, quietly: it neither reaches the frame nor raises
    // NavigationFailed.
    if (tag.isEmpty() || !m_contentFrame->IsRegistered(tag))
        return;
    m_contentFrame->Navigate(tag, pageParameters());
}

void MorvMainWindow::NavigateToType(const QMetaObject& pageType) { Navigate(pageType, pageParameters()); }

// Unlike the two methods above, the caller names the system and the page's parameters here; the id
// need not be that of this window's context.
void MorvMainWindow::NavigateToPage(const QMetaObject& pageType, const QUuid& systemId, const QVariantList& parameters)
{
    Navigate(pageType, QVariant::fromValue(Controls::Page::QivPageBaseParams(systemId, QVariant(parameters))));
}

void MorvMainWindow::GoBack()
{
    // Posted, so a page that asks for this from its own code has returned from that code before
    // the frame leaves it.
    queue([this] {
        try {
            if (m_contentFrame->CanGoBack())
                m_contentFrame->GoBack();
        } catch (...) {
            // Nothing to go back to is no failure the operator needs to hear of.
        }
    });
}

QTreeWidgetItem* MorvMainWindow::NavigationItem(const QString& name) const
{
    // Searches all levels and gives the first match. A row without a name reads as an empty
    // string, so an empty `name` would match the first unnamed row; callers pass a real one.
    for (QTreeWidgetItemIterator it(m_tabMain); *it; ++it) {
        if ((*it)->data(0, NameRole).toString() == name)
            return *it;
    }
    return nullptr;
}

// Null tells the callers that the item is an ordinary one.
QMenu* MorvMainWindow::FlyoutOf(const QTreeWidgetItem* item) const
{
    for (const Flyout& flyout : m_flyouts) {
        if (flyout.Item == item)
            return flyout.Menu;
    }
    return nullptr;
}

void MorvMainWindow::TabMain_OnItemInvoked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Flyouts are tested first because their rows carry neither tag nor children; further down
    // they would do nothing.
    if (FlyoutOf(item)) {
        NavContext_OnTapped(item);
        return;
    }
    const QString tag = item->data(0, TagRole).toString();
    // A tag wins over children. The group rows have no tag, so a click on one opens or closes it.
    if (!tag.isEmpty())
        NavigateToView(tag);
    else if (item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
}

void MorvMainWindow::NavContext_OnTapped(QTreeWidgetItem* item)
{
    QMenu* menu = FlyoutOf(item);
    if (!menu)
        return;
    // A tap while the menu is still open closes it instead of opening it anew.
    if (menu->isVisible()) {
        menu->hide();
        return;
    }
    // The row's rectangle is in viewport coordinates, so the viewport, not the tree, maps it to
    // the screen. The menu opens at the row's right edge, level with its top.
    const QRect rect = m_tabMain->visualItemRect(item);
    menu->popup(m_tabMain->viewport()->mapToGlobal(QPoint(rect.right(), rect.top())));
}

void MorvMainWindow::OnlineNavItem_Loaded()
{
    // Offline they collapse; online the mode has said whether they show, and that stays.
    if (connected())
        return;
    for (const char* name : OnlineNavItems) {
        if (QTreeWidgetItem* item = NavigationItem(QString::fromLatin1(name)))
            item->setHidden(true);
    }
    if (QTreeWidgetItem* item = NavigationItem(QString::fromLatin1(OnlineFlyout)))
        item->setHidden(true);
}

void MorvMainWindow::ContentFrame_NavigationFailed(const QString& message)
{
    GUI::Messages::SendError(QStringLiteral("Error navigating: ") + message);
}

void MorvMainWindow::btnPrint_Click() { NavigateToView(QString::fromLatin1(MorvPages::Print)); }
void MorvMainWindow::btnFault_Click() { NavigateToView(QString::fromLatin1(MorvPages::FaultsView)); }
void MorvMainWindow::btnReadMe_Click() { openHelpFile(false); }
void MorvMainWindow::btnHelp_Click() { openHelpFile(true); }

void MorvMainWindow::saveRunningChanged(bool running)
{
    // While a save runs the configuration takes no edits: the save writes it over many turns of the
    // event loop and marks it clean at its end, so an edit made meanwhile would be half in the
    // record, or marked clean without having been sent. The navigation, the header's other
    // buttons and the status line stay usable, and the ring under the header runs meanwhile.
    m_header->BtnSave()->setEnabled(!running);
    // The network fields sit in the header, outside the page frame disabled below, yet their
    // editors change the configuration too, so they are held separately.
    m_header->NetworkInformation()->setEnabled(!running);
    m_contentFrame->setEnabled(!running);
    // The version check shows the ring too, with the whole window held.
    m_loadingRing->setVisible(running || !isEnabled());
}

void MorvMainWindow::Save() { m_saveRoad->Save(); }

QCoro::Task<bool> MorvMainWindow::SaveAsync() { return m_saveRoad->SaveAsync(); }

// ---- Clock, network and live feed ----

QDateTime MorvMainWindow::LastTimeUpdate() const { return m_clock->LastTimeUpdate(); }
bool MorvMainWindow::IsEditingNetworkInformation() const { return m_network->IsEditingNetworkInformation(); }
void MorvMainWindow::SetIsEditingNetworkInformation(bool value) { m_network->SetIsEditingNetworkInformation(value); }
void MorvMainWindow::RefreshLiveDataFeed() { m_liveFeed->RefreshLiveDataFeed(); }
void MorvMainWindow::ProcessFault(const LiveFeed::FeedMessages::LiveFaultMessage& message) { m_liveFeed->ProcessFault(message); }

void MorvMainWindow::ProcessAnnouncement(const std::shared_ptr<LiveFeed::FeedMessages::LiveAnnouncementMessage>& message)
{
    m_liveFeed->ProcessAnnouncement(message);
}

std::function<void(const std::shared_ptr<ViewModels::DisplayAnnc>&)> MorvMainWindow::AnnouncementReceived() const
{
    return m_liveFeed->AnnouncementReceived();
}

void MorvMainWindow::SetAnnouncementReceived(std::function<void(const std::shared_ptr<ViewModels::DisplayAnnc>&)> callback)
{
    m_liveFeed->SetAnnouncementReceived(std::move(callback));
}

// ---- Mode ----

void MorvMainWindow::applyItemTable(bool modeInfo)
{
    if (!m_context)
        return;
    // Both tables are indexed by the same column, found once from the current mode.
    const int column = SystemModeTables::ColumnOf(m_context->CurrentMode());
    // `modeInfo` picks the table. Names with no item in the tree are passed over.
    for (const SystemModeTables::ItemRow& row : modeInfo ? SystemModeTables::ItemsByModeInfo() : SystemModeTables::ItemsByMode()) {
        QTreeWidgetItem* item = NavigationItem(QString::fromLatin1(row.Item));
        const SystemModeTables::Show show = row.ByMode[column];
        // U leaves the item as it was, which lets one table keep out of what the other decided. C
        // hides it, and any other value shows it.
        if (item && show != SystemModeTables::Show::U)
            item->setHidden(show == SystemModeTables::Show::C);
    }
}

void MorvMainWindow::SetSystemModeVisibility()
{
    if (m_context)
        m_header->ShowTexts(SystemModeTables::ModeHeader(m_context->CurrentMode()));
    // The order gives the mode-info table the last word: an item that both tables set ends up as
    // ApplySystemModeInfo() leaves it.
    applyItemTable(false);
    SetBrowserTitle();
    ApplySystemModeInfo();
    // Once more after the window has settled, as the items the mode shows may only then exist.
    queue([this] { ApplySystemModeInfo(); });
}

void MorvMainWindow::ApplySystemModeInfo() { applyItemTable(true); }

// ---- Header ----

void MorvMainWindow::SetSystemType()
{
    if (!m_context)
        return;
    const auto root = m_context->ConfigSystem();
    using Colour = SystemModeTables::StatusColour;
    // Online, a mode with header texts of its own keeps those; the other modes show what is known
    // of the connection together with the system's name. Without a root neither that nor the
    // disconnected header can be named, and the texts stay as they are.
    if (connected()) {
        if (const auto texts = SystemModeTables::LoadedModeHeader(m_context->CurrentMode()))
            m_header->ShowTexts(*texts);
        else if (root) {
            // What the requests of the load found, not a guess: "(Unknown)" only while no request
            // has told.
            SystemModeTables::HeaderTexts texts = SystemModeTables::OnlineStatus(reachable());
            // The name is added to the status texts before they are shown, so a single ShowTexts()
            // call writes both.
            texts.Name = systemNameOf(*root);
            m_header->ShowTexts(texts);
        }
    } else if (root) {
        m_header->ShowTexts({QStringLiteral("(Disconnected)"), Colour::Grey, systemNameOf(*root)});
    }
}

void MorvMainWindow::OnOnlineStatusChanged(std::optional<bool> online) { m_header->ShowTexts(SystemModeTables::OnlineStatus(online)); }

// Turns the context's state into yes, no or not known yet; any state besides Online and Offline
// counts as not known. It uses m_context unchecked, so callers test it first.
std::optional<bool> MorvMainWindow::reachable() const
{
    switch (m_context->State()) {
    case Repositories::ControllerState::Online: return true;
    case Repositories::ControllerState::Offline: return false;
    default: return std::nullopt;
    }
}

// The two stand-by modes and the telephone mode are left out, so a change of state does not
// overwrite what the header says for them.
bool MorvMainWindow::showsReachability(MorvSystemMode mode)
{
    return mode != MorvSystemMode::smSkerritActive && mode != MorvSystemMode::smSkerritMonitoring && mode != MorvSystemMode::smM236Tel;
}

void MorvMainWindow::SetBrowserTitle()
{
    if (!m_context)
        return;
    const auto network = m_context->SystemNetwork();
    // Without a network, or without an address in it, the text is empty and the titles below end
    // after "at".
    const QString address = network ? network->IpAddress.value_or(QString()) : QString();
    switch (m_context->CurrentMode()) {
    case MorvSystemMode::smMORV: {
        const auto root = m_context->ConfigSystem();
        // With a local controller called "Lobby" the title becomes "WQR: Lobby". Without a local
        // controller the name stays empty and the text for unknown takes its place.
        const QString name = root && root->LocalSystem() ? systemNameOf(*root) : QString();
        SetTitle(QStringLiteral("WQR: ") + (name.isEmpty() ? ApplicationStrings::Unknown() : name));
        break;
    }
    case MorvSystemMode::smSkerritActive:
    case MorvSystemMode::smSkerritMonitoring: SetTitle(QStringLiteral("WQR: Skerrit at ") + address); break;
    case MorvSystemMode::smM236Tel: SetTitle(QStringLiteral("WQR: Telephone Interface at ") + address); break;
    // A mode not listed here keeps the title it had.
    default: break;
    }
}

void MorvMainWindow::SetFaultIconsVisibility()
{
    if (!m_context)
        return;
    const auto root = m_context->ConfigSystem();
    if (!root)
        return;
    // A root without a fault manager counts as having no suppressed faults.
    auto* manager = root->FaultManager();
    m_header->ShowFaultCounts(root->FaultList().size(), manager ? manager->FaultExceptions().size() : 0);
}

void MorvMainWindow::NetworkChanged(const std::optional<DomainServices::NetworkDescription>& network)
{
    m_network->NetworkChanged(network);
}

void MorvMainWindow::ErrorMessageHandler(const QString& text)
{
    // The text is copied into the posted call, so the caller's string need not live until it is
    // shown.
    queue([this, text] { m_errorBox->ShowError(text); });
}

void MorvMainWindow::openHelpFile(bool manual)
{
    // The read-me text comes from the context, while the manual needs none and opens without it.
    if (!manual && !m_context)
        return;
    queue([this, manual] {
        try {
            // The context is looked at again because it can have gone between the request and this
            // turn; the read-me is then written from an empty text.
            const QString path = manual ? HelpFiles::WriteManual() : HelpFiles::WriteReadme(m_context ? m_context->ReadmeText() : QString());
            const std::shared_ptr<Platform::ILauncher> launcher =
                m_services.Launcher ? m_services.Launcher : std::make_shared<Platform::Launcher>();
            // A refused launch becomes an exception, so it shares the log entry and the message
            // below with a file that could not be written.
            if (!launcher->LaunchFile(path))
                throw std::runtime_error("no program opened " + path.toStdString());
        } catch (...) {
            Logging::Logger::Error(std::current_exception(), "Opening a help file failed");
            GUI::Messages::SendError(QStringLiteral("Error opening help file"));
        }
    });
}

// ---- Start-up ----

void MorvMainWindow::OnWindowLoaded()
{
    // Runs once, from the first show. It subscribes to the fault lists before the load is posted,
    // so faults that arrive during the load already reach the header.
    if (!m_context)
        return;
    const MorvSystemMode mode = m_context->CurrentMode();
    // A stand-by window shows what the stand-by messages tell it; it loads nothing itself.
    if (mode == MorvSystemMode::smSkerritActive || mode == MorvSystemMode::smSkerritMonitoring) {
        if (connected())
            queue([this] { AsyncExtensions::Forget(m_network->ChooseSkerritNetworkAsync()); });
        return;
    }
    const auto root = m_context->ConfigSystem();
    if (!root)
        return;
    // Faults of the live feed change the list in passes: the icons follow once per pass.
    root->FaultList().Subscribe(this, [this](const auto& change) {
        // The other phases are skipped, as the list is still changing during them.
        if (change.Phase == GUI::ListChangePhase::After)
            m_liveFeed->FaultsChanged();
    });
    if (auto* manager = root->FaultManager()) {
        manager->FaultExceptions().Subscribe(this, [this](const auto& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                SetFaultIconsVisibility();
        });
    }
    // The subscriptions tell of changes only, so the counts that stand now are shown here.
    SetFaultIconsVisibility();
    m_clock->WatchDay(m_clock->Today());
    m_clock->Start();
    // Posted, so the show event is finished before the load begins.
    queue([this] { AsyncExtensions::Forget(LoadWindowDataAsync()); });
}

// Loads the context's data where needed, then the network, the header, the read-me text and the
// version lines, and starts the live feed last. Each step after a wait first asks gone(), because
// members must not be touched once the window is destroyed.
QCoro::Task<> MorvMainWindow::LoadWindowDataAsync()
{
    const QPointer<MorvMainWindow> self(this);
    const QPointer<Repositories::IMorvContext> context = m_context;
    // Captures by reference are valid here: both pointers live in the coroutine's frame, which
    // lasts across the waits.
    const auto gone = [&] { return !self || !context; };
    try {
        if (gone())
            co_return;
        // A context that has its data already is not loaded again.
        if (!context->Loaded()) {
            co_await context->LoadAllDataAsync();
            if (gone())
                co_return;
        }
        const auto root = context->ConfigSystem();
        // The devices are filled out only for a root that has a local controller.
        if (root && root->LocalSystem())
            root->FillOutDevices();
        QCoro::Task<> network = m_network->GetNetworkAsync(root);
        co_await std::move(network);
        if (gone())
            co_return;
        SetSystemType();
        m_readmeText = context->ReadmeText();
        emit ReadmeTextChanged();
        const QString ownLine = VersionLines::PackageLine(VersionLines::PackageVersion());
        // The package's own line is there from the start, so an offline window still shows one
        // version line.
        QStringList lines{ownLine};
        if (IConnectedMorvContext* online = connected()) {
            const QList<DomainServices::VersionInfo> versions = co_await online->GetVersionsAsync();
            if (gone())
                co_return;
            VersionLines::Result result = VersionLines::FromController(versions, ownLine);
            lines = std::move(result.Lines);
            // If the controller's list has no such version, the value from before stays.
            if (result.WqrVersion)
                m_wqrVersion = *result.WqrVersion;
        }
        m_versions = lines;
        m_versionLines->setText(m_versions.join(u'\n'));
        emit VersionsChanged();
        // Comes after the load, so the feed's messages meet a configuration that is already
        // filled.
        RefreshLiveDataFeed();
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Loading the system window failed");
        GUI::Messages::SendError(QStringLiteral("Error loading system"));
    }
    // Sent after a failed load too, so whoever waits for it is not left waiting by an error. The
    // early returns above skip it.
    if (self)
        emit WindowDataLoaded();
}

// Asks the controller for its version and, if that is too low, offers the update. On yes it
// updates, waits for the controller to come back and reloads the data; on no, or if the version is
// still too low afterwards, the application exits. A version that is high enough changes nothing.
QCoro::Task<> MorvMainWindow::CheckControllerVersionAsync()
{
    const QPointer<MorvMainWindow> self(this);
    const QPointer<Repositories::IMorvContext> context = m_context;
    // A context that has lost its connection also ends the check, as every step here needs the
    // connected part.
    const auto gone = [&] { return !self || !context || !context->Connected(); };
    // A version that is not known does not count as too low, so a controller that reports none
    // raises no question.
    const auto below = [](std::optional<double> version) { return version && *version < MinimumWqrVersion; };
    // Whatever ends the check, the window is usable again.
    struct Busy {
        // Guarded because the destructor runs when the coroutine ends, and the window may have
        // been destroyed during a wait.
        QPointer<MorvMainWindow> window;
        // False until start() runs. The destructor then leaves the ring alone, which may be
        // showing for a save.
        bool active = false;
        void start()
        {
            active = true;
            window->m_loadingRing->show();
            window->setEnabled(false);
        }
        ~Busy()
        {
            if (active && window) {
                window->m_loadingRing->hide();
                window->setEnabled(true);
            }
        }
    } busy{self};
    try {
        if (gone())
            co_return;
        co_await context->Connected()->RefreshVersionsAsync();
        if (gone())
            co_return;
        if (below(context->Connected()->TypedVersion())) {
            Platform::ContentDialogRequest request;
            request.Title = QStringLiteral("Update Software");
            // The text adds ".0" itself, so it suits a whole number: a minimum of 5 reads "v5.0".
            request.Content = QStringLiteral("Update to WQR v%1.0 or higher to connect").arg(MinimumWqrVersion);
            request.PrimaryButtonText = ApplicationStrings::Yes();
            request.SecondaryButtonText = ApplicationStrings::No();
            request.DefaultButton = Platform::ContentDialogButton::Primary;
            // The window is held from the question on, not while the first version request is
            // under way.
            busy.start();
            // The window's own dialog service comes first, then the host of the message facade.
            // With neither, the exception ends in the handler below and Busy releases the window.
            std::shared_ptr<Platform::IContentDialogHost> host = m_services.Dialogs ? m_services.Dialogs : GUI::Messages::DialogHost();
            if (!host)
                throw std::runtime_error("no dialog host to ask with");
            // Asked directly, not one at a time: nothing else may be open before the controller fits.
            QCoro::Task<Platform::ContentDialogResult> asking = host->ShowAsync(request); // named: see DialogExtensions
            const Platform::ContentDialogResult answer = co_await std::move(asking);
            if (gone())
                co_return;
            // Closing the dialog without an answer counts as no.
            if (answer != Platform::ContentDialogResult::Primary) {
                co_await exitAfterFailedUpdateAsync();
            } else {
                GUI::Messages::SendStatus(QStringLiteral("Updating software"));
                co_await context->Connected()->UpdateSoftwareAsync();
                if (gone())
                    co_return;
                // A copy in the coroutine's frame, so the loop does not reach into the window
                // after each sleep.
                const MorvWindowServices::VersionCheckTiming timing = m_services.Timing;
                // Sleeps first and asks then, as the controller needs time to restart. The sleeps
                // alone add up to at most Attempts times AttemptInterval: 10 attempts at 5 seconds
                // would be 50 seconds, plus the time of the requests.
                for (int attempt = 0; attempt < timing.Attempts; ++attempt) {
                    co_await QCoro::sleepFor(timing.AttemptInterval);
                    if (gone())
                        co_return;
                    try {
                        co_await context->Connected()->RefreshVersionsAsync();
                    } catch (...) {
                        // The controller is still restarting: the attempt is spent.
                    }
                    if (gone())
                        co_return;
                    const auto version = context->Connected()->TypedVersion();
                    // Here the version must be known as well as high enough: one that is missing
                    // costs the attempt and the loop goes on.
                    if (version && *version >= MinimumWqrVersion)
                        break;
                }
                if (below(context->Connected()->TypedVersion()))
                    co_await exitAfterFailedUpdateAsync();
                else
                    co_await context->LoadAllDataAsync();
            }
        }
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "The controller version check failed");
        GUI::Messages::SendError(QStringLiteral("Error checking version"));
    }
    // Sent after an error as well, and after a declined or failed update if the window still
    // exists. The early returns skip it.
    if (self)
        emit VersionCheckFinished();
}

QCoro::Task<> MorvMainWindow::exitAfterFailedUpdateAsync()
{
    const QPointer<MorvMainWindow> self(this);
    GUI::Messages::SendStatus(QStringLiteral("Software update failed.  Exiting"));
    // The status text stays up for this delay; the window can be closed meanwhile, hence the guard
    // after it.
    co_await QCoro::sleepFor(m_services.Timing.ExitDelay);
    if (self)
        exitApplication();
}

void MorvMainWindow::exitApplication()
{
    // A given Exit service replaces the normal quit. QCoreApplication::quit() only ends the event
    // loop and returns, so the calling coroutine still runs on.
    if (m_services.Exit)
        m_services.Exit();
    else
        QCoreApplication::quit();
}

// ---- Helpers ----

void MorvMainWindow::queue(std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); }

// Null both for an offline system and for a context that is gone, so callers need one test for the
// two.
IConnectedMorvContext* MorvMainWindow::connected() const { return m_context ? m_context->Connected() : nullptr; }

} // namespace Views

#include "moc_MorvMainWindow.cpp"
