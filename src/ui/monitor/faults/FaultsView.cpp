/*
 * Shows an online system's current faults and the suppressed ones in two grids, and lets an
 * operator move faults between them. Suppressing adds an exception to the fault catalogue of the
 * configuration, unsuppressing removes it; both log the action and then send the whole catalogue
 * to the controller. The actions are coroutines that check the role, ask the operator, change the
 * catalogue locally and send it last. The grids read the configuration's own lists, and changes of
 * a fault's Suppressed property, followed once the page has both a context and been shown, refresh
 * them. Since the page can be destroyed during a wait, the actions test a QPointer before using it
 * again.
 */
#include "ui/monitor/faults/FaultsView.h"

#include "config/faults/DisplayFault.h"
#include "config/faults/FaultDescription.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/monitor/PageHeading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <limits>
#include <vector>

namespace Views::ActivityMonitor {

namespace {

using ConfigurationObjects::DisplayFault;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultDescriptionManager;
using GUI::DataGrid::QivDataGrid;
using GUI::DataGrid::QivDataGridTemplateColumn;
using GUI::DataGrid::QivDataGridTextColumn;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::SourceList;
using Strings = Types::ApplicationStrings;

// An invalid date gives an empty cell; a valid one is written in the short format of the default
// locale.
QString dateText(const QDateTime& value) { return value.isValid() ? QLocale().toString(value, QLocale::ShortFormat) : QString(); }

// The columns of the current faults: heading, width and what a cell shows.
struct FaultColumn {
    // A function rather than a text, so the heading is looked up when the constructor builds the
    // columns and not during static initialisation.
    QString (*Header)();
    int Width;
    QVariant (*Cell)(const DisplayFault& fault);
};
const FaultColumn FaultColumns[] = {
    {&Strings::Device, 140, [](const DisplayFault& f) -> QVariant { return f.DeviceString(); }},
    {&Strings::Description, 240, [](const DisplayFault& f) -> QVariant { return f.Description().value_or(QString()); }},
    {&Strings::FaultType, 80, [](const DisplayFault& f) -> QVariant { return qint32(f.FaultType()); }},
    {&Strings::FaultNumber, 100, [](const DisplayFault& f) -> QVariant { return qint32(f.FaultNumber()); }},
    {&Strings::AM_Initiated, 140, [](const DisplayFault& f) -> QVariant { return dateText(f.FirstOccurrence()); }},
    {&Strings::AM_NetmonTimeOccurred, 140, [](const DisplayFault& f) -> QVariant { return dateText(f.LastOccurrence()); }},
};

// The columns of the suppressed faults after the device: heading, width and property.
struct ExceptionColumn {
    QString (*Header)();
    int Width;
    // The compiler does not check this name against FaultDescription, so renaming the property
    // there means changing it here too.
    const char* Property;
};
const ExceptionColumn ExceptionColumns[] = {
    {&Strings::Description, 280, "Description"},
    {&Strings::FaultType, 80, "FaultType"},
    {&Strings::FaultNumber, 100, "FaultNumber"},
};

// The device an exception names, found through the root's device index: the catalogue's own
// device list is brought in step with every device at each read, too slow for a cell of a site
// of thousands of devices.
QString exceptionDeviceText(ConfigurationObjects::IMorv& root, FaultDescription& exception)
{
    // An exception without a device id is treated as id 0.
    const qint32 id = exception.FaultDeviceID().value_or(0);
    if (id == FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM) {
        const auto local = root.LocalSystem();
        const QString text = local ? local->DisplayString() : QString();
        // Tests for null, not for empty: the fixed text stands in when there is no local system or
        // its display string is null, while an empty but non-null string is shown as it is.
        return text.isNull() ? QStringLiteral("Local System") : text;
    }
    if (const auto device = root.DeviceByID(id))
        return device->DisplayString();
    // Reached when the id belongs to no configured device, for example one that has been deleted
    // while its exception remained.
    return QStringLiteral("None...");
}

// The parent owns the button; the object name lets it be found from outside the page.
QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

const QString NoUser = QStringLiteral("There is no user logged in to perform this operation");

} // namespace

// Builds the grids, buttons and connections without any data. The item sources come with
// ApplyContext, so whatever runs before that must cope with a missing context.
FaultsView::FaultsView(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(Strings::AM_Header_Faults());
    m_grdFaults = new QivDataGrid(this);
    m_grdFaults->setObjectName(QStringLiteral("GrdFaults"));
    m_grdFaults->SetIsReadOnly(true);
    for (const FaultColumn& column : FaultColumns) {
        const auto cell = column.Cell;
        auto added = std::make_unique<QivDataGridTemplateColumn>(column.Header(), [cell](const SourceItem& item, int role) -> QVariant {
            // Rows hold plain objects, so the type is checked before a cell is read. Another type,
            // or a role other than display, gets an invalid QVariant, which Qt takes as nothing to
            // show.
            const auto* fault = qobject_cast<const DisplayFault*>(item.Object);
            return fault && role == Qt::DisplayRole ? cell(*fault) : QVariant();
        });
        added->Width = column.Width;
        m_grdFaults->AddColumn(std::move(added));
    }
    // Suppressed faults stay in the fault list and are merely hidden here. A change of the
    // property therefore needs a refresh of the grid before the row disappears or returns.
    m_grdFaults->SetFilter(&FaultsView::UnsuppressedFaultsFilter);

    m_grdFaultExceptions = new QivDataGrid(this);
    m_grdFaultExceptions->setObjectName(QStringLiteral("GrdFaultExceptions"));
    m_grdFaultExceptions->SetIsReadOnly(true);
    // Needs a column with code of its own because the device's name comes from the configuration
    // and not from the exception. It captures the page and asks for the context at each call, so
    // it follows whatever context the page has at that moment.
    auto device = std::make_unique<QivDataGridTemplateColumn>(Strings::Device(), [this](const SourceItem& item, int role) -> QVariant {
        auto* exception = qobject_cast<FaultDescription*>(item.Object);
        if (!exception || role != Qt::DisplayRole || !Context())
            return QVariant();
        return exceptionDeviceText(*Context()->ConfigSystem(), *exception);
    });
    device->Width = 140;
    m_grdFaultExceptions->AddColumn(std::move(device));
    for (const ExceptionColumn& column : ExceptionColumns) {
        auto text = std::make_unique<QivDataGridTextColumn>(column.Header(), QLatin1String(column.Property));
        text->IsReadOnly = true;
        text->Width = column.Width;
        m_grdFaultExceptions->AddColumn(std::move(text));
    }

    m_btnSuppressSingleFault = button("btnSuppressSingleFault", Strings::SuppressFault(), this);
    m_btnSuppressAll = button("btnSuppressAll", Strings::SuppressAllFaults(), this);
    m_btnUnsuppressSingleFault = button("btnUnsuppressSingleFault", Strings::UnsuppressFault(), this);
    m_btnUnsuppressAllFaults = button("btnUnsuppressAllFaults", Strings::UnsuppressAllFaults(), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageHeading(Strings::AM_Header_Faults(), this));
    // The stretch factors 3 and 2 divide the height between the two grids: of 500 pixels left for
    // them, about 300 go to the current faults and 200 to the suppressed ones.
    layout->addWidget(m_grdFaults, 3);
    auto* suppressRow = new QHBoxLayout;
    suppressRow->addWidget(m_btnSuppressSingleFault);
    suppressRow->addWidget(m_btnSuppressAll);
    suppressRow->addStretch();
    layout->addLayout(suppressRow);
    layout->addWidget(PageHeading(Strings::AM_Header_SuppressedFaults(), this));
    layout->addWidget(m_grdFaultExceptions, 2);
    auto* unsuppressRow = new QHBoxLayout;
    unsuppressRow->addWidget(m_btnUnsuppressSingleFault);
    unsuppressRow->addWidget(m_btnUnsuppressAllFaults);
    unsuppressRow->addStretch();
    layout->addLayout(unsuppressRow);

    // The flag tells the coroutine whether a button (false) or a double click (true) started it;
    // both ways run the same steps.
    connect(m_btnSuppressSingleFault, &QPushButton::clicked, this, [this] { start(SuppressSingleFaultAsync(false)); });
    connect(m_btnSuppressAll, &QPushButton::clicked, this, [this] { start(SuppressAllAsync()); });
    connect(m_btnUnsuppressSingleFault, &QPushButton::clicked, this, [this] { start(UnsuppressSingleFaultAsync(false)); });
    connect(m_btnUnsuppressAllFaults, &QPushButton::clicked, this, [this] { start(UnsuppressAllFaultsAsync()); });
    connect(m_grdFaults, &QAbstractItemView::doubleClicked, this, [this] { start(SuppressSingleFaultAsync(true)); });
    connect(m_grdFaultExceptions, &QAbstractItemView::doubleClicked, this, [this] { start(UnsuppressSingleFaultAsync(true)); });
}

FaultsView::~FaultsView() = default;

// QCoro tasks start eagerly, so the task has already run to its first real wait when it arrives
// here. The role check and the reading of the selection thus happen within the click itself; only
// the rest runs unattended.
void FaultsView::start(QCoro::Task<>&& task) { ConfigurationObjects::Extensions::AsyncExtensions::Forget(std::move(task)); }

// Rows that are not faults are rejected too.
bool FaultsView::UnsuppressedFaultsFilter(const SourceItem& item)
{
    const auto* fault = qobject_cast<const DisplayFault*>(item.Object);
    return fault && !fault->Suppressed();
}

void FaultsView::ApplyContext(ContextPtr context)
{
    // The argument is moved away here, so the code below must read Context() and not the
    // parameter.
    QivPageBase::ApplyContext(std::move(context));
    if (!Context())
        return;
    const std::shared_ptr<ConfigurationObjects::Morv> root = Context()->ConfigSystem();
    m_grdFaults->SetBaseItemsSource(SourceList::Of(root, root->FaultList()));
    // Without a catalogue the lower grid gets no new source, and the page still shows the current
    // faults.
    if (root->FaultManager())
        m_grdFaultExceptions->SetBaseItemsSource(SourceList::Of(root, root->FaultManager()->FaultExceptions()));
    // Does nothing if the page has not been shown yet; showEvent then makes the call that takes
    // effect.
    followFaults();
}

// Only the first showing matters; later ones return early. The following is queued so that it
// starts after the show event has been handled, and as the call is bound to the page it is dropped
// if the page is destroyed first.
void FaultsView::showEvent(QShowEvent* event)
{
    QivPageBase::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    QMetaObject::invokeMethod(this, [this] { followFaults(); }, Qt::QueuedConnection);
}

// ---- following the faults ----

void FaultsView::followFaults()
{
    // Called from both ApplyContext and showEvent, whose order is not fixed: the call that finds
    // both conditions met does the work, and m_following keeps later calls from subscribing a
    // second time.
    if (m_following || !m_shown || !Context())
        return;
    m_following = true;
    const std::shared_ptr<ConfigurationObjects::Morv> root = Context()->ConfigSystem();
    root->FaultList().Subscribe(this, [this](const GUI::ListChange<FaultPtr>& change) {
        // Waits for the After phase, when the insertion has been made, and passes over other kinds
        // of change.
        if (change.Phase == GUI::ListChangePhase::After && change.Action == GUI::ListChangeAction::Insert) {
            for (const FaultPtr& fault : change.Items)
                followFault(fault);
        }
    });
    // The subscription reports only later insertions, so the faults already in the list are
    // connected here.
    for (const FaultPtr& fault : root->FaultList())
        followFault(fault);
}

void FaultsView::followFault(const FaultPtr& fault)
{
    // The unique connection makes repeated calls harmless: a fault that is taken out and inserted
    // again still reports each change once. It requires a member function as the slot; a lambda
    // would not work with it.
    if (fault)
        connect(fault.get(), &DisplayFault::PropertyChanged, this, &FaultsView::fault_PropertyChanged, Qt::UniqueConnection);
}

// A change of Suppressed moves a fault from one grid to the other, so both are refreshed. The main
// window's fault icons are updated on a change of any property, and without delay: if 200 faults
// become suppressed in one turn, that makes 200 icon updates but one refresh.
void FaultsView::fault_PropertyChanged(const QString& propertyName)
{
    if (!Context())
        return;
    // Many faults change at once when the controller reports a new catalogue: one refresh for
    // all the changes of one turn of the event loop.
    if (propertyName == QLatin1String("Suppressed") && !m_refreshQueued) {
        m_refreshQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before the refresh, so that a change raised while the grids are being
            // refreshed queues another one instead of being lost.
            m_refreshQueued = false;
            m_grdFaultExceptions->RefreshItemsSource();
            m_grdFaults->RefreshItemsSource();
        }, Qt::QueuedConnection);
    }
    if (Repositories::IMorvMainWindow* window = Context()->MainWindow())
        window->SetFaultIconsVisibility();
}

