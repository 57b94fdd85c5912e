/*
 * Supplies the steps behind adding to and removing from a root's lists. The New functions build an
 * object tied to the root and return it without listing it, while AddFirstTemplateNode,
 * AddSystemAsync and the Remove functions change the root themselves. The IsBuiltIn tests,
 * IsLocalController and ListedTemplates tell entries with a special role from the rest. Removing
 * an event or a controller also takes along the actions or devices that belong to it.
 */
#include "config/root/ListCommandSteps.h"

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
#include "config/root/MorvNumbering.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/ListPrompt.h"
#include "core/Messages.h"
#include "strings/ApplicationStrings.h"

#include <QVariant>

#include <algorithm>
#include <array>

namespace ConfigurationObjects {

// ---- Add ----

namespace {

/// A new object of the root, described by `text`.
template <class T, class... Args>
std::shared_ptr<T> described(Morv& root, const QString& text, Args... args)
{
    // The root goes first to the constructor and any further arguments follow, such as the take
    // type for a MorvTake.
    auto made = std::make_shared<T>(&root, args...);
    made->SetDescription(text);
    return made;
}

} // namespace

template <Types::TakeTypes Type>
ListCommandSteps::Ptr<Morv::IMorvTake> ListCommandSteps::NewTake(Morv& root, const QString& text)
{
    return described<MorvTake>(root, text, Type);
}
// The template's body is in this source file, so other files can link only to the types
// instantiated here. A further take type needs its own line.
template ListCommandSteps::Ptr<Morv::IMorvTake> ListCommandSteps::NewTake<Types::TakeTypes::Take>(Morv&, const QString&);
template ListCommandSteps::Ptr<Morv::IMorvTake> ListCommandSteps::NewTake<Types::TakeTypes::Chime>(Morv&, const QString&);
template ListCommandSteps::Ptr<Morv::IMorvTake> ListCommandSteps::NewTake<Types::TakeTypes::TelephonePrompt>(Morv&, const QString&);

ListCommandSteps::Ptr<Morv::IScheduledAction> ListCommandSteps::NewScheduledAction(Morv& root, const QString& text)
{
    return described<ScheduledAction>(root, text);
}

ListCommandSteps::Ptr<Morv::IEvent> ListCommandSteps::NewEvent(Morv& root, const QString& text)
{
    return described<Event>(root, text);
}

ListCommandSteps::Ptr<Morv::IAlertImageCategory> ListCommandSteps::NewAlertImageCategory(Morv& root, const QString& text)
{
    // Built by hand because described calls SetDescription, while a category gets its text as a
    // name.
    auto category = std::make_shared<AlertImageCategory>(&root);
    category->SetName(text);
    return category;
}

ListCommandSteps::Ptr<Morv::IMicPassword> ListCommandSteps::NewMicPassword(Morv& root, const QString& text)
{
    auto login = described<MicPassword>(root, text);
    // The root picks the number, as it alone knows the logins it holds.
    login->SetID(root.NextPasswordID());
    return login;
}

ListCommandSteps::Ptr<Morv::IUserGroup> ListCommandSteps::NewUserGroup(Morv& root, const QString& text)
{
    auto group = std::make_shared<UserGroup>(&root);
    group->SetName(text);
    // The number comes from the root, as for a login, but from the groups' own numbering.
    group->SetID(root.NextGroupID());
    return group;
}

ListCommandSteps::Ptr<Morv::ITelephoneTemplate> ListCommandSteps::NewTelephoneTemplate(Morv& root, const QString& text)
{
    // Ends the edit of the selected template before a new one is made. The selection is held
    // through an interface, so the cast finds the view model that carries EndEdit; if the cast
    // fails, this step is skipped.
    if (const auto selected = root.CurrentlySelectedTelephoneTemplate()) {
        if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(selected.get()))
            object->EndEdit();
    }
    return described<Telephone::Templates::TelephoneTemplate>(root, text);
}

// Gives a template a first node and selects it. The node gets an action when the root's default
// devices include a telephone interface; otherwise it is added without one. Anything other than a
// TelephoneTemplate, null included, is left alone.
void ListCommandSteps::AddFirstTemplateNode(Morv& root, const Ptr<Morv::ITelephoneTemplate>& added)
{
    using Telephone::Templates::TelephoneTemplateNode;
    const auto menu = std::dynamic_pointer_cast<Telephone::Templates::TelephoneTemplate>(added);
    if (!menu)
        return;
    auto node = std::make_shared<TelephoneTemplateNode>(&root, menu.get());
    node->SetDescription(QStringLiteral("Undefined Template Node"));
    for (const auto& listed : root.DefaultDeviceList()) {
        auto device = std::dynamic_pointer_cast<Devices::Device>(listed);
        if (!device || device->Type() != Types::DeviceTypes::TelephoneInterface)
            continue;
        auto action = std::make_shared<MorvAction>(&root, device.get());
        // The action joins the root before its ID is read, so the node refers to an action the
        // root already holds.
        root.AddAction(action);
        node->SetActionID(action->ID());
        // One action is enough: the first telephone interface found decides.
        break;
    }
    menu->AddTemplateNode(node);
    // Selected after being added, so the selection names a node the template already has.
    menu->SetCurrentlySelectedTemplateNode(node);
}

