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
    : QivPageBase(parent), m_grid(new GUI::DataGrid::QivDataGrid(this)), m_save(new QPushButton(QStringLiteral("Save"), this))
{
    SetTitle(QStringLiteral("User/Group Permissions"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("User/Group"), QStringLiteral("RoleName")));
    const char* labels[] = {"WQR Advanced", "WQR Installer", "WQR User", "OMBRA Admin", "OMBRA View"};
    for (std::size_t i = 0; i < PermissionTable::Roles.size(); ++i)
        m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridCheckBoxColumn>(QString::fromLatin1(labels[i]),
                                                                                      QString::fromLatin1(PermissionTable::Roles[i].Property)));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(saveAsync()); }, Qt::QueuedConnection);
    });
}

Authorization::~Authorization()
{
    // The grid shows the rows: it goes before them.
    m_grid->SetBaseItemsSource(nullptr);
}

void Authorization::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(context);
    m_grid->SetBaseItemsSource(nullptr);
    m_rows.clear();
    m_model.reset();
    if (!context)
        return;
    try {
        m_model = std::make_unique<ViewModels::Control::UserPermissionsViewModel>(*context);
    } catch (const GUI::InvalidOperationError& e) {
        GUI::Messages::SendError(e.message());
        return;
    }
    RefreshPermissions();
}

void Authorization::RefreshPermissions()
{
    if (!m_model)
        return;
    m_grid->SetBaseItemsSource(nullptr);
    m_rows.clear();
    m_model->RefreshPermissions();
    QList<QObject*> shown;
    for (qsizetype i = 0; i < m_model->Permissions().size(); ++i) {
        m_rows.push_back(std::make_unique<UserPermissionViewModel>(*m_model, i));
        shown.append(m_rows.back().get());
    }
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(shown));
    m_save->setEnabled(m_model->CanSave());
}

QCoro::Task<> Authorization::saveAsync()
{
    const QPointer<Authorization> self(this);
    if (!m_model)
        co_return;
    QCoro::Task<bool> saving = m_model->SavePermissionsAsync();
    const bool saved = co_await std::move(saving);
    if (self)
        emit self->Saved(saved);
}

} // namespace Views::Control