// ---- the operator's actions ----

bool FaultsView::userMayAct()
{
    if (Context() && Context()->UserHasRole(QLatin1String(UserRole)))
        return true;
    GUI::Messages::SendError(NoUser);
    return false;
}

// Null without a context, without a catalogue, or when the configuration's fault manager is of
// another class; callers must test the result. The pointer does not own the catalogue, the
// configuration root does.
FaultDescriptionManager* FaultsView::manager() const
{
    return Context() ? dynamic_cast<FaultDescriptionManager*>(Context()->ConfigSystem()->FaultManager()) : nullptr;
}

// The grid gives a bare object, so the list is searched by address for the shared pointer to it.
// Holding that pointer keeps the fault alive while a question is open, even if the controller
// drops it meanwhile. Null when nothing is selected or the object is no longer in the list.
FaultsView::FaultPtr FaultsView::selectedFault() const
{
    const SourceItem item = m_grdFaults->SelectedItem();
    if (!item.Object || !Context())
        return nullptr;
    for (const FaultPtr& fault : Context()->ConfigSystem()->FaultList()) {
        if (fault.get() == item.Object)
            return fault;
    }
    return nullptr;
}

// Works like selectedFault, but searches the catalogue's exceptions, and so also gives null when
// there is no catalogue.
FaultsView::DescriptionPtr FaultsView::selectedException() const
{
    const SourceItem item = m_grdFaultExceptions->SelectedItem();
    FaultDescriptionManager* catalogue = manager();
    if (!item.Object || !catalogue)
        return nullptr;
    for (const DescriptionPtr& description : catalogue->FaultExceptions()) {
        if (description.get() == item.Object)
            return description;
    }
    return nullptr;
}