namespace {

// One row of the selection list. Text is a function, so the wording is fetched at each use even
// though the table is built once; Make builds the matching controller for a root.
struct ControllerChoice {
    QString (*Text)();
    std::shared_ptr<Controllers::IController> (*Make)(Morv&);
    const char* Description;
};

// Gives every controller class a maker with the same signature, so that its address fits
// ControllerChoice::Make.
template <class C>
std::shared_ptr<Controllers::IController> makeController(Morv& root)
{
    return std::make_shared<C>(&root);
}

/// The kinds the operator chooses from, in the order offered.
const std::array<ControllerChoice, 6>& controllerChoices()
{
    using namespace Controllers;
    using Strings = Types::ApplicationStrings;
    // Order here is the order on screen. The answer is matched by text, so two rows with the same
    // text would both lead to the first.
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

} // namespace

// Asks for a controller type, then builds, lists and selects the controller and begins its edit.
// The root is held by QPointer because it may be destroyed while the prompt is open.
QCoro::Task<> ListCommandSteps::AddSystemAsync(QPointer<Morv> root)
{
    try {
        QVariantList texts;
        for (const auto& choice : controllerChoices())
            texts.append(choice.Text());
        const QVariant answer =
            co_await GUI::Messages::SelectFromListAsync(GUI::ListPrompt(QStringLiteral("Select Controller Type"), QString(), texts));
        // QPointer turns null when the root is destroyed, so it is tested again after the wait. An
        // answer without a value ends the command with no change and no message.
        if (!root || !answer.isValid() || answer.isNull())
            co_return;
        const QString chosen = answer.toString();
        for (const auto& choice : controllerChoices()) {
            if (choice.Text() != chosen)
                continue;
            const auto controller = choice.Make(*root);
            controller->SetDescription(QString::fromLatin1(choice.Description));
            root->AddController(controller);
            // Listed first, then selected, so the selection is a controller the root already has.
            root->SetCurrentlySelectedSystem(controller);
            break;
        }
        // Read back from the root, so the edit begins on what the root now holds as selected.
        if (const auto selected = root->CurrentlySelectedSystem())
            selected->BeginEdit();
        // Returns here on success; the message below is reached only after an exception was
        // caught.
        co_return;
    } catch (...) {
    }
    GUI::Messages::SendError(QStringLiteral("Error adding system"));
}

// ---- Remove ----

bool ListCommandSteps::IsBuiltInPrompt(const Ptr<Morv::IMorvTake>& prompt)
{
    // Decided by ID alone; a changed description does not alter the result.
    const auto& ids = MorvNumbering::BuiltInTelephonePromptIDs;
    return std::find(ids.begin(), ids.end(), prompt->ID()) != ids.end();
}

bool ListCommandSteps::IsBuiltInTemplate(const Ptr<Morv::ITelephoneTemplate>& menu)
{
    return Telephone::Templates::TelephoneTemplate::DefaultTelephoneTemplateIds().contains(menu->ID());
}

bool ListCommandSteps::IsBuiltInCategory(const Ptr<Morv::IAlertImageCategory>& category)
{
    // The first IDs belong to the built-in slots, and an ID equal to the slot count still belongs
    // to them.
    return category->ID() <= Morv::AlertImageCategorySlots;
}

bool ListCommandSteps::IsLocalController(const Ptr<Morv::IController>& controller)
{
    // Told by its class, not by an ID: whatever implements ILocalMorvController is local.
    return std::dynamic_pointer_cast<Controllers::ILocalMorvController>(controller) != nullptr;
}

// Builds a new list without the template that has the use-password ID. Changing the result does
// not change the root's templates.
QList<ListCommandSteps::Ptr<Morv::ITelephoneTemplate>> ListCommandSteps::ListedTemplates(Morv& root)
{
    QList<Ptr<Morv::ITelephoneTemplate>> listed;
    for (const auto& menu : root.TelephoneTemplates()) {
        if (menu->ID() != Telephone::Templates::TelephoneTemplate::TelephoneTemplateIdUsePassword)
            listed.append(menu);
    }
    return listed;
}

void ListCommandSteps::RemoveEventAndItsActions(Morv& root, const Ptr<Morv::IEvent>& event)
{
    // Only the root's action list is searched for the event's actions. They are picked out before
    // anything is removed: an action without an ID numbers itself when compared, and once the
    // event's actions were gone it could take one of their freed IDs and be removed with them.
    const QList<qint32> actionIDs = event->ActionIDs().items();
    // The shared pointers keep the chosen actions alive until they have been removed below.
    QList<Ptr<MorvAction>> owned;
    for (const auto& action : root.ActionList().items()) {
        if (action && actionIDs.contains(action->ID()))
            owned.append(action);
    }
    // The IDs and actions were copied out above, so nothing more is needed from the event once it
    // is gone.
    root.RemoveEvent(event);
    for (const auto& action : owned)
        root.RemoveAction(action);
}

void ListCommandSteps::RemoveControllerAndItsDevices(Morv& root, const Ptr<Morv::IController>& controller)
{
    // Not every controller owns devices; one that does not is simply removed.
    if (auto* owner = dynamic_cast<Controllers::IDeviceOwner*>(controller.get())) {
        for (const auto& device : owner->DeviceList())
            root.RemoveDevice(device);
    }
    // Comes last, so the owned devices are removed while their controller is still listed.
    root.RemoveController(controller);
}

} // namespace ConfigurationObjects
