/*
 * Shows one device's effective actions in a grid and turns Add, Edit and Remove into work on that
 * device or on the default device of its type. Navigation finds the device by ID, SetEditDevice
 * stores it, and Refresh rebuilds the list. Each command goes through run, which asks
 * DeviceActionRules for a choice and then either acts at once or queues a coroutine that shows a
 * dialog. The coroutines keep the action and the device in their own frames and hold the page by
 * QPointer, because the page may be gone when the dialog closes.
 */
#include "ui/pages/forms/DeviceActionsEditor.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "ui/editors/actions/OverrideActionSelector.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Common {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using Rules = DeviceActionRules;

namespace {

// The button goes to the end of the bar, so the order of the calls is the order on screen. It is
// returned for the caller to connect.
QPushButton* addButton(QHBoxLayout& bar, QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    bar.addWidget(button);
    return button;
}

// The action knows its owner but is not yet in the owner's list: the caller must pass it to
// AddAction. It starts with no logic ID and the type Unused.
std::shared_ptr<MorvAction> newAction(ConfigurationObjects::IMorv* system, Device& owner, const QString& description)
{
    auto action = std::make_shared<MorvAction>(system, &owner, std::nullopt);
    action->SetLogicID(std::nullopt);
    action->SetType(Types::ActionTypes::Unused);
    action->SetDescription(description);
    return action;
}

} // namespace

DeviceActionsEditor::DeviceActionsEditor(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceActionsEditor"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new GUI::DataGrid::QivDataGrid(this);
    m_grid->setObjectName(QStringLiteral("GrdDeviceActions"));
    // Cells are never edited in place: a change goes through the action editor form or one of the
    // commands below.
    m_grid->SetIsReadOnly(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    struct Column {
        const char* Header;
        const char* Path;
    };
    // Each pair is a header and the property path read from the action, and the two can differ:
    // "Slot" shows EntryCode and "Input" shows LogicID.
    static constexpr Column Columns[] = {{"ID", "ID"},           {"Slot", "EntryCode"}, {"Input", "LogicID"},
                                         {"State", "LogicState"}, {"Type", "Type"},      {"Description", "DisplayString"}};
    for (const Column& column : Columns)
        m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QString::fromLatin1(column.Header),
                                                                                 QString::fromLatin1(column.Path)));
    layout->addWidget(m_grid, 1);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { grdDeviceActions_DoubleClick(); });
    // With no row selected the variant holds no action and value() gives a null pointer, so
    // clearing the grid's selection clears m_selected too.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_selected = m_grid->SelectedItem().Value.value<ActionPtr>(); });

    auto* bar = new QHBoxLayout;
    connect(addButton(*bar, this, "BtnAddDeviceAction", QStringLiteral("Add")), &QPushButton::clicked, this,
            [this] { btnAddDeviceAction_Click(); });
    connect(addButton(*bar, this, "BtnEditDeviceAction", QStringLiteral("Edit")), &QPushButton::clicked, this,
            [this] { btnEditDeviceAction_Click(); });
    connect(addButton(*bar, this, "BtnRemoveDeviceAction", QStringLiteral("Remove")), &QPushButton::clicked, this,
            [this] { btnRemoveDeviceAction_Click(); });
    bar->addStretch();
    connect(addButton(*bar, this, "BtnOK", QStringLiteral("OK")), &QPushButton::clicked, this, [this] { btnOK_Click(); });
    layout->addLayout(bar);
}

DeviceActionsEditor::~DeviceActionsEditor() = default;

// Both refusals return before SetEditDevice, so m_editDevice stays as it was. On a fresh page that
// is null, and run then ignores every command.
void DeviceActionsEditor::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    const std::optional<qint32> id = FormNavigation::IdParameter(*this);
    if (!id) {
        GUI::Messages::SendError(QStringLiteral("Must provide device id"));
        return;
    }
    // A device that exists but is not a Device fails the cast and is reported as not found.
    const DevicePtr found = std::dynamic_pointer_cast<Device>(FormNavigation::FindDevice(*this, *id));
    if (!found) {
        GUI::Messages::SendError(QStringLiteral("Could not find device"));
        return;
    }
    SetEditDevice(found);
}

