/*
 * Keeps the on- and off-action of one logic input in step and lets the user claim, swap or release
 * that input. How the input stands to the global action is not stored but worked out from the two
 * actions on every call, so code that changes their types calls raiseStateChanged afterwards to
 * refresh bindings and the edit command. Edit and Swap open an edit by taking a snapshot; EndEdit
 * drops it, CancelEdit writes it back. Changes to the on-action's destinations reach the
 * off-action through subscriptions made in the constructor.
 */
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"

#include "config/actions/GlobalAction.h"
#include "config/actions/MorvAction.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "ui/editors/actions/GlobalActionInputEditorDialog.h"
#include "ui/pages/globalactions/GlobalActionTexts.h"

#include <QPointer>

#include <stdexcept>

namespace ViewModels::Configuration {

namespace {

using Types::ActionTypes;

// Compared with the name the on-action reports, so the two spellings have to match.
const QString DestinationTypeProperty = QStringLiteral("DestinationType");

} // namespace

GlobalActionInputViewModel::GlobalActionInputViewModel(GlobalActionPtr globalAction, InputPtr input)
    : m_globalAction(std::move(globalAction)), m_input(std::move(input)), m_swapCommand([this] { Swap(); }),
      m_editCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(EditAsync()); }, [this] { return CanEdit(); }),
      m_clearCommand([this] { Clear(); })
{
    // A null input ends in the same exception as a missing action. The check comes before any
    // subscription, and the other methods rely on it by using both actions without a null test.
    const auto on = m_input ? m_input->OnAction() : nullptr;
    const auto off = m_input ? m_input->OffAction() : nullptr;
    if (!on || !off)
        throw std::invalid_argument("On and off action required (parameter 'input')");
    m_on.Owner = this;
    m_on.Action = on;
    m_off.Owner = this;
    m_off.Action = off;
    // The subscriptions end with this row (their context).
    m_zonesSubscription = on->ZoneNumbers().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        // Before the change is made the list still holds the old numbers, so copying waits for the
        // After phase.
        if (change.Phase == GUI::ListChangePhase::After)
            mirrorZones();
    });
    m_groupsSubscription = on->ZoneGroupIDs().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            mirrorZoneGroups();
    });
    connect(on.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == DestinationTypeProperty)
            m_off.Action->SetDestinationType(m_on.Action->DestinationType());
    });
}

GlobalActionInputViewModel::~GlobalActionInputViewModel()
{
    // Disconnected here, while the slots still exist: the QObject base, which would cut its
    // connections, is destroyed after the members the handlers use.
    m_zonesSubscription.Disconnect();
    m_groupsSubscription.Disconnect();
}

// Replaces the off-action's zones as a whole instead of applying the single change. With on-zones
// 5 and 2, the off-action is emptied and then given 5 and 2, whatever it held before. An empty
// on-list leaves it empty.
void GlobalActionInputViewModel::mirrorZones()
{
    const QList<qint32> zones = m_on.Action->ZoneNumbers().items();
    m_off.Action->ClearZoneNumbers();
    for (const qint32 zone : zones)
        m_off.Action->AddZone(zone);
}

void GlobalActionInputViewModel::mirrorZoneGroups()
{
    const QList<qint32> groups = m_on.Action->ZoneGroupIDs().items();
    m_off.Action->ClearZoneGroupIds();
    for (const qint32 group : groups)
        m_off.Action->AddZoneGroup(group);
}

// Without a global action the pair is compared with ID 0.
GlobalActionInputState GlobalActionInputViewModel::State()
{
    return GlobalActionTexts::StateOf(*m_on.Action, *m_off.Action, m_globalAction ? m_globalAction->ID() : 0);
}

// Also the condition of the edit command. Inputs that belong to another global action or serve
// some other purpose are thereby kept from being edited here.
bool GlobalActionInputViewModel::CanEdit()
{
    const auto state = State();
    return state == GlobalActionInputState::Owned || state == GlobalActionInputState::Empty;
}

QString GlobalActionInputViewModel::FlyoverText()
{
    return GlobalActionTexts::FlyoverText(State(), *m_on.Action);
}

QString GlobalActionInputViewModel::InputDisplayString()
{
    // A missing and an empty description count alike: input 4 then shows as "Logic In 4".
    const auto description = m_input->Description();
    if (description && !description->isEmpty())
        return *description;
    return QStringLiteral("Logic In %1").arg(m_input->ID());
}

QString GlobalActionInputViewModel::DisplayString()
{
    return (m_globalAction ? m_globalAction->DisplayString() : QString()) + QStringLiteral(" - ") + InputDisplayString();
}

void GlobalActionInputViewModel::BeginEdit()
{
    // An open snapshot is never overwritten. After Swap followed by Edit, cancelling therefore
    // goes back to the state before the swap. The destinations are taken from the on-action alone,
    // as the off-action mirrors them; the types are kept for both.
    if (!m_snapshot)
        m_snapshot = Snapshot{m_on.Action->ZoneNumbers().items(), m_on.Action->ZoneGroupIDs().items(), m_on.Action->Type(),
                              m_off.Action->Type(), m_on.Action->DestinationType()};
    QivViewModelBase::BeginEdit();
}

