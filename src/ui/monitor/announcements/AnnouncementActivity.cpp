/*
 * Shows the running announcements in a grid and lights the zone, input and extension tiles they
 * occupy. ApplyContext ties the page to a context; rows then come in through the window's
 * callback, a delayed replay of the list, and the list's own removals. A running row goes to
 * AnncActive, which attaches it to its tiles, and an ended one to AnncDone, which frees tiles and
 * lights the remaining rows again. Zone tiles are found through an index by zone number that is
 * rebuilt lazily. The zone panels come from MatchZoneDeviceContexts, which runs queued after a
 * context is applied.
 */
#include "ui/monitor/announcements/AnnouncementActivity.h"

#include "config/devices/StubDevice.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialog.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/actions/AnnouncementDetails.h"
#include "ui/editors/zones/ZoneMonitorDataContext.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/mainwindow/MorvMainWindow.h"
#include "ui/monitor/PageHeading.h"
#include "ui/monitor/tiles/DeviceObjectPanel.h"
#include "ui/monitor/tiles/ExtensionMonitorDataContext.h"
#include "ui/monitor/tiles/ExtensionsMonitorControlDataContext.h"
#include "ui/monitor/tiles/InputMonitorDataContext.h"
#include "ui/monitor/tiles/InputsMonitorControlDataContext.h"
#include "ui/monitor/tiles/ZonesDeviceMonitorDataContext.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <bitset>
#include <exception>
#include <numeric>

namespace Views::ActivityMonitor {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using Controls::Devices::DeviceObjectPanel;
using Controls::Devices::ZoneMonitorDataContext;
using ViewModels::Devices::ExtensionMonitorDataContext;
using ViewModels::Devices::ExtensionsMonitorControlDataContext;
using ViewModels::Devices::InputMonitorDataContext;
using ViewModels::Devices::InputsMonitorControlDataContext;
using ViewModels::Devices::ZonesDeviceMonitorDataContext;

namespace {

constexpr int ZonePanelColumns = 3;

// The getter is a plain function pointer, which works because the lambdas in the table capture
// nothing. It takes the row by reference, so the caller has to rule out null first.
struct GridColumn {
    const char* Header;
    QVariant (*Value)(const ViewModels::DisplayAnnc& row);
};

const GridColumn GridColumns[] = {
    {"ID", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.AnncID()); }},
    {"Type", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.AnncType()); }},
    {"Class", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.AnncClass()); }},
    {"Status", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.Status()); }},
    {"Input", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.InputNum()); }},
    {"Zones", [](const ViewModels::DisplayAnnc& r) { return QVariant(r.ZoneListString()); }},
};

bool isTrue(const std::optional<bool>& value) { return value.value_or(false); }

// A device that does not own zones at all is treated like an owner with an empty list.
bool hasZones(DI::IDevice& device)
{
    auto* owner = dynamic_cast<DI::IZoneOwner*>(&device);
    return owner && !owner->Zones().isEmpty();
}

// Devices that own no zones are passed over. The sort is stable, so equal numbers keep the order
// of their devices: zones 5 and 2 of one device followed by zone 2 of the next come out as 2, 2,
// 5, with the first device's 2 in front.
QList<std::shared_ptr<DI::IZone>> zonesByNumber(const QList<std::shared_ptr<DI::IDevice>>& devices)
{
    QList<std::shared_ptr<DI::IZone>> zones;
    for (const auto& device : devices) {
        if (auto* owner = dynamic_cast<DI::IZoneOwner*>(device.get()))
            zones.append(owner->Zones());
    }
    std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a->ZoneNumber() < b->ZoneNumber(); });
    return zones;
}

QWidget* titled(const QString& title, QLayout* content, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageHeading(title, box, 1.2));
    layout->addLayout(content);
    return box;
}

} // namespace

