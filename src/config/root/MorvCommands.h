#pragma once
// The commands the configuration pages bind to the root: add an object with its default name and
// select it, remove the selected object after asking, move the selected event, add a controller of
// a chosen kind or delete one, add a telephone menu with its first node. The add and remove
// commands of a list are a column of the list's row (RootLists.h); the event moves are this class's.
//
// Every command is made once with its root and lives as long as the root. The root's selections
// tell the commands that depend on them to ask again whether they can run
// (Morv::CommandStateChanged); a change of the event list does the same for the event commands.
//
// The remove commands, the delete command and the add-system command wait for the operator: each
// run is a coroutine that starts on the UI thread, keeps the object it asked about and continues on
// the UI thread with the lists as they are when the answer comes. Such a run reports its failures
// with its own error text and never lets one escape; the other commands let failures reach the
// caller. A run whose root has gone meanwhile ends without touching anything.

#include "core/ObservableList.h"
#include "core/RelayCommand.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace ConfigurationObjects {

class Morv;

class MorvCommands {
public:
    /// The commands in the order the root declares them.
    enum class Id {
        RemoveAlertImageCategory,
        AddAlertImageCategory,
        AddSystem,
        DeleteSystem,
        AddTake,
        RemoveTake,
        AddScheduledAction,
        RemoveScheduledAction,
        AddChime,
        RemoveChime,
        AddTelephonePrompt,
        RemoveTelephonePrompt,
        AddUserGroup,
        RemoveUserGroup,
        AddMicPassword,
        RemoveMicPassword,
        AddTelephoneTemplate,
        RemoveTelephoneTemplate,
        AddEvent,
        RemoveEvent,
        MoveEventUp,
        MoveEventDown,
    };
    static constexpr std::size_t Count = 22;

    explicit MorvCommands(Morv& root);
    ~MorvCommands();
    MorvCommands(const MorvCommands&) = delete;
    MorvCommands& operator=(const MorvCommands&) = delete;

    GUI::RelayCommand& Command(Id id) { return *m_commands[static_cast<std::size_t>(id)]; }
    /// The command of that property name on the root ("RemoveTakeCommand"); none for another name.
    GUI::RelayCommand* Find(const QString& name);

    /// What a waiting command runs (a remove, DeleteSystem or AddSystem command), for callers that
    /// want to know when it has finished; the command itself starts it and lets it run. Runs even
    /// when the command could not run now: the action ends at once then.
    QCoro::Task<> RunAsync(Id id);

private:
    void make(Id id, std::function<void()> execute, std::function<bool()> canExecute = {});
    /// The add and remove commands of a list's row, the remove command told of its selection.
    template <class Row>
    void makeListCommands(const Row& row);
    /// Whether the selected event is in the event list and has a place `step` away from its own.
    static bool canMoveSelectedEvent(Morv& root, qsizetype step);
    static void moveSelectedEvent(Morv& root, qsizetype step);

    Morv& m_root;
    std::array<std::unique_ptr<GUI::RelayCommand>, Count> m_commands;
    QMetaObject::Connection m_stateWatch;
    GUI::ListSubscription m_eventWatch;
};

} // namespace ConfigurationObjects
