/*
 * Builds the paging page: pickers and buttons for playing a recorded message, and a grid of events
 * with their own Start and Stop buttons. The page's view model exists only while the context is
 * online, and ApplyContext replaces it and binds the new one. From then on property changes, list
 * changes and command signals lead to one of three refreshes: the pickers, the event rows or the
 * enabled states. Choices travel the other way, from a picker's index straight into the view
 * model. Picker refreshes caused by changes are queued and merged, while binding and showing the
 * page fill them directly.
 */
#include "ui/monitor/paging/PagingConsole.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "core/ObservableList.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/monitor/paging/EventButtonsDelegate.h"
#include "ui/monitor/paging/EventViewModel.h"
#include "ui/monitor/paging/PagingConsoleViewModel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace Views::ActivityMonitor {

namespace {

using GUI::DataGrid::QivDataGrid;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::SourceList;
using Strings = Types::ApplicationStrings;
using ViewModels::PagingConsoleViewModel;

// The object name is set from `name`, so it identifies the box from outside.
QComboBox* picker(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(260);
    // A site offers thousands of zones: the width must not come from measuring every item.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the width hint comes from this character count and not from the
    // items.
    box->setMinimumContentsLength(32);
    return box;
}

// Fills `box` with an empty choice and `items`, shows `current`, and tells `choose` every new choice.
template <class T>
void fillPicker(QComboBox& box, const QList<std::shared_ptr<T>>& items, const std::shared_ptr<T>& current,
                const std::function<QString(T&)>& label, std::function<void(const std::shared_ptr<T>&)> choose)
{
    // Every listener to the index is dropped first. Otherwise clear() and the insertions below
    // would report index changes as operator choices and overwrite the view model's current one;
    // it also keeps repeated fills from stacking up connections.
    QObject::disconnect(&box, &QComboBox::currentIndexChanged, nullptr, nullptr);
    box.clear();
    // The first insertion into an empty box selects it, so the empty choice stays shown when
    // `current` is null or not among the items.
    box.addItem(QString());
    // Items are matched by pointer, not by label, so two with the same text stay distinct. None
    // may be null, since each is dereferenced for its label.
    for (const auto& item : items) {
        box.addItem(label(*item));
        if (item == current)
            box.setCurrentIndex(box.count() - 1);
    }
    // The handler keeps its own copy of `items`, so an index still means the same item after the
    // source list has changed and before the next fill. Index 0 is the empty choice and gives
    // null; with items A and B, index 2 gives items.at(1), which is B.
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [items, choose = std::move(choose)](int index) {
        choose(index > 0 && index <= items.size() ? items.at(index - 1) : nullptr);
    });
}

} // namespace