AnnouncementActivity::AnnouncementActivity(QWidget* parent)
    : QivPageBase(parent),
      m_grid(new GUI::DataGrid::QivDataGrid(this)),
      m_clearButton(new QPushButton(QStringLiteral("Clear Announcements"), this)),
      m_zoneArea(new QGridLayout),
      m_inputArea(new QVBoxLayout),
      m_extensionArea(new QVBoxLayout),
      m_inputPanel(new DeviceObjectPanel(this)),
      m_extensionPanel(new DeviceObjectPanel(this))
{
    setObjectName(QStringLiteral("Me"));
    m_grid->setObjectName(QStringLiteral("GrdAnnouncements"));
    m_clearButton->setObjectName(QStringLiteral("btnClearAnnouncements"));
    m_inputPanel->setObjectName(QStringLiteral("MicMonitors"));
    m_extensionPanel->setObjectName(QStringLiteral("ExtensionMonitors"));
    m_grid->SetIsReadOnly(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const GridColumn& column : GridColumns) {
        // The getter is copied into the closure, which lives as long as the column. Roles other
        // than display, and items that are not announcement rows, yield an empty value.
        auto value = column.Value;
        m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
            QString::fromLatin1(column.Header), [value](const GUI::DataGrid::SourceItem& item, int role) -> QVariant {
                auto* row = qobject_cast<ViewModels::DisplayAnnc*>(item.Object);
                return row && role == Qt::DisplayRole ? value(*row) : QVariant();
            }));
    }

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_grid, 1);
    leftLayout->addWidget(m_clearButton, 0, Qt::AlignLeft);

    // Created without a parent: the scroll area takes ownership in setWidget further down.
    auto* tiles = new QWidget;
    auto* tilesLayout = new QVBoxLayout(tiles);
    m_zoneArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Panels use columns 0 to 2. The empty column 3 takes up the spare width, so the panels stay
    // packed to the left instead of spreading out.
    m_zoneArea->setColumnStretch(ZonePanelColumns, 1);
    m_inputArea->setAlignment(Qt::AlignTop);
    m_extensionArea->setAlignment(Qt::AlignTop);
    m_inputArea->addWidget(m_inputPanel);
    m_extensionArea->addWidget(m_extensionPanel);
    auto* zonesBox = titled(QStringLiteral("Zones"), m_zoneArea, tiles);
    zonesBox->setObjectName(QStringLiteral("ZoneMonitors"));
    tilesLayout->addWidget(zonesBox);
    auto* devices = new QHBoxLayout;
    devices->addLayout(m_inputArea);
    devices->addLayout(m_extensionArea);
    devices->addStretch(1);
    tilesLayout->addLayout(devices);
    tilesLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(tiles);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(scroll);
    // Only the tile side has a stretch factor, so it takes the extra width when the page grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({440, 660});
    m_grid->horizontalHeader()->setDefaultSectionSize(70);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    m_replayTimer.setSingleShot(true);
    connect(&m_replayTimer, &QTimer::timeout, this, &AnnouncementActivity::replay);
    connect(m_clearButton, &QPushButton::clicked, this, &AnnouncementActivity::btnClearAnnouncements_Click);
    // Queued so that the handler, which opens a dialog, runs from the event loop and not inside
    // the view's own mouse handling.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        QMetaObject::invokeMethod(this, &AnnouncementActivity::grdAnnouncements_DoubleClicked, Qt::QueuedConnection);
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const auto item = m_grid->SelectedItem();
        auto* row = qobject_cast<ViewModels::DisplayAnnc*>(item.Object);
        RowPtr selected;
        // The grid knows its rows as bare objects, while the page works with shared pointers. The
        // owning pointer is therefore looked up in the list, and a row that is no longer there
        // counts as no selection.
        if (row && m_announcementList) {
            for (const auto& candidate : *m_announcementList) {
                if (candidate.get() == row)
                    selected = candidate;
            }
        }
        SetCurrentlySelectedAnnouncement(selected);
    });
}

AnnouncementActivity::~AnnouncementActivity() = default;

