/*
 * Gives the root its commands: an add and a remove for the rows that RootLists visits, and two
 * that move the selected event within its list. The constructor builds them from the rows and
 * keeps them in one array indexed by Id. An add that needs no wait runs on the spot, while
 * removals and waiting adds go through RunAsync, which finds the row again by Id and awaits its
 * task. State changes travel by name: the root signals a command's name, and the matching command
 * is told to ask again whether it can run. The commands hold references to the root and to the
 * rows, so both must outlive them.
 */
#include "config/root/MorvCommands.h"

#include "config/controllers/IController.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/root/Morv.h"
#include "config/root/RootLists.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace ConfigurationObjects {

namespace {

using Id = MorvCommands::Id;

// Indexed by the numeric value of Id, so the order here must follow that enum. A missing entry
// would still compile and leave a null pointer at the end.
constexpr std::array<const char*, MorvCommands::Count> CommandNames{
    "RemoveAlertImageCategoryCommand",
    "AddAlertImageCategoryCommand",
    "AddSystemCommand",
    "DeleteSystemCommand",
    "AddTakeCommand",
    "RemoveTakeCommand",
    "AddScheduledActionCommand",
    "RemoveScheduledActionCommand",
    "AddChimeCommand",
    "RemoveChimeCommand",
    "AddTelephonePromptCommand",
    "RemoveTelephonePromptCommand",
    "AddUserGroupCommand",
    "RemoveUserGroupCommand",
    "AddMicPasswordCommand",
    "RemoveMicPasswordCommand",
    "AddTelephoneTemplateCommand",
    "RemoveTelephoneTemplateCommand",
    "AddEventCommand",
    "RemoveEventCommand",
    "MoveEventUpCommand",
    "MoveEventDownCommand",
};

QString nameOf(Id id) { return QString::fromLatin1(CommandNames[static_cast<std::size_t>(id)]); }

template <class Row>
using PtrOf = typename std::decay_t<decltype(Row::Commands)>::Ptr;

/// Thrown when the selected object is not (or no longer) in its list.
class NotInList : public std::runtime_error {
public:
    NotInList() : std::runtime_error("The selected item is not in its list.") {}
};

/// The list the remove command finds the object's neighbour in.
template <class Row>
QList<PtrOf<Row>> listedBy(Morv& root, const Row& row)
{
    // A row may supply its own view of the list; without one, the list it writes is used.
    const auto& rule = row.Commands.Remove;
    return rule.Listed ? rule.Listed(root) : (root.*row.Written)().items();
}

/// The list the remove command takes the object's position in.
template <class Row>
QList<PtrOf<Row>> positionsBy(Morv& root, const Row& row)
{
    // The position may come from the stored list while the neighbour comes from listedBy, so the
    // two orders can differ.
    return row.Commands.Remove.PositionAsStored ? (root.*row.List).items() : listedBy(root, row);
}

template <class Row>
qsizetype positionIn(Morv& root, const Row& row, const PtrOf<Row>& object)
{
    // A negative index means the object has left the list; throwing sends the removal to its error
    // report before anything is taken out.
    const auto position = positionsBy(root, row).indexOf(object);
    if (position < 0)
        throw NotInList();
    return position;
}

template <class Row>
bool kept(const Row& row, const PtrOf<Row>& object)
{
    // A row without a Keeps rule protects nothing. The rule is asked when the command's state is
    // queried and again when it runs.
    const auto keeps = row.Commands.Remove.Keeps;
    return keeps && keeps(object);
}

/// What a remove command does, step by step: read the selection, ask, remove, select the neighbour.
template <class Row>
QCoro::Task<> removeSelectedAsync(QPointer<Morv> root, const Row& row)
{
    // The row is held by reference while the operator's answer is awaited, so it must live longer
    // than the task.
    const auto& rule = row.Commands.Remove;
    const auto selection = row.Commands.Selection;
    const QString errorText = QString::fromLatin1(rule.ErrorText);
    PtrOf<Row> object;
    qsizetype position = -1;
    bool failed = false;
    try {
        object = ((*root).*selection).Get();
        // With PositionFirst, an object that is not in its list is reported before the operator is
        // asked. Kept objects are left out, so they end quietly below instead of raising an error.
        if (object && rule.PositionFirst && !kept(row, object))
            position = positionIn(*root, row, object);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        GUI::Messages::SendError(errorText);
        co_return;
    }
    if (!object || kept(row, object))
        co_return;

    QString message;
    try {
        const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(object->DisplayString());
        // The root may have closed while the operator thought about it.
        if (!root)
            co_return;
        // This comes before the answer is tested: for rows that do not reselect, the selection is
        // cleared even when the operator says no.
        if (!rule.Reselects)
            ((*root).*selection).Set(nullptr);
        if (!yes)
            co_return;
        // The lists may have changed while the question was open.
        if (rule.PositionFirst) {
            // The position read before the question stays in use; only the object's presence is
            // checked again.
            if (!positionsBy(*root, row).contains(object))
                throw NotInList();
        } else {
            position = positionIn(*root, row, object);
        }
        if (rule.Removes)
            rule.Removes(*root, object);
        else
            ((*root).*row.List).Remove(object);
        if (rule.Reselects) {
            // The list is read after the removal, so the old position now names the following
            // item. Removing B at 1 from A, B, C selects C; removing C at 2 gives min(2, 1) = 1
            // and selects B. An empty list clears the selection.
            const auto rest = listedBy(*root, row);
            ((*root).*selection).Set(rest.isEmpty() ? nullptr : rest.at(std::min(position, rest.size() - 1)));
        }
        co_return;
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromUtf8(e.what());
    } catch (...) {
        failed = true;
    }
    if (failed)
        GUI::Messages::SendError(rule.ErrorWithMessage ? errorText + QStringLiteral(": ") + message : errorText);
}

} // namespace