void DeviceActionsEditor::SetEditDevice(DevicePtr value)
{
    m_editDevice = std::move(value);
    Refresh();
}

void DeviceActionsEditor::SetCurrentlySelectedAction(ActionPtr value)
{
    m_selected = std::move(value);
    // A null action becomes an empty source item, which leaves the grid with no selected item.
    m_grid->SetSelectedItem(m_selected ? GUI::DataGrid::SourceList::itemOf(m_selected) : GUI::DataGrid::SourceItem{});
}

void DeviceActionsEditor::Refresh()
{
    if (!m_editDevice)
        return;
    SetTitle(m_editDevice->DisplayString() + QStringLiteral(" Actions"));
    // The status, the slots and the effective actions are rebuilt before EffectiveActions() is
    // read, so the list reflects what the device holds now.
    m_editDevice->ResetActionStatus();
    m_editDevice->BuildActionSlots();
    m_editDevice->BuildEffectiveActions();
    m_actions = Rules::OrderDeviceActions(m_editDevice->EffectiveActions(), m_editDevice->IsLogicDevice());
    // Copied before the source is replaced, since the grid's selection handler can overwrite
    // m_selected when the old rows go. The match is by pointer: an action rebuilt as a new object
    // loses the selection.
    const ActionPtr selected = m_selected;
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(m_actions));
    if (selected && m_actions.contains(selected))
        SetCurrentlySelectedAction(selected);
    else
        m_selected.reset();
}

void DeviceActionsEditor::btnOK_Click() { FormNavigation::GoBack(*this); }

void DeviceActionsEditor::run(Rules::Command command)
{
    if (!m_editDevice)
        return;
    Device& device = *m_editDevice;
    const Rules::DeviceFlags flags{device.IsDigitalMicStation(), device.HasDeviceActions(), device.HasActionSlots()};
    // Without a context the selection counts as none, because an edit could not navigate anywhere.
    const ActionPtr selected = Context() ? m_selected : nullptr;
    switch (Rules::DeviceActionChoice(flags, selected != nullptr, command)) {
    case Rules::Choice::Nothing:
        return;
    case Rules::Choice::OverrideChoice:
        // Queued, so the click handler returns before a dialog opens. The lambda copies the
        // selected action, so a later change of row does not change the target, and the call is
        // dropped if the page is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, selected, command] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(overrideChoiceAsync(selected, command)); },
            Qt::QueuedConnection);
        return;
    case Rules::Choice::AddDefaultAction:
        addDefaultAction();
        return;
    case Rules::Choice::AddDeviceAction:
        addDeviceAction();
        return;
    case Rules::Choice::EditAction:
        editAction(selected);
        return;
    case Rules::Choice::DeleteAction:
        QMetaObject::invokeMethod(
            this, [this, selected] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(deleteActionAsync(selected)); },
            Qt::QueuedConnection);
        return;
    }
}

// A device with action slots refuses with a message, and one without device actions returns
// silently. Otherwise the action is added first and opened second, as editAction passes on only
// its ID.
void DeviceActionsEditor::addDeviceAction()
{
    if (m_editDevice->HasActionSlots()) {
        GUI::Messages::SendError(QStringLiteral("Cannot add actions to this device.  Please use existing action slots."));
        return;
    }
    if (!m_editDevice->HasDeviceActions())
        return;
    auto action = newAction(m_editDevice->ParentSystem(), *m_editDevice, QStringLiteral("New Action"));
    m_editDevice->AddAction(action);
    editAction(action);
}


// Takes the first default device whose type equals the edited device's. The result is null without
// a system, without a match, or when that first match is not a Device; the search does not go on
// after it.
DeviceActionsEditor::DevicePtr DeviceActionsEditor::defaultDeviceOfType() const
{
    ConfigurationObjects::IMorv* system = m_editDevice->ParentSystem();
    if (!system)
        return nullptr;
    for (const auto& candidate : system->DefaultDeviceList())
        if (candidate && candidate->Type() == m_editDevice->Type())
            return std::dynamic_pointer_cast<Device>(candidate);
    return nullptr;
}