void AnnouncementActivity::SetCurrentlySelectedAnnouncement(const RowPtr& row)
{
    if (m_selected == row)
        return;
    m_selected = row;
    // The closure reads the selection when it runs, not when it was queued. If the selection moves
    // from one row to another before the event loop gets to it, both queued calls mark the latest
    // row.
    QMetaObject::invokeMethod(this, [this] { AnncSelected(m_selected); }, Qt::QueuedConnection);
}

void AnnouncementActivity::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(context);
    if (!context)
        return;
    // These two contexts are made anew for each context applied, so their tiles start without any
    // attached row. Zone panels, in contrast, are matched later and may be reused.
    m_micMonitors = std::make_shared<InputsMonitorControlDataContext>(context->ConfigSystem());
    m_extensionMonitors = std::make_shared<ExtensionsMonitorControlDataContext>(context);
    m_inputPanel->SetPanel(m_micMonitors);
    m_extensionPanel->SetPanel(m_extensionMonitors);

    if (auto* online = context->Connected()) {
        m_announcementList = &online->AnnouncementList();
        m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(context, online->AnnouncementList()));
        // Rows already in the list would otherwise stay dark until their next message; the replay
        // runs them through the same path as live ones. Starting the timer again restarts the
        // single shot.
        m_replayTimer.start(m_replayDelay);
        // The old subscription is dropped first, so that a second call does not leave the page
        // listening twice or to the previous context's list.
        m_listSubscription.Disconnect();
        m_listSubscription = online->AnnouncementList().Subscribe(this, [this](const GUI::ListChange<RowPtr>& change) {
            // Work is done only after the change, since AnncDone asks whether the row is still in
            // the list. Added rows need nothing here: they reach the page through the callback or
            // the replay. For a replacement it is the old rows that have left.
            if (change.Phase != GUI::ListChangePhase::After)
                return;
            if (change.Action == GUI::ListChangeAction::Reset) {
                AnncCleared();
                return;
            }
            const QList<RowPtr>& removed = change.Action == GUI::ListChangeAction::Replace ? change.OldItems
                                          : change.Action == GUI::ListChangeAction::Remove ? change.Items
                                                                                           : QList<RowPtr>();
            for (const auto& row : removed)
                AnncDone(row);
        });
    }
    if (auto* window = Views::MorvMainWindow::Instance())
        window->SetAnnouncementReceived(AnnouncementCallback());
    // Matching comes before selecting, so that newly made zone tiles get the selected row too.
    QMetaObject::invokeMethod(this, [this] {
        MatchZoneDeviceContexts();
        AnncSelected(m_selected);
    }, Qt::QueuedConnection);
}

AnnouncementActivity::Callback AnnouncementActivity::AnnouncementCallback()
{
    // The window stores this callback and may still hold it when the page is gone, so the page is
    // referenced weakly and the call then does nothing.
    return [page = QPointer<AnnouncementActivity>(this)](const RowPtr& row) {
        if (page && row)
            page->AnnouncementReceived(row);
    };
}

void AnnouncementActivity::AnnouncementReceived(const RowPtr& row)
{
    if (row->IsAnnouncementDone())
        AnncDone(row);
    else
        AnncActive(row);
}

void AnnouncementActivity::replay()
{
    if (!m_announcementList)
        return;
    // Works on a copy of the rows, so a change to the list during the loop cannot disturb the
    // iteration.
    const QList<RowPtr> rows = m_announcementList->items();
    for (const auto& row : rows)
        AnnouncementReceived(row);
}

// Fills in whichever of the input and extension contexts is not there yet, so the methods that
// walk the tiles can use both pointers unchecked. They must call this first.
void AnnouncementActivity::ensurePanels()
{
    if (!m_micMonitors) {
        m_micMonitors = std::make_shared<InputsMonitorControlDataContext>(Context() ? Context()->ConfigSystem() : nullptr);
        m_inputPanel->SetPanel(m_micMonitors);
    }
    if (!m_extensionMonitors) {
        m_extensionMonitors = std::make_shared<ExtensionsMonitorControlDataContext>(Context());
        m_extensionPanel->SetPanel(m_extensionMonitors);
    }
}