QCoro::Task<> FaultsView::SuppressSingleFaultAsync(bool /*fromDoubleTap*/)
{
    if (!userMayAct())
        co_return;
    // Taken before the question is asked: the answer then applies to the fault named in the
    // question, even if the selection changes while it is open.
    const FaultPtr fault = selectedFault();
    if (!fault)
        co_return;
    // Members may be used after a wait only if this is still set, as the page can be destroyed
    // while the question is open.
    QPointer<FaultsView> self(this);
    try {
        auto question = GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you want to suppress fault: \n")
                                                       + fault->Description().value_or(QString()) + u'?');
        const bool yes = co_await std::move(question);
        if (!yes || !self)
            co_return;
        auto work = AddFaultExceptionsAsync({fault});
        co_await std::move(work);
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QString::fromStdString(e.what()));
    }
}

QCoro::Task<> FaultsView::SuppressAllAsync()
{
    if (!userMayAct())
        co_return;
    QPointer<FaultsView> self(this);
    try {
        auto question = GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you want to suppress all faults listed?"));
        const bool yes = co_await std::move(question);
        if (!yes || !self || !Context())
            co_return;
        // Collected after the answer, so faults that arrived while the question was open are
        // included. The separate list also keeps the loop that adds the exceptions independent of
        // the live fault list, which can change during its waits.
        QList<FaultPtr> faults;
        for (const FaultPtr& fault : Context()->ConfigSystem()->FaultList()) {
            if (fault && !fault->Suppressed())
                faults.append(fault);
        }
        auto work = AddFaultExceptionsAsync(faults);
        co_await std::move(work);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error adding exception"));
    }
}

