#include "config/root/MorvCommands.h"

#include "config/actions/AlertImageCategory.h"
#include "config/actions/Event.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/UserGroup.h"
#include "config/controllers/IController.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/MorvSkerrit.h"
#include "config/controllers/OzdController.h"
#include "config/controllers/OzdSkerrit.h"
#include "config/controllers/RemoteM710Controller.h"
#include "config/controllers/RemoteM920Controller.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/devices/Device.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/AsyncExtensions.h"
#include "core/ListPrompt.h"
#include "core/Messages.h"
#include "strings/ApplicationStrings.h"

#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace ConfigurationObjects {

namespace {

using Id = MorvCommands::Id;
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using Items = QList<Ptr<T>> (*)(Morv&);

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

/// What a remove command does, step by step: read the selection, ask, remove, select the neighbour.
template <class T>
struct RemoveRule {
    /// The object to remove (read through the getter or the stored field, as the selection says).
    Ptr<T> (Morv::*Selected)();
    void (Morv::*Select)(const Ptr<T>&);
    /// The list the object's position is taken in; an object not found there is reported and kept.
    Items<T> PositionIn;
    /// The list the neighbour is selected from after removing; none: the selection is cleared
    /// after the answer, whatever it was.
    Items<T> ReselectFrom;
    /// The position is taken before asking.
    bool PositionFirst;
    void (*Remove)(Morv&, const Ptr<T>&);
    /// Objects the command never removes (built-in members, the local controller); none: any.
    bool (*Keeps)(const Ptr<T>&);
    const char* ErrorText;
    /// A failure after the question adds ": " and its message to the error text.
    bool ErrorWithMessage;
};

/// Thrown when the selected object is not (or no longer) in its list.
class NotInList : public std::runtime_error {
public:
    NotInList() : std::runtime_error("The selected item is not in its list.") {}
};

template <class T>
QList<Ptr<T>> itemsOf(const GUI::ReadOnlyObservableList<Ptr<T>>& list)
{
    return list.items();
}

template <class T>
qsizetype positionIn(Morv& root, const RemoveRule<T>& rule, const Ptr<T>& object)
{
    const auto position = rule.PositionIn(root).indexOf(object);
    if (position < 0)
        throw NotInList();
    return position;
}

template <class T>
QCoro::Task<> removeSelectedAsync(QPointer<Morv> root, const RemoveRule<T>& rule)
{
    const QString errorText = QString::fromLatin1(rule.ErrorText);
    Ptr<T> object;
    qsizetype position = -1;
    bool failed = false;
    try {
        object = ((*root).*rule.Selected)();
        if (object && rule.PositionFirst && !(rule.Keeps && rule.Keeps(object)))
            position = positionIn(*root, rule, object);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        GUI::Messages::SendError(errorText);
        co_return;
    }
    if (!object || (rule.Keeps && rule.Keeps(object)))
        co_return;

    QString message;
    try {
        const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(object->DisplayString());
        // The root may have closed while the operator thought about it.
        if (!root)
            co_return;
        if (!rule.ReselectFrom)
            ((*root).*rule.Select)(nullptr);
        if (!yes)
            co_return;
        // The lists may have changed while the question was open.
        if (rule.PositionFirst) {
            if (!rule.PositionIn(*root).contains(object))
                throw NotInList();
        } else {
            position = positionIn(*root, rule, object);
        }
        rule.Remove(*root, object);
        if (rule.ReselectFrom) {
            const auto rest = rule.ReselectFrom(*root);
            ((*root).*rule.Select)(rest.isEmpty() ? nullptr : rest.at(std::min(position, rest.size() - 1)));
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

bool isBuiltInPrompt(const Ptr<Interfaces::IMorvTake>& prompt)
{
    const auto& ids = MorvNumbering::BuiltInTelephonePromptIDs;
    return std::find(ids.begin(), ids.end(), prompt->ID()) != ids.end();
}

bool isBuiltInTemplate(const Ptr<Telephone::ITelephoneTemplate>& menu)
{
    return Telephone::Templates::TelephoneTemplate::DefaultTelephoneTemplateIds().contains(menu->ID());
}

bool isBuiltInCategory(const Ptr<Interfaces::IAlertImageCategory>& category)
{
    return category->ID() <= Morv::AlertImageCategorySlots;
}

bool isLocalController(const Ptr<Controllers::IController>& controller)
{
    return std::dynamic_pointer_cast<Controllers::ILocalMorvController>(controller) != nullptr;
}

/// The templates a page lists: all but the built-in default menu 999.
QList<Ptr<Telephone::ITelephoneTemplate>> listedTemplates(Morv& root)
{
    QList<Ptr<Telephone::ITelephoneTemplate>> listed;
    for (const auto& menu : root.TelephoneTemplates()) {
        if (menu->ID() != Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUsePassword)
            listed.append(menu);
    }
    return listed;
}

// ---- Add commands ----

template <class T, class Listed>
void appendAndSelect(Morv& root, const Ptr<T>& made, void (Morv::*append)(const Ptr<Listed>&),
                     void (Morv::*select)(const Ptr<Listed>&))
{
    (root.*append)(made);
    (root.*select)(made);
}

void addTake(Morv& root, Types::TakeTypes type, const char* description, void (Morv::*append)(const Ptr<Interfaces::IMorvTake>&),
             void (Morv::*select)(const Ptr<Interfaces::IMorvTake>&))
{
    auto take = std::make_shared<MorvTake>(&root, type);
    take->SetDescription(QString::fromLatin1(description));
    appendAndSelect<Interfaces::IMorvTake>(root, take, append, select);
}

void addScheduledAction(Morv& root)
{
    auto action = std::make_shared<ScheduledAction>(&root);
    action->SetDescription(QStringLiteral("New Scheduled Action"));
    appendAndSelect<Interfaces::IScheduledAction>(root, action, &Morv::AddScheduledAction, &Morv::SetCurrentlySelectedScheduledAction);
}

void addEvent(Morv& root)
{
    auto event = std::make_shared<Event>(&root);
    event->SetDescription(QStringLiteral("New Event"));
    appendAndSelect<Interfaces::IEvent>(root, event, &Morv::AddEvent, &Morv::SetCurrentlySelectedEvent);
}

void addAlertImageCategory(Morv& root)
{
    // The category keeps its unassigned ID until something reads it.
    auto category = std::make_shared<AlertImageCategory>(&root);
    category->SetName(QStringLiteral("New Alert Image Category"));
    appendAndSelect<Interfaces::IAlertImageCategory>(root, category, &Morv::AddAlertImageCategory,
                                                     &Morv::SetCurrentlySelectedAlertImageCategory);
}

void addMicPassword(Morv& root)
{
    auto login = std::make_shared<MicPassword>(&root);
    login->SetDescription(QStringLiteral("New Mic Password"));
    login->SetID(root.NextPasswordID());
    appendAndSelect<Interfaces::IMicPassword>(root, login, &Morv::AddMicPassword, &Morv::SetCurrentlySelectedMicPassword);
}

void addUserGroup(Morv& root)
{
    auto group = std::make_shared<UserGroup>(&root);
    group->SetName(QStringLiteral("New User Group"));
    group->SetID(root.NextGroupID());
    appendAndSelect<Interfaces::IUserGroup>(root, group, &Morv::AddGroup, &Morv::SetCurrentlySelectedUserGroup);
}

void addTelephoneTemplate(Morv& root)
{
    using Telephone::Templates::TelephoneTemplate;
    using Telephone::Templates::TelephoneTemplateNode;
    // The template being edited is committed before the new one takes the page.
    if (const auto selected = root.CurrentlySelectedTelephoneTemplate()) {
        if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(selected.get()))
            object->EndEdit();
    }
    auto menu = std::make_shared<TelephoneTemplate>(&root);
    menu->SetDescription(QStringLiteral("New Telephone Template"));
    root.AddTelephoneTemplate(menu);
    root.SetCurrentlySelectedTelephoneTemplate(menu);

    auto node = std::make_shared<TelephoneTemplateNode>(&root, menu.get());
    node->SetDescription(QStringLiteral("Undefined Template Node"));
    // The node's key starts an action of the telephone interface's defaults, when there are any.
    for (const auto& listed : root.DefaultDeviceList()) {
        auto device = std::dynamic_pointer_cast<Devices::Device>(listed);
        if (!device || device->Type() != Types::DeviceTypes::TelephoneInterface)
            continue;
        auto action = std::make_shared<MorvAction>(&root, device.get());
        root.AddAction(action);
        node->SetActionID(action->ID());
        break;
    }
    menu->AddTemplateNode(node);
    menu->SetCurrentlySelectedTemplateNode(node);
}

// ---- Controllers ----

struct ControllerChoice {
    QString (*Text)();
    Ptr<Controllers::IController> (*Make)(Morv&);
    const char* Description;
};

template <class C>
Ptr<Controllers::IController> makeController(Morv& root)
{
    return std::make_shared<C>(&root);
}

/// The kinds the operator chooses from, in the order offered.
const std::array<ControllerChoice, 6>& controllerChoices()
{
    using namespace Controllers;
    using Strings = Types::ApplicationStrings;
    static const std::array<ControllerChoice, 6> choices{{
        {&Strings::Morv, &makeController<RemoteMorvController>, "New Morv Controller"},
        {&Strings::MorvSkerrit, &makeController<MorvSkerrit>, "New Morv Skerrit"},
        {&Strings::OZD, &makeController<OzdController>, "New OZD Controller"},
        {&Strings::OZDSkerrit, &makeController<OzdSkerrit>, "New OZD Skerrit"},
        {&Strings::RemoteM92, &makeController<RemoteM920Controller>, "New M920 Controller"},
        {&Strings::SeriesM710Series, &makeController<RemoteM710Controller>, "New SeriesM710 Controller"},
    }};
    return choices;
}

QCoro::Task<> addSystemAsync(QPointer<Morv> root)
{
    try {
        QVariantList texts;
        for (const auto& choice : controllerChoices())
            texts.append(choice.Text());
        const QVariant answer =
            co_await GUI::Messages::SelectFromListAsync(GUI::ListPrompt(QStringLiteral("Select Controller Type"), QString(), texts));
        if (!root || !answer.isValid() || answer.isNull())
            co_return;
        const QString chosen = answer.toString();
        for (const auto& choice : controllerChoices()) {
            if (choice.Text() != chosen)
                continue;
            const auto controller = choice.Make(*root);
            controller->SetDescription(QString::fromLatin1(choice.Description));
            root->AddController(controller);
            root->SetCurrentlySelectedSystem(controller);
            break;
        }
        if (const auto selected = root->CurrentlySelectedSystem())
            selected->BeginEdit();
        co_return;
    } catch (...) {
    }
    GUI::Messages::SendError(QStringLiteral("Error adding system"));
}

} // namespace

// ---- The commands ----

MorvCommands::MorvCommands(Morv& root) : m_root(root)
{
    struct Row {
        Id Command;
        /// Null for the waiting commands: they run RunAsync.
        void (*Execute)(Morv&);
        /// Null: the command can always run.
        bool (*CanExecute)(Morv&);
    };
    static const std::array<Row, Count> rows{{
        {Id::RemoveAlertImageCategory, nullptr,
         [](Morv& r) {
             const auto category = r.CurrentlySelectedAlertImageCategory();
             return category && !isBuiltInCategory(category);
         }},
        {Id::AddAlertImageCategory, &addAlertImageCategory, nullptr},
        {Id::AddSystem, nullptr, nullptr},
        {Id::DeleteSystem, nullptr,
         [](Morv& r) {
             const auto controller = r.CurrentlySelectedSystem();
             return controller && !isLocalController(controller);
         }},
        {Id::AddTake,
         [](Morv& r) { addTake(r, Types::TakeTypes::Take, "New Recorded Message", &Morv::AddTake, &Morv::SetCurrentlySelectedTake); },
         nullptr},
        {Id::RemoveTake, nullptr, [](Morv& r) { return r.CurrentlySelectedTake() != nullptr; }},
        {Id::AddScheduledAction, &addScheduledAction, nullptr},
        {Id::RemoveScheduledAction, nullptr, [](Morv& r) { return r.CurrentlySelectedScheduledAction() != nullptr; }},
        {Id::AddChime,
         [](Morv& r) { addTake(r, Types::TakeTypes::Chime, "New Chime", &Morv::AddChime, &Morv::SetCurrentlySelectedChime); },
         nullptr},
        {Id::RemoveChime, nullptr, [](Morv& r) { return r.CurrentlySelectedChime() != nullptr; }},
        {Id::AddTelephonePrompt,
         [](Morv& r) {
             addTake(r, Types::TakeTypes::TelephonePrompt, "New Prompt", &Morv::AddTelephonePrompt,
                     &Morv::SetCurrentlySelectedTelephonePrompt);
         },
         nullptr},
        {Id::RemoveTelephonePrompt, nullptr,
         [](Morv& r) {
             const auto prompt = r.CurrentlySelectedTelephonePrompt();
             return prompt && !isBuiltInPrompt(prompt);
         }},
        {Id::AddUserGroup, &addUserGroup, nullptr},
        {Id::RemoveUserGroup, nullptr, [](Morv& r) { return r.CurrentlySelectedUserGroup() != nullptr; }},
        {Id::AddMicPassword, &addMicPassword, nullptr},
        {Id::RemoveMicPassword, nullptr, [](Morv& r) { return r.CurrentlySelectedMicPassword() != nullptr; }},
        {Id::AddTelephoneTemplate, &addTelephoneTemplate, nullptr},
        {Id::RemoveTelephoneTemplate, nullptr,
         [](Morv& r) {
             const auto menu = r.CurrentlySelectedTelephoneTemplate();
             return menu && !isBuiltInTemplate(menu);
         }},
        {Id::AddEvent, &addEvent, nullptr},
        {Id::RemoveEvent, nullptr, [](Morv& r) { return r.CurrentlySelectedEvent() != nullptr; }},
        {Id::MoveEventUp, [](Morv& r) { moveSelectedEvent(r, -1); }, [](Morv& r) { return canMoveSelectedEvent(r, -1); }},
        {Id::MoveEventDown, [](Morv& r) { moveSelectedEvent(r, 1); }, [](Morv& r) { return canMoveSelectedEvent(r, 1); }},
    }};

    for (const auto& row : rows) {
        std::function<void()> execute;
        if (row.Execute)
            execute = [this, run = row.Execute] { run(m_root); };
        else
            execute = [this, id = row.Command] { Extensions::AsyncExtensions::Forget(RunAsync(id)); };
        std::function<bool()> canExecute;
        if (row.CanExecute)
            canExecute = [this, can = row.CanExecute] { return can(m_root); };
        m_commands[static_cast<std::size_t>(row.Command)] = std::make_unique<GUI::RelayCommand>(std::move(execute), std::move(canExecute));
    }

    m_stateWatch = QObject::connect(&m_root, &Morv::CommandStateChanged, &m_root, [this](const QString& name) {
        if (auto* command = Find(name))
            command->RaiseCanExecuteChanged();
    });
    // Whether an event can move depends on its place, which adding, removing or moving changes
    // without a new selection.
    m_eventWatch = m_root.m_events.List().Subscribe(&m_root, [this](const GUI::ListChange<Ptr<Interfaces::IEvent>>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        for (const auto id : {Id::RemoveEvent, Id::MoveEventUp, Id::MoveEventDown})
            Command(id).RaiseCanExecuteChanged();
    });
}

bool MorvCommands::canMoveSelectedEvent(Morv& root, qsizetype step)
{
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
    root.m_events.Mutable().RemoveAt(position);
    root.m_events.Mutable().Insert(position + step, event);
    root.SetCurrentlySelectedEvent(event);
}

MorvCommands::~MorvCommands()
{
    QObject::disconnect(m_stateWatch);
    m_eventWatch.Disconnect();
}

GUI::RelayCommand* MorvCommands::Find(const QString& name)
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (name == QLatin1String(CommandNames[i]))
            return m_commands[i].get();
    }
    return nullptr;
}