// Attaches the row to the tiles it now occupies and takes it off those it has left. It can be
// called again for the same row at any time: the replay, each message and every AnncDone do so.
// New tiles are lit before old ones are released, so a tile that stays in use never goes dark in
// between.
void AnnouncementActivity::AnncActive(const RowPtr& row)
{
    if (!ConnectedContext() || !row)
        return;
    ensurePanels();
    // Must come before the reference into m_litZones is taken below, because a rebuild clears that
    // map.
    matchZoneIndex();
    // A bit per 16-bit zone number: the row's zones, each looked up once.
    std::bitset<65536> zones;
    std::vector<ZoneMonitorDataContext*> shown;
    for (const qint32 id : row->ZoneIDs()) {
        const auto number = static_cast<quint16>(id);
        if (zones.test(number))
            continue;
        zones.set(number);
        // The tiles of a number lie side by side, from its own start up to the start of the next
        // number. Several tiles may show the same zone, and all of them are lit.
        for (quint32 i = m_zoneTileStart[number]; i < m_zoneTileStart[number + 1u]; ++i) {
            auto* tile = m_zoneTiles[i];
            if (tile->ZoneNumber() == number) {
                tile->SetAttachedObject(row);
                shown.push_back(tile);
            }
        }
    }
    auto& before = m_litZones[row.get()];
    // Releases what this row lit last time but no longer plays in. If it moves from zones 4 and 7
    // to zones 7 and 9, tiles 7 and 9 are lit above and only tile 4 is released. A tile that
    // another row has taken over in the meantime is left alone.
    for (auto* tile : before) {
        const auto number = tile->ZoneNumber();
        if (tile->AttachedObject() == row && !(number && zones.test(*number)))
            tile->SetAttachedObject(nullptr);
    }
    before = std::move(shown);
    bool lit = false;
    // Only the first tile with the row's input number is lit. The second walk takes the row off
    // tiles with other numbers, which covers a row whose input has changed.
    m_micMonitors->ForEachInput([&](InputMonitorDataContext& tile) {
        if (!lit && tile.MicNumber() == row->InputNum()) {
            tile.SetAttachedObject(row);
            lit = true;
        }
    });
    m_micMonitors->ForEachInput([&](InputMonitorDataContext& tile) {
        if (tile.AttachedObject() == row && tile.MicNumber() != row->InputNum())
            tile.SetAttachedObject(nullptr);
    });
    const auto& record = row->RealAnnc();
    if (!record || !record->Message().Extension)
        return;
    // Both numbers are compared as unsigned 32-bit values. The first matching tile is lit, and
    // tiles with another number let go of this row, so a changed extension moves the light.
    const auto extension = static_cast<quint32>(*record->Message().Extension);
    lit = false;
    m_extensionMonitors->ForEachExtension([&](ExtensionMonitorDataContext& tile) {
        const bool same = static_cast<quint32>(tile.Extension()) == extension;
        if (same && !lit) {
            tile.SetAttachedObject(row);
            lit = true;
        } else if (!same && tile.AttachedObject() == row) {
            tile.SetAttachedObject(nullptr);
        }
    });
}

// Frees the tiles of a row that has ended or left the list, then lights the running rows again.
// The second step matters because a tile holds one row at a time: if rows A and B both play in
// zone 7 and B took the tile last, A gets it back when B ends. Among rows sharing a zone, the
// later one in the list wins.
void AnnouncementActivity::AnncDone(const RowPtr& row)
{
    auto* online = ConnectedContext();
    if (!online || !row)
        return;
    ensurePanels();
    // Zone tiles are released wholesale, including those of other rows, which is why the loop at
    // the end has to follow. A row that is still listed and running skips this.
    if (row->IsAnnouncementDone() || !online->AnnouncementList().contains(row))
        releaseZoneTiles();
    m_micMonitors->ForEachInput([&](InputMonitorDataContext& tile) {
        if (tile.AttachedObject() == row)
            tile.SetAttachedObject(nullptr);
    });
    m_extensionMonitors->ForEachExtension([&](ExtensionMonitorDataContext& tile) {
        if (tile.AttachedObject() == row)
            tile.SetAttachedObject(nullptr);
    });
    const QList<RowPtr> rows = online->AnnouncementList().items();
    for (const auto& live : rows) {
        if (!live->IsAnnouncementDone())
            AnncActive(live);
    }
}