// Follows SuppressSingleFaultAsync with an exception in place of the fault. The flag matters only
// on failure: a double click shows the error's own text, the button a fixed one.
QCoro::Task<> FaultsView::UnsuppressSingleFaultAsync(bool fromDoubleTap)
{
    if (!userMayAct())
        co_return;
    const DescriptionPtr description = selectedException();
    if (!description)
        co_return;
    QPointer<FaultsView> self(this);
    try {
        auto question = GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you want to unsuppress fault: \n")
                                                       + description->Description().value_or(QString()) + u'?');
        const bool yes = co_await std::move(question);
        if (!yes || !self)
            co_return;
        auto work = RemoveFaultExceptionsAsync({description});
        co_await std::move(work);
    } catch (const std::exception& e) {
        GUI::Messages::SendError(fromDoubleTap ? QString::fromStdString(e.what()) : QStringLiteral("Error removing exception"));
    }
}

QCoro::Task<> FaultsView::UnsuppressAllFaultsAsync()
{
    if (!userMayAct())
        co_return;
    QPointer<FaultsView> self(this);
    try {
        auto question = GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you want to unsuppress all faults listed?"));
        const bool yes = co_await std::move(question);
        if (!yes || !self)
            co_return;
        FaultDescriptionManager* catalogue = manager();
        if (!catalogue)
            co_return;
        // The parameter is taken by value, so the coroutine walks a list of its own while its
        // removals shrink the catalogue's.
        auto work = RemoveFaultExceptionsAsync(catalogue->FaultExceptions().items());
        co_await std::move(work);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error removing exception"));
    }
}