PagingConsole::PagingConsole(QWidget* parent)
    : QivPageBase(parent), m_eventRows(std::make_shared<GUI::ObservableList<EventRow>>())
{
    setObjectName(QStringLiteral("PagingConsole"));
    SetTitle(Strings::PagingConsole());
    m_adhoc = new QGroupBox(Strings::PlayMessage(), this);
    m_adhoc->setObjectName(QStringLiteral("AdhocPlay"));
    m_takes = picker("CmbTake", m_adhoc);
    m_zones = picker("CmbZone", m_adhoc);
    m_zoneGroups = picker("CmbZoneGroup", m_adhoc);
    m_classes = picker("CmbAnnouncementClass", m_adhoc);
    m_play = new QPushButton(Strings::Play(), m_adhoc);
    m_play->setObjectName(QStringLiteral("BtnPlay"));
    m_stop = new QPushButton(QStringLiteral("Stop"), m_adhoc);
    m_stop->setObjectName(QStringLiteral("BtnStop"));
    auto* form = new QFormLayout(m_adhoc);
    form->addRow(Strings::RecordedMessage(), m_takes);
    form->addRow(Strings::Zone(), m_zones);
    form->addRow(Strings::ZoneGroup(), m_zoneGroups);
    form->addRow(Strings::AnnouncementClass(), m_classes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_play);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    form->addRow(buttons);

    m_events = new QivDataGrid(this);
    m_events->setObjectName(QStringLiteral("LstEvents"));
    m_events->SetIsReadOnly(true);
    auto name = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(Strings::Events(), QStringLiteral("DisplayString"));
    name->IsReadOnly = true;
    name->Width = 320;
    m_events->AddColumn(std::move(name));
    // The cell has no text of its own: it answers RowRole with the row object, and the delegate
    // draws and clicks through that. The delegate needs the view as its parent to filter the
    // viewport's mouse events.
    auto actions = std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QString(),
        [](const SourceItem& item, int role) -> QVariant {
            return role == EventButtonsDelegate::RowRole ? QVariant::fromValue(item.Object) : QVariant();
        },
        [](QObject* parent) -> QAbstractItemDelegate* { return new EventButtonsDelegate(qobject_cast<QAbstractItemView*>(parent)); });
    // Leaves 10 pixels beyond the 210 that the two buttons and their gaps take.
    actions->Width = 220;
    m_events->AddColumn(std::move(actions));
    m_events->verticalHeader()->setDefaultSectionSize(34);
    // The grid is bound once to this list object; later reads change the list's content and never
    // replace the list.
    m_events->SetBaseItemsSource(SourceList::Of(std::shared_ptr<const GUI::ObservableList<EventRow>>(m_eventRows)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_adhoc);
    auto* eventsHeading = new QLabel(Strings::Events(), this);
    eventsHeading->setTextFormat(Qt::PlainText);
    layout->addWidget(eventsHeading);
    layout->addWidget(m_events, 1);

    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->PlayTake().Execute();
    });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->StopTake().Execute();
    });
    // A press on a row's Start or Stop arrives here too, because the delegate lets the release
    // through, so that row also becomes the selected event. A selection that holds no event row
    // gives null.
    connect(m_events, &QivDataGrid::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->SetCurrentlySelectedEvent(m_events->SelectedItem().Value.value<EventRow>());
    });
    // There is no view model yet, so this disables the group and both buttons.
    updateCommands();
}

PagingConsole::~PagingConsole()
{
    // The rows go before the view model they were read from.
    m_eventRows->Clear();
}

QList<PagingConsole::EventRow> PagingConsole::EventRows() const { return m_eventRows->items(); }

// The old rows and view model are dropped before the new context is looked at, so going offline
// leaves an empty grid and disabled controls. The base call comes first because ConnectedContext()
// and Context() are read after it.
void PagingConsole::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    m_eventRows->Clear();
    m_viewModel.reset();
    if (ConnectedContext()) {
        m_viewModel = std::make_unique<PagingConsoleViewModel>(Context());
        bindViewModel();
    }
    // Needed even after a bind: a new view model's commands have raised no change that the page
    // could have heard.
    updateCommands();
}

void PagingConsole::bindViewModel()
{
    PagingConsoleViewModel* vm = m_viewModel.get();
    connect(&vm->PlayTake(), &GUI::RelayCommand::CanExecuteChanged, this, &PagingConsole::updateCommands);
    connect(&vm->StopTake(), &GUI::RelayCommand::CanExecuteChanged, this, &PagingConsole::updateCommands);
    // Changes are told apart by name alone, so these strings must match what the view model
    // raises. Zone groups come through here, as the view model filters them, while the other
    // pickers follow the root's lists below.
    connect(vm, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("Events"))
            readEvents();
        else if (name == QLatin1String("CanPlayAdhocEvent"))
            updateCommands();
        else if (name == QLatin1String("filteredZGs"))
            schedulePickers();
    });
    // The page may be made before the load has filled the root (and a load replaces the lists):
    // the pickers follow the root's lists, once per turn however many items a load adds.
    const auto root = Context()->ConfigSystem();
    const auto refill = [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            schedulePickers();
    };
    root->Takes().Subscribe(vm, refill);
    root->DeviceList().Subscribe(vm, refill);
    root->AnnouncementClasses().Subscribe(vm, refill);
    fillPickers();
    readEvents();
}