void AnnouncementActivity::AnncCleared()
{
    if (!ConnectedContext())
        return;
    ensurePanels();
    releaseZoneTiles();
    m_micMonitors->ForEachInput([](InputMonitorDataContext& tile) { tile.SetAttachedObject(nullptr); });
    m_extensionMonitors->ForEachExtension([](ExtensionMonitorDataContext& tile) { tile.SetAttachedObject(nullptr); });
}

void AnnouncementActivity::releaseZoneTiles()
{
    // Every tile, not only those the rows lit: releasing a dark tile costs no notification.
    const QList<ZonePanelPtr> panels = m_zoneMonitors;
    for (const auto& panel : panels)
        panel->ForEachZone([](ZoneMonitorDataContext& tile) { tile.SetAttachedObject(nullptr); });
    // With every tile dark, no row has lit tiles to remember. Keeping old entries would also keep
    // keys of rows that may be destroyed.
    m_litZones.clear();
}

// Rebuilds the lookup from zone number to tiles when it is out of date. The flag covers a changed
// set of panels or tiles, and the counter covers tiles whose number changed, which alters no list.
// Every use of m_zoneTiles needs this call first, since the index holds bare pointers.
void AnnouncementActivity::matchZoneIndex()
{
    if (m_zoneIndexValid && m_zoneIndexNumbering == ZoneMonitorDataContext::NumberChanges())
        return;
    m_zoneIndexValid = true;
    m_zoneIndexNumbering = ZoneMonitorDataContext::NumberChanges();
    // One pass over the tiles, then a counting sort by number that keeps panel order within a
    // number. What the rows lit is read back from the tiles: the index keeps no tile alive.
    std::vector<std::pair<quint16, ZoneMonitorDataContext*>> found;
    m_litZones.clear();
    for (const auto& panel : m_zoneMonitors) {
        panel->ForEachZone([&](ZoneMonitorDataContext& tile) {
            if (const auto number = tile.ZoneNumber())
                found.emplace_back(*number, &tile);
            if (const auto& row = tile.AttachedAnnouncement())
                m_litZones[row.get()].push_back(&tile);
        });
    }
    // One entry more than there are 16-bit numbers: the range of number n ends at entry n + 1, so
    // 65535 needs entry 65536. Counts are put one place up so that the running sum turns them into
    // starts. For tiles numbered 2, 5, 2 the sum gives start 0 for number 2 and start 2 for number
    // 5.
    m_zoneTileStart.assign(65537, 0);
    for (const auto& entry : found)
        ++m_zoneTileStart[entry.first + 1u];
    std::partial_sum(m_zoneTileStart.begin(), m_zoneTileStart.end(), m_zoneTileStart.begin());
    m_zoneTiles.resize(found.size());
    // Each start serves as the write position and moves up with every tile placed. In the example
    // the two tiles numbered 2 land in places 0 and 1 and tile 5 in place 2, leaving 2 and 3 as
    // the starts of numbers 2 and 5.
    for (const auto& [number, tile] : found)
        m_zoneTiles[m_zoneTileStart[number]++] = tile;
    // Each number's start has moved on to the next number's: back by one place.
    std::copy_backward(m_zoneTileStart.begin(), m_zoneTileStart.end() - 1, m_zoneTileStart.end());
    m_zoneTileStart[0] = 0;
}