void DeviceActionsEditor::addDefaultAction()
{
    const DevicePtr owner = defaultDeviceOfType();
    if (!owner)
        return;
    if (!owner->IsDigitalMicStation()) {
        GUI::Messages::SendError(QStringLiteral("Cannot add default actions to this device type.  Please use existing action slots."));
        return;
    }
    // The owner is the default device, not the edited one, so the new action is shared by the
    // devices of that type.
    auto action = newAction(m_editDevice->ParentSystem(), *owner, QStringLiteral("New Default Action"));
    owner->AddAction(action);
    editAction(action);
}

void DeviceActionsEditor::editAction(const ActionPtr& action)
{
    if (action && Context())
        Context()->Navigate(ActionEditorForm::staticMetaObject, {QVariant::fromValue(action->ID())});
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference to the caller's action would not last.
QCoro::Task<> DeviceActionsEditor::overrideChoiceAsync(ActionPtr action, Rules::Command command)
{
    const QPointer<DeviceActionsEditor> self(this);
    const DevicePtr device = m_editDevice;
    using Selector = Controls::Devices::OverrideActionSelector;
    // Add and Edit share the AddEdit mode; only Remove asks in Delete mode.
    const auto mode = command == Rules::Command::Remove ? Rules::ActionMode::Delete : Rules::ActionMode::AddEdit;
    try {
        const QPointer<Selector> dialog = new Selector(
            device, action, mode == Rules::ActionMode::Delete ? Selector::ActionMode::Delete : Selector::ActionMode::AddEdit, window());
        // Deletes the dialog on every way out, a throw included. It reads the QPointer at that
        // moment, so a dialog already destroyed with its parent window gives null and is not
        // deleted twice.
        const struct Owner {
            const QPointer<Selector>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        // A host set for messages is preferred; otherwise one is made for this page's window.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const Platform::ContentDialogResult result = co_await std::move(shown);
        // The dialog and the page can both have been destroyed during the wait, so each is checked
        // before members are used.
        if (result == Platform::ContentDialogResult::Primary && dialog && self) {
            const ActionPtr overridden = action->OverriddenAction();
            const auto chosen = dialog->SelectedType() == Selector::SelectedActionType::Default ? Rules::SelectedType::Default
                                                                                                 : Rules::SelectedType::Specific;
            switch (Rules::OverrideOutcome(chosen, mode)) {
            case Rules::Outcome::EditSelected:
                editAction(action);
                break;
            // The action is not taken out of any list here: it stays in its place with the type
            // Unused.
            case Rules::Outcome::MarkSelectedUnused:
                action->SetType(Types::ActionTypes::Unused);
                break;
            case Rules::Outcome::EditOverridden:
                // An action that overrides nothing has no overridden action, and this outcome then
                // changes nothing.
                if (overridden)
                    editAction(overridden);
                break;
            case Rules::Outcome::MarkOverriddenUnused:
                if (overridden)
                    overridden->SetType(Types::ActionTypes::Unused);
                break;
            }
            Refresh();
        }
    } catch (...) {
        GUI::Messages::SendError(command == Rules::Command::Add    ? QStringLiteral("Error selecting action")
                                 : command == Rules::Command::Edit ? QStringLiteral("Error editing action")
                                                                   : QStringLiteral("Error removing device action"));
    }
    // Sent after a cancel or an error as well, so a listener can wait for it whatever the answer
    // was.
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> DeviceActionsEditor::deleteActionAsync(ActionPtr action)
{
    const QPointer<DeviceActionsEditor> self(this);
    const DevicePtr device = m_editDevice;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(action->DisplayString());
        const bool yes = co_await std::move(asked);
        if (yes && self && device) {
            // A default action seen from an ordinary device is removed from the default device,
            // and nothing is removed if that is not found. When the edited device is itself the
            // default, the branch below removes the action directly.
            if (action->IsDefaultAction() && !device->IsDefault()) {
                // A default action belongs to the default device of the type: every device of the
                // type loses it.
                if (const DevicePtr owner = defaultDeviceOfType())
                    owner->RemoveAction(action);
            } else {
                device->RemoveAction(action);
            }
            Refresh();
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting action"));
    }
    // A refused or failed deletion ends here too; only a destroyed page sends nothing.
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Common

#include "moc_DeviceActionsEditor.cpp"