// ---- The commands ----

MorvCommands::MorvCommands(Morv& root) : m_root(root)
{
    RootLists::ForEachWithCommands([this](const auto& row) { makeListCommands(row); });
    // The event list's moves, told of its selection after its remove command.
    for (const auto& [id, step] : {std::pair{Id::MoveEventUp, qsizetype(-1)}, std::pair{Id::MoveEventDown, qsizetype(1)}}) {
        make(id, [this, step = step] { moveSelectedEvent(m_root, step); }, [this, step = step] { return canMoveSelectedEvent(m_root, step); });
        m_root.m_CurrentlySelectedEvent.Tells(nameOf(id), false);
    }
    // Each Id must have its command by now; in a debug build, one that neither a row nor the loop
    // above made stops here.
    for (const auto& command : m_commands)
        Q_ASSERT(command);

    m_stateWatch = QObject::connect(&m_root, &Morv::CommandStateChanged, &m_root, [this](const QString& name) {
        if (auto* command = Find(name))
            command->RaiseCanExecuteChanged();
    });
    // Whether an event can move depends on its place, which adding, removing or moving changes
    // without a new selection.
    m_eventWatch = m_root.m_events.List().Subscribe(&m_root, [this](const GUI::ListChange<std::shared_ptr<Interfaces::IEvent>>& change) {
        // Positions are only worth asking for once the list has its new content.
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        for (const auto id : {Id::RemoveEvent, Id::MoveEventUp, Id::MoveEventDown})
            Command(id).RaiseCanExecuteChanged();
    });
}

void MorvCommands::make(Id id, std::function<void()> execute, std::function<bool()> canExecute)
{
    m_commands[static_cast<std::size_t>(id)] = std::make_unique<GUI::RelayCommand>(std::move(execute), std::move(canExecute));
}

template <class Row>
void MorvCommands::makeListCommands(const Row& row)
{
    const auto& commands = row.Commands;
    if (commands.Add.Make) {
        // The new object is listed before it is selected, and the optional Then step runs last,
        // when both are done.
        make(commands.Add.Command, [this, &row] {
            const auto& add = row.Commands.Add;
            const auto made = add.Make(m_root, QString::fromLatin1(add.Text));
            (m_root.*row.List).Add(made);
            (m_root.*row.Commands.Selection).Set(made);
            if (add.Then)
                add.Then(m_root, made);
        });
    } else {
        make(commands.Add.Command, [this, id = commands.Add.Command] { Extensions::AsyncExtensions::Forget(RunAsync(id)); });
    }
    const Id remove = commands.Remove.Command;
    make(remove, [this, remove] { Extensions::AsyncExtensions::Forget(RunAsync(remove)); }, [this, &row] {
        const auto selected = (m_root.*row.Commands.Selection).Get();
        return selected && !kept(row, selected);
    });
    (m_root.*commands.Selection).Tells(nameOf(remove), commands.Remove.ToldBeforeTheSelection);
}