// A null row is passed on as well, so that clearing the selection reaches every tile.
void AnnouncementActivity::AnncSelected(const RowPtr& row)
{
    if (!ConnectedContext())
        return;
    ensurePanels();
    for (const auto& panel : m_zoneMonitors)
        panel->ForEachZone([&](ZoneMonitorDataContext& tile) { tile.SetSelectedObject(row); });
    m_micMonitors->ForEachInput([&](InputMonitorDataContext& tile) { tile.SetSelectedObject(row); });
    m_extensionMonitors->ForEachExtension([&](ExtensionMonitorDataContext& tile) { tile.SetSelectedObject(row); });
}

// Works out which zone panels the page shows: one per enabled device with zones of its own, plus
// up to two collected panels, for output devices and for Glimsy devices. Panels whose device is
// still shown are reused and keep their tiles' state; the others are created or dropped. Without a
// configuration the page stays as it is.
void AnnouncementActivity::MatchZoneDeviceContexts()
{
    const auto context = Context();
    const auto root = context ? context->ConfigSystem() : nullptr;
    if (!root)
        return;
    const QList<std::shared_ptr<DI::IDevice>> devices = root->DeviceList().items();
    QList<std::shared_ptr<DI::IDevice>> zoneDevices;
    QList<std::shared_ptr<DI::IDevice>> stationOutputs;
    QList<std::shared_ptr<DI::IDevice>> signOutputs;
    for (const auto& device : devices) {
        if (!device || device->Disabled())
            continue;
        const auto type = device->Type();
        const bool excluded = type == Types::DeviceTypes::TEBRO || type == Types::DeviceTypes::YAVIK || type == Types::DeviceTypes::Glimsy;
        // Output devices and Glimsy devices are kept out here because their zones appear in the
        // collected panels; otherwise those zones would show up twice.
        if (!excluded && !device->IsIpSpeaker() && !isTrue(device->IsOutputDevice()) && hasZones(*device))
            zoneDevices.append(device);
        if (isTrue(device->IsOutputDevice()))
            stationOutputs.append(device);
        if (type == Types::DeviceTypes::Glimsy)
            signOutputs.append(device);
    }
    QList<std::shared_ptr<ConfigurationObjects::Devices::StubDevice>> pseudo;
    const auto addPseudo = [&](const QList<std::shared_ptr<DI::IDevice>>& members, Types::DeviceTypes type, const char* description) {
        if (members.isEmpty())
            return;
        // The stub poses as a device holding the members' zones, so the panel code needs no
        // special case. It is new on every call, so a collected panel never matches an earlier one
        // and is always rebuilt.
        auto stub = std::make_shared<ConfigurationObjects::Devices::StubDevice>(root.get());
        stub->SetType(type);
        stub->SetDescription(QString::fromLatin1(description));
        stub->SetZones(zonesByNumber(members));
        pseudo.append(stub);
        zoneDevices.append(stub);
    };
    addPseudo(stationOutputs, Types::DeviceTypes::StationM33, "Mic Outputs");
    addPseudo(signOutputs, Types::DeviceTypes::Glimsy, "Glimsy Outputs");
    // Collected panels were appended last; sorting by start puts them among the real devices.
    // Equal starts keep the order in which they were added.
    std::stable_sort(zoneDevices.begin(), zoneDevices.end(), [](const auto& a, const auto& b) { return a->Start() < b->Start(); });

    QList<ZonePanelPtr> panels;
    for (const auto& device : zoneDevices) {
        const auto shown = std::find_if(m_zoneMonitors.begin(), m_zoneMonitors.end(),
                                        [&](const ZonePanelPtr& panel) { return panel->DeviceContext() == device; });
        panels.append(shown != m_zoneMonitors.end() ? *shown : std::make_shared<ZonesDeviceMonitorDataContext>(context, device));
    }
    m_pseudoDevices = pseudo;
    m_zoneMonitors = panels;
    // The index still points at tiles of the previous panels, so it must be rebuilt before its
    // next use.
    m_zoneIndexValid = false;
    for (auto& subscription : m_panelSubscriptions)
        subscription.Disconnect();
    m_panelSubscriptions.clear();
    for (const auto& panel : m_zoneMonitors) {
        // A panel that gains or loses tiles makes the index stale. The rebuild waits until a row
        // needs it, so a series of changes costs one rebuild.
        m_panelSubscriptions.push_back(panel->Objects().Subscribe(this, [this](const auto& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                m_zoneIndexValid = false;
        }));
    }
    syncPanelWidgets();
}