QCoro::Task<> MorvCommands::RunAsync(Id id)
{
    using namespace Interfaces;
    using Controllers::IController;
    using Telephone::ITelephoneTemplate;

    // The remove commands as data. The lambdas reach the root's stored lists as this class does.
    static const RemoveRule<IMorvTake> removeTake{
        &Morv::CurrentlySelectedTake, &Morv::SetCurrentlySelectedTake,
        [](Morv& r) { return itemsOf(r.Takes()); }, [](Morv& r) { return itemsOf(r.Takes()); }, false,
        [](Morv& r, const Ptr<IMorvTake>& take) { r.RemoveTake(take); }, nullptr, "Error removing take", true};
    static const RemoveRule<IMorvTake> removeChime{
        &Morv::CurrentlySelectedChime, &Morv::SetCurrentlySelectedChime,
        [](Morv& r) { return itemsOf(r.Chimes()); }, [](Morv& r) { return itemsOf(r.Chimes()); }, false,
        [](Morv& r, const Ptr<IMorvTake>& chime) { r.RemoveChime(chime); }, nullptr, "Error removing chime", false};
    static const RemoveRule<IMorvTake> removeTelephonePrompt{
        &Morv::CurrentlySelectedTelephonePrompt, &Morv::SetCurrentlySelectedTelephonePrompt,
        [](Morv& r) { return itemsOf(r.TelephonePrompts()); }, [](Morv& r) { return itemsOf(r.TelephonePrompts()); }, false,
        [](Morv& r, const Ptr<IMorvTake>& prompt) { r.RemoveTelephonePrompt(prompt); }, &isBuiltInPrompt,
        "Error removing telephone prompt", false};
    static const RemoveRule<IScheduledAction> removeScheduledAction{
        &Morv::CurrentlySelectedScheduledAction, &Morv::SetCurrentlySelectedScheduledAction,
        [](Morv& r) { return itemsOf(r.ScheduledActions()); }, [](Morv& r) { return itemsOf(r.ScheduledActions()); }, true,
        [](Morv& r, const Ptr<IScheduledAction>& action) { r.RemoveScheduledAction(action); }, nullptr,
        "Error removing scheduled action", false};
    static const RemoveRule<IAlertImageCategory> removeAlertImageCategory{
        &Morv::CurrentlySelectedAlertImageCategory, &Morv::SetCurrentlySelectedAlertImageCategory,
        // The position is taken in the list as stored; the neighbour is chosen in the completed list.
        [](Morv& r) { return r.m_alertImageCategories.items(); }, [](Morv& r) { return itemsOf(r.AlertImageCategories()); }, true,
        [](Morv& r, const Ptr<IAlertImageCategory>& category) { r.RemoveAlertImageCategory(category); }, &isBuiltInCategory,
        "Error removing alert image category", false};
    static const RemoveRule<ITelephoneTemplate> removeTelephoneTemplate{
        &Morv::CurrentlySelectedTelephoneTemplate, &Morv::SetCurrentlySelectedTelephoneTemplate, &listedTemplates, &listedTemplates,
        false, [](Morv& r, const Ptr<ITelephoneTemplate>& menu) { r.RemoveTelephoneTemplate(menu); }, &isBuiltInTemplate,
        "Error removing telephone template", false};
    static const RemoveRule<IEvent> removeEvent{
        &Morv::CurrentlySelectedEvent, &Morv::SetCurrentlySelectedEvent,
        [](Morv& r) { return itemsOf(r.EventList()); }, [](Morv& r) { return itemsOf(r.EventList()); }, false,
        [](Morv& r, const Ptr<IEvent>& event) {
            // The event's actions go with it; only the root's action list is searched for them.
            // They are picked out before anything is removed: an action without an ID numbers
            // itself when compared, and once the event's actions were gone it could take one of
            // their freed IDs and be removed with them.
            const QList<qint32> actionIDs = event->ActionIDs().items();
            QList<Ptr<MorvAction>> owned;
            for (const auto& action : r.ActionList().items()) {
                if (action && actionIDs.contains(action->ID()))
                    owned.append(action);
            }
            r.RemoveEvent(event);
            for (const auto& action : owned)
                r.RemoveAction(action);
        },
        nullptr, "Error deleting event", false};
    static const RemoveRule<IController> deleteSystem{
        &Morv::CurrentlySelectedSystem, &Morv::SetCurrentlySelectedSystem,
        [](Morv& r) { return itemsOf(r.ControllerList()); }, [](Morv& r) { return itemsOf(r.ControllerList()); }, false,
        [](Morv& r, const Ptr<IController>& controller) {
            // A stand-by controller's devices go first.
            if (auto* owner = dynamic_cast<Controllers::IDeviceOwner*>(controller.get())) {
                for (const auto& device : owner->DeviceList())
                    r.RemoveDevice(device);
            }
            r.RemoveController(controller);
        },
        &isLocalController, "Error deleting system", false};
    static const RemoveRule<IUserGroup> removeUserGroup{
        &Morv::CurrentlySelectedUserGroup, &Morv::SetCurrentlySelectedUserGroup,
        [](Morv& r) { return itemsOf(r.GroupList()); }, nullptr, false,
        [](Morv& r, const Ptr<IUserGroup>& group) { r.RemoveGroup(group); }, nullptr, "Error removing user group", false};
    static const RemoveRule<IMicPassword> removeMicPassword{
        &Morv::CurrentlySelectedMicPassword, &Morv::SetCurrentlySelectedMicPassword,
        [](Morv& r) { return itemsOf(r.MicPasswordList()); }, nullptr, false,
        [](Morv& r, const Ptr<IMicPassword>& login) { r.RemoveMicPassword(login); }, nullptr, "Error removing mic password", false};

    const QPointer<Morv> root(&m_root);
    switch (id) {
    case Id::RemoveTake:
        co_await removeSelectedAsync(root, removeTake);
        break;
    case Id::RemoveChime:
        co_await removeSelectedAsync(root, removeChime);
        break;
    case Id::RemoveTelephonePrompt:
        co_await removeSelectedAsync(root, removeTelephonePrompt);
        break;
    case Id::RemoveScheduledAction:
        co_await removeSelectedAsync(root, removeScheduledAction);
        break;
    case Id::RemoveAlertImageCategory:
        co_await removeSelectedAsync(root, removeAlertImageCategory);
        break;
    case Id::RemoveTelephoneTemplate:
        co_await removeSelectedAsync(root, removeTelephoneTemplate);
        break;
    case Id::RemoveEvent:
        co_await removeSelectedAsync(root, removeEvent);
        break;
    case Id::DeleteSystem:
        co_await removeSelectedAsync(root, deleteSystem);
        break;
    case Id::RemoveUserGroup:
        co_await removeSelectedAsync(root, removeUserGroup);
        break;
    case Id::RemoveMicPassword:
        co_await removeSelectedAsync(root, removeMicPassword);
        break;
    case Id::AddSystem:
        co_await addSystemAsync(root);
        break;
    default:
        break;
    }
}

// ---- The root's side ----

void Morv::createCommands() { m_commands = std::make_unique<MorvCommands>(*this); }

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