void GlobalActionInputViewModel::EndEdit()
{
    if (!m_snapshot)
        return;
    // The subscriptions copy on a change, so an off-action that already differed when the row was
    // built may still differ. Copying once more makes the pair agree before the snapshot is given
    // up.
    mirrorZones();
    mirrorZoneGroups();
    m_off.Action->SetDestinationType(m_on.Action->DestinationType());
    m_snapshot.reset();
    QivViewModelBase::EndEdit();
}

void GlobalActionInputViewModel::CancelEdit()
{
    if (!m_snapshot)
        return;
    // Copied first, because the reset on the next line destroys the stored values. With the
    // snapshot gone, a nested CancelEdit or EndEdit returns at once.
    const Snapshot kept = *m_snapshot;
    m_snapshot.reset();
    // Both actions are written back explicitly. Refilling the on-action already triggers the
    // mirroring, and the second pass then sets the off-action to the same kept lists.
    for (auto* action : {m_on.Action.get(), m_off.Action.get()}) {
        action->ClearZoneNumbers();
        for (const qint32 zone : kept.ZoneNumbers)
            action->AddZone(zone);
        action->ClearZoneGroupIds();
        for (const qint32 group : kept.ZoneGroupIDs)
            action->AddZoneGroup(group);
    }
    m_on.Action->SetType(kept.OnType);
    m_off.Action->SetType(kept.OffType);
    m_on.Action->SetDestinationType(kept.DestinationType);
    m_off.Action->SetDestinationType(kept.DestinationType);
    QivViewModelBase::CancelEdit();
}

// Looks at the on-action alone, since the off-action has the same destinations. One zone or one
// zone group is enough; inputs that are not owned by this global action pass unchecked.
QList<GUI::DataAnnotations::ValidationResultPtr> GlobalActionInputViewModel::ValidateObject()
{
    if (State() == GlobalActionInputState::Owned && m_on.Action->ZoneNumbers().isEmpty() && m_on.Action->ZoneGroupIDs().isEmpty())
        return {std::make_shared<GUI::DataAnnotations::ValidationResult>(QStringLiteral("No destinations provided"),
                                                                          QStringList{QStringLiteral("Action")})};
    return {};
}

QMetaObject::Connection GlobalActionInputViewModel::SubscribeSlotClear(QObject* context, std::function<void()> handler)
{
    // Qt drops the connection when the context object is destroyed, so the handler cannot outlive
    // it.
    return connect(this, &GlobalActionInputViewModel::SlotClear, context, [handler = std::move(handler)] { handler(); });
}

void GlobalActionInputViewModel::raiseStateChanged()
{
    // These values are computed on demand, so nothing else announces that a new action type has
    // changed them.
    for (const char* name : {"CanEdit", "State", "FlyoverText"})
        TrackPropertyChanged(false, QString::fromLatin1(name));
    m_editCommand.RaiseCanExecuteChanged();
}

QCoro::Task<> GlobalActionInputViewModel::EditAsync()
{
    const QPointer<GlobalActionInputViewModel> self(this);
    try {
        // The snapshot has to precede the claim. For an empty input it then holds Unused for both
        // actions, and cancelling releases the input again. This method itself neither ends nor
        // cancels the edit.
        BeginEdit();
        if (State() == GlobalActionInputState::Empty) {
            for (auto* action : {m_on.Action.get(), m_off.Action.get()}) {
                action->SetType(action == m_on.Action.get() ? ActionTypes::ActivateGlobalActionZones
                                                            : ActionTypes::DeactivateGlobalActionZones);
                action->SetDestinationType(Types::ActionDestinationTypes::Zone);
                action->SetGlobalAction(m_globalAction);
            }
        }
        // Held by the coroutine, this pointer keeps the row alive while the dialog is open. The
        // row must therefore be owned by a shared_ptr, as it is when the device view model creates
        // it.
        auto row = std::static_pointer_cast<GlobalActionInputViewModel>(shared_from_this());
        const auto dialog = std::make_unique<Controls::GlobalActionInputEditorDialog>();
        dialog->SetInputViewModel(row);
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>();
        // Host and dialog are passed by reference; both belong to the coroutine and so last until
        // the wait is over.
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        co_await std::move(shown);
        if (self)
            self->raiseStateChanged();
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing global action"));
    }
}

// Takes the snapshot first so that the swap can be cancelled. Destinations and global action stay
// put, and an owned input stays owned, because StateOf accepts the pair either way round.
void GlobalActionInputViewModel::Swap()
{
    BeginEdit();
    const ActionTypes onType = m_on.Action->Type();
    m_on.Action->SetType(m_off.Action->Type());
    m_off.Action->SetType(onType);
    raiseStateChanged();
}

void GlobalActionInputViewModel::Clear()
{
    try {
        // Opens no edit of its own; if one is already open, CancelEdit brings the earlier types
        // back. SlotClear comes last, so its listeners find the input already Empty.
        m_on.Action->SetType(ActionTypes::Unused);
        m_off.Action->SetType(ActionTypes::Unused);
        raiseStateChanged();
        emit SlotClear();
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error clearing global action input"));
    }
}

} // namespace ViewModels::Configuration

#include "moc_GlobalActionInputViewModel.cpp"