// ---- exceptions and the catalogue ----

FaultsView::DescriptionPtr FaultsView::ExceptionFor(FaultDescriptionManager* manager, const DisplayFault& fault)
{
    auto description = std::make_shared<FaultDescription>(manager, Types::FaultDescriptionType::Exception);
    description->SetFaultDeviceID(fault.DeviceID() == 0 ? FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM : qint32(fault.DeviceID()));
    description->SetFaultType(qint32(fault.FaultType()));
    description->SetFaultNumber(qint32(fault.FaultNumber()));
    description->SetDescription(fault.Description());
    return description;
}

// Adds and logs the faults one after another, then sends the catalogue once for all of them.
// Offline or without a catalogue it returns silently and changes nothing.
QCoro::Task<> FaultsView::AddFaultExceptionsAsync(QList<FaultPtr> faults)
{
    const ContextPtr context = Context();
    Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr;
    FaultDescriptionManager* catalogue = manager();
    if (!online || !catalogue)
        co_return;
    QPointer<FaultsView> self(this);
    try {
        for (const FaultPtr& fault : faults) {
            if (!fault)
                continue;
            // The exception is in the catalogue before its log line goes out. If logging the
            // second of three faults throws, the first two are in the local catalogue, the third
            // is not, and the function ends without sending.
            catalogue->AddFaultException(ExceptionFor(catalogue, *fault));
            // The log names the device as the controller reported it, 0 for the system.
            auto logged = online->LogFaultSuppressionAsync(true, qint32(fault->DeviceID()), qint32(fault->FaultType()),
                                                           qint32(fault->FaultNumber()), fault->Description().value_or(QString()));
            co_await std::move(logged);
            // The send after the loop is a member call and needs the page.
            if (!self)
                co_return;
        }
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Suppressing faults failed");
        GUI::Messages::SendError(QStringLiteral("Error suppressing fault"));
        co_return;
    }
    auto send = UpdatedSystemSupervisionConfigAsync();
    co_await std::move(send);
}