// Brings the widgets in line with the panels, keyed by panel address. Widgets still needed are
// moved over to the new map, so whatever remains in the old one belongs to a dropped panel and is
// deleted.
void AnnouncementActivity::syncPanelWidgets()
{
    std::map<const void*, DeviceObjectPanel*> kept;
    for (const auto& panel : m_zoneMonitors) {
        auto found = m_zoneWidgets.find(panel.get());
        if (found != m_zoneWidgets.end()) {
            kept.insert(*found);
            m_zoneWidgets.erase(found);
        } else {
            auto* widget = new DeviceObjectPanel;
            widget->SetPanel(panel);
            kept.emplace(panel.get(), widget);
        }
    }
    for (auto& [key, widget] : m_zoneWidgets)
        delete widget;
    m_zoneWidgets = std::move(kept);
    int index = 0;
    for (const auto& panel : m_zoneMonitors) {
        // Adding a widget that is already in the grid moves it to its new cell, and a new one gets
        // its parent here. Cells fill row by row: index 4 goes to row 1, column 1.
        m_zoneArea->addWidget(m_zoneWidgets.at(panel.get()), index / ZonePanelColumns, index % ZonePanelColumns,
                              Qt::AlignLeft | Qt::AlignTop);
        ++index;
    }
}

void AnnouncementActivity::btnClearAnnouncements_Click()
{
    // No tile is touched here: they follow through the list subscription once the list reports its
    // change.
    if (auto* online = ConnectedContext())
        online->ClearAnnouncementList();
}

void AnnouncementActivity::grdAnnouncements_DoubleClicked()
{
    // A copy of the pointer keeps the row alive while the dialog is built, even if the selection
    // changes.
    const RowPtr row = m_selected;
    if (!row)
        return;
    try {
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        // Owned by the run below; held weakly, as the window it is modal to may take it down.
        const QPointer<Platform::ContentDialog> dialog = new Platform::ContentDialog(window());
        dialog->setObjectName(QStringLiteral("AnnouncementDetailsDialog"));
        dialog->SetTitle(QStringLiteral("Announcement Details"));
        dialog->SetPrimaryButtonText(QStringLiteral("OK"));
        dialog->SetDefaultButton(Platform::ContentDialogButton::Primary);
        auto* layout = new QVBoxLayout(dialog->ContentArea());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new Controls::AnnouncementDetails(*row, dialog->ContentArea()));
        // The closure captures nothing and receives the host and dialog as parameters. Parameters
        // are copied into the coroutine's frame and last until it finishes, whereas captures would
        // be gone with the closure when this function returns.
        auto shown = [](std::shared_ptr<Platform::IContentDialogHost> dialogs, QPointer<Platform::ContentDialog> d) -> QCoro::Task<> {
            try {
                QCoro::Task<Platform::ContentDialogResult> open = Helpers::DialogExtensions::ShowSingleAsync(*dialogs, *d);
                co_await std::move(open);
            } catch (const std::exception&) {
                // Failures while the dialog is open have to be handled inside the coroutine,
                // because by then the surrounding try block has been left.
                GUI::Messages::SendError(QStringLiteral("Could not open announcement"));
            }
            // The dialog may have been destroyed during the wait, in which case the weak pointer
            // is null.
            if (d)
                d->deleteLater();
        };
        ConfigurationObjects::Extensions::AsyncExtensions::Forget(shown(host, dialog));
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Could not open announcement"));
    }
}

} // namespace Views::ActivityMonitor

#include "moc_AnnouncementActivity.cpp"
