/*
 * Builds the start page's widgets and keeps two grids and a view model in step in both directions.
 * A row picked in a grid becomes the view model's selection, and a selection changed in the view
 * model comes back through PropertyChanged and is set on the grid; the flag m_selecting keeps the
 * second path from starting the first again. Grid cells ask the contexts for their text whenever
 * they are drawn, so a context's change needs just a repaint. The constructor makes every widget
 * before it calls bindViewModel, which uses them all.
 */
#include "app/startpage/MainWindow.h"

#include "app/entry/ConnectingPanel.h"
#include "app/entry/StateText.h"
#include "app/startpage/MainViewModel.h"
#include "core/Messages.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/dataform/CommandBinding.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Views {

namespace {

using GUI::DataGrid::QivDataGrid;
using GUI::DataGrid::QivDataGridTemplateColumn;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::SourceList;

// The cast goes from the row's plain object to the context interface. An empty row item gives
// null, as does an object of another kind, so callers have to check the result.
Repositories::IMorvContext* contextOf(const SourceItem& item) { return dynamic_cast<Repositories::IMorvContext*>(item.Object); }

/// What the State column says of a system: its reachability, or that it is still loading.
QString stateTextOf(Repositories::IMorvContext& context)
{
    // Only an InMemoryMorvContext can say that it is loading. Until its load ends, that text hides
    // State(); every other context goes straight to its state.
    const auto* offline = dynamic_cast<const Repositories::InMemoryMorvContext*>(&context);
    return offline && offline->IsLoading() ? QStringLiteral("Loading…") : Shell::StateText::Of(context.State());
}

/// Draws the grid's rows again whenever a system it lists changes (its name, its state, the end
/// of its load): the contexts are no view models, which the grid would hear by itself.
template <class List>
void redrawOnChanges(QivDataGrid& grid, const List& list)
{
    // Runs over the whole list each time, as it isn't told which entry is new.
    // Qt::UniqueConnection makes the repeat harmless: an entry connected before isn't connected
    // twice. That flag works with member function pointers but not with lambdas, hence the direct
    // connection to QWidget::update. The viewport is the receiver because an item view paints its
    // rows there.
    const auto follow = [&grid, &list] {
        for (const auto& entry : list) {
            if (auto* context = dynamic_cast<Repositories::IMorvContext*>(entry.get()))
                QObject::connect(context, &Repositories::IMorvContext::PropertyChanged, grid.viewport(), qOverload<>(&QWidget::update),
                                 Qt::UniqueConnection);
        }
    };
    follow();
    // The list is captured by reference, so it has to outlive this subscription. Waiting for the
    // After phase means the walk sees entries that were just added.
    list.Subscribe(&grid, [follow](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            follow();
    });
}


/// A read-only column of one text of the system a row shows.
void addColumn(QivDataGrid& grid, const QString& header, int width, std::function<QString(Repositories::IMorvContext&)> text)
{
    // Display and tooltip give the same text, so a name cut off by a narrow column can be read by
    // hovering. Other roles get an empty QVariant and so the view's defaults. Nothing is cached:
    // the function runs at each query, which is why a repaint is enough to show a new state.
    auto column = std::make_unique<QivDataGridTemplateColumn>(header, [text = std::move(text)](const SourceItem& item, int role) -> QVariant {
        Repositories::IMorvContext* context = contextOf(item);
        if (!context || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return text(*context);
    });
    column->Width = width;
    grid.AddColumn(std::move(column));
}

QivDataGrid* makeGrid(const QString& name, QWidget* parent)
{
    auto* grid = new QivDataGrid(parent);
    grid->setObjectName(name);
    grid->SetIsReadOnly(true);
    // One row per grid, since the view model holds one selected system per list.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

/// The element of `list` that a grid row shows; null for none.
template <class List>
auto elementOf(const List& list, const SourceItem& item) -> std::remove_cvref_t<decltype(list.at(0))>
{
    if (!item.Object)
        return nullptr;
    // Turns the row's raw pointer back into the list's own shared pointer, which the view model's
    // setters take. Both sides are compared as QObject pointers, because the address of an
    // interface part can differ from that of the object it belongs to. An object no longer listed
    // gives null, which clears the selection.
    for (const auto& element : list) {
        if (dynamic_cast<QObject*>(element.get()) == item.Object)
            return element;
    }
    return nullptr;
}

} // namespace

// The view model comes first and may throw, in which case no page exists. Its initial load is only
// queued, so bindViewModel at the end of the constructor still connects before the lists begin to
// fill.
MainWindow::MainWindow(Shell::ShellServices services, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(std::make_unique<ViewModels::MainViewModel>(std::move(services)))
    , m_errorBar(new GUI::ErrorBar(this))
    , m_body(new QWidget(this))
{
    setObjectName(QStringLiteral("MainWindow"));

    auto* heading = new QLabel(QStringLiteral("Morv Controllers"), m_body);
    heading->setObjectName(QStringLiteral("TxtHeading"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    heading->setFont(big);
    auto* hint = new QLabel(QStringLiteral("Double-click a system to open it in a window of its own."), m_body);
    hint->setObjectName(QStringLiteral("TxtHint"));

    m_grdOnlineSystems = makeGrid(QStringLiteral("GrdOnlineSystems"), m_body);
    m_grdOfflineSystems = makeGrid(QStringLiteral("GrdOfflineSystems"), m_body);
    buildGrids();
    auto* online = new QGroupBox(QStringLiteral("Online systems"), m_body);
    (new QVBoxLayout(online))->addWidget(m_grdOnlineSystems);
    auto* offline = new QGroupBox(QStringLiteral("Offline systems"), m_body);
    (new QVBoxLayout(offline))->addWidget(m_grdOfflineSystems);

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, m_body);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_btnAddOnlineDevice = button("BtnAddOnlineDevice", QStringLiteral("Add Online System…"));
    m_btnAddOfflineDevice = button("BtnAddOfflineDevice", QStringLiteral("Add Offline System…"));
    m_btnRemoveOfflineDevice = button("BtnRemoveOfflineDevice", QStringLiteral("Delete Offline System"));
    m_btnLoad = button("BtnLoad", QStringLiteral("Load File…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAddOnlineDevice);
    buttons->addWidget(m_btnAddOfflineDevice);
    buttons->addWidget(m_btnRemoveOfflineDevice);
    buttons->addStretch(1);
    buttons->addWidget(m_btnLoad);

    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(heading);
    body->addWidget(hint);
    // Equal stretch factors let the two lists share the spare height, while heading, hint and
    // buttons keep theirs.
    body->addWidget(online, 1);
    body->addWidget(offline, 1);
    body->addLayout(buttons);

    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("VersionLabel"));
    m_progressRing = new QProgressBar(this);
    m_progressRing->setObjectName(QStringLiteral("ProgressRing"));
    m_progressRing->setMaximumWidth(220);
    m_progressRing->setTextVisible(false);
    auto* footer = new QHBoxLayout;
    footer->addWidget(m_versionLabel);
    footer->addStretch(1);
    footer->addWidget(m_progressRing);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_errorBar);
    m_layout->addWidget(m_body, 1);
    m_layout->addLayout(footer);

    // This page shows the error texts of its process: no system window is there to show them.
    GUI::Messages::RegisterErrorHandler(this, [this](const QString& text) { m_errorBar->ShowError(text); });
    bindViewModel();
}

// Defaulted here, where MainViewModel.h is included, so that the unique_ptr deletes a complete
// type.
MainWindow::~MainWindow() = default;

Shell::ConnectingPanel& MainWindow::ShowConnecting(const QString& address)
{
    // Removes an earlier panel first, so there is at most one and index 1 of the layout is again
    // the place right below the error bar.
    HideConnecting();
    m_connecting = new Shell::ConnectingPanel(address, this);
    // Below the error bar, above the lists.
    m_layout->insertWidget(1, m_connecting);
    m_connecting->show();
    m_connecting->setFocus();
    return *m_connecting;
}

// Does nothing without a panel, so it can be called at any time.
void MainWindow::HideConnecting()
{
    if (!m_connecting)
        return;
    m_layout->removeWidget(m_connecting);
    m_connecting->hide();
    // Deletion waits for the event loop, so a slot of the panel that leads here can still return
    // into it. The QPointer would clear itself only at that later deletion; resetting it by hand
    // makes Connecting() null at once.
    m_connecting->deleteLater();
    m_connecting = nullptr;
}

void MainWindow::buildGrids()
{
    const auto name = [](Repositories::IMorvContext& context) { return context.DisplayString(); };
    const auto state = [](Repositories::IMorvContext& context) { return stateTextOf(context); };
    addColumn(*m_grdOnlineSystems, QStringLiteral("Name"), 320, name);
    addColumn(*m_grdOnlineSystems, QStringLiteral("Address"), 200, [](Repositories::IMorvContext& context) {
        // Connected() may be null; the address cell is then left empty.
        Repositories::IConnectedMorvContext* online = context.Connected();
        return online ? online->IpAddress() : QString();
    });
    addColumn(*m_grdOnlineSystems, QStringLiteral("State"), 120, state);
    addColumn(*m_grdOfflineSystems, QStringLiteral("Name"), 320, name);
    addColumn(*m_grdOfflineSystems, QStringLiteral("Identifier"), 320,
              [](Repositories::IMorvContext& context) { return context.Uid().toString(QUuid::WithoutBraces); });
    addColumn(*m_grdOfflineSystems, QStringLiteral("State"), 120, state);
}

void MainWindow::bindViewModel()
{
    ViewModels::MainViewModel& model = *m_viewModel;
    m_grdOnlineSystems->SetBaseItemsSource(SourceList::Of(model.RepoPtr(), model.OnlineSystems()));
    m_grdOfflineSystems->SetBaseItemsSource(SourceList::Of(model.RepoPtr(), model.OfflineSystems()));
    redrawOnChanges(*m_grdOnlineSystems, model.OnlineSystems());
    redrawOnChanges(*m_grdOfflineSystems, model.OfflineSystems());

    // Connected after the source is set: QAbstractItemView::setModel gives a view a new selection
    // model, and a connection made before such a change would stay on the old one.
    connect(m_grdOnlineSystems->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Example: with an online system selected, the user picks an offline row. The view model
        // clears its online selection and reports that, and the handler below empties the online
        // grid. The selectionChanged this causes arrives with m_selecting true and stops here,
        // instead of writing to the view model in the middle of its own change.
        if (!m_selecting)
            m_viewModel->SetCurrentlySelectedOnlineSystem(elementOf(m_viewModel->OnlineSystems(), m_grdOnlineSystems->SelectedItem()));
    });
    connect(m_grdOfflineSystems->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_selecting)
            m_viewModel->SetCurrentlySelectedOfflineSystem(elementOf(m_viewModel->OfflineSystems(), m_grdOfflineSystems->SelectedItem()));
    });
    for (QivDataGrid* grid : {m_grdOnlineSystems, m_grdOfflineSystems}) {
        // The first press of the double click has already selected the row, so the command finds
        // its system in the view model's selection and needs no argument.
        connect(grid, &QAbstractItemView::doubleClicked, this, [this] { m_viewModel->ViewSystemCommand().Execute(); });
        // Enter opens the selected system, as a double click does.
        grid->installEventFilter(this);
    }

    // Names are compared as text and must match those the view model raises letter for letter; an
    // unknown name is ignored. A null selection is passed on as an empty SourceItem, which
    // deselects the grid.
    connect(&model, &ViewModels::MainViewModel::PropertyChanged, this, [this](const QString& name) {
        ViewModels::MainViewModel& vm = *m_viewModel;
        m_selecting = true;
        if (name == QLatin1String("CurrentlySelectedOnlineSystem"))
            m_grdOnlineSystems->SetSelectedItem(vm.CurrentlySelectedOnlineSystem() ? SourceList::itemOf(vm.CurrentlySelectedOnlineSystem())
                                                                                   : SourceItem{});
        else if (name == QLatin1String("CurrentlySelectedOfflineSystem"))
            m_grdOfflineSystems->SetSelectedItem(vm.CurrentlySelectedOfflineSystem()
                                                     ? SourceList::itemOf(vm.CurrentlySelectedOfflineSystem())
                                                     : SourceItem{});
        else if (name == QLatin1String("Loading") || name == QLatin1String("LoadingProgress"))
            showBusy();
        m_selecting = false;
    });

    // ViewSystemCommand gets no button; it runs from the double click above and from eventFilter.
    GUI::DataForm::BindCommand(*m_btnAddOnlineDevice, model.AddOnlineSystemCommand());
    GUI::DataForm::BindCommand(*m_btnAddOfflineDevice, model.AddOfflineSystemCommand());
    GUI::DataForm::BindCommand(*m_btnRemoveOfflineDevice, model.RemoveOfflineSystemCommand());
    GUI::DataForm::BindCommand(*m_btnLoad, model.LoadSystemCommand());
    m_versionLabel->setText(model.VersionString());
    // PropertyChanged tells of later changes only, so the indicator and the enabled state get
    // their first values here.
    showBusy();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_grdOnlineSystems || watched == m_grdOfflineSystems)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // When the command can't run, the key isn't swallowed but goes on to the grid. Key_Enter
        // is the one on the number pad.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_viewModel->ViewSystemCommand().CanExecute()) {
            m_viewModel->ViewSystemCommand().Execute();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showBusy()
{
    const ViewModels::MainViewModel& model = *m_viewModel;
    // Disabling m_body disables the lists and buttons inside it. Error bar, connecting panel and
    // footer are children of the page itself and stay enabled.
    m_body->setEnabled(!model.Loading());
    m_progressRing->setVisible(model.Loading());
    if (model.LoadingProgress() <= 0) {
        // A range of 0 to 0 makes QProgressBar show a moving bar without a figure. With a figure
        // the fraction is dropped: 42.7 shows as 42.
        m_progressRing->setRange(0, 0);
    } else {
        m_progressRing->setRange(0, 100);
        m_progressRing->setValue(int(model.LoadingProgress()));
    }
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    // Set before the timer is started, so further paint events queue no second FirstPainted.
    m_painted = true;
    // Once the children of this frame have been painted too.
    QTimer::singleShot(0, this, &MainWindow::FirstPainted);
}

} // namespace Views
