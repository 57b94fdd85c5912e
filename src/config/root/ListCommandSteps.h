#pragma once
// The steps of the root's list commands that are more than a list operation, named by the lists'
// rows (RootLists.h): what an add command makes, what a remove command keeps or removes with the
// object, the controller kinds AddSystem offers.

#include "config/root/Morv.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace ConfigurationObjects {

struct ListCommandSteps {
    template <class T>
    using Ptr = std::shared_ptr<T>;

    // ---- What the add commands make, named ----
    template <Types::TakeTypes Type>
    static Ptr<Morv::IMorvTake> NewTake(Morv& root, const QString& text);
    static Ptr<Morv::IScheduledAction> NewScheduledAction(Morv& root, const QString& text);
    static Ptr<Morv::IEvent> NewEvent(Morv& root, const QString& text);
    /// The category keeps its unassigned ID until something reads it.
    static Ptr<Morv::IAlertImageCategory> NewAlertImageCategory(Morv& root, const QString& text);
    static Ptr<Morv::IMicPassword> NewMicPassword(Morv& root, const QString& text);
    static Ptr<Morv::IUserGroup> NewUserGroup(Morv& root, const QString& text);
    /// The template being edited is committed before the new one takes the page.
    static Ptr<Morv::ITelephoneTemplate> NewTelephoneTemplate(Morv& root, const QString& text);
    /// The new template's first node; its key starts an action of the telephone interface's
    /// defaults, when there are any.
    static void AddFirstTemplateNode(Morv& root, const Ptr<Morv::ITelephoneTemplate>& menu);
    /// Asks for a controller kind, adds a controller of it, selects it and opens it for editing.
    static QCoro::Task<> AddSystemAsync(QPointer<Morv> root);

    // ---- What the remove commands keep, look in and take along ----
    static bool IsBuiltInPrompt(const Ptr<Morv::IMorvTake>& prompt);
    static bool IsBuiltInTemplate(const Ptr<Morv::ITelephoneTemplate>& menu);
    static bool IsBuiltInCategory(const Ptr<Morv::IAlertImageCategory>& category);
    static bool IsLocalController(const Ptr<Morv::IController>& controller);
    /// The templates a page lists: all but the built-in default menu 999.
    static QList<Ptr<Morv::ITelephoneTemplate>> ListedTemplates(Morv& root);
    /// The event's actions go with it.
    static void RemoveEventAndItsActions(Morv& root, const Ptr<Morv::IEvent>& event);
    /// A stand-by controller's devices go first.
    static void RemoveControllerAndItsDevices(Morv& root, const Ptr<Morv::IController>& controller);
};

} // namespace ConfigurationObjects