// If a load adds 3000 devices, the first change queues a fill and the other 2999 return at the
// flag, so the boxes are filled once.
void PagingConsole::schedulePickers()
{
    if (m_pickersDue)
        return;
    m_pickersDue = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the fill, so a change that arrives during it can queue another one.
        m_pickersDue = false;
        // A context change may have removed the view model while this call was waiting.
        if (m_viewModel)
            fillPickers();
    }, Qt::QueuedConnection);
}

void PagingConsole::showEvent(QShowEvent* event)
{
    QivPageBase::showEvent(event);
    // A zone switched on or off changes no list: what the operator sees is read again on showing.
    if (m_viewModel)
        fillPickers();
}

// Needs a view model; callers check for it or have just made it. Each box is rebuilt whole and
// shows the view model's current choice again where the list still has it.
void PagingConsole::fillPickers()
{
    PagingConsoleViewModel* vm = m_viewModel.get();
    const auto root = Context()->ConfigSystem();
    using namespace ConfigurationObjects::Interfaces;
    using ConfigurationObjects::Devices::Interfaces::IZone;

    fillPicker<IMorvTake>(*m_takes, root->Takes().items(), vm->CurrentTake(), [](IMorvTake& take) { return take.DisplayString(); },
                          [vm](const std::shared_ptr<IMorvTake>& take) { vm->SetCurrentTake(take); });
    // Zones are gathered from the devices that own some, in device order, without null or disabled
    // ones. If device A has zone 1 on and zone 2 off, and device B has zone 1 on, the box offers
    // the empty choice, A's zone 1 and B's zone 1.
    QList<std::shared_ptr<IZone>> zones;
    for (const auto& device : root->DeviceList()) {
        if (auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(device.get())) {
            for (const auto& zone : owner->Zones()) {
                if (zone && zone->IsEnabled())
                    zones.append(zone);
            }
        }
    }
    fillPicker<IZone>(*m_zones, zones, vm->CurrentZone(), [](IZone& zone) { return zone.NumberedDisplayString(); },
                      [vm](const std::shared_ptr<IZone>& zone) { vm->SetCurrentZone(zone); });
    fillPicker<IZoneGroup>(*m_zoneGroups, vm->filteredZGs().items(), vm->CurrentZoneGroup(),
                           [](IZoneGroup& group) { return group.DisplayString(); },
                           [vm](const std::shared_ptr<IZoneGroup>& group) { vm->SetCurrentZoneGroup(group); });
    fillPicker<IAnnouncementClass>(*m_classes, root->AnnouncementClasses().items(), vm->CurrentAnnouncementClass(),
                                   [](IAnnouncementClass& cls) { return cls.DisplayString(); },
                                   [vm](const std::shared_ptr<IAnnouncementClass>& cls) { vm->SetCurrentAnnouncementClass(cls); });
}

// Without a view model this empties the grid.
void PagingConsole::readEvents()
{
    const QList<EventRow> rows = m_viewModel ? m_viewModel->Events() : QList<EventRow>{};
    for (const EventRow& row : rows) {
        QWidget* cells = m_events->viewport();
        // The delegate reads captions and enabled states only while painting, and no list change
        // goes with them, so the viewport has to be repainted. Several update() calls in one turn
        // merge into one paint. The viewport is the connection's context, so a connection ends
        // with either the row or the grid.
        const auto repaint = [cells] { cells->update(); };
        connect(row.get(), &GUI::QivViewModelBase::PropertyChanged, cells, repaint);
        connect(&row->StartCommand(), &GUI::RelayCommand::CanExecuteChanged, cells, repaint);
        connect(&row->StopCommand(), &GUI::RelayCommand::CanExecuteChanged, cells, repaint);
    }
    m_eventRows->Reset(rows);
}

// The buttons sit inside the group box, and Qt keeps the children of a disabled parent disabled.
// Play and Stop therefore need CanPlayAdhocEvent() as well as their own command's consent.
void PagingConsole::updateCommands()
{
    m_adhoc->setEnabled(m_viewModel && m_viewModel->CanPlayAdhocEvent());
    m_play->setEnabled(m_viewModel && m_viewModel->PlayTake().CanExecute());
    m_stop->setEnabled(m_viewModel && m_viewModel->StopTake().CanExecute());
}

} // namespace Views::ActivityMonitor

#include "moc_PagingConsole.cpp"