QCoro::Task<> FaultsView::RemoveFaultExceptionsAsync(QList<DescriptionPtr> descriptions)
{
    const ContextPtr context = Context();
    Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr;
    FaultDescriptionManager* catalogue = manager();
    if (!online || !catalogue)
        co_return;
    // Each removal happens before its log line is sent, so all have happened when the catalogue goes.
    const auto removeOne = [](ContextPtr context, FaultDescriptionManager* catalogue, DescriptionPtr description) -> QCoro::Task<> {
        // Errors are caught for each removal on its own, so one failure neither stops the others
        // nor prevents the catalogue from being sent.
        try {
            catalogue->RemoveFaultException(description);
            auto logged = context->Connected()->LogFaultSuppressionAsync(false, description->FaultDeviceID(), description->FaultType(),
                                                                         description->FaultNumber(),
                                                                         description->Description().value_or(QString()));
            co_await std::move(logged);
        } catch (...) {
            Logging::Logger::Error(std::current_exception(), "Unsuppressing a fault failed");
            GUI::Messages::SendError(QStringLiteral("Error unsuppressing faults"));
        }
    };
    std::vector<QCoro::Task<>> running;
    for (const DescriptionPtr& description : descriptions) {
        // The task starts at once and runs to its first wait, which lies behind the removal.
        // Storing it lets the log lines run side by side, unlike the one-by-one order used when
        // adding.
        if (description)
            running.push_back(removeOne(context, catalogue, description));
    }
    auto send = UpdatedSystemSupervisionConfigAsync();
    co_await std::move(send);
    // Waits for the remaining log lines, so the caller's task does not end before the removals it
    // started. No member is used from here on, which is why the page needs no test after the send.
    for (QCoro::Task<>& task : running)
        co_await std::move(task);
}

// Sends the catalogue as a whole, not just the change, and marks it clean once the controller has
// accepted it. Its locals hold everything needed after the wait, so it can finish even if the page
// is gone.
QCoro::Task<> FaultsView::UpdatedSystemSupervisionConfigAsync()
{
    const ContextPtr context = Context();
    Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr;
    FaultDescriptionManager* catalogue = manager();
    if (!online || !catalogue)
        co_return;
    // The root owns the catalogue: keep the root while the answer is awaited.
    const std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    try {
        Model::FaultDescriptionManager record;
        // Copies the catalogue into a separate record before the wait; changes made to it while
        // the request is under way are not part of what is sent.
        catalogue->ApplyToModel(record);
        auto saving = online->SaveSystemSupervisionConfigXmlAsync(std::move(record));
        const DomainServices::GenericResponse reply = co_await std::move(saving);
        // A refused catalogue stays changed, for the next save to send again.
        if (!reply.Success) {
            GUI::Messages::SendError(QStringLiteral("Error sending supervision config"));
            co_return;
        }
        // The configuration may have received another catalogue during the wait. Comparing the
        // pointers first means that the old one is not touched if it has been replaced, and that
        // the new one is not marked clean for a save it had no part in.
        if (root->FaultManager() == catalogue)
            catalogue->MarkClean();
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Sending the fault catalogue failed");
        GUI::Messages::SendError(QStringLiteral("Error sending supervision config"));
    }
}

} // namespace Views::ActivityMonitor

#include "moc_FaultsView.cpp"