bool MorvCommands::canMoveSelectedEvent(Morv& root, qsizetype step)
{
    // No selected event in the list gives -1 and refuses the move. With three events, moving up
    // from 0 gives -1 and moving down from 2 gives 3, both outside the list.
    const auto position = root.m_events.List().indexOf(root.CurrentlySelectedEvent());
    return position >= 0 && position + step >= 0 && position + step < root.m_events.size();
}

void MorvCommands::moveSelectedEvent(Morv& root, qsizetype step)
{
    // Only the order changes: nothing becomes dirty, nothing is recorded for deletion.
    if (!canMoveSelectedEvent(root, step))
        return;
    const auto event = root.CurrentlySelectedEvent();
    const auto position = root.m_events.List().indexOf(event);
    // The insert index counts in the shortened list: B moved down in A, B, C leaves A, C and goes
    // in at 2, giving A, C, B.
    root.m_events.Mutable().RemoveAt(position);
    root.m_events.Mutable().Insert(position + step, event);
    root.SetCurrentlySelectedEvent(event);
}

MorvCommands::~MorvCommands()
{
    // Both watches call into this object but are bound to the root, so they would outlive it if
    // they were not cut here.
    QObject::disconnect(m_stateWatch);
    m_eventWatch.Disconnect();
}

GUI::RelayCommand* MorvCommands::Find(const QString& name)
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (name == QLatin1String(CommandNames[i]))
            return m_commands[i].get();
    }
    // An unknown name gives null, which the state watch checks for.
    return nullptr;
}

QCoro::Task<> MorvCommands::RunAsync(Id id)
{
    const QPointer<Morv> root(&m_root);
    // The task starts when it is made; it is awaited here.
    std::optional<QCoro::Task<>> run;
    RootLists::ForEachWithCommands([&](const auto& row) {
        const auto& commands = row.Commands;
        // The first matching row wins; later rows must not start a second task.
        if (run)
            return;
        if (commands.Remove.Command == id)
            run.emplace(removeSelectedAsync(root, row));
        else if (commands.Add.Command == id && commands.Add.Waits)
            run.emplace(commands.Add.Waits(root));
    });
    if (run)
        co_await *run;
}

// ---- The root's side ----

void Morv::createCommands() { m_commands = std::make_unique<MorvCommands>(*this); }

// The accessors dereference m_commands, so createCommands must have run before the first of them
// is called.
#define QIV_ROOT_COMMAND(name)                                                                                         \
    GUI::RelayCommand& Morv::name##Command() { return m_commands->Command(MorvCommands::Id::name); }
QIV_ROOT_COMMAND(RemoveAlertImageCategory)
QIV_ROOT_COMMAND(AddAlertImageCategory)
QIV_ROOT_COMMAND(AddSystem)
QIV_ROOT_COMMAND(DeleteSystem)
QIV_ROOT_COMMAND(AddTake)
QIV_ROOT_COMMAND(RemoveTake)
QIV_ROOT_COMMAND(AddScheduledAction)
QIV_ROOT_COMMAND(RemoveScheduledAction)
QIV_ROOT_COMMAND(AddChime)
QIV_ROOT_COMMAND(RemoveChime)
QIV_ROOT_COMMAND(AddTelephonePrompt)
QIV_ROOT_COMMAND(RemoveTelephonePrompt)
QIV_ROOT_COMMAND(AddUserGroup)
QIV_ROOT_COMMAND(RemoveUserGroup)
QIV_ROOT_COMMAND(AddMicPassword)
QIV_ROOT_COMMAND(RemoveMicPassword)
QIV_ROOT_COMMAND(AddTelephoneTemplate)
QIV_ROOT_COMMAND(RemoveTelephoneTemplate)
QIV_ROOT_COMMAND(AddEvent)
QIV_ROOT_COMMAND(RemoveEvent)
QIV_ROOT_COMMAND(MoveEventUp)
QIV_ROOT_COMMAND(MoveEventDown)
#undef QIV_ROOT_COMMAND

} // namespace ConfigurationObjects
