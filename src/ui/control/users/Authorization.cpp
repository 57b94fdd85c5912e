/*
 * Shows the permission table as grid rows and runs add, edit, delete and save on it. ApplyContext
 * builds the model, showRows wraps its entries in row objects, and selectionChanged turns the
 * grid's selection back into an index on the model, from which updateCommands sets the buttons.
 * Edit, delete and save are coroutines that hold the model themselves, because the page may be
 * given another context or be destroyed while they wait.
 */
#include "ui/control/users/Authorization.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "ui/control/users/PermissionTable.h"
#include "ui/control/users/UserPermissionViewModel.h"
#include "ui/control/users/UserPermissionsViewModel.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridCheckBoxColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Control {

using ViewModels::Control::PermissionTable;
using ViewModels::Control::UserPermissionViewModel;

Authorization::Authorization(QWidget* parent)
    : QivPageBase(parent), m_grid(new GUI::DataGrid::QivDataGrid(this)), m_save(new QPushButton(QStringLiteral("Save"), this)),
      m_add(new QPushButton(QStringLiteral("Add User"), this)), m_edit(new QPushButton(QStringLiteral("Edit User"), this)),
      m_delete(new QPushButton(QStringLiteral("Delete User"), this))
{
    SetTitle(QStringLiteral("User/Group Permissions"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("User/Group"), QStringLiteral("RoleName")));
    // Paired with PermissionTable::Roles by index: labels[i] heads the column bound to
    // Roles[i].Property. Keep both in the same order and give a new role a label here, or the loop
    // reads past this array.
    const char* labels[] = {"WQR Advanced", "WQR Installer", "WQR User", "OMBRA Admin", "OMBRA View"};
    for (std::size_t i = 0; i < PermissionTable::Roles.size(); ++i)
        m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridCheckBoxColumn>(QString::fromLatin1(labels[i]),
                                                                                      QString::fromLatin1(PermissionTable::Roles[i].Property)));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* command : {m_add, m_edit, m_delete}) {
        buttons->addWidget(command);
        // Disabled until a model exists and updateCommands has asked it what is allowed.
        command->setEnabled(false);
    }
    buttons->addStretch();
    buttons->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Queued, so the coroutine starts from the event loop after the click has been handled.
        // With the page as context object, the call is dropped if the page is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(saveAsync()); }, Qt::QueuedConnection);
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_model)
            m_model->AddUser();
    });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(editAsync()); }, Qt::QueuedConnection);
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(removeAsync()); }, Qt::QueuedConnection);
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
}

// The rows are members and are destroyed before the base class deletes the child grid, hence the
// explicit detach.
Authorization::~Authorization()
{
    // The grid shows the rows: it goes before them.
    m_grid->SetBaseItemsSource(nullptr);
}

void Authorization::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(context);
    // Teardown runs from user to used: the grid lets go of the rows, the rows go, then the model
    // they were built on.
    m_grid->SetBaseItemsSource(nullptr);
    m_rows.clear();
    m_model.reset();
    if (!context)
        return;
    try {
        m_model = std::make_shared<ViewModels::Control::UserPermissionsViewModel>(*context);
    } catch (const GUI::InvalidOperationError& e) {
        // The page stays without a model here; the handlers test for that and do nothing.
        GUI::Messages::SendError(e.message());
        return;
    }
    RefreshPermissions();
}

void Authorization::RefreshPermissions()
{
    if (!m_model)
        return;
    m_model->RefreshPermissions();
    showRows();
}

// Needs a model. The rows are rebuilt as a whole because a row is tied to a position: after index
// 0 of three entries is removed, only 0 and 1 remain, and an old row for 2 would point past the
// end.
void Authorization::showRows()
{
    m_grid->SetBaseItemsSource(nullptr);
    m_rows.clear();
    QList<QObject*> shown;
    for (qsizetype i = 0; i < m_model->Permissions().size(); ++i) {
        m_rows.push_back(std::make_unique<UserPermissionViewModel>(*m_model, i));
        // The grid's list gets plain pointers; m_rows keeps ownership, so it must not change while
        // the grid still shows them.
        shown.append(m_rows.back().get());
    }
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(shown));
    // An index chosen among the old rows may now mean another user, so it is dropped before the
    // buttons are updated.
    m_model->CurrentlySelectedUser.reset();
    updateCommands();
}

void Authorization::selectionChanged()
{
    if (!m_model)
        return;
    // Null when nothing is selected or the item is of another type; the loop is then skipped and
    // the model is left with no selected user.
    auto* row = qobject_cast<UserPermissionViewModel*>(m_grid->SelectedItem().Object);
    m_model->CurrentlySelectedUser.reset();
    for (std::size_t i = 0; row && i < m_rows.size(); ++i)
        if (m_rows[i].get() == row)
            m_model->CurrentlySelectedUser = qsizetype(i);
    updateCommands();
}

void Authorization::updateCommands()
{
    // Without a model all four buttons are disabled.
    m_save->setEnabled(m_model && m_model->CanSave());
    m_add->setEnabled(m_model && m_model->CanAdd());
    m_edit->setEnabled(m_model && m_model->CanEditSelected());
    m_delete->setEnabled(m_model && m_model->CanRemove());
}

QCoro::Task<> Authorization::removeAsync()
{
    // The table and its system stay alive until the command ends, whatever the page is handed
    // meanwhile; the rows are shown again only when the page still shows that table.
    const QPointer<Authorization> self(this);
    const std::shared_ptr<ViewModels::Control::UserPermissionsViewModel> model = m_model;
    const ContextPtr context = Context();
    if (model) {
        QCoro::Task<bool> removing = model->RemoveUserAsync();
        // The page may be gone after this wait, so from here on members are reached through self,
        // not this.
        const bool removed = co_await std::move(removing);
        if (self && removed && self->m_model == model)
            self->showRows();
    }
    // Sent even when there was no model or nothing was removed, so a listener is not left waiting
    // in those cases.
    if (self)
        emit self->CommandFinished();
}

// Follows the same lifetime rules as removeAsync, but leaves the rows as they are when the edit
// ends.
QCoro::Task<> Authorization::editAsync()
{
    const QPointer<Authorization> self(this);
    const std::shared_ptr<ViewModels::Control::UserPermissionsViewModel> model = m_model;
    const ContextPtr context = Context();
    if (model) {
        QCoro::Task<> editing = model->EditUserAsync();
        co_await std::move(editing);
    }
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> Authorization::saveAsync()
{
    const QPointer<Authorization> self(this);
    const std::shared_ptr<ViewModels::Control::UserPermissionsViewModel> model = m_model;
    const ContextPtr context = Context();
    // Unlike the other two commands, this one returns without a signal when there is no model.
    if (!model)
        co_return;
    QCoro::Task<bool> saving = model->SavePermissionsAsync();
    const bool saved = co_await std::move(saving);
    // Reports through Saved, with the outcome, rather than through CommandFinished.
    if (self)
        emit self->Saved(saved);
}

} // namespace Views::Control

#include "moc_Authorization.cpp"
